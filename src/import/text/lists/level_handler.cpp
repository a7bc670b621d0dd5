/*
 * Reads one list level into a record and hands it to a list object. SetTarget comes first and
 * supplies the receiver, the map for style names and the starting record; StartElement then takes
 * the level's number and empties the two nested handlers. The children fill the record, and
 * EndElement adds the paragraph and run properties and passes it on. StartElement does not empty
 * the record, so without a new SetTarget, values of one level carry over to the next.
 */
#include "import/text/lists/level_handler.h"

#include <algorithm>
#include <optional>

#include "common/list_words.h"
#include "import/core/import_context.h"
#include "model/para_props.h"

namespace wordml {
namespace {

constexpr int32_t kNumberFormatMask = 0x7FFF;
constexpr int32_t kRestartLevelMask = 0x7F;

// "%0" drops all but the last character.
void ParseLevelText(WStrView source, ListLevel& level) {
    level.text.clear();
    // Each placeholder holds the 1-based place of its number in the text, and 0 means that it does
    // not occur. "%1.%2." becomes the characters 1, '.', 2, '.', with placeholders[0] = 1 and
    // placeholders[1] = 3.
    level.placeholders = {};
    for (size_t i = 0; i < source.size(); ++i) {
        // A '%' at the end or before anything but a digit is plain text. The length is tested
        // first, so that nothing past the end is read. Only one digit is taken: "%10" is level 1
        // followed by '0'.
        if (source[i] != u'%' || i + 1 == source.size() || !IsDigit(source[i + 1])) {
            level.text += source[i];
            continue;
        }
        const int number = source[++i] - u'0';
        // "a%0b" leaves just "b". Returning here also keeps 0 from the index below, where it would
        // become -1.
        if (number == 0) {
            level.text = source.back();
            return;
        }
        level.text += static_cast<char16_t>(number);
        // The places are held in 8 bits: place 256 would wrap to 0 and read as absent, so it is
        // left unrecorded, though the character stays in the text.
        if (level.text.size() <= UINT8_MAX) level.placeholders[number - 1] = static_cast<uint8_t>(level.text.size());
    }
}

// A number past what the format's bits hold is none that the level can have, and leaves the format as it is.
constexpr std::optional<int32_t> ToNumberFormat(int32_t nfc) {
    if (nfc < 0 || nfc > kNumberFormatMask) return std::nullopt;
    return nfc == ListNumbering::kNoNumberInXml ? ListNumbering::kNoNumber : nfc;
}

}  // namespace

RXmlLvlHandler::RXmlLvlHandler(RXmlImportContext& context)
    : RXmlElementHandler(context), paragraph_(context, ParaPropsMode::ListLevel), run_(context) {
    run_.StandOutsideText();
}

void RXmlLvlHandler::SetTarget(IRList* receiver, LevelStyles& styles, ListLevel record) {
    // The receiver and the map are kept by address and must outlive the reading of the level.
    receiver_ = receiver;
    styles_ = &styles;
    record_ = std::move(record);
}

bool RXmlLvlHandler::StartElement(Token, const XmlRoAttr& attributes) {
    level_ = attributes.FindInt(tok::w::ilvl);
    // With a number out of range the children are still read, but EndElement then stores nothing.
    if (level_ && !IsListLevel(*level_)) level_.reset();
    if (const auto code = attributes.FindText(tok::w::tplc)) record_.template_code = ParseHex32(*code);
    record_.tentative = attributes.FindBool(tok::w::tentative).value_or(false);
    // Both handlers serve one level after another; unless emptied, they would pass on the
    // properties of the last.
    paragraph_.ResetRecord();
    run_.ClearRecord();
    return true;
}

XmlAttrHandler* RXmlLvlHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::pPr: return &paragraph_;
        case tok::w::rPr: return &run_;
        default: return SimpleChild();
    }
}

void RXmlLvlHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::isLgl) {
        record_.legal = attributes.IsOn();
    } else if (token == tok::w::legacy) {
        ReadLegacy(attributes);
    } else if (const XmlAttrValue* value = attributes.Find(tok::w::val)) {
        ReadValue(token, *value);
    }
    // This must follow ReadValue, which sets the text and marks it as not null: w:null wins over a
    // w:val beside it.
    if (token == tok::w::lvlText && attributes.FindBool(tok::w::null).value_or(false)) {
        ParseLevelText({}, record_);
        record_.null_text = true;
    }
}

void RXmlLvlHandler::EndElement(Token) {
    if (!receiver_ || !level_) return;
    record_.paragraph = paragraph_.GetParaProps();
    record_.run = run_.GetMergedProps();
    receiver_->SetLevel(*level_, record_);
    const ListReference& reference = paragraph_.GetListReference();
    // A list that is named but not yet in the bag is left for later. The level must already be set
    // by then, since the store reads it back from the receiver, adds the list and sets it again.
    if (reference.number && !PropBagGetValue(record_.paragraph, ParaProp_ListObject)) {
        context_.GetLists().DeferLevelList(*receiver_, *level_, reference);
    }
}

void RXmlLvlHandler::ReadValue(Token element, const XmlAttrValue& value) {
    const WStrView text = value.GetValue();
    switch (element) {
        case tok::w::start: record_.start = value.ToInt(); break;
        case tok::w::nfc: record_.number_format = ToNumberFormat(value.ToInt()).value_or(record_.number_format); break;
        // Only the low seven bits are kept: 130 becomes 2.
        case tok::w::lvlRestart: record_.restart = value.ToUInt() & kRestartLevelMask; break;
        case tok::w::suff: record_.suffix = LookupEnumValue(kLevelSuffixes, text); break;
        case tok::w::lvlText:
            ParseLevelText(text, record_);
            record_.null_text = false;
            break;
        // An id without a picture does not fail: the map's [] makes an empty entry for it.
        case tok::w::lvlPicBulletId: record_.picture = context_.GetLists().GetPictureBullets()[value.ToUInt()]; break;
        case tok::w::lvlJc: record_.justification = LookupEnumValue(kLevelJustifications, text); break;
        case tok::w::pStyle:
            if (level_) (*styles_)[*level_] = text;
            break;
        default: break;
    }
}

void RXmlLvlHandler::ReadLegacy(const XmlRoAttr& element) {
    // A missing attribute sets its field to false or 0, whatever the record began with.
    record_.legacy = element.FindBool(tok::w::legacy).value_or(false);
    // The space cannot be negative; both saturate rather than wrap.
    record_.legacy_space = std::max(0, element.FindSigned(tok::w::legacySpace).value_or(0));
    record_.legacy_indent = element.FindSigned(tok::w::legacyIndent).value_or(0);
}

}  // namespace wordml
