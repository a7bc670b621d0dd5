/*
 * Writes a comment in up to three places that share one id: a marker at the start and at the end
 * of the commented range, and the annotation with the text at the comment mark. ReadInfo copies
 * the author, date and owner of the text into the entry, and Insert decides whether there are
 * markers. ExportAt writes those, and ExportCommentAt finds the entry again by position and sends
 * its text through the range exporter.
 */
#include "export/content/peripherals/comment_peripheral.h"

#include "common/xml_date.h"
#include "export/content/peripherals/annotation_marker.h"
#include "export/content/text/range_exporter.h"
#include "hostapi/author_table.h"
#include "model/comment_data.h"
#include "model/revision_mark.h"

namespace wordml {

void RPeripheralComment::ExportAt(Cp position, BoundarySide side) {
    const auto marker = [this](std::string_view type) {
        return [this, type](const Entry& comment) {
            if (comment.info.has_markers) WriteAnnotationMarker(GetContext().GetWriter(), comment.id, type);
        };
    };
    ExportMarkers(position, side, marker("Word.Comment.Start"), marker("Word.Comment.End"));
}

void RPeripheralComment::ExportCommentAt(Cp position) {
    const Entry* comment = FindComment(position);
    if (!comment) return;
    RXmlWriter& writer = GetContext().GetWriter();
    writer.WriteElement("aml:annotation", [&] {
        // The attributes go first because they belong to the start tag, which has to be complete
        // before aml:content opens inside it.
        WriteAttributes(*comment);
        writer.WriteElement("aml:content", [&] {
            writer.WriteNarrowAttr("aml:type", "resource");
            ExportText(*comment);
        });
    });
}

RXmlAtnInfo RPeripheralComment::ReadInfo(const IRRangeObject& item) {
    const auto* data = item.GetDataAs<RCommentData>();
    // An item without comment data gets the default info, which has no owner and therefore no
    // text.
    return data ? RXmlAtnInfo{data->GetAuthor(), data->GetOwner(), data->GetDate()} : RXmlAtnInfo();
}

void RPeripheralComment::Insert(Range range, uint32_t id, RXmlAtnInfo info) {
    // A range of length 1 is the mark alone, while one of length 5 also covers text and gets both
    // markers. The flag is set before the entry is stored, since ExportAt reads it from there.
    info.has_markers = range.length > 1;
    if (info.has_markers) {
        RPeriperalAbstract::Insert(range, id, info);
    } else {
        File(range, id, info);
    }
}

// Not one that only starts there: that has a mark of its own further on.
const RPeripheralComment::Entry* RPeripheralComment::FindComment(Cp position) const {
    return FindEntryAt(position, [](const Entry& comment) { return comment.filing != FilingKind::Start; });
}

void RPeripheralComment::WriteAttributes(const Entry& comment) {
    const auto* authors = Query<IRAuthorTable>(GetContext().GetDocument());
    // Without an author table the record is empty: the name is then written as an empty string and
    // the initials are left out.
    const AuthorRecord author = authors ? authors->GetAuthor(comment.info.author) : AuthorRecord();
    RXmlWriter& writer = GetContext().GetWriter();
    writer.WriteUIntAttr("aml:id", comment.id, NumberMode::Decimal);
    if (comment.info.author != RevisionMark::kNoAuthor) writer.WriteStringAttr("aml:author", author.name);
    // A comment without a date gets none, as a tracked change does: the zero date is no date to any reader.
    if (comment.info.date != 0.0) writer.WriteNarrowAttr("aml:createdate", FormatXmlDateTime(comment.info.date));
    writer.WriteNarrowAttr("w:type", "Word.Comment");
    if (!author.initials.empty()) writer.WriteStringAttr("w:initials", author.initials);
}

void RPeripheralComment::ExportText(const Entry& comment) {
    // Without an owner, aml:content is still written, but holds no paragraphs.
    if (comment.info.owner) RXmlRangeExporter(GetContext()).ExportRange(comment.info.owner->GetRange());
}

}  // namespace wordml
