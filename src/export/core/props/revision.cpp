/*
 * Turns the model's revision marks into records and writes these as aml:annotation elements. Ids
 * come from one counter in the export context, taken either when the record is made or later,
 * through NumberRevision. BeginAnnotation and EndAnnotation enclose whatever the caller writes
 * between them.
 */
#include "export/core/props/revision.h"

#include "common/xml_date.h"
#include "export/core/export_context.h"
#include "hostapi/author_table.h"
#include "model/enum_name_map.h"

namespace wordml {

using msxml2003::RXmlRevisionInfo;

namespace {

constexpr auto kRevisionTypes = LoadEnumTable<RevisionType>({
    {"Word.Insertion", RevisionType::Insertion},
    {"Word.Deletion", RevisionType::Deletion},
    {"Word.Numbering", RevisionType::Numbering},
    {"Word.Formatting", RevisionType::Formatting},
});

}  // namespace

// The id stays 0 until NumberRevision sets it. The author stays unset if the document offers no
// author table or the mark holds kNoAuthor.
std::optional<RXmlRevisionInfo> DescribeRevision(const RevisionMark& mark, RXmlExportContext& context) {
    if (!mark.IsSet()) return std::nullopt;
    const auto* authors = Query<IRAuthorTable>(context.GetDocument());
    return RXmlRevisionInfo{
        .author = authors && mark.author != RevisionMark::kNoAuthor
                      ? std::optional(WStrView(authors->GetAuthor(mark.author).name))
                      : std::nullopt,
        .date = mark.date,
    };
}

// With the counter at 5, a set mark gets id 5 and leaves 6 for the next.
std::optional<RXmlRevisionInfo> FillRevisionInfo(const RevisionMark& mark, RXmlExportContext& context) {
    auto info = DescribeRevision(mark, context);
    if (info) info->id = context.GetIdCounters().revision++;
    return info;
}

// Each call with a value takes a fresh id and replaces the one held, so call it once for each
// change written.
std::optional<RXmlRevisionInfo> NumberRevision(std::optional<RXmlRevisionInfo> info, RXmlExportContext& context) {
    if (info) info->id = context.GetIdCounters().revision++;
    return info;
}

void BeginAnnotation(const RXmlRevisionInfo& info, RevisionType type, RXmlWriter& writer, AnnotationContent content) {
    writer.StartElement("aml:annotation");
    writer.WriteUIntAttr("aml:id", info.id, NumberMode::Decimal);
    if (info.author) writer.WriteStringAttr("aml:author", *info.author);
    // A change without a date gets no date rather than an empty one, which is not a date to any reader.
    if (info.date != 0.0) writer.WriteNarrowAttr("aml:createdate", FormatXmlDateTime(info.date));
    // This has to come before aml:content is started, while attributes still go to the annotation
    // itself.
    writer.WriteNarrowAttr("w:type", LookupEnumName(kRevisionTypes, type));
    if (content == AnnotationContent::With) {
        writer.StartElement("aml:content");
        // Word leaves out the attribute that the schema asks for; its value cannot be another.
        writer.WriteNarrowAttr("aml:type", "resource");
    }
}

// `content` must be the value given to BeginAnnotation, or the elements closed will not match
// those opened.
void EndAnnotation(RXmlWriter& writer, AnnotationContent content) {
    if (content == AnnotationContent::With) writer.EndElement("aml:content");
    writer.EndElement("aml:annotation");
}

void WriteRevisionMark(const std::optional<RXmlRevisionInfo>& info, RevisionType type, RXmlWriter& writer) {
    if (!info) return;
    BeginAnnotation(*info, type, writer, AnnotationContent::Without);
    EndAnnotation(writer, AnnotationContent::Without);
}

}  // namespace wordml
