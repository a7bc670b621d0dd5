/*
 * Writes what RXmlListContext has gathered as one w:lists element, so it must run after the lists
 * to be written have been numbered. Picture bullets come first, then the used definitions under
 * new consecutive ids, then the lists, which refer to their definitions by those ids. Definitions
 * and overrides share WriteLevel, which turns a level record into w:lvl and builds its paragraph
 * and run formatting only at that moment.
 */
#include "export/core/lists/list_exporter.h"

#include <algorithm>

#include "common/list_words.h"
#include "export/content/drawing/picture_bullets.h"
#include "export/core/export_context.h"
#include "export/core/lists/list_context.h"
#include "export/core/props/optional_values.h"
#include "export/core/props/para_pr_exporter.h"
#include "export/core/props/span_pr_exporter.h"
#include "export/core/styles/style_cache.h"

namespace wordml {
namespace {

// The host notes one position for each level. Where a text shows a level twice, the other is known by its character.
std::optional<int32_t> FindPlaceholder(const RXmlListLevelRecord& record, size_t index) {
    // A placeholder entry is a position counted from 1, and 0 means none, so the search for index
    // + 1 cannot hit an empty entry.
    const auto noted = std::ranges::find(record.placeholders, index + 1);
    if (noted != record.placeholders.end()) return noted - record.placeholders.begin();
    // Here the character is the level's number counted from 1. With text {1, '.', 1} and a
    // placeholder of 1 for level 0, index 2 matches no position, but its character 1 gives level
    // 0, which has a placeholder. A character whose level has none stays plain text.
    const int32_t level = record.text[index] - 1;
    return IsListLevel(level) && record.placeholders[level] != 0 ? std::optional(level) : std::nullopt;
}

// With "%1" to "%9" for the numbers of the levels.
WStr LevelTextFromHost(const RXmlListLevelRecord& record) {
    // Text {1, '.', 2} with placeholders 1 and 3 for the first two levels becomes "%1.%2": indexes
    // 0 and 2 are found as positions, and the full stop is copied.
    WStr text;
    for (size_t index = 0; index < record.text.size(); ++index) {
        if (const auto level = FindPlaceholder(record, index)) {
            text += {u'%', static_cast<char16_t>(u'1' + *level)};
        } else {
            // XML cannot hold a zero character, so a star stands in for one that is no
            // placeholder.
            text += record.text[index] == 0 ? u'*' : record.text[index];
        }
    }
    return text;
}

void WriteHex(std::string_view name, std::optional<uint32_t> value, RXmlWriter& writer) {
    if (!value) return;
    writer.WriteElement(name, [&] { writer.WriteUIntAttr("w:val", *value, NumberMode::Hex8); });
}

void WriteCounting(const RXmlListLevelRecord& record, int32_t level, RXmlWriter& writer) {
    writer.WriteValElement("w:start", record.start);
    // Format 0 is left out. Values from kNoNumber up are all written as the one number that the
    // XML uses for it.
    if (const int32_t format = record.number_format) {
        writer.WriteValElement("w:nfc", format >= ListNumbering::kNoNumber ? ListNumbering::kNoNumberInXml : format);
    }
    // At level 2 a restart of 0 or 1 is written, and one of 2 or more is left out; at level 0 a
    // restart of 0 is left out too.
    if (record.restart < level) WriteVal("w:lvlRestart", record.restart, writer);
}

void WriteLegacy(const RXmlListLevelRecord& record, RXmlWriter& writer) {
    writer.WriteElement("w:legacy", [&] {
        writer.WriteNarrowAttr("w:legacy", record.legacy ? "on" : "off");
        // A negative space is written as 0, while the indent keeps its sign.
        writer.WriteIntAttr("w:legacySpace", std::max(0, record.legacy_space));
        writer.WriteIntAttr("w:legacyIndent", record.legacy_indent);
    });
}

void WriteLabel(const RXmlListLevelRecord& record, RXmlWriter& writer) {
    if (record.legal) writer.WriteEmptyElement("w:isLgl");
    // Any other suffix gets no element.
    if (record.suffix == LevelSuffix::Space || record.suffix == LevelSuffix::Nothing) {
        writer.WriteValElement("w:suff", LookupEnumName(kLevelSuffixes, record.suffix));
    }
    // A null text is not the same as an empty one: it is marked by an attribute, and the record's
    // text is not looked at.
    if (record.null_text) {
        writer.WriteElement("w:lvlText", [&] { writer.WriteNarrowAttr("w:null", "on"); });
    } else {
        writer.WriteValElement("w:lvlText", LevelTextFromHost(record));
    }
    WriteVal("w:lvlPicBulletId", record.picture_bullet, writer);
    // Spacing given with the legacy numbering switched off is the document's all the same.
    if (record.legacy || record.legacy_space != 0 || record.legacy_indent != 0) WriteLegacy(record, writer);

    writer.WriteValElement("w:lvlJc", LookupEnumName(kLevelJustifications, record.justification, "left"));
}

}  // namespace

void RXmlListExporter::Write() {
    // A definition is marked as used only when an instance of it is filled, so without instances
    // there is no definition to write either.
    if (context_.GetListContext().GetInstances().empty()) return;
    context_.GetWriter().WriteElement("w:lists", [&] {
        ExportPicBullets(context_);
        // The definitions are written while the argument is evaluated, which puts them before the
        // lists and has their ids ready.
        WriteInstances(WriteDefinitions());
    });
}

RXmlListExporter::DefinitionIds RXmlListExporter::WriteDefinitions() {
    DefinitionIds ids;
    int32_t next_id = 0;
    for (const RXmlListDefRecord& definition : context_.GetListContext().GetDefinitions()) {
        // Unused definitions get an entry as well, so that the vector can be indexed by place.
        // With the second and fourth of four in use, the ids are 0, 0, 1, 1. The entries of unused
        // ones are not read, because an instance's definition is in use.
        ids.push_back(next_id);
        if (definition.used) WriteDefinition(definition, next_id++);
    }
    return ids;
}

void RXmlListExporter::WriteDefinition(const RXmlListDefRecord& definition, int32_t id) {
    const ListDefinitionProps& props = definition.host->GetDefinitionProps();
    const RXmlStyleCache& styles = context_.GetStyleCache();
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:listDef", [&] {
        writer.WriteIntAttr("w:listDefId", id);
        WriteHex("w:lsid", props.lsid, writer);
        // Without a type a definition is multilevel however few levels it gives, and is saved without one.
        if (props.type) writer.WriteValElement("w:plt", LookupEnumName(kListTypes, *props.type));
        WriteHex("w:tmpl", props.template_code, writer);
        if (!props.name.empty()) writer.WriteValElement("w:name", props.name);
        // The id of a style that the export knows goes before the name kept for a missing one.
        if (const auto style = styles.GetStyleId(props.style)) {
            writer.WriteValElement("w:styleLink", *style);
        } else if (!props.missing_style.empty()) {
            writer.WriteValElement("w:styleLink", props.missing_style);
        }
        // The levels are those of the list style, and stand in its definition.
        if (const auto style = styles.GetStyleId(props.list_style)) {
            writer.WriteValElement("w:listStyleLink", *style);
            // Leaves the lambda only, so w:listDef is closed without levels.
            return;
        }
        if (!props.missing_list_style.empty()) {
            writer.WriteValElement("w:listStyleLink", props.missing_list_style);
            // With a missing list style, the levels are still written if the definition states its
            // own.
            if (!props.states_levels) return;
        }
        for (int32_t level = 0; level < std::ssize(definition.levels); ++level) {
            WriteLevel(definition.levels[level], level);
        }
    });
}

void RXmlListExporter::WriteInstances(const DefinitionIds& definition_ids) {
    RXmlWriter& writer = context_.GetWriter();
    int32_t number = 0;
    for (const RXmlListInstance& instance : context_.GetListContext().GetInstances()) {
        writer.WriteElement("w:list", [&] {
            // Counting from 1 in the order of the instances repeats the numbers that GetListNumber
            // gave out, so a reference made with such a number finds its list.
            writer.WriteIntAttr("w:ilfo", ++number);
            writer.WriteValElement("w:ilst", definition_ids[instance.definition]);
            for (const RXmlLevelOverride& record : instance.overrides) WriteOverride(record);
        });
    }
}

void RXmlListExporter::WriteOverride(const RXmlLevelOverride& record) {
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:lvlOverride", [&] {
        writer.WriteIntAttr("w:ilvl", record.level);
        // An override has a start, a whole level or both, as FillOverride records none that has
        // neither.
        WriteVal("w:startOverride", record.start, writer);
        if (record.whole_level) WriteLevel(*record.whole_level, record.level);
    });
}

// The level is the one to print; record.key may bear the number of another list that shares the
// definition, and serves only to build the paragraph formatting.
void RXmlListExporter::WriteLevel(const RXmlListLevelRecord& record, int32_t level) {
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:lvl", [&] {
        writer.WriteIntAttr("w:ilvl", level);
        if (record.template_code) writer.WriteUIntAttr("w:tplc", *record.template_code, NumberMode::Hex8);
        if (record.tentative) writer.WriteNarrowAttr("w:tentative", "on");
        WriteCounting(record, level, writer);
        if (record.style_id) writer.WriteValElement("w:pStyle", *record.style_id);
        WriteLabel(record, writer);
        // FillLevel has already run this build with the same bag and key, so the lists that the
        // formatting names have their numbers by now, and the instances do not grow while
        // WriteInstances walks them.
        RXmlParaPrExporter(context_).Write(
            msxml2003::RXmlParaPr::BuildForListLevel(record.paragraph, record.key, context_));
        RXmlSpanPrExporter(context_).Write(
            msxml2003::RXmlSpanPr::BuildWithStyles(record.run, record.paragraph, context_));
    });
}

}  // namespace wordml
