/*
 * Turns the document's default fonts and the export's font list into the w:fonts element. The
 * defaults are asked of the document directly, while the w:font entries follow the order of the
 * font list, which must be filled by then for the document's own fonts to appear. Enum values
 * become words and numeric ones hex digits on the way out, and nothing is kept between calls.
 */
#include "export/core/fonts/fonts_writer.h"

#include "common/font_words.h"
#include "export/core/export_context.h"
#include "export/core/fonts/font_list.h"
#include "hostapi/font_table.h"
#include "hostapi/settings.h"
#include "model/doc_settings.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

struct DefaultFontRule {
    FontScript script;
    std::string_view attribute;
};

constexpr DefaultFontRule kDefaultFonts[] = {
    {FontScript::Ascii, "w:ascii"},
    {FontScript::Fareast, "w:fareast"},
    {FontScript::HighAnsi, "w:h-ansi"},
    {FontScript::Complex, "w:cs"},
};

// Matched by index with the six words of FontRecord::signature, so the order here decides which
// value gets which name.
constexpr std::string_view kSignatureWords[] = {"w:usb-0", "w:usb-1", "w:usb-2", "w:usb-3", "w:csb-0", "w:csb-1"};

// Two digits a byte with no separator: 2, 2, 6, 3, 5, 4, 5, 2, 3, 4 gives 02020603050405020304.
std::string FormatPanose(const std::array<uint8_t, 10>& panose) {
    std::string digits;
    for (const uint8_t byte : panose) digits += FormatHex(byte, 2);
    return digits;
}

FontHint GetDefaultHint(IRDocument& document) {
    const auto* settings = Query<IRSettings>(document);
    return settings ? settings->Get(DocSetting_DefaultFontsHint) : FontHint::Default;
}

}  // namespace

void RXmlFontsWriter::Write() {
    context_.GetWriter().WriteElement("w:fonts", [&] {
        WriteDefaultFonts();
        for (const FontRecord* font : context_.GetFontList().GetRecords()) WriteFont(*font);
    });
}

void RXmlFontsWriter::WriteDefaultFonts() {
    const auto* defaults = Query<IRDefaultFonts>(context_.GetDocument());
    if (!defaults) return;

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:defaultFonts", [&] {
        // The default hint is expressed by leaving the attribute out, which is also what a
        // document without settings gets.
        if (const FontHint hint = GetDefaultHint(context_.GetDocument()); hint != FontHint::Default) {
            writer.WriteNarrowAttr("w:hint", LookupEnumName(kFontHints, hint, "default"));
        }
        for (const auto& [script, attribute] : kDefaultFonts) {
            const auto index = defaults->GetDefaultFont(script);
            // A script with no default index, or whose index leads to no record, loses only its
            // own attribute; the loop goes on with the others.
            const FontRecord* font = index ? defaults->GetFont(*index) : nullptr;
            if (font) writer.WriteStringAttr(attribute, font->face_name);
        }
    });
}

void RXmlFontsWriter::WriteFont(const FontRecord& font) {
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:font", [&] {
        writer.WriteStringAttr("w:name", font.face_name);
        if (!font.alt_name.empty()) writer.WriteValElement("w:altName", font.alt_name);
        if (font.panose) writer.WriteValElement("w:panose-1", FormatPanose(*font.panose));
        writer.WriteValElement("w:charset", FormatHex(font.charset, 2));
        writer.WriteValElement("w:family", LookupEnumName(kFontFamilies, font.family, "Decorative"));
        if (!font.true_type) writer.WriteEmptyElement("w:notTrueType");
        writer.WriteValElement("w:pitch", LookupEnumName(kFontPitches, font.pitch, "default"));
        // This leaves the lambda, not the writer's element: w:font is still closed, just without a
        // w:sig.
        if (!font.signature) return;
        writer.WriteElement("w:sig", [&] {
            for (size_t i = 0; i < font.signature->size(); ++i) {
                writer.WriteUIntAttr(kSignatureWords[i], (*font.signature)[i], NumberMode::Hex8);
            }
        });
    });
}

}  // namespace wordml
