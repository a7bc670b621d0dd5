// The host's list objects, by the numbers with which the document names them.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "hostapi/list_table.h"
#include "import/text/lists/list_reference.h"
#include "model/tab_stop.h"

namespace wordml {

class RXmlStyleContext;

// The identifier of the paragraph style that each level names.
using LevelStyles = std::map<int32_t, WStr>;

class RXmlListStore {
public:
    struct Definition {
        IRList* object = nullptr;
        LevelStyles level_styles;
        std::optional<WStr> style_link;       // the list style that this definition defines
        std::optional<WStr> list_style_link;  // the list style whose definition holds the levels of this one
    };

    struct List {
        std::optional<int32_t> definition_id;
        IRList* object = nullptr;  // only a list with overrides has one
        LevelStyles level_styles;
    };

    // Both make the entry when there is none. It stays where it is.
    Definition& GetDefinition(int32_t id) { return definitions_[id]; }
    List& GetList(int32_t number) { return lists_[number]; }

    // By the w:listPicBulletId of each.
    std::map<int32_t, BulletPicture>& GetPictureBullets() { return picture_bullets_; }

    void SetStyleLink(WStrView list_style, int32_t definition_id);

    IRList* FindDefinitionObject(std::optional<int32_t> id) const;

    // The list's own object, or else its definition's, or null.
    IRList* FindList(int32_t number);

    // Both store the list and the level in the bag and give the level's tab stops. A style that its level does not name
    // gets the level's formatting besides, and keeps the level only where it states one.
    TabStops ApplyToParagraph(const ListReference& reference, BagPtr& paragraph);
    TabStops ApplyToStyle(const ListReference& reference, WStrView style_id, BagPtr& paragraph);

    // Tells the list in a style's bag that the style belongs to its level, where that level names the style.
    void LinkListLevel(const BagPtr& paragraph, WStrView style_id, const IRStyle& style) const;

    // A list style has its list alone, and a level only where it names one.
    void ApplyToListStyle(const ListReference& reference, BagPtr& properties);

    // A level may name a list that stands after it: it is given that list once all are read.
    void DeferLevelList(IRList& receiver, int32_t level, const ListReference& reference);

    // Once all the lists are read: the definitions that name a list style get its levels, and the levels their lists.
    void EndLists();

    // Tells the definitions which list styles they define and name: once the styles are defined, or with none.
    void LinkListStyles(const RXmlStyleContext* styles);

private:
    struct DeferredLevel {
        IRList* receiver;
        int32_t level;
        ListReference reference;
    };

    void FollowListStyleLinks();
    const Definition* FindLevelSource(const Definition& definition) const;
    void ResolveDeferredLevelLists();
    void LinkNamedStyles(const RXmlStyleContext& styles);
    bool LevelNamesStyle(const List& list, int32_t level, WStrView style_id) const;

    std::map<int32_t, Definition> definitions_;
    std::map<int32_t, List> lists_;
    std::map<WStr, int32_t> definition_of_list_style_;
    std::map<int32_t, BulletPicture> picture_bullets_;
    std::vector<DeferredLevel> deferred_levels_;
    std::set<WStr, std::less<>> linked_styles_;  // the identifiers of the styles that their levels name
};

}  // namespace wordml
