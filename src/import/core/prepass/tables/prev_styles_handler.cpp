/*
 * Reads the table styles into the RXmlTableStyles of the pass state. Each style has two format
 * handlers, one for its whole-table properties and one for its conditional parts, and both must
 * know the style and its base before they store anything. Styles of other types get a number but
 * are not read further.
 */
#include "import/core/prepass/tables/prev_styles_handler.h"

#include "import/core/import_context.h"
#include "import/core/prepass/tables/prev_pass_state.h"
#include "import/core/prepass/tables/prev_props_handlers.h"
#include "import/text/tables/table_format_handler.h"

namespace wordml {
namespace {

using namespace tok;

class RXmlPrevTblStylePrHandler final : public RXmlTableFormatHandler {
public:
    explicit RXmlPrevTblStylePrHandler(RXmlImportContext& context)
        : RXmlTableFormatHandler(context, context.GetPrevPassState().GetTableStyles()) {}

private:
    RXmlTablePropsHandler* EnterPart(TablePart part) override {
        switch (part) {
            case TablePart::Table: return Child<RXmlPrevTblprHandler>();
            case TablePart::Row: return Child<RXmlPrevtrprHandler>(w::trPr);
            case TablePart::Cell: return Child<RXmlPrevtcprHandler>();
            default: return nullptr;
        }
    }

    // Relies on Child returning the handler that EnterPart gave out before, whose bag is now full.
    // It must be called only for the three parts above, as the others give null.
    BagPtr TakePart(TablePart part) override { return EnterPart(part)->TakeBag(); }
};

// w:style.
class RXmlPrevStyleHandler final : public RXmlElementHandler {
public:
    explicit RXmlPrevStyleHandler(RXmlImportContext& context)
        : RXmlElementHandler(context), whole_table_(context), conditional_(context) {}

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        // Numbered before the type is tested, so other styles get a number as well.
        style_ = AddStyleName(attributes.FindText(w::styleId));
        // The handler serves one style after another, and one without w:basedOn must not keep the
        // last one's base.
        SetBase(kNoStyle);
        return attributes.FindText(w::type) == u"table";
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (XmlAttrHandler* properties = whole_table_.EnterSubElement(token)) return properties;
        if (token == w::tblStylePr) return &conditional_;
        return token == w::basedOn ? SimpleChild() : nullptr;
    }

    void OnAttributes(Token, const XmlRoAttr& attributes) override {
        // The base may not be defined yet. If B, based on A, comes first, B is 0 and A is 1, and
        // A's own definition later finds 1 again.
        SetBase(AddStyleName(attributes.FindText(w::val)));
    }

    // Stored only now, when w:basedOn has been read.
    void EndElement(Token) override { whole_table_.FlushTableStyleProps(); }

private:
    StyleIndex AddStyleName(std::optional<WStrView> id) {
        return id ? context_.GetPrevPassState().AddStyleName(*id) : kNoStyle;
    }

    void SetBase(StyleIndex base) {
        whole_table_.SetStyle(style_, base);
        conditional_.SetStyle(style_, base);
    }

    StyleIndex style_ = kNoStyle;
    RXmlPrevTblStylePrHandler whole_table_;
    RXmlPrevTblStylePrHandler conditional_;
};

}  // namespace

XmlAttrHandler* RXmlPrevStylesHandler::EnterSubElement(Token token) {
    return token == w::style ? Child<RXmlPrevStyleHandler>() : nullptr;
}

}  // namespace wordml
