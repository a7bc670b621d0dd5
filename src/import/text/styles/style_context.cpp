/*
 * Keeps the file's styles in slots under consecutive indexes and finds them by identifier through
 * a hash table with linear probing. AddStyleId gives an identifier its index and an empty slot,
 * which RegisterStyle and RegisterFrameProps fill later. EndStyles completes the paragraph styles
 * and closes the definer.
 */
#include "import/text/styles/style_context.h"

#include <algorithm>

#include "import/core/import_context.h"
#include "import/text/styles/para_style_registry.h"
#include "import/text/styles/style_definer.h"

namespace wordml {

RXmlStyleContext::RXmlStyleContext(RXmlImportContext& context)
    : style_sheet_(Query<IRStyleSheet>(context.GetDocument())),
      definer_(std::make_unique<RXmlStyleDefiner>(*this, context.GetDocument(), context.GetImportFlags())),
      registry_(std::make_unique<RXmlParaStyleRegistry>(context)) {}

// Defaulted here, where the definer and the registry are complete types, as deleting them
// requires.
RXmlStyleContext::~RXmlStyleContext() = default;

StyleIndex RXmlStyleContext::FindStyleIndex(WStrView id) const {
    // An empty table has no place to probe, so FindPlace must not be called on it.
    return by_id_.empty() ? kNoStyle : by_id_[FindPlace(id)];
}

// Needs a table whose size is a power of two, for the mask, and at least one free place, or the
// search for an unknown identifier would not end.
size_t RXmlStyleContext::FindPlace(WStrView id) const {
    const size_t mask = by_id_.size() - 1;
    size_t place = std::hash<WStrView>()(id) & mask;
    while (by_id_[place] != kNoStyle && ids_[by_id_[place]] != id) place = (place + 1) & mask;
    return place;
}

void RXmlStyleContext::Grow() {
    by_id_.assign(std::max<size_t>(16, 2 * by_id_.size()), kNoStyle);
    // The mask changes with the size, so every identifier has to be placed anew.
    for (StyleIndex index = 0; index < GetStyleCount(); ++index) by_id_[FindPlace(ids_[index])] = index;
}

const StyleRecord& RXmlStyleContext::GetRecord(StyleIndex index, StyleType type) const {
    return GetSlot(index).*RecordOf(type);
}

void RXmlStyleContext::SetDefaultParent(BagPtr& paragraph) const {
    if (IRStyle* style = GetDefaultParaStyle()) PropBagSetParent(paragraph, style);
}

IRStyle* RXmlStyleContext::GetDefaultParaStyle() const {
    if (IRStyle* style = GetParaStyle(default_para_style_)) return style;
    return style_sheet_ ? style_sheet_->GetBuiltinStyle(sti::kNormal) : nullptr;
}

IRStyle* RXmlStyleContext::GetCurrentParaParent() const {
    IRStyle* style = GetParaStyle(current_para_style_);
    return style ? style : GetDefaultParaStyle();
}

StyleIndex RXmlStyleContext::AddStyleId(WStrView id) {
    // Keeps the table at most half full: with 16 places, the ninth identifier gives 18 > 16 and
    // doubles it. It must come before the reference below is taken, which growing would
    // invalidate.
    if (2 * (ids_.size() + 1) > by_id_.size()) Grow();
    StyleIndex& index = by_id_[FindPlace(id)];
    if (index == kNoStyle) {
        index = GetStyleCount();
        ids_.emplace_back(id);
        slots_.emplace_back();
    }
    return index;
}

void RXmlStyleContext::RegisterStyle(StyleIndex index, StyleType type, StyleRecord record) {
    if (index == kNoStyle) return;
    // A style based on itself is treated as having no base.
    if (record.base == index) record.base = kNoStyle;
    StyleRecord& registered = slots_[index].*RecordOf(type);
    // The first record with a host style stays; one without a style can still be replaced.
    if (!registered.style) registered = record;
}

// A base that is defined later in the document contributes nothing.
void RXmlStyleContext::RegisterFrameProps(StyleIndex index, StyleIndex base, BagPtr frame) {
    if (index == kNoStyle || std::exchange(slots_[index].has_frame_entry, true)) return;
    PropBagMergeMissing(GetFrameProps(base), frame);
    // A style without frame properties takes its base's bag.
    slots_[index].frame = frame ? frame : GetFrameProps(base);
}

void RXmlStyleContext::EndStyles() {
    registry_->Resolve();
    definer_->Close();
}

const RXmlStyleContext::Slot& RXmlStyleContext::GetSlot(StyleIndex index) const {
    static const Slot kEmpty;
    // Gives kNoStyle and unknown indexes an empty slot, so callers can read a record without
    // checking the index first.
    return index >= 0 && index < GetStyleCount() ? slots_[index] : kEmpty;
}

StyleRecord RXmlStyleContext::Slot::*RXmlStyleContext::RecordOf(StyleType type) {
    switch (type) {
        case StyleType::Paragraph: return &Slot::paragraph;
        case StyleType::Character: return &Slot::character;
        case StyleType::List: return &Slot::list;
        default: return &Slot::table;
    }
}

}  // namespace wordml
