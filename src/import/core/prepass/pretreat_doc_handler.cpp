/*
 * Steers the first pass from the document's root and fills the context's section tree as it goes.
 * RXmlPretreatDocHandlerEx stays in charge of each element that has no handler of its own, so its
 * StartElement and EndElement run for elements at many depths and tell them apart by token. Tables
 * and shape groups go to their own handlers, and each w:sectPr to a handler that records a text
 * width at its end.
 */
#include "import/core/prepass/pretreat_doc_handler.h"

#include "import/core/import_context.h"
#include "import/core/prepass/prev_pict_handler.h"
#include "import/core/prepass/tables/prev_styles_handler.h"
#include "import/core/prepass/tables/prev_table_handler.h"
#include "import/core/section_tree.h"

namespace wordml {
namespace {

// w:sectPr, for the section's text width.
class RXmlSectPrHandlerEx final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // Called on each entry, since StartElement clears the lengths but not this flag.
    void SetEndsSection(bool ends_section) { ends_section_ = ends_section; }

    bool StartElement(Token, const XmlRoAttr&) override {
        // With the lengths cleared, a w:sectPr without w:pgSz ends with a page width of 0 and
        // records nothing.
        page_width_ = left_margin_ = right_margin_ = 0;
        return true;
    }

    // Only its own children count: a page size further down is that of a header's w:sectPr, or a former one.
    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::w::pgSz || token == tok::w::pgMar) return SimpleChild();
        // Asks the search handler about this very token, so that a table standing here gets its
        // own handler at once.
        return Child<RXmlPrevSearchHandler>()->EnterSubElement(token);
    }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        if (token == tok::w::pgSz) {
            Read(attributes, tok::w::w, page_width_);
        } else {
            Read(attributes, tok::w::left, left_margin_);
            Read(attributes, tok::w::right, right_margin_);
        }
    }

    // The sum wraps, which lets one negative margin count as what it is.
    void EndElement(Token) override {
        // With margins of -200 and 1440 the sum is 1240, and a page of 12240 leaves 11000.
        const uint32_t margins = left_margin_ + right_margin_;
        // Also keeps the unsigned subtraction below from wrapping.
        if (page_width_ <= margins) return;
        const auto section_break_end = ends_section_ ? std::optional(context_.GetElementOrdinal()) : std::nullopt;
        context_.GetSections().RecordWidth(Saturate(page_width_ - margins), section_break_end);
    }

private:
    static void Read(const XmlRoAttr& attributes, Token name, uint32_t& length) {
        if (const auto value = attributes.FindInt(name)) length = static_cast<uint32_t>(*value);
    }

    bool ends_section_ = false;
    uint32_t page_width_ = 0;
    uint32_t left_margin_ = 0;
    uint32_t right_margin_ = 0;
};

}  // namespace

// Returning itself keeps the search going to any depth.
XmlAttrHandler* RXmlPrevSearchHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::tbl: return Child<RXmlPrevTblHandler>();
        case tok::v::group: return Child<RXmlPrevGroupHandler>();
        default: return this;
    }
}

bool RXmlPretreatDocHandlerEx::StartElement(Token token, const XmlRoAttr&) {
    if (token == tok::wx::sect) context_.GetSections().AddRoot(context_.GetElementOrdinal());
    if (token == tok::wx::sub_section) context_.GetSections().AddChild(context_.GetElementOrdinal());
    if (token == tok::w::pPr) ++open_para_props_;
    if (token == tok::w::cfChunk) ++open_chunks_;
    return true;
}

XmlAttrHandler* RXmlPretreatDocHandlerEx::EnterSubElement(Token token) {
    // A null result skips the element, so AddRoot is never reached while a node is open, and
    // CloseNode never closes the outer section on an inner one's behalf.
    switch (token) {
        // The second pass skips a section within a section, with all that it holds.
        case tok::wx::sect: return context_.GetSections().HasOpenNode() ? nullptr : this;
        case tok::w::sectPr: {
            auto* properties = Child<RXmlSectPrHandlerEx>();
            properties->SetEndsSection(open_para_props_ > 0);
            return properties;
        }
        case tok::w::styles: return open_chunks_ > 0 ? nullptr : Child<RXmlPrevStylesHandler>();
        case tok::w::ignoreSubtree: return SimpleChild();
        default: return RXmlPrevSearchHandler::EnterSubElement(token);
    }
}

void RXmlPretreatDocHandlerEx::OnAttributes(Token token, const XmlRoAttr& attributes) {
    const auto uri = attributes.FindText(tok::w::val);
    // Without a w:val nothing is added.
    if (token == tok::w::ignoreSubtree && uri) context_.AddIgnoredNamespace(*uri);
}

void RXmlPretreatDocHandlerEx::EndElement(Token token) {
    // Undoes exactly what StartElement did for the same token, so the counts return to 0 outside
    // these elements.
    if (token == tok::wx::sect || token == tok::wx::sub_section) context_.GetSections().CloseNode();
    if (token == tok::w::pPr) --open_para_props_;
    if (token == tok::w::cfChunk) --open_chunks_;
}

}  // namespace wordml
