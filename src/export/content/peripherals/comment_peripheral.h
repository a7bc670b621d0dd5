// Writes comments: the start and end of the commented range, and the comment itself at its mark.
#pragma once

#include "export/content/peripherals/peripheral_abstract.h"
#include "model/author.h"

namespace wordml {

struct RXmlAtnInfo {
    AuthorId author = 0;
    const IRRangeObject* owner = nullptr;  // the comment's text
    OleDate date = 0;
    bool has_markers = false;  // a comment on its mark alone has none
};

class RPeripheralComment final : public RPeriperalAbstract<RangeKind::Annotation, RXmlAtnInfo> {
public:
    void ExportAt(Cp position, BoundarySide side) override;

    // The position of these two is the one right behind a comment mark.
    bool HasCommentAt(Cp position) const { return FindComment(position); }

    // The aml:annotation with the comment's paragraphs; the run around it is the caller's.
    void ExportCommentAt(Cp position);

private:
    RXmlAtnInfo ReadInfo(const IRRangeObject& item) override;
    void Insert(Range range, uint32_t id, RXmlAtnInfo info) override;

    const Entry* FindComment(Cp position) const;
    void WriteAttributes(const Entry& comment);
    void ExportText(const Entry& comment);
};

}  // namespace wordml
