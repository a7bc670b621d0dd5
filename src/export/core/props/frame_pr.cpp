#include "export/core/props/frame_pr.h"

#include "common/frame_words.h"
#include "common/para_words.h"
#include "export/core/props/optional_values.h"
#include "model/frame_atom.h"

namespace wordml {

using msxml2003::RXmlFramePr;

namespace {

// Null when no style in the paragraph's chain has a frame.
BagPtr GetStyleFrame(const BagPtr& paragraph) {
    const IRPropParent* style = PropBagGetParent(paragraph);
    const RFrameAtom* frame = style ? PropBagFindInherited(style->GetProperties(), ParaProp_BlockGroup) : nullptr;
    return frame && !PropBagIsEmpty(frame->GetProperties()) ? frame->GetProperties() : nullptr;
}

// PropBagRemoveEqual would spare FrameProp_X, whose index is a sub-bag's elsewhere.
BagPtr WithoutEqualValues(const BagPtr& frame, const BagPtr& other) {
    BagPtr rest = frame;
    PropBagRemoveEqual(rest, other);
    if (PropBagFind(rest, FrameProp_X) == PropBagGetValue(other, FrameProp_X)) PropBagRemove(rest, FrameProp_X);
    return rest;
}

// Each that the frame holds, also where it is the default.
void Restore(const BagPtr& frame, std::initializer_list<PropId> ids, BagPtr& rest) {
    for (const PropId id : ids) {
        if (PropBagHas(frame, id)) PropBagSet(rest, id, PropBagGetValue(frame, id));
    }
}

BagPtr SubtractStyleFrame(const BagPtr& frame, const BagPtr& style_frame) {
    BagPtr rest = WithoutEqualValues(frame, style_frame);
    if (PropBagHas(rest, FrameProp_HAnchor) || PropBagHas(rest, FrameProp_VAnchor)) {
        Restore(frame, {FrameProp_HAnchor, FrameProp_VAnchor}, rest);
    }
    return rest;
}

// The schema gives the wrapping, the anchors and y no default, so those that the frame states are written though they
// are the host's; those that it leaves out are left out again.
BagPtr SubtractDefaults(const BagPtr& frame, bool has_drop_cap) {
    BagPtr rest = WithoutEqualValues(frame, PropBagCreate(GetFramePropSchema()));
    Restore(frame, {FrameProp_Wrap, FrameProp_HAnchor, FrameProp_VAnchor}, rest);
    if (!has_drop_cap) Restore(frame, {FrameProp_Y}, rest);
    return rest;
}

// The values with which a paragraph steps out of its style's frame.
BagPtr CancelFrame(const BagPtr& style_frame) {
    BagPtr frame = PropBagCreate(GetFramePropSchema());
    const auto cancel = [&](auto prop, auto value) {
        if (PropBagHas(style_frame, prop)) PropBagSet(frame, prop, value);
    };
    cancel(FrameProp_X, kNoFramePosition);
    cancel(FrameProp_Width, FrameSize::Pack(0, true));
    cancel(FrameProp_Height, FrameSize::Pack(0, false));
    cancel(FrameProp_HSpace, 0);
    cancel(FrameProp_VSpace, 0);
    PropBagSet(frame, FrameProp_Y, kNoFramePosition);
    PropBagSet(frame, FrameProp_Wrap, FrameWrap::None);
    PropBagSet(frame, FrameProp_HAnchor, FrameAnchor::Text);
    PropBagSet(frame, FrameProp_VAnchor, FrameAnchor::Margin);
    return frame;
}

// A reader takes what a w:framePr leaves out to be the default, and not the style's: a frame that differs from its
// style's in anything is written whole.
BagPtr GetFrameToWrite(const BagPtr& paragraph, bool has_drop_cap) {
    const BagPtr style_frame = GetStyleFrame(paragraph);
    const RFrameAtom* frame = PropBagFind(paragraph, ParaProp_BlockGroup);
    if (!frame) return style_frame ? CancelFrame(style_frame) : nullptr;
    if (style_frame && PropBagIsEmpty(SubtractStyleFrame(frame->GetProperties(), style_frame))) return nullptr;
    return SubtractDefaults(frame->GetProperties(), has_drop_cap);
}

void CollectPosition(const BagPtr& frame, RXmlFramePr& record) {
    if (const auto x = PropBagFind(frame, FrameProp_X)) {
        const bool is_code = x == frame_x::kLeft || (x >= kNoFramePosition && x <= frame_x::kOutside);
        (is_code ? record.x_align : record.x) = x;
    }
    if (const auto y = PropBagFind(frame, FrameProp_Y)) {
        const bool is_code = y >= kNoFramePosition && y <= frame_y::kOutside;
        (is_code ? record.y_align : record.y) = y;
    }
    record.wrap = PropBagFind(frame, FrameProp_Wrap);
    record.hanchor = PropBagFind(frame, FrameProp_HAnchor);
    record.vanchor = PropBagFind(frame, FrameProp_VAnchor);
    record.hspace = PropBagFind(frame, FrameProp_HSpace);
    record.vspace = PropBagFind(frame, FrameProp_VSpace);
    record.anchor_lock = PropBagFind(frame, FrameProp_AnchorLock) == true;
}

// The format has no minimum width, and a height without a rule is a minimum. An exact rule without a height is kept
// as it was stated.
void CollectSize(const BagPtr& frame, RXmlFramePr& record) {
    const auto width = PropBagFind(frame, FrameProp_Width);
    if (width && (width->IsExact() || width->Size() == 0)) record.width = width->Size();

    const auto height = PropBagFind(frame, FrameProp_Height);
    if (!height) return;
    if (height->Size() == 0) {
        record.height_rule = height->IsExact() ? LineRule::Exact : LineRule::Auto;
    } else {
        record.height = height->Size();
        if (height->IsExact()) record.height_rule = LineRule::Exact;
    }
}

}  // namespace

std::optional<RXmlFramePr> RXmlFramePr::Build(const BagPtr& paragraph) {
    RXmlFramePr record;
    const DropCap* drop_cap = PropBagFind(paragraph, ParaProp_DropCap);
    const IRPropParent* style = PropBagGetParent(paragraph);
    const DropCap* style_drop_cap = style ? PropBagFindInherited(style->GetProperties(), ParaProp_DropCap) : nullptr;
    if (drop_cap && style_drop_cap && *drop_cap == *style_drop_cap) drop_cap = nullptr;  // the style says it
    const bool has_drop_cap = drop_cap && drop_cap->kind != DropCapKind::None;
    if (has_drop_cap) {
        record.drop_cap = drop_cap->kind;
        if (drop_cap->lines > 1) record.lines = drop_cap->lines;
    } else if (drop_cap && style_drop_cap && style_drop_cap->kind != DropCapKind::None) {
        record.drop_cap = DropCapKind::None;  // against the style's
    }
    const BagPtr frame = GetFrameToWrite(paragraph, has_drop_cap);
    CollectPosition(frame, record);
    CollectSize(frame, record);
    return record == RXmlFramePr() ? std::nullopt : std::optional(record);
}

void WriteFramePr(const RXmlFramePr& frame, RXmlWriter& writer) {
    writer.WriteElement("w:framePr", [&] {
        WriteAttr("w:drop-cap", frame.drop_cap, kDropCapKinds, "none", writer);
        WriteAttr("w:lines", frame.lines, writer);
        WriteAttr("w:w", frame.width, writer);
        WriteAttr("w:h", frame.height, writer);
        WriteAttr("w:vspace", frame.vspace, writer);
        WriteAttr("w:hspace", frame.hspace, writer);
        WriteAttr("w:wrap", frame.wrap, kFrameWraps, "around", writer);
        WriteAttr("w:hanchor", frame.hanchor, kFrameAnchors, "text", writer);
        WriteAttr("w:vanchor", frame.vanchor, kFrameAnchors, "margin", writer);
        WriteAttr("w:x", frame.x, writer);
        WriteAttr("w:x-align", frame.x_align, kFrameXAligns, "left", writer);
        WriteAttr("w:y", frame.y, writer);
        WriteAttr("w:y-align", frame.y_align, kFrameYAligns, "top", writer);
        WriteAttr("w:h-rule", frame.height_rule, kLineRules, "auto", writer);
        if (frame.anchor_lock) writer.WriteNarrowAttr("w:anchor-lock", "on");
    });
}

}  // namespace wordml
