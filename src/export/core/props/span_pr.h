// The export record of a run's formatting, in the format's units. Its names are borrowed from the document and from the
// style cache.
#pragma once

#include "export/core/props/border.h"
#include "export/core/props/revision.h"
#include "export/core/props/shading.h"
#include "model/span_props.h"

namespace wordml::msxml2003 {

// A name that is empty is not written, nor a hint that the run does not have: one of its own would hide its style's.
struct RXmlRFonts {
    WStrView ascii;
    WStrView h_ansi;
    WStrView fareast;
    WStrView cs;
    std::optional<FontHint> hint;

    bool operator==(const RXmlRFonts&) const = default;
};

// Language ids, or 0.
struct RXmlLang {
    int32_t val = 0;
    int32_t fareast = 0;
    int32_t bidi = 0;

    bool operator==(const RXmlLang&) const = default;
};

struct RXmlUnderline {
    std::optional<UnderlineKind> kind;
    std::optional<Color> color;

    bool operator==(const RXmlUnderline&) const = default;
};

struct RXmlAsianLayout {
    std::optional<int32_t> id;
    AsianLayoutKind kind = AsianLayoutKind::None;
    bool by_letters = false;
    CombineBrackets brackets = CombineBrackets::None;
    bool vert_compress = false;

    bool operator==(const RXmlAsianLayout&) const = default;
};

struct RXmlSym {
    WStrView font;
    std::optional<uint32_t> character;  // as the document gave it, which may be past 16 bits

    bool operator==(const RXmlSym&) const = default;
};

struct RXmlFitText {
    int32_t id = 0;
    uint32_t width = 0;

    bool operator==(const RXmlFitText&) const = default;
};

// The equation export adds lit, nor and sty.
struct RXmlMathRPr {
    bool lit = false;
    bool nor = false;
    std::optional<std::string_view> sty;
    std::optional<MathScript> scr;
    std::optional<uint32_t> brk;  // where the broken line aligns, or 0
    std::optional<bool> aln;

    bool operator==(const RXmlMathRPr&) const = default;
};

constexpr bool IsOn(std::optional<Toggle> toggle) {
    return toggle && toggle != Toggle::Off;
}

struct RXmlSpanPr {
    // The bag's own properties. Each revision in it takes an id.
    static RXmlSpanPr Build(const BagPtr& run, RXmlExportContext& context);

    // Also sets each toggle that a reader of the saved styles would otherwise get wrong. The paragraph may be null.
    static RXmlSpanPr BuildWithStyles(const BagPtr& run, const BagPtr& paragraph, RXmlExportContext& context);

    // A paragraph mark's: its toggles are set as without a paragraph, but a formatting change is weighed against the
    // paragraph's style, whose run properties the mark's former ones hold too.
    static RXmlSpanPr BuildForMark(const BagPtr& mark, const BagPtr& paragraph, RXmlExportContext& context);

    // Whether there is no w:rPr to write. The math run properties, the symbol and the break's clearing do not count.
    bool IsEmpty() const;

    bool operator==(const RXmlSpanPr&) const = default;

    std::optional<RXmlRevisionInfo> insertion;
    std::optional<RXmlRevisionInfo> deletion;
    std::optional<RXmlFormatRevision<RXmlSpanPr>> format_change;

    std::optional<WStrView> style_id;
    std::optional<RXmlRFonts> fonts;

    std::optional<Toggle> bold;
    std::optional<Toggle> bold_cs;
    std::optional<Toggle> italic;
    std::optional<Toggle> italic_cs;
    std::optional<Toggle> caps;
    std::optional<Toggle> small_caps;
    std::optional<Toggle> strike;
    std::optional<Toggle> double_strike;
    std::optional<Toggle> outline;
    std::optional<Toggle> shadow;
    std::optional<Toggle> emboss;
    std::optional<Toggle> imprint;
    std::optional<Toggle> vanish;

    std::optional<bool> no_proof;
    std::optional<bool> snap_to_grid;
    std::optional<bool> web_hidden;
    std::optional<bool> rtl;
    std::optional<bool> complex_script;

    std::optional<Color> color;
    std::optional<int32_t> spacing;  // twips
    std::optional<uint32_t> scale;   // percent
    std::optional<uint32_t> kern;    // half-points, as are the next three
    std::optional<int32_t> position;
    std::optional<uint32_t> size;
    std::optional<uint32_t> size_cs;
    std::optional<ColorRef> highlight;
    std::optional<RXmlUnderline> underline;
    std::optional<TextEffect> effect;
    std::optional<RXmlBorder> border;
    std::optional<RXmlShd> shading;
    std::optional<RXmlFitText> fit_text;
    std::optional<VertAlign> vert_align;
    std::optional<EmphasisMark> emphasis;
    std::optional<RXmlLang> lang;
    std::optional<RXmlAsianLayout> asian_layout;
    std::optional<bool> spec_vanish;

    // For the run's content rather than its w:rPr.
    std::optional<RXmlSym> symbol;
    std::optional<BreakClear> break_clear;
    std::optional<bool> math;

    RXmlMathRPr math_run;
};

}  // namespace wordml::msxml2003
