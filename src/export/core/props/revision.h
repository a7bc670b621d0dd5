// Tracked changes in export records, and the aml:annotation in which the format carries them.
#pragma once

#include <memory>
#include <optional>

#include "export/core/xml_writer.h"
#include "model/revision_mark.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {

struct RXmlRevisionInfo {
    uint32_t id = 0;
    std::optional<WStrView> author;  // borrowed from the document's author table; none where the change names none
    OleDate date = 0.0;

    bool operator==(const RXmlRevisionInfo&) const = default;
};

template <class Record>
struct RXmlFormatRevision {
    RXmlRevisionInfo info;
    std::shared_ptr<const Record> original;  // the formatting before the change; never null

    bool operator==(const RXmlFormatRevision&) const = default;
};

}  // namespace msxml2003

// Takes the export's next revision id. A mark that is not set gives nothing, and takes none.
std::optional<msxml2003::RXmlRevisionInfo> FillRevisionInfo(const RevisionMark& mark, RXmlExportContext& context);

// The same without the id, which the change takes when it is written: NumberRevision gives it then. So the insertion
// or deletion of a run that writes nothing, such as the marks of an object's field, takes no id.
std::optional<msxml2003::RXmlRevisionInfo> DescribeRevision(const RevisionMark& mark, RXmlExportContext& context);
std::optional<msxml2003::RXmlRevisionInfo> NumberRevision(std::optional<msxml2003::RXmlRevisionInfo> info,
                                                          RXmlExportContext& context);

// Nothing without `info`. `build_original` gives the Record from before the change.
template <class Build, class Record = std::invoke_result_t<Build>>
std::optional<msxml2003::RXmlFormatRevision<Record>> MakeFormatRevision(
    const std::optional<msxml2003::RXmlRevisionInfo>& info, const Build& build_original) {
    if (!info) return std::nullopt;
    return msxml2003::RXmlFormatRevision<Record>{*info, std::make_shared<const Record>(build_original())};
}

// Nothing without a mark that is set.
template <class Build>
auto BuildFormatRevision(const RevisionMark* mark, RXmlExportContext& context, const Build& build_original) {
    return MakeFormatRevision(mark ? FillRevisionInfo(*mark, context) : std::nullopt, build_original);
}

// The same without the id, for a change that is written only where it is found to change something.
template <class Build>
auto DescribeFormatRevision(const RevisionMark* mark, RXmlExportContext& context, const Build& build_original) {
    return MakeFormatRevision(mark ? DescribeRevision(*mark, context) : std::nullopt, build_original);
}

enum class RevisionType { Insertion, Deletion, Numbering, Formatting };
enum class AnnotationContent : bool { Without, With };

// Without content, further attributes may follow.
void BeginAnnotation(const msxml2003::RXmlRevisionInfo& info, RevisionType type, RXmlWriter& writer,
                     AnnotationContent content);
void EndAnnotation(RXmlWriter& writer, AnnotationContent content);

// An empty annotation.
void WriteRevisionMark(const std::optional<msxml2003::RXmlRevisionInfo>& info, RevisionType type, RXmlWriter& writer);

// `write_original` is given the earlier record, and writes its whole element.
template <class Record, std::invocable<const Record&> Write>
void WriteFormatRevision(const std::optional<msxml2003::RXmlFormatRevision<Record>>& revision, RXmlWriter& writer,
                         const Write& write_original) {
    if (!revision) return;
    BeginAnnotation(revision->info, RevisionType::Formatting, writer, AnnotationContent::With);
    write_original(*revision->original);
    EndAnnotation(writer, AnnotationContent::With);
}

}  // namespace wordml
