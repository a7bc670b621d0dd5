/*
 * Writes w:styles: first the lock states of the built-in styles, then a w:style for each entry of
 * the style cache, in the cache's order. The cache must have been filled before, as it supplies
 * both the entries and the ids by which styles refer to one another. A style's element goes from
 * names through references and flags to formatting, whose records are built on the spot and
 * dropped once written. The same formatting routine serves a whole style and each condition of a
 * table style.
 */
#include "export/core/styles/styles_writer.h"

#include "common/builtin_styles.h"
#include "common/style_words.h"
#include "common/table_words.h"
#include "export/core/export_context.h"
#include "export/core/props/para_pr_exporter.h"
#include "export/core/props/span_pr_exporter.h"
#include "export/core/styles/style_cache.h"
#include "export/core/styles/style_entry.h"
#include "export/core/tables/table_props_writer.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// Both the style definitions and the latent exceptions take their names from here, so a style is
// called the same in both places.
WStrView GetStyleName(const IRStyle& style) {
    return GetSavedStyleName(style.GetBuiltinIndex(), style.GetName());
}

// The host keeps a style's aliases in its name, behind a comma. A built-in style that its name does not make known
// is given its number, or a reader would take it for a style of the user's.
void WriteNames(const IRStyle& style, RXmlWriter& writer) {
    const WStrView names = GetStyleName(style);
    // Without a comma find gives npos, which min turns into the length, so the whole string
    // becomes the name.
    const size_t comma = std::min(names.find(u','), names.size());
    writer.WriteValElement("w:name", names.substr(0, comma));
    // "Body,b1,b2" has its comma at 4 and gives the name "Body" and the aliases "b1,b2". "Body,"
    // gives no aliases, since 5 is not less than its length of 5.
    if (comma + 1 < names.size()) writer.WriteValElement("w:aliases", names.substr(comma + 1));
    const int32_t builtin_index = style.GetBuiltinIndex();
    // The range test keeps an index outside the built-in table from being written as w:sti. The
    // name is looked up without its aliases, as it was written above.
    if (builtin_index >= 0 && builtin_index < kBuiltinStyleCount &&
        LookupBuiltinStyleId(names.substr(0, comma)) != builtin_index) {
        writer.WriteValElement("w:sti", builtin_index);
    }
}

void WriteReferences(const IRStyle& style, const RXmlStyleCache& cache, RXmlWriter& writer) {
    const auto write = [&](std::string_view name, const IRStyle* other) {
        // The cache gives no id for a null style or for one that is not saved, so no reference can
        // point to a style that the output does not define.
        if (const auto id = cache.GetStyleId(other)) writer.WriteValElement(name, *id);
    };
    write("w:basedOn", GetParentStyle(style.GetProperties()));
    // A style that is followed by itself needs no w:next, as its absence means the same.
    if (style.GetNext() != &style) write("w:next", style.GetNext());
    write("w:link", style.GetLinked());
}

void WriteFlags(const IRStyle& style, RXmlWriter& writer) {
    const StyleFlags flags = style.GetFlags();
    // Table styles have a hidden flag of their own, and for them the general one is ignored.
    const bool is_hidden = style.GetType() == StyleType::Table ? flags.table_hidden : flags.hidden;
    if (flags.auto_redefine) writer.WriteEmptyElement("w:autoRedefine");
    if (is_hidden) writer.WriteEmptyElement("w:hidden");
    if (flags.semi_hidden) writer.WriteEmptyElement("w:semiHidden");
    if (flags.locked) writer.WriteEmptyElement("w:locked");
    if (flags.personal) writer.WriteEmptyElement("w:personal");
    if (flags.personal_compose) writer.WriteEmptyElement("w:personalCompose");
    if (flags.personal_reply) writer.WriteEmptyElement("w:personalReply");
    // Zero stands for no rsid and is not written.
    if (flags.rsid) writer.WriteValElement("w:rsid", FormatHex(flags.rsid, 8));
}

// An exception without w:locked takes the default.
void WriteLatentException(WStrView name, bool locked, bool default_locked, RXmlWriter& writer) {
    writer.WriteElement("w:lsdException", [&] {
        writer.WriteStringAttr("w:name", name);
        // A locked style is always marked, even where the default is locked too. An unlocked one
        // is marked only against a locked default; with an unlocked default the exception carries
        // just the name.
        if (locked) {
            writer.WriteNarrowAttr("w:locked", "on");
        } else if (default_locked) {
            writer.WriteNarrowAttr("w:locked", "off");
        }
    });
}

}  // namespace

void RXmlStylesWriter::Write() {
    context_.GetWriter().WriteElement("w:styles", [&] {
        WriteLatentStyles();
        for (const auto& entry : context_.GetStyleCache().GetEntries()) {
            // Reserved places that no style took are null in the list.
            if (entry) WriteStyle(*entry);
        }
    });
}

void RXmlStylesWriter::WriteLatentStyles() {
    const auto* sheet = Query<IRStyleSheet>(context_.GetDocument());
    RXmlWriter& writer = context_.GetWriter();
    // Without a style sheet the element is still written, with the default state off and no
    // exceptions.
    writer.WriteElement("w:latentStyles", [&] {
        const bool default_locked = sheet && sheet->AreLatentStylesLocked();
        writer.WriteNarrowAttr("w:defLockedState", default_locked ? "on" : "off");
        writer.WriteIntAttr("w:latentStyleCount", kBuiltinStyleCount);
        for (int32_t index = 0; sheet && index < kBuiltinStyleCount; ++index) {
            // A built-in style that exists in the sheet answers with its own lock flag. For one
            // that does not, the sheet's recorded latent lock is used, if there is one and the
            // index has a name; otherwise the index gets no exception and so takes the default.
            if (const IRStyle* style = sheet->GetBuiltinStyle(index)) {
                WriteLatentException(GetStyleName(*style), style->GetFlags().locked, default_locked, writer);
            } else if (const auto locked = sheet->FindLatentStyleLock(index);
                       locked && !GetBuiltinStyleName(index).empty()) {
                WriteLatentException(GetBuiltinStyleName(index), *locked, default_locked, writer);
            }
        }
    });
}

void RXmlStylesWriter::WriteStyle(const RXmlStyleEntry& entry) {
    const IRStyle& style = entry.style;
    const RXmlStyleCache& cache = context_.GetStyleCache();
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:style", [&] {
        writer.WriteNarrowAttr("w:type", LookupEnumName(kStyleTypes, style.GetType(), "paragraph"));
        // This is the same string that the cache returns for references, so w:basedOn, w:next and
        // w:link in other styles match it.
        writer.WriteStringAttr("w:styleId", entry.id);
        if (style.IsDefault()) writer.WriteNarrowAttr("w:default", "on");
        WriteNames(style, writer);
        WriteReferences(style, cache, writer);
        WriteFlags(style, writer);
        // The cache entry does not hold these records, so they are built again here and live only
        // until this style is written.
        const RXmlStyleRecords records = entry.BuildRecords(context_);
        WriteFormat(records.format);
        // Only table styles have conditions; for the other types the list is empty. They come in
        // ascending order of condition, after the format of the whole table.
        for (const RXmlStyleCondEntry& conditional : records.conditional_formats) WriteConditionalFormat(conditional);
    });
}

void RXmlStylesWriter::WriteConditionalFormat(const RXmlStyleCondEntry& entry) {
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:tblStylePr", [&] {
        writer.WriteNarrowAttr("w:type", LookupEnumName(kTableConditions, entry.condition));
        WriteFormat(entry.format);
    });
}

void RXmlStylesWriter::WriteFormat(const RXmlStyleFormat& format) {
    RXmlParaPrExporter(context_).Write(*format.paragraph);
    // The run properties leave out their style, since a style states its relations to others
    // through w:basedOn and w:link.
    RXmlSpanPrExporter(context_).Write(*format.run, {.omit_style = true});
    WriteTblPr(*format.table, context_.GetWriter());
    WriteTrPr(*format.row, context_.GetWriter());
    WriteTcPr(*format.cell, context_.GetWriter());
}

}  // namespace wordml
