/*
 * Writes a run's formatting record as a w:rPr element, and in a light export its math properties
 * as an m:rPr ahead of it. Both public entry points end in the three-argument Write, which asks
 * HasNothingToWrite before it opens the element, then emits revision marks, style, formatting and
 * format change in that order. A format change holds a former record, so WriteFormatChange comes
 * back into Write for it. The writer is handed down through the calls, since Markup captures its
 * text apart from the context's writer.
 */
#include "export/core/props/span_pr_exporter.h"

#include "common/font_words.h"
#include "common/language_words.h"
#include "common/span_words.h"
#include "export/core/export_context.h"
#include "export/core/props/optional_values.h"
#include "export/core/props/toggles.h"

namespace wordml {

using namespace msxml2003;

namespace {

void WriteMathRunPr(const RXmlMathRPr& math, RXmlWriter& writer) {
    if (math == RXmlMathRPr()) return;
    writer.WriteElement("m:rPr", [&] {
        // One element at most: a record with both flags set gives m:lit alone.
        if (math.lit || math.nor) writer.WriteEmptyElement(math.lit ? "m:lit" : "m:nor");
        if (math.scr) WriteMathVal("m:scr", LookupEnumName(kMathScripts, *math.scr, "roman"), writer);
        if (math.sty) WriteMathVal("m:sty", *math.sty, writer);
        WriteMathBreakAndAlignment(math, writer);
    });
}

// A font index that the table does not hold arrives as an empty name, so the element can end up
// without attributes.
void WriteRFonts(const RXmlRFonts& fonts, RXmlWriter& writer) {
    writer.WriteElement("w:rFonts", [&] {
        writer.WriteStringAttr("w:ascii", fonts.ascii, u"");
        writer.WriteStringAttr("w:h-ansi", fonts.h_ansi, u"");
        writer.WriteStringAttr("w:fareast", fonts.fareast, u"");
        writer.WriteStringAttr("w:cs", fonts.cs, u"");
        if (fonts.hint) writer.WriteNarrowAttr("w:hint", LookupEnumName(kFontHints, *fonts.hint, "default"));
    });
}

// In the schema's order, which puts two others before w:vanish and one after it.
void WriteToggles(const RXmlSpanPr& run, RXmlWriter& writer) {
    for (const auto& [prop, field, element] : kRunToggles) {
        // These two hang on the table's vanish entry, not on the run's value: they are written
        // here even where the run says nothing of vanish.
        if (field == &RXmlSpanPr::vanish) {
            WriteOnOff("w:noProof", run.no_proof, writer);
            WriteOnOff("w:snapToGrid", run.snap_to_grid, writer);
        }
        // An unset toggle writes nothing, while Toggle::Off writes the element as off, which a run
        // needs against a style that sets it on.
        if (run.*field) writer.WriteOnOffElement(element, IsOn(run.*field));
    }
    WriteOnOff("w:webHidden", run.web_hidden, writer);
}

// The record is already in the format's units, so nothing is converted here: a size of 240 twips
// was collected as 24 half-points and goes out as 24.
void WriteMetrics(const RXmlSpanPr& run, RXmlWriter& writer) {
    WriteVal("w:spacing", run.spacing, writer);
    WriteVal("w:w", run.scale, writer);
    WriteVal("w:kern", run.kern, writer);
    WriteVal("w:position", run.position, writer);
    WriteVal("w:sz", run.size, writer);
    WriteVal("w:sz-cs", run.size_cs, writer);
}

void WriteUnderline(const RXmlUnderline& underline, RXmlWriter& writer) {
    writer.WriteElement("w:u", [&] {
        // The kind is empty where the bag gave a colour but no underline extent.
        WriteAttr("w:val", underline.kind, kUnderlineKinds, "none", writer);
        if (underline.color) WriteColorAttr("w:color", *underline.color, writer);
    });
}

void WriteFitText(const RXmlFitText& fit_text, RXmlWriter& writer) {
    writer.WriteElement("w:fitText", [&] {
        writer.WriteUIntAttr("w:val", fit_text.width, NumberMode::Decimal);
        writer.WriteIntAttr("w:id", fit_text.id);
    });
}

void WriteLang(const RXmlLang& lang, RXmlWriter& writer) {
    writer.WriteElement("w:lang", [&] {
        constexpr std::pair<std::string_view, int32_t RXmlLang::*> kAttributes[] = {
            {"w:val", &RXmlLang::val},
            {"w:fareast", &RXmlLang::fareast},
            {"w:bidi", &RXmlLang::bidi},
        };
        for (const auto& [name, field] : kAttributes) {
            // 0 stands for no language: a record with val 1033 and 0 in the other two gets w:val
            // alone.
            if (lang.*field) writer.WriteNarrowAttr(name, GetLanguageText(lang.*field));
        }
    });
}

// A default record gives an element without attributes. That is intended: such a record is kept
// only to undo a layout that a style gives.
void WriteAsianLayout(const RXmlAsianLayout& layout, RXmlWriter& writer) {
    writer.WriteElement("w:asianLayout", [&] {
        if (layout.id) writer.WriteIntAttr("w:id", *layout.id);
        if (layout.kind == AsianLayoutKind::Combine) {
            writer.WriteNarrowAttr("w:combine", LookupEnumName(kCombineKinds, layout.by_letters));
        } else if (layout.kind == AsianLayoutKind::Vertical) {
            writer.WriteNarrowAttr("w:vert", "on");
            if (layout.vert_compress) writer.WriteNarrowAttr("w:vert-compress", "on");
        }
        // The brackets are kept also where nothing is combined yet, as the document gave them.
        if (layout.brackets != CombineBrackets::None)
            writer.WriteNarrowAttr("w:combine-brackets", LookupEnumName(kCombineBrackets, layout.brackets, "none"));
    });
}

// The order of these calls is the order of the elements in w:rPr, so a new property belongs at its
// place in the schema, not at the end.
void WriteFormatting(const RXmlSpanPr& run, RXmlWriter& writer) {
    if (run.fonts) WriteRFonts(*run.fonts, writer);
    WriteToggles(run, writer);
    if (run.color) writer.WriteElement("w:color", [&] { WriteColorAttr("w:val", *run.color, writer); });
    WriteMetrics(run, writer);
    WriteVal("w:highlight", run.highlight, kHighlightColors, "none", writer);
    if (run.underline) WriteUnderline(*run.underline, writer);
    WriteVal("w:effect", run.effect, kTextEffects, "none", writer);
    WriteBorder(run.border, "w:bdr", writer);
    WriteShd(run.shading, writer);
    if (run.fit_text) WriteFitText(*run.fit_text, writer);
    WriteVal("w:vertAlign", run.vert_align, kVertAligns, "baseline", writer);
    // Off is written where the run says so, since a style may set them on.
    WriteOnOff("w:rtl", run.rtl, writer);
    WriteOnOff("w:cs", run.complex_script, writer);
    WriteVal("w:em", run.emphasis, kEmphasisMarks, "none", writer);
    if (run.lang) WriteLang(*run.lang, writer);
    if (run.asian_layout) WriteAsianLayout(*run.asian_layout, writer);
    WriteOnOff("w:specVanish", run.spec_vanish, writer);
}

// A run's insertion and deletion are the annotations around it: only a paragraph mark has them in its w:rPr.
bool HasNothingToWrite(const RXmlSpanPr& run, SpanPrOptions options) {
    if (run.IsEmpty()) return true;
    // Here IsEmpty has already answered rightly: either the marks are to be written, or there are
    // none that could have made the record look full. Otherwise a copy is asked again without
    // them, so a run that was only inserted has nothing to write.
    if (options.revision_marks || (!run.insertion && !run.deletion)) return false;
    RXmlSpanPr formatting = run;
    formatting.insertion.reset();
    formatting.deletion.reset();
    return formatting.IsEmpty();
}

}  // namespace

void WriteMathVal(std::string_view name, std::string_view word, RXmlWriter& writer) {
    writer.WriteElement(name, [&] { writer.WriteNarrowAttr("m:val", word); });
}

void WriteMathBreakAndAlignment(const RXmlMathRPr& math, RXmlWriter& writer) {
    // Tests for presence, not for a nonzero value: a collected break holds 0 and must still give
    // its m:brk.
    if (math.brk) {
        writer.WriteElement("m:brk", [&] { writer.WriteUIntAttr("m:alnAt", *math.brk, NumberMode::Decimal, 0); });
    }
    if (math.aln) writer.WriteElement("m:aln", [&] { writer.WriteBoolAttr("m:val", *math.aln, true); });
}

bool RXmlSpanPrExporter::Write(const RXmlSpanPr& run, SpanPrOptions options) {
    return Write(run, options, context_.GetWriter());
}

// Calls the overload that takes a writer, because the two-argument one would send the markup to
// the context's output instead of the returned string.
std::string RXmlSpanPrExporter::Markup(const RXmlSpanPr& run) {
    return std::string(AsChars(CaptureMarkup([&](RXmlWriter& writer) { Write(run, {}, writer); })));
}

bool RXmlSpanPrExporter::Write(const RXmlSpanPr& run, SpanPrOptions options, RXmlWriter& writer) {
    // Comes before the early return, since IsEmpty does not count the math properties. The result
    // therefore speaks of w:rPr alone: false can still mean that an m:rPr was written.
    if (context_.IsLightExport()) WriteMathRunPr(run.math_run, writer);
    if (HasNothingToWrite(run, options)) return false;

    writer.WriteElement("w:rPr", [&] {
        if (options.revision_marks) {
            WriteRevisionMark(NumberRevision(run.insertion, context_), RevisionType::Insertion, writer);
            WriteRevisionMark(NumberRevision(run.deletion, context_), RevisionType::Deletion, writer);
        }
        if (run.style_id && !options.omit_style) writer.WriteValElement("w:rStyle", *run.style_id);
        WriteFormatting(run, writer);
        WriteFormatChange(run, writer);
    });
    return true;
}

void RXmlSpanPrExporter::WriteFormatChange(const RXmlSpanPr& run, RXmlWriter& writer) {
    WriteFormatRevision(run.format_change, writer, [&](const RXmlSpanPr& original) {
        // A former record with nothing to say still needs its w:rPr, empty, inside the revision.
        // Each record owns the former one nested in it, so the recursion ends with the innermost.
        if (!Write(original, {}, writer)) writer.WriteEmptyElement("w:rPr");
    });
}

}  // namespace wordml
