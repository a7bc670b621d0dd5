/*
 * Reads the children of w:lists into the host's list table and into the import's list store, where
 * definitions and lists are found by number. RXmlListsHandler picks a handler for each child and
 * passes the table to those that create objects. A w:listDef leaves its host object in the store
 * under its id, and a w:list that overrides levels looks that object up to build its own. A
 * definition must therefore be read before such a list.
 */
#include "import/text/lists/lists_handler.h"

#include "common/list_words.h"
#include "import/core/import_context.h"
#include "import/drawing/handlers/pict_handler.h"
#include "import/text/lists/level_handler.h"

namespace wordml {
namespace {

// w:listPicBullet.
class RXmlListPicBulletHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        const auto id = attributes.FindInt(tok::w::listPicBulletId);
        // The id stands on this element and not on the w:pict inside it, so the picture handler
        // gets it before that child opens. This counts on Child giving EnterSubElement the same
        // handler.
        if (id) Child<RXmlPictHandler>()->SetListPicBulletId(*id);
        return id.has_value();
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        return token == tok::w::pict && context_.AdmitsPicture() ? Child<RXmlPictHandler>() : nullptr;
    }
};

// w:listDef.
class RXmlListDefHandler final : public RXmlElementHandler {
public:
    RXmlListDefHandler(RXmlImportContext& context, IRListTable& table) : RXmlElementHandler(context), table_(table) {}

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        const auto id = attributes.FindInt(tok::w::listDefId);
        if (!id) return false;
        id_ = *id;
        // Clears what an earlier definition left, so that a missing w:lsid or w:name does not take
        // the value of the one before.
        props_ = {.states_levels = false};
        created_ = false;
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token != tok::w::lvl) return SimpleChild();
        props_.states_levels = true;
        // The level handler works on the definition's object, so the first w:lvl forces its
        // creation. The w:lsid has to be read by then to reach CreateDefinition.
        RXmlListStore::Definition& definition = EnsureDefinition();
        auto* level = Child<RXmlLvlHandler>();
        level->SetTarget(definition.object, definition.level_styles);
        return level;
    }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        const auto value = attributes.FindText(tok::w::val);
        if (!value) return;
        switch (token) {
            case tok::w::lsid: props_.lsid = ParseHex32(*value); break;
            case tok::w::plt: props_.type = FindEnumValue(kListTypes, *value); break;
            case tok::w::tmpl: props_.template_code = ParseHex32(*value); break;
            case tok::w::name: props_.name = *value; break;
            // The two links go to the store at once and not into props_, so they do not need the
            // host object to exist yet.
            case tok::w::styleLink: context_.GetLists().SetStyleLink(*value, id_); break;
            case tok::w::listStyleLink: context_.GetLists().GetDefinition(id_).list_style_link = *value; break;
            default: break;
        }
    }

    void EndElement(Token) override {
        // A definition without any w:lvl gets its object here. The lsid that the object already
        // holds is put back into props_ before the whole set is written, so a w:lsid read after
        // the first w:lvl does not replace it.
        RXmlListStore::Definition& definition = EnsureDefinition();
        props_.lsid = definition.object->GetDefinitionProps().lsid;
        definition.object->SetDefinitionProps(props_);
    }

private:
    // Not at the start, since the host wants the w:lsid.
    RXmlListStore::Definition& EnsureDefinition() {
        RXmlListStore::Definition& definition = context_.GetLists().GetDefinition(id_);
        // std::exchange gives the old flag, so the object is made on the first call for a
        // w:listDef and later calls only look it up. A second w:listDef with the same id makes a
        // new object, which takes the first one's place in the store.
        if (!std::exchange(created_, true)) definition.object = &table_.CreateDefinition(props_.lsid);
        return definition;
    }

    IRListTable& table_;
    int32_t id_ = 0;
    ListDefinitionProps props_;
    bool created_ = false;
};

// w:lvlOverride.
class RXmlLvlOverrideHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // The object is null when the list's definition is unknown.
    void SetList(IRList* object, LevelStyles& styles) {
        object_ = object;
        styles_ = &styles;
    }

    // Without w:ilvl the override is of the first level; one of a level that no list has overrides nothing.
    bool StartElement(Token, const XmlRoAttr& attributes) override {
        const ListReference stated{.level = attributes.FindInt(tok::w::ilvl)};
        level_ = stated.level && !stated.StatesLevel() ? std::nullopt : std::optional(stated.GetLevel());
        record_ = {};
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token != tok::w::lvl) return token == tok::w::startOverride ? SimpleChild() : nullptr;
        // The level starts from a copy of the record, so a w:startOverride read before it is
        // carried in. The record itself stays without the whole-level mark, since EndElement may
        // still write it as a change of the start alone.
        ListLevel whole_level = record_;
        whole_level.overridden.whole_level = true;
        auto* level = Child<RXmlLvlHandler>();
        level->SetTarget(object_, *styles_, std::move(whole_level));
        return level;
    }

    void OnAttributes(Token, const XmlRoAttr& attributes) override {
        if (const auto start = attributes.FindSigned(tok::w::val)) {
            record_.start = *start;
            record_.overridden.start = true;
        }
    }

    // A new start wins over that of the level that the override holds.
    void EndElement(Token) override {
        // For w:ilvl 2 with a w:startOverride of 5, record_ holds start 5 with its mark set and
        // goes to level 2. Without a start the mark stays false and nothing is written here.
        if (object_ && level_ && record_.overridden.start) object_->SetLevel(*level_, record_);
    }

private:
    IRList* object_ = nullptr;
    LevelStyles* styles_ = nullptr;
    std::optional<int32_t> level_;
    ListLevel record_;
};

// w:list.
class RXmlListHandler final : public RXmlElementHandler {
public:
    RXmlListHandler(RXmlImportContext& context, IRListTable& table) : RXmlElementHandler(context), table_(table) {}

    // Nothing can name a list without a number.
    bool StartElement(Token, const XmlRoAttr& attributes) override {
        const auto number = attributes.FindInt(tok::w::ilfo);
        if (number) list_ = &context_.GetLists().GetList(*number);
        object_ = nullptr;
        return number.has_value();
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token != tok::w::lvlOverride) return token == tok::w::ilst ? SimpleChild() : nullptr;
        // The w:ilst has to come before the overrides, as this lookup uses the id that it stored
        // in the list.
        IRList* definition = context_.GetLists().FindDefinitionObject(list_->definition_id);
        // The list gets an object of its own here only once it has an override, and its later
        // overrides share that object. While the definition is unknown, object_ stays null.
        if (!object_ && definition) list_->object = object_ = &table_.CreateList(*definition);
        auto* level_override = Child<RXmlLvlOverrideHandler>();
        level_override->SetList(object_, list_->level_styles);
        return level_override;
    }

    void OnAttributes(Token, const XmlRoAttr& attributes) override {
        if (const auto id = attributes.FindInt(tok::w::val)) list_->definition_id = id;
    }

private:
    IRListTable& table_;
    RXmlListStore::List* list_ = nullptr;
    IRList* object_ = nullptr;
};

}  // namespace

XmlAttrHandler* RXmlListsHandler::EnterSubElement(Token token) {
    // Without a list table in the document every child is refused, picture bullets included.
    auto* table = Query<IRListTable>(context_.GetDocument());
    if (!table) return nullptr;
    switch (token) {
        case tok::w::listPicBullet: return Child<RXmlListPicBulletHandler>();
        case tok::w::listDef: return Child<RXmlListDefHandler>(*table);
        case tok::w::list: return Child<RXmlListHandler>(*table);
        default: return nullptr;
    }
}

void RXmlListsHandler::EndElement(Token) {
    context_.GetLists().EndLists();
}

}  // namespace wordml
