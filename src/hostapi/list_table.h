// A document's lists. A definition holds the levels; a list refers to one and may override some of them. A paragraph
// may name either.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/document.h"
#include "model/list_level.h"

namespace wordml {

class IRStyle;

enum class ListType { SingleLevel, Multilevel, HybridMultilevel };

// What a definition says of itself besides its levels.
struct ListDefinitionProps {
    std::optional<uint32_t> lsid;
    std::optional<uint32_t> template_code;
    std::optional<ListType> type;  // a single-level definition has one level
    WStr name;
    const IRStyle* style = nullptr;       // the list style that this definition defines
    const IRStyle* list_style = nullptr;  // the list style whose definition gives this one its levels
    // A list style that the document names and lacks, by the name that it gave: the link is kept, and the definition
    // has the levels that it states.
    WStr missing_style;
    WStr missing_list_style;
    bool states_levels = true;  // false for a definition that a file gives no w:lvl
};

// A definition or a list. It lives as long as the document. A level must be below the count.
class IRList : public IRBorrowed {
public:
    virtual int32_t GetLevelCount() const = 0;

    // A list gives its definition's level with its own overrides applied.
    virtual ListLevel GetLevel(int32_t level) const = 0;
    virtual void SetLevel(int32_t level, const ListLevel& record) = 0;

    // Tells the level, or the definition's unless the list overrides it whole, that the style belongs to it.
    virtual void LinkLevelToStyle(int32_t level, const IRStyle& style) = 0;

    // A definition has no overrides, and is its own definition.
    virtual bool HasOverrides() const = 0;
    virtual LevelOverride GetOverrideFlags(int32_t level) const = 0;
    virtual IRList& GetDefinition() = 0;

    // Makes the definition answer with another's levels, unless that would close a ring.
    virtual void UseLevelsOf(IRList& definition) = 0;

    // A list gives and changes its definition's.
    virtual const ListDefinitionProps& GetDefinitionProps() const = 0;
    virtual void SetDefinitionProps(const ListDefinitionProps& props) = 0;
};

class IRListTable : public IRService<ServiceId::ListTable> {
public:
    // The definition's properties hold the lsid, and nothing else yet.
    virtual IRList& CreateDefinition(std::optional<uint32_t> lsid) = 0;
    virtual IRList& CreateList(IRList& definition) = 0;

    // In the order of their creation.
    virtual std::vector<IRList*> EnumDefinitions() const = 0;
};

}  // namespace wordml
