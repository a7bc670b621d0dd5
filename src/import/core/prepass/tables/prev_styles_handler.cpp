#include "import/core/prepass/tables/prev_styles_handler.h"

#include "common/table_words.h"
#include "import/core/import_context.h"
#include "import/core/prepass/tables/prev_pass_state.h"
#include "import/core/prepass/tables/prev_props_handlers.h"
#include "import/text/styles/style_index.h"

namespace wordml {
namespace {

using namespace tok;

// What w:style and w:tblStylePr share: the properties of a table, a row and a cell under one condition.
class RXmlPrevFormatHandler : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override {
        switch (token) {
            case w::tblPr: return Child<RXmlPrevTblprHandler>();
            case w::trPr: return Child<RXmlPrevtrprHandler>(token);
            case w::tcPr: return Child<RXmlPrevtcprHandler>();
            default: return nullptr;
        }
    }

    void EndElement(Token) override { StoreBags(); }

    void SetStyle(StyleIndex style, StyleIndex base) {
        style_ = style;
        base_ = base;
    }

protected:
    void StoreBags() {
        Store(TablePart::Table, FindChild<RXmlPrevTblprHandler>());
        Store(TablePart::Row, FindChild<RXmlPrevtrprHandler>());
        Store(TablePart::Cell, FindChild<RXmlPrevtcprHandler>());
    }

    StyleIndex style_ = kNoStyle;
    StyleIndex base_ = kNoStyle;
    TableCondition condition_ = TableCondition::WholeTable;

private:
    void Store(TablePart part, RXmlTablePropsHandler* handler) {
        if (!handler || !handler->GetBag()) return;
        context_.GetPrevPassState().GetTableStyles().SetConditionProps(style_, base_, condition_, part, handler->TakeBag());
    }
};

// w:tblStylePr.
class RXmlPrevTblStylePrHandler final : public RXmlPrevFormatHandler {
public:
    using RXmlPrevFormatHandler::RXmlPrevFormatHandler;

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        condition_ = attributes.FindEnum(w::type, kTableConditions).value_or(TableCondition::WholeTable);
        return condition_ != TableCondition::WholeTable;
    }
};

// w:style.
class RXmlPrevStyleHandler final : public RXmlPrevFormatHandler {
public:
    using RXmlPrevFormatHandler::RXmlPrevFormatHandler;

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        SetStyle(AddStyleName(attributes.FindText(w::styleId)), kNoStyle);
        return attributes.FindText(w::type) == u"table";
    }

    // A conditional format inherits from what stands before it.
    XmlAttrHandler* EnterSubElement(Token token) override {
        StoreBags();
        if (token == w::basedOn) return SimpleChild();
        if (token != w::tblStylePr) return RXmlPrevFormatHandler::EnterSubElement(token);
        auto* conditional = Child<RXmlPrevTblStylePrHandler>();
        conditional->SetStyle(style_, base_);
        return conditional;
    }

    void OnAttributes(Token, const XmlRoAttr& attributes) override { base_ = AddStyleName(attributes.FindText(w::val)); }

private:
    StyleIndex AddStyleName(std::optional<WStrView> id) {
        return id ? context_.GetPrevPassState().AddStyleName(*id) : kNoStyle;
    }
};

}  // namespace

XmlAttrHandler* RXmlPrevStylesHandler::EnterSubElement(Token token) {
    return token == w::style ? Child<RXmlPrevStyleHandler>() : nullptr;
}

}  // namespace wordml
