// The export record of a paragraph's numbering, and its w:listPr.
#pragma once

#include "export/core/props/revision.h"
#include "export/core/props/tab_sets.h"
#include "model/property_bag.h"

namespace wordml {
namespace msxml2003 {

struct RXmlListPr {
    struct OriginalNumbering {
        RXmlRevisionInfo info;
        WStr text;

        bool operator==(const OriginalNumbering&) const = default;
    };

    std::optional<int32_t> number;  // 0 switches numbering off
    std::optional<int32_t> level;
    bool list_inherited = false;  // a level of the list that the base style has, which is not written again
    std::optional<RXmlRevisionInfo> insertion;
    std::optional<OriginalNumbering> original;

    // The list and the level in force. The list is written from now on.
    void CollectList(const BagPtr& paragraph, RXmlExportContext& context);

    // The tracked changes of the numbering, once the level is known.
    void CollectRevisions(const BagPtr& paragraph, RXmlExportContext& context);

    // Nothing without a list; a list that no level is stated for numbers by its first.
    std::optional<ListLevelKey> GetLevelKey() const {
        if (!number) return std::nullopt;
        return ListLevelKey{*number, level.value_or(0)};
    }

    bool operator==(const RXmlListPr&) const = default;
};

}  // namespace msxml2003

void WriteListPr(const msxml2003::RXmlListPr& list, RXmlWriter& writer);

}  // namespace wordml
