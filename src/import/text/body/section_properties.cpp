#include "import/text/body/section_properties.h"

#include <algorithm>

#include "common/number_format_words.h"
#include "common/section_words.h"
#include "import/text/body/page_borders.h"

namespace wordml {
namespace {

constexpr BorderProp kPageBorderSides[] = {SectProp_PageBorderTop, SectProp_PageBorderLeft, SectProp_PageBorderBottom,
                                           SectProp_PageBorderRight};

constexpr uint16_t kUsualColumnSpacing = 720;

int32_t AsRead(int32_t value) {
    return value;
}

int32_t NotZero(int32_t value) {
    return value == 0 ? 1 : value;
}

struct NumberRule {
    Token element;
    Token attribute;
    IntProp prop;
    int32_t (*convert)(int32_t) = AsRead;
};

constexpr NumberRule kNumbers[] = {
    {tok::w::pgSz, tok::w::w, SectProp_PageWidth, NotZero},
    {tok::w::pgSz, tok::w::h, SectProp_PageHeight, NotZero},
    {tok::w::pgSz, tok::w::code, SectProp_PaperCode},
    // A negative top or bottom margin is exact: the text does not move for a tall header or footer.
    {tok::w::pgMar, tok::w::top, SectProp_MarginTop},
    {tok::w::pgMar, tok::w::bottom, SectProp_MarginBottom},
    {tok::w::pgMar, tok::w::left, SectProp_MarginLeft},
    {tok::w::pgMar, tok::w::right, SectProp_MarginRight},
    {tok::w::pgMar, tok::w::header, SectProp_HeaderDistance},
    {tok::w::pgMar, tok::w::footer, SectProp_FooterDistance},
    {tok::w::pgMar, tok::w::gutter, SectProp_Gutter},
    {tok::w::paperSrc, tok::w::first, SectProp_PaperSrcFirst},
    {tok::w::paperSrc, tok::w::other, SectProp_PaperSrcOther},
    {tok::w::docGrid, tok::w::line_pitch, SectProp_DocGridLinePitch},
    {tok::w::docGrid, tok::w::char_space, SectProp_DocGridCharSpace},
};

template <class T, size_t N>
void ReadWord(const XmlRoAttr& element, Token attribute, const REnumNameMap<T, N>& words, PlainProp<T> prop,
              BagPtr& section) {
    PropBagSetIfPresent(section, prop, element.FindEnum(attribute, words));
}

// For the properties that are stored only when they differ from their default.
template <class T, size_t N>
void ReadUnusualWord(const XmlRoAttr* element, Token attribute, const REnumNameMap<T, N>& words, PlainProp<T> prop,
                     BagPtr& section) {
    const auto value = element ? element->FindEnum(attribute, words) : std::nullopt;
    if (value && *value != words.default_value) PropBagSet(section, prop, *value);
}

void ReadNumberFormat(const XmlRoAttr& element, Token attribute, PlainProp<NumberFormat> prop, BagPtr& section) {
    PropBagSetIfPresent(section, prop, NumberFormatFromName(element.FindText(attribute).value_or(u"")));
}

// What a section states stands against what the document states for every section, even where it is the default.
void ReadFootnoteProperty(Token token, const XmlRoAttr& element, BagPtr& section) {
    switch (token) {
        case tok::w::pos: return ReadWord(element, tok::w::val, kFootnotePositions, SectProp_FootnotePos, section);
        case tok::w::numFmt: return ReadNumberFormat(element, tok::w::val, SectProp_FootnoteNumFmt, section);
        case tok::w::numStart:
            return PropBagSetIfPresent(section, SectProp_FootnoteNumStart, element.FindSigned(tok::w::val));
        case tok::w::numRestart:
            return ReadWord(element, tok::w::val, kNoteRestarts, SectProp_FootnoteNumRestart, section);
        default: return;
    }
}

// Endnotes cannot restart on each page.
void ReadEndnoteProperty(Token token, const XmlRoAttr& element, BagPtr& section) {
    switch (token) {
        case tok::w::pos: return ReadWord(element, tok::w::val, kEndnotePositions, SectProp_EndnotePos, section);
        case tok::w::numFmt: return ReadNumberFormat(element, tok::w::val, SectProp_EndnoteNumFmt, section);
        case tok::w::numStart:
            return PropBagSetIfPresent(section, SectProp_EndnoteNumStart, element.FindSigned(tok::w::val));
        case tok::w::numRestart:
            if (const auto restart = element.FindEnum(tok::w::val, kNoteRestarts); restart != NoteRestart::EachPage) {
                PropBagSetIfPresent(section, SectProp_EndnoteNumRestart, restart);
            }
            return;
        default: return;
    }
}

void ReadNotePr(Token token, const XmlRoAttr& element, BagPtr& section) {
    for (const XmlAttrPtr& child : element) ReadNoteProperty(token, child->GetToken(), *child, section);
}

void ReadPageBorders(const XmlRoAttr& element, BagPtr& section) {
    ReadUnusualWord(&element, tok::w::z_order, kPageBorderZOrders, SectProp_PageBorderZOrder, section);
    ReadUnusualWord(&element, tok::w::display, kPageBorderDisplays, SectProp_PageBorderDisplay, section);
    ReadUnusualWord(&element, tok::w::offset_from, kPageBorderOffsets, SectProp_PageBorderOffsetFrom, section);
    ReadPageBorderSides(element, section);
}

void ReadPageNumbering(const XmlRoAttr& element, BagPtr& section) {
    ReadNumberFormat(element, tok::w::fmt, SectProp_PageNumFmt, section);
    if (const auto start = element.FindSigned(tok::w::start)) {
        PropBagSet(section, SectProp_PageNumContinue, false);
        PropBagSet(section, SectProp_PageNumStart, std::max(*start, 0));
    }
    const auto chapter_style = element.FindSigned(tok::w::chap_style);
    const auto chapter_separator = element.FindEnum(tok::w::chap_sep, kChapterSeparators);
    if (!chapter_style && !chapter_separator) return;
    PropBagSet(section, SectProp_ChapterNumbering, true);
    PropBagSetIfPresent(section, SectProp_ChapterStyle, chapter_style);
    PropBagSetIfPresent(section, SectProp_ChapterSeparator, chapter_separator);
}

// The nearest that 16 bits hold.
uint16_t ReadShort(const XmlRoAttr& element, Token attribute, uint16_t fallback = 0) {
    const auto number = element.FindSigned(attribute);
    return number ? static_cast<uint16_t>(std::clamp<int32_t>(*number, 0, UINT16_MAX)) : fallback;
}

RXmlLineNumberRecord ReadLineNumbering(const XmlRoAttr& element) {
    return {.restart = element.FindEnum(tok::w::restart, kLineNumberRestarts).value_or(LineNumberRestart::NewPage),
            .start = ReadShort(element, tok::w::start),
            .count_by = ReadShort(element, tok::w::count_by),
            .distance = ReadShort(element, tok::w::distance)};
}

RXmlColumnsRecord CreateSingleColumn() {
    return {.spacings = {kUsualColumnSpacing}};
}

void ReadUnequalColumns(const XmlRoAttr& element, RXmlColumnsRecord& columns) {
    columns.count = 0;
    for (const XmlAttrPtr& child : element) {
        if (child->GetToken() != tok::w::col) continue;
        const size_t index = columns.count++;
        columns.widths[index] = ReadShort(*child, tok::w::w);
        if (index == columns.spacings.size()) break;
        columns.spacings[index] = ReadShort(*child, tok::w::space, columns.spacings[index]);
    }
}

// The section's direction is kept in the same record, and w:bidi may have come first.
void ReadColumns(const XmlRoAttr& element, BagPtr& section) {
    RXmlColumnsRecord columns = CreateSingleColumn();
    if (const RXmlColumnsRecord* earlier = PropBagFind(section, SectProp_Columns)) {
        columns.right_to_left = earlier->right_to_left;
    }
    columns.equal_width = element.FindBool(tok::w::equalWidth).value_or(true);
    columns.spacings[0] = ReadShort(element, tok::w::space, columns.spacings[0]);
    columns.count = static_cast<uint8_t>(std::clamp(element.FindInt(tok::w::num).value_or(1), 1, UINT8_MAX));
    columns.separator = element.FindBool(tok::w::sep).value_or(false);
    if (!columns.equal_width) {
        if (element.Find(tok::w::space)) columns.equal_spacing = ReadShort(element, tok::w::space);
        ReadUnequalColumns(element, columns);
    }
    PropBagSet(section, SectProp_Columns, columns);
}

void ReadBidi(const XmlRoAttr& element, BagPtr& section) {
    if (!element.IsOn()) return;
    const RXmlColumnsRecord* earlier = PropBagFind(section, SectProp_Columns);
    RXmlColumnsRecord columns = earlier ? *earlier : CreateSingleColumn();
    if (!earlier) columns.is_stated = false;
    columns.right_to_left = true;
    PropBagSet(section, SectProp_Columns, columns);
}

}  // namespace

void StateWhatOnlyTheOriginalStates(BagPtr& section, const BagPtr& original) {
    for (const PropEntry& entry : PropBagEntries(original)) {
        if (PropBagHas(section, entry.id)) continue;
        if (entry.id == SectProp_FormProt) {
            // Its default is protected forms, which a section without w:formProt does not have.
            PropBagSet(section, SectProp_FormProt, true);
        } else if (entry.id.Kind() == PropKind::Plain) {
            PropBagSet(section, entry.id, GetSectPropSchema().GetDefault(entry.id));
        } else if (entry.id == SectProp_Columns) {
            PropBagSet(section, SectProp_Columns, CreateSingleColumn());
        } else if (entry.id == SectProp_LineNumbering) {
            PropBagSet(section, SectProp_LineNumbering, RXmlLineNumberRecord{});
        } else if (const auto side = std::ranges::find(kPageBorderSides, entry.id);
                   side != std::end(kPageBorderSides)) {
            PropBagSet(section, *side, RXmlBorderRecord{});
        }
    }
}

void ReadNoteProperty(Token note_pr, Token token, const XmlRoAttr& element, BagPtr& section) {
    if (note_pr == tok::w::footnotePr) return ReadFootnoteProperty(token, element, section);
    if (note_pr == tok::w::endnotePr) ReadEndnoteProperty(token, element, section);
}

void ReadSectionProperty(Token token, const XmlRoAttr& element, BagPtr& section) {
    for (const NumberRule& rule : kNumbers) {
        const auto value = rule.element == token ? element.FindSigned(rule.attribute) : std::nullopt;
        if (value) PropBagSet(section, rule.prop, rule.convert(*value));
    }
    switch (token) {
        case tok::w::type: return ReadWord(element, tok::w::val, kSectionStarts, SectProp_StartType, section);
        case tok::w::textFlow: return ReadWord(element, tok::w::val, kSectionTextFlows, SectProp_TextFlow, section);
        case tok::w::docGrid: return ReadWord(element, tok::w::type, kDocGridTypes, SectProp_DocGridType, section);
        case tok::w::pgSz:
            return ReadUnusualWord(&element, tok::w::orient, kPageOrientations, SectProp_Orientation, section);
        case tok::w::pgBorders: return ReadPageBorders(element, section);
        case tok::w::pgNumType: return ReadPageNumbering(element, section);
        case tok::w::lnNumType: return PropBagSet(section, SectProp_LineNumbering, ReadLineNumbering(element));
        case tok::w::cols: return ReadColumns(element, section);
        case tok::w::bidi: return ReadBidi(element, section);
        case tok::w::formProt: return PropBagSet(section, SectProp_FormProt, !element.IsOn());
        case tok::w::vAlign: return ReadWord(element, tok::w::val, kSectionVAligns, SectProp_VerticalAlign, section);
        case tok::w::noEndnote: return PropBagSet(section, SectProp_NoEndnote, element.IsOn());
        case tok::w::titlePg: return PropBagSet(section, SectProp_TitlePage, element.IsOn());
        case tok::w::rtlGutter: return PropBagSet(section, SectProp_RtlGutter, element.IsOn());
        case tok::w::footnotePr:
        case tok::w::endnotePr: return ReadNotePr(token, element, section);
        default: return;
    }
}

}  // namespace wordml
