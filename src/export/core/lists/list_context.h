// The lists of an export. A list gets its number, and is read from the host, when a style or paragraph first names it;
// only those are saved.
#pragma once

#include <array>
#include <deque>
#include <unordered_map>
#include <vector>

#include "export/core/props/para_pr.h"
#include "hostapi/list_table.h"
#include "model/picture_data.h"

namespace wordml {

// A level as w:lvl writes it. Every level of every list that the body uses is kept until the end, so this holds the
// host's values without its names, and the host's own bags: its formatting records are built as it is written.
struct RXmlListLevelRecord : ListNumbering {
    ListLevelKey key;  // whose tab stops the body's paragraphs may inherit
    std::optional<WStrView> style_id;
    std::optional<int32_t> picture_bullet;
    BagPtr paragraph;
    BagPtr run;
};

struct RXmlListDefRecord {
    const IRList* host = nullptr;
    bool used = false;
    std::vector<RXmlListLevelRecord> levels;
};

struct RXmlLevelOverride {
    int32_t level = 0;
    std::optional<int32_t> start;
    std::optional<RXmlListLevelRecord> whole_level;
};

struct RXmlListInstance {
    IRList& list;
    size_t definition;  // its place among all the definitions
    std::vector<RXmlLevelOverride> overrides;
};

struct RXmlPicBullet {
    const IRPictureData& picture;
    PictureType type;
};

class RXmlListContext {
public:
    explicit RXmlListContext(RXmlExportContext& context) : context_(context) {}

    void LoadLists(IRDocument& document);

    // From 1; 0 for no list and for one whose definition the document does not have.
    int32_t GetListNumber(IRList* list);

    // In the document's order, used or not.
    const std::vector<RXmlListDefRecord>& GetDefinitions() const { return definitions_; }

    // These two are in the order of their numbers. Those of picture bullets count from 0.
    const std::deque<RXmlListInstance>& GetInstances() const { return instances_; }
    const std::vector<RXmlPicBullet>& GetPicBullets() const { return pic_bullets_; }

private:
    void FillInstance(RXmlListInstance& instance, int32_t number);
    void FillOverride(RXmlListInstance& instance, ListLevelKey key);
    RXmlListLevelRecord FillLevel(const ListLevel& source, ListLevelKey key);
    void RecordOverrideTabs(const ListLevel& source, ListLevelKey key);
    std::optional<int32_t> GetPicBulletNumber(const ListLevel& source);

    RXmlExportContext& context_;
    std::vector<RXmlListDefRecord> definitions_;
    std::unordered_map<const IRList*, size_t> definition_places_;
    std::deque<RXmlListInstance> instances_;
    std::unordered_map<const IRList*, int32_t> list_numbers_;
    bool filling_ = false;
    std::vector<RXmlPicBullet> pic_bullets_;
    std::unordered_map<const IRPictureData*, int32_t> pic_bullet_numbers_;
};

}  // namespace wordml
