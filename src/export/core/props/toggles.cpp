/*
 * Folds run toggles along a style chain, then settles what a run must state. Derive extends a copy
 * of the base's chain, SetWritten records the file's value for that style, and ResolveToggles
 * compares the two outcomes for a run's styles.
 */
#include "export/core/props/toggles.h"

namespace wordml {

StyleToggleChain StyleToggleChain::Derive(const BagPtr& run) const {
    StyleToggleChain chain = *this;
    for (size_t i = 0; i < std::size(kRunToggles); ++i) {
        const Toggle value = PropBagFind(run, kRunToggles[i].prop).value_or(Toggle::Inherit);
        if (value == Toggle::Invert) {
            chain.inverted_.flip(i);
        } else if (value == Toggle::On || value == Toggle::Off) {
            chain.replaced_.set(i);
            chain.inverted_.set(i, value == Toggle::On);
        }
    }
    return chain;
}

void StyleToggleChain::SetWritten(const msxml2003::RXmlSpanPr& record) {
    for (size_t i = 0; i < std::size(kRunToggles); ++i) {
        // A toggle that the record leaves empty keeps the bit copied from the base, so the nearest
        // value wins.
        if (const auto& value = record.*kRunToggles[i].field) written_.set(i, msxml2003::IsOn(value));
    }
}

void ResolveToggles(msxml2003::RXmlSpanPr& record, const StyleToggleChain& paragraph_style,
                    const StyleToggleChain& character_style) {
    const ToggleSet inherited = character_style.Apply(paragraph_style.Apply({}));
    const ToggleSet written = paragraph_style.GetWritten() ^ character_style.GetWritten();
    for (size_t i = 0; i < std::size(kRunToggles); ++i) {
        std::optional<Toggle>& value = record.*kRunToggles[i].field;
        if (value && value != Toggle::Inherit && value != Toggle::Invert) continue;

        // With bold on in both styles the host has on, while the reader's two inversions give off,
        // so the run must state on.
        const bool effective = inherited[i] != (value == Toggle::Invert);
        value = effective == written[i] ? std::nullopt : std::optional(ToToggle(effective));
    }
}

}  // namespace wordml
