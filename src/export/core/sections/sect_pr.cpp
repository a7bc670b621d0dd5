/*
 * Turns the property bag of a section into the record from which its w:sectPr is written. Build
 * dispatches the bag through kSectionCollectors, a table that ties properties to small collectors,
 * most of which copy one value into a field. For a tracked change the original's bag goes through
 * the same table first and the changed bag second, into the same record. A collector must
 * therefore not assume that it starts from an empty record.
 */
#include "export/core/sections/sect_pr.h"

#include "export/core/export_context.h"
#include "export/core/props/collectors.h"
#include "model/revision_mark.h"

namespace wordml::msxml2003 {
namespace {

// A part that is not optional is already there and is handed back as it is. This lets kCopyInto
// serve parts such as paper_source and footnotes too.
template <class Part>
Part& Use(Part& part) {
    return part;
}

// Being the more specialized template, this one is chosen for an optional part. A new part gets
// its initial values: if only the top margin is in the bag, left and right become 1800 and bottom
// 1440.
template <class Part>
Part& Use(std::optional<Part>& part) {
    return part ? *part : part.emplace();
}

template <auto Prop, auto Field>
constexpr CollectorGroup<RXmlSectPr> kCopy = kCopyProperty<RXmlSectPr, Prop, Field>;

// A property that goes into a field of a sub-record, which it brings into being.
template <auto Prop, auto Part, auto Field>
constexpr CollectorGroup<RXmlSectPr> kCopyInto({Prop}, [](const CollectorInput& input, RXmlSectPr& record) {
    Use(record.*Part).*Field = Prop.Unwrap(input.value);
});

template <auto Prop, auto Field>
constexpr CollectorGroup<RXmlSectPr> kCopyBlock({Prop}, [](const CollectorInput& input, RXmlSectPr& record) {
    // Without a block the field stays as an earlier pass left it.
    if (const auto* block = Prop.Unwrap(input.value)) record.*Field = *block;
});

// The property has the opposite sense of the record's field: true becomes false, which is written
// as off. Without the property the field stays empty and no w:formProt is written.
void CollectFormProtection(const CollectorInput& input, RXmlSectPr& record) {
    record.forms_protected = !SectProp_FormProt.Unwrap(input.value);
}

// A value that reads as unset cannot be written, and an element that would say nothing is lost on the next reading.
void CollectDocGrid(const CollectorInput& input, RXmlSectPr& record) {
    const auto line_pitch = PropBagFind(input.bag, SectProp_DocGridLinePitch).value_or(0);
    const auto char_space = PropBagFind(input.bag, SectProp_DocGridCharSpace).value_or(0);
    if (line_pitch != 0 && line_pitch != kUnset) {
        Use(record.doc_grid).line_pitch = line_pitch;
    } else if (record.doc_grid) {
        record.doc_grid->line_pitch = kUnset;  // a tracked change's original stated one
    }
    if (char_space != 0 && char_space != kUnset) {
        Use(record.doc_grid).char_space = char_space;
    } else if (record.doc_grid) {
        record.doc_grid->char_space = kUnset;
    }
}

// A start is stated only where numbering does not continue, and then a missing number counts as 0,
// which is written, unlike kUnset. Where numbering continues, a start left by the original is
// cleared, but no w:pgNumType is brought into being just for that.
void CollectPageNumberStart(const CollectorInput& input, RXmlSectPr& record) {
    if (!SectProp_PageNumContinue.Unwrap(input.value)) {
        Use(record.page_numbering).start = PropBagFind(input.bag, SectProp_PageNumStart).value_or(0);
    } else if (record.page_numbering) {
        record.page_numbering->start = kUnset;
    }
}

void CollectChapterNumbering(const CollectorInput& input, RXmlSectPr& record) {
    if (SectProp_ChapterNumbering.Unwrap(input.value)) {
        const auto style = PropBagFind(input.bag, SectProp_ChapterStyle);
        const auto separator = PropBagFind(input.bag, SectProp_ChapterSeparator);
        if (!record.page_numbering && style.value_or(kUnset) == kUnset && !separator) return;  // as for the grid
        RXmlPgNumType& numbering = Use(record.page_numbering);
        // A style missing from this bag leaves the record's own in place, while a stated kUnset
        // replaces it and so drops the attribute.
        numbering.chapter_style = style.value_or(numbering.chapter_style);
        if (separator) numbering.chapter_separator = separator;
    } else if (record.page_numbering) {
        // The format and the start stay, as other collectors own them.
        record.page_numbering->chapter_style = kUnset;
        record.page_numbering->chapter_separator.reset();
    }
}

// Pairs a border property with the side it fills, so that one loop handles the four sides.
struct PageBorderRule {
    BlockProp<RXmlBorderRecord> prop;
    std::optional<RXmlBorder> RXmlPgBorders::*side;
};

constexpr PageBorderRule kPageBorders[] = {
    {SectProp_PageBorderTop, &RXmlPgBorders::top},
    {SectProp_PageBorderLeft, &RXmlPgBorders::left},
    {SectProp_PageBorderBottom, &RXmlPgBorders::bottom},
    {SectProp_PageBorderRight, &RXmlPgBorders::right},
};

// The options mean nothing without a border.
void CollectPageBorders(const CollectorInput& input, RXmlSectPr& record) {
    for (const auto& [prop, side] : kPageBorders) {
        if (const RXmlBorderRecord* border = PropBagFind(input.bag, prop)) {
            Use(record.borders).*side = RXmlBorder::Build(*border, input.context.GetDocument());
        }
    }
    if (!record.borders) return;
    // Each option falls back on the record's own value, either the initial one or the original's.
    // The sides have to be collected first, since they decide whether there is a record to hold
    // the options.
    RXmlPgBorders& borders = *record.borders;
    borders.display = PropBagFind(input.bag, SectProp_PageBorderDisplay).value_or(borders.display);
    borders.offset_from = PropBagFind(input.bag, SectProp_PageBorderOffsetFrom).value_or(borders.offset_from);
    borders.z_order = PropBagFind(input.bag, SectProp_PageBorderZOrder).value_or(borders.z_order);
}

// The start number, the chapter style and the chapter separator have no row of their own: the
// collectors of SectProp_PageNumContinue and SectProp_ChapterNumbering read them from the bag.
constexpr auto kSectionCollectors = LoadCollectorMap<RXmlSectPr>({
    kCopy<SectProp_StartType, &RXmlSectPr::start>,
    kCopy<SectProp_TextFlow, &RXmlSectPr::text_flow>,
    kCopy<SectProp_RtlGutter, &RXmlSectPr::rtl_gutter>,
    kCopy<SectProp_TitlePage, &RXmlSectPr::title_page>,
    kCopy<SectProp_VerticalAlign, &RXmlSectPr::v_align>,
    kCopy<SectProp_NoEndnote, &RXmlSectPr::no_endnote>,
    kCopyBlock<SectProp_Columns, &RXmlSectPr::columns>,
    kCopyBlock<SectProp_LineNumbering, &RXmlSectPr::line_numbering>,
    {{SectProp_FormProt}, CollectFormProtection},

    kCopyInto<SectProp_PageWidth, &RXmlSectPr::page_size, &RXmlPgSz::width>,
    kCopyInto<SectProp_PageHeight, &RXmlSectPr::page_size, &RXmlPgSz::height>,
    kCopyInto<SectProp_Orientation, &RXmlSectPr::page_size, &RXmlPgSz::orientation>,
    kCopyInto<SectProp_PaperCode, &RXmlSectPr::page_size, &RXmlPgSz::code>,
    kCopyInto<SectProp_MarginTop, &RXmlSectPr::margins, &RXmlPgMar::top>,
    kCopyInto<SectProp_MarginRight, &RXmlSectPr::margins, &RXmlPgMar::right>,
    kCopyInto<SectProp_MarginBottom, &RXmlSectPr::margins, &RXmlPgMar::bottom>,
    kCopyInto<SectProp_MarginLeft, &RXmlSectPr::margins, &RXmlPgMar::left>,
    kCopyInto<SectProp_HeaderDistance, &RXmlSectPr::margins, &RXmlPgMar::header>,
    kCopyInto<SectProp_FooterDistance, &RXmlSectPr::margins, &RXmlPgMar::footer>,
    kCopyInto<SectProp_Gutter, &RXmlSectPr::margins, &RXmlPgMar::gutter>,
    kCopyInto<SectProp_PaperSrcFirst, &RXmlSectPr::paper_source, &RXmlPaperSrc::first>,
    kCopyInto<SectProp_PaperSrcOther, &RXmlSectPr::paper_source, &RXmlPaperSrc::other>,
    {{SectProp_PageBorderTop, SectProp_PageBorderLeft, SectProp_PageBorderBottom, SectProp_PageBorderRight,
      SectProp_PageBorderDisplay, SectProp_PageBorderOffsetFrom, SectProp_PageBorderZOrder},
     CollectPageBorders},

    kCopyInto<SectProp_DocGridType, &RXmlSectPr::doc_grid, &RXmlDocGrid::type>,
    {{SectProp_DocGridLinePitch, SectProp_DocGridCharSpace}, CollectDocGrid},

    kCopyInto<SectProp_FootnotePos, &RXmlSectPr::footnotes, &RXmlNotePr::position>,
    kCopyInto<SectProp_FootnoteNumFmt, &RXmlSectPr::footnotes, &RXmlNotePr::format>,
    kCopyInto<SectProp_FootnoteNumStart, &RXmlSectPr::footnotes, &RXmlNotePr::start>,
    kCopyInto<SectProp_FootnoteNumRestart, &RXmlSectPr::footnotes, &RXmlNotePr::restart>,
    kCopyInto<SectProp_EndnoteNumFmt, &RXmlSectPr::endnotes, &RXmlNotePr::format>,
    kCopyInto<SectProp_EndnoteNumStart, &RXmlSectPr::endnotes, &RXmlNotePr::start>,
    kCopyInto<SectProp_EndnoteNumRestart, &RXmlSectPr::endnotes, &RXmlNotePr::restart>,

    kCopyInto<SectProp_PageNumFmt, &RXmlSectPr::page_numbering, &RXmlPgNumType::format>,
    {{SectProp_PageNumContinue}, CollectPageNumberStart},
    {{SectProp_ChapterNumbering}, CollectChapterNumbering},

    kCopyInto<SectProp_GenkoEnabled, &RXmlSectPr::genko, &RXmlGenkoGrid::enabled>,
    kCopyInto<SectProp_GenkoCellsPerLine, &RXmlSectPr::genko, &RXmlGenkoGrid::cells_per_line>,
    kCopyInto<SectProp_GenkoLines, &RXmlSectPr::genko, &RXmlGenkoGrid::lines>,
    kCopyInto<SectProp_GenkoColor, &RXmlSectPr::genko, &RXmlGenkoGrid::color>,
    kCopyInto<SectProp_GenkoPaperHeight, &RXmlSectPr::genko, &RXmlGenkoGrid::paper_height>,
    kCopyInto<SectProp_GenkoPaperWidth, &RXmlSectPr::genko, &RXmlGenkoGrid::paper_width>,
    kCopyInto<SectProp_GenkoOrientation, &RXmlSectPr::genko, &RXmlGenkoGrid::orientation>,
    kCopyInto<SectProp_GenkoKind, &RXmlSectPr::genko, &RXmlGenkoGrid::kind>,
});

}  // namespace

// The bag of a tracked change holds only what was changed; the rest is in the bag of the original.
RXmlSectPr RXmlSectPr::Build(const BagPtr& bag, RXmlExportContext& context) {
    RXmlSectPr record;
    if (const BagPtr original = PropBagGetSubBag(bag)) {
        record.format_change =
            BuildFormatRevision(PropBagFind(bag, SectProp_Revision), context, [&] { return Build(original, context); });
        // The original goes first so that the changed bag can overwrite it. With margins of 1440
        // top and 1800 left in the original and only a left of 1000 in the change, the record ends
        // at 1440 and 1000, while format_change keeps 1440 and 1800.
        if (record.format_change) DispatchProperties(kSectionCollectors, original, record, context);
    }
    DispatchProperties(kSectionCollectors, bag, record, context);
    return record;
}

}  // namespace wordml::msxml2003
