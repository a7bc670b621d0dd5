#include "import/core/prepass/prev_content_handlers.h"

#include "import/core/import_context.h"
#include "import/core/prepass/prev_pict_handler.h"
#include "import/core/prepass/tables/prev_table_handler.h"

namespace wordml {
namespace {

using namespace tok;

// Of what the second pass accepts in each element, the children that can lead to a table or a shape.
// clang-format off
constexpr Token kParagraphChildren[] = {w::r, w::pPr, w::hlink, w::fldSimple, aml::annotation, wx::sub_section,
                                        m::r, m::oMath, m::oMathPara, st::kNamespace, contacts::kNamespace};
constexpr Token kParaPropsChildren[] = {w::r, w::rPr, w::sectPr, w::listPr, aml::annotation};
constexpr Token kSectPrChildren[] = {w::hdr, w::ftr, w::p, w::tbl};
constexpr Token kRunChildren[] = {w::t, w::delText, w::instrText, w::delInstrText, m::t, w::pict, w::footnote,
                                  w::endnote, w::ruby, w::rPr, w::pPr, aml::annotation};
constexpr Token kTextChildren[] = {w::r, w::t, w::pict, w::p, w::tbl};
constexpr Token kFieldChildren[] = {w::r, w::hlink, w::fldSimple, aml::annotation, st::kNamespace,
                                    contacts::kNamespace, m::kNamespace};
constexpr Token kContentChildren[] = {w::r, w::p, w::tbl, w::rPr, w::pPr, w::hlink, w::fldSimple, w::delText, m::t,
                                      m::oMath, m::oMathPara, aml::annotation, wx::pBdrGroup, st::kNamespace,
                                      contacts::kNamespace};
// clang-format on
constexpr Token kMathChildren[] = {m::kNamespace, w::rPr, w::fldSimple, aml::annotation};
constexpr Token kAnnotationChildren[] = {aml::content};
constexpr Token kPropsChildren[] = {aml::annotation};
constexpr Token kRubyChildren[] = {w::rubyBase};
constexpr Token kRubyBaseChildren[] = {w::r};

ChildList ChildrenOf(Token element) {
    switch (element) {
        case w::p: return kParagraphChildren;
        case w::pPr: return kParaPropsChildren;
        case w::sectPr: return kSectPrChildren;
        case w::r:
        case m::r: return kRunChildren;
        case w::t:
        case w::delText:
        case w::instrText:
        case w::delInstrText:
        case m::t: return kTextChildren;
        case w::hlink:
        case w::fldSimple: return kFieldChildren;
        case w::hdr:
        case w::ftr:
        case w::footnote:
        case w::endnote: return kStoryChildren;
        case w::rPr:
        case w::listPr: return kPropsChildren;
        case w::ruby: return kRubyChildren;
        case w::rubyBase: return kRubyBaseChildren;
        case wx::sub_section: return kSubSectionChildren;
        case aml::annotation: return kAnnotationChildren;
        case aml::content: return kContentChildren;
        default: return NamespaceOf(element) == m::kNamespace ? kMathChildren : ChildList();
    }
}

}  // namespace

XmlAttrHandler* RXmlPrevBlockHandler::EnterSubElement(Token token) {
    if (!IsListed(children_, token)) return nullptr;
    if (token == wx::pBdrGroup || IsSmartTag(token)) return this;
    if (token == w::pPr && children_.data() == kRunChildren) return this;
    if (token == w::tbl) return Child<RXmlPrevTblHandler>();
    if (token == w::pict) return EnterPicture();
    const ChildList children = ChildrenOf(token);
    return children.empty() ? nullptr : ChildFor<RXmlPrevBlockHandler>(token, children);
}

XmlAttrHandler* RXmlPrevBlockHandler::EnterPicture() {
    return context_.AdmitsPicture() ? Child<RXmlPrevPictHandler>() : nullptr;
}

RXmlPrevParaHandler::RXmlPrevParaHandler(RXmlImportContext& context)
    : RXmlPrevBlockHandler(context, kParagraphChildren) {}

RXmlPrevRevisionsHandler::RXmlPrevRevisionsHandler(RXmlImportContext& context)
    : RXmlPrevBlockHandler(context, kAnnotationChildren) {}

RXmlPrevTxbxContentHandler::RXmlPrevTxbxContentHandler(RXmlImportContext& context)
    : RXmlPrevBlockHandler(context, kStoryChildren) {}

}  // namespace wordml
