/*
 * Collects each w:font into a record that joins the document's font table when the element ends,
 * and sets the default font for each script at the end of w:fonts. The default names are held back
 * in a map until then, because a default is set by its index in the table, which AddFont returns.
 * The font hint needs no index and goes to the document's settings at once.
 */
#include "import/text/fonts/fonts_handler.h"

#include "common/font_words.h"
#include "hostapi/font_table.h"
#include "hostapi/settings.h"
#include "import/core/import_context.h"
#include "model/doc_settings.h"

namespace wordml {
namespace {

struct DefaultFontRule {
    Token attribute;
    FontScript script;
};

// Fonts that no w:font declares join the table in this order.
constexpr DefaultFontRule kDefaultFonts[] = {
    {tok::w::cs, FontScript::Complex},
    {tok::w::fareast, FontScript::Fareast},
    {tok::w::ascii, FontScript::Ascii},
    {tok::w::h_ansi, FontScript::HighAnsi},
};

// A word's position here is its index in the signature: the usb words fill 0 to 3 and the csb
// words 4 and 5.
constexpr Token kSignatureWords[] = {tok::w::usb_0, tok::w::usb_1, tok::w::usb_2,
                                     tok::w::usb_3, tok::w::csb_0, tok::w::csb_1};

// A w:sig without any of its words says nothing.
void ReadSignature(const XmlRoAttr& sig, FontRecord& font) {
    for (size_t i = 0; i < std::size(kSignatureWords); ++i) {
        const auto word = sig.FindText(kSignatureWords[i]);
        if (!word) continue;
        // Created at the first word found, so a font without one keeps no signature at all.
        if (!font.signature) font.signature.emplace();
        (*font.signature)[i] = ParseHex32(*word);
    }
}

void ReadPanose(WStrView digits, FontRecord& font) {
    auto& panose = font.panose.emplace();
    // Two digits make a byte: "020B06" sets the first three to 02, 0B and 06. Shorter text leaves
    // the remaining bytes as they were initialised, and digits beyond the array are ignored.
    for (size_t i = 0; i < panose.size() && 2 * i < digits.size(); ++i) {
        panose[i] = static_cast<uint8_t>(ParseHex32(digits.substr(2 * i, 2)));
    }
}

// w:font.
class RXmlFontHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        name_ = attributes.FindText(tok::w::name).value_or(u"");
        // Starts from a fresh record, so that nothing of the previous w:font carries over.
        font_ = InitFontRecord(name_);
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token) override { return SimpleChild(); }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        if (token == tok::w::sig) {
            ReadSignature(attributes, font_);
        } else if (token == tok::w::notTrueType) {
            // The element states the opposite of the field: when it is on, the font is not
            // TrueType.
            font_.true_type = !attributes.IsOn();
        } else if (const XmlAttrValue* value = attributes.Find(tok::w::val)) {
            ReadValue(token, *value);
        }
    }

    // The font is added only here, once its child elements have filled the record.
    void EndElement(Token) override { context_.AddFont(name_, font_); }

private:
    void ReadValue(Token element, const XmlAttrValue& value) {
        const WStrView text = value.GetValue();
        // The two names share one limit, so the alternative name gets what the face name leaves.
        // The face name must not exceed the limit, or the unsigned difference would wrap round to
        // a huge number.
        const size_t room_for_alt_name = FontRecord::kMaxNamesLength - font_.face_name.size();
        switch (element) {
            case tok::w::altName: font_.alt_name = text.substr(0, room_for_alt_name); break;
            case tok::w::panose_1: ReadPanose(text, font_); break;
            case tok::w::charset: font_.charset = static_cast<uint8_t>(ParseHex32(text)); break;
            case tok::w::family: font_.family = LookupEnumValue(kFontFamilies, text); break;
            case tok::w::pitch: font_.pitch = LookupEnumValue(kFontPitches, text); break;
            default: break;
        }
    }

    WStr name_;  // whole: runs name the font by it, though the record's is cut
    FontRecord font_;
};

}  // namespace

XmlAttrHandler* RXmlFontsHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::defaultFonts: return SimpleChild();
        case tok::w::font: return Child<RXmlFontHandler>();
        default: return nullptr;
    }
}

void RXmlFontsHandler::OnAttributes(Token, const XmlRoAttr& attributes) {
    // Without a settings interface the hint is dropped, but the default names below are still
    // kept.
    auto* settings = Query<IRSettings>(context_.GetDocument());
    const auto word = attributes.FindText(tok::w::hint);
    if (const auto hint = word ? FindEnumValue(kFontHints, *word) : std::nullopt; hint && settings) {
        settings->Set(DocSetting_DefaultFontsHint, *hint);
    }
    for (const auto& [attribute, script] : kDefaultFonts) {
        // The first name stated for a script stays: try_emplace does not replace an entry.
        if (const auto name = attributes.FindText(attribute)) default_names_.try_emplace(script, *name);
    }
}

// w:defaultFonts stands before the fonts that it names, so it is resolved only now.
void RXmlFontsHandler::EndElement(Token) {
    auto* defaults = Query<IRDefaultFonts>(context_.GetDocument());
    // Without this interface the default fonts are not added to the table either.
    if (!defaults) return;
    // Goes through the rules and not the map, whose order is that of the FontScript values.
    for (const DefaultFontRule& rule : kDefaultFonts) {
        const auto name = default_names_.find(rule.script);
        if (name == default_names_.end()) continue;
        // When AddFont gives no index, that script's default is left unset.
        if (const auto index = context_.AddFont(name->second)) defaults->SetDefaultFont(rule.script, *index);
    }
}

}  // namespace wordml
