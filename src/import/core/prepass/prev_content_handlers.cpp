/*
 * Follows text down to its tables and pictures by means of constant lists of children. A block
 * handler holds one list and refuses what that lacks; for the rest it hands over to a table,
 * picture or matrix handler, stays in place, or passes on with the list that ChildrenOf picks. The
 * list in hand thus tells where the walk stands, and some steps compare its address to find out.
 * Only a matrix needs more state, because there the order of the children counts.
 */
#include "import/core/prepass/prev_content_handlers.h"

#include "import/core/import_context.h"
#include "import/core/prepass/prev_pict_handler.h"
#include "import/core/prepass/tables/prev_table_handler.h"
#include "import/math/math_objects.h"

namespace wordml {
namespace {

using namespace tok;

// Of what the second pass accepts in each element, the children that can lead to a table or a shape. A paragraph, a
// field and a change also take a run's content without its run.
// clang-format off
constexpr Token kParagraphChildren[] = {w::r, w::pPr, w::hlink, w::fldSimple, aml::annotation, wx::sub_section,
                                        m::r, m::oMath, m::oMathPara, st::kNamespace, contacts::kNamespace,
                                        w::t, w::delText, w::instrText, w::delInstrText, w::tab, w::cr, w::pgNum,
                                        w::noBreakHyphen, w::softHyphen, w::pict, kForeignToken};
constexpr Token kParaPropsChildren[] = {w::r, w::rPr, w::sectPr, w::listPr, aml::annotation};
constexpr Token kSectPrChildren[] = {w::hdr, w::ftr, w::p, w::tbl, kForeignToken};
constexpr Token kRunChildren[] = {w::t, w::delText, w::instrText, w::delInstrText, w::tab, w::cr, w::pgNum,
                                  w::noBreakHyphen, w::softHyphen, m::t, w::pict, w::footnote, w::endnote, w::ruby, w::rPr, w::pPr,
                                  aml::annotation};
// Text and the special characters share this list, so a run or a picture nested in them is still
// found.
constexpr Token kTextChildren[] = {w::r, w::t, w::pict, w::p, w::tbl, kForeignToken};
constexpr Token kFieldChildren[] = {w::r, w::p, w::tbl, w::hlink, w::fldSimple, m::oMath, m::oMathPara, aml::annotation,
                                    st::kNamespace, contacts::kNamespace, w::t, w::delText, w::instrText,
                                    w::delInstrText, w::tab, w::cr, w::pgNum, w::noBreakHyphen, w::softHyphen, w::pict,
                                    kForeignToken};
constexpr Token kContentChildren[] = {w::r, w::p, w::tbl, w::rPr, w::pPr, w::hlink, w::fldSimple, w::t, w::delText,
                                      m::t, m::oMath, m::oMathPara, aml::annotation, wx::pBdrGroup, w::cfChunk,
                                      st::kNamespace, contacts::kNamespace, w::instrText, w::delInstrText, w::tab,
                                      w::cr, w::pgNum, w::noBreakHyphen, w::softHyphen, w::pict, kForeignToken};
// clang-format on

constexpr Token kAnnotationChildren[] = {aml::content};
// Properties lead onward only through a change: from w:rPr by aml:annotation and aml:content to
// kContentChildren.
constexpr Token kPropsChildren[] = {aml::annotation};
constexpr Token kRubyChildren[] = {w::rubyBase};
constexpr Token kRubyBaseChildren[] = {w::r};

// Puts the given tokens first and the math objects after them, at compile time. For kMathChildren
// the three tokens take places 0 to 2, and the objects start at 3.
template <size_t N>
constexpr auto WithMathObjects(const Token (&first)[N]) {
    std::array<Token, N + std::size(kMathElements)> children{};
    std::ranges::copy(first, children.begin());
    std::ranges::transform(kMathElements, children.begin() + N, &MathElements::object);
    return children;
}

// An equation, and each argument of a math object, holds runs, fields and further objects. So does a field there. An
// argument also holds the control properties, which may hold a change of them.
constexpr auto kMathChildren = WithMathObjects({m::r, w::fldSimple, aml::annotation});
constexpr auto kMathArgumentChildren = WithMathObjects({m::r, w::fldSimple, aml::annotation, m::ctrlPr});
constexpr auto kMathFieldChildren = WithMathObjects(
    {w::r, m::r, w::hlink, w::fldSimple, aml::annotation, st::kNamespace, contacts::kNamespace, w::t, w::delText,
     w::instrText, w::delInstrText, w::tab, w::cr, w::pgNum, w::noBreakHyphen, w::softHyphen, w::pict, kForeignToken});
constexpr Token kMathParaChildren[] = {m::oMath, aml::annotation};
constexpr Token kMathPropsChildren[] = {m::ctrlPr};
constexpr Token kMathControlChildren[] = {w::rPr, aml::annotation};

// The arguments and the properties of each object, and the rows of a matrix.
constexpr auto kMathObjectChildren = [] {
    // Places 0 to 2 are for the arguments, 3 for the properties and 4 for the rows, which only a
    // matrix has. An object with more than three arguments would need a wider array, as the
    // properties would overwrite the fourth.
    std::array<std::array<Token, 5>, std::size(kMathElements)> children{};
    for (size_t i = 0; i < children.size(); ++i) {
        std::ranges::copy(kMathElements[i].arguments, children[i].begin());
        children[i][3] = kMathElements[i].properties;
        if (kMathElements[i].kind == MathKind::Matrix) children[i][4] = m::mr;
    }
    return children;
}();

constexpr bool IsMathArgument(Token element) {
    return std::ranges::any_of(kMathElements, [element](const MathElements& object) {
        return std::ranges::count(object.arguments, element) > 0;
    });
}

constexpr bool IsMathProperties(Token element) {
    return std::ranges::count(kMathElements, element, &MathElements::properties) > 0;
}

// Ends in an empty list for an element that no table knows, which makes EnterSubElement skip it.
ChildList MathChildrenOf(Token element) {
    if (element == m::oMathPara) return kMathParaChildren;
    if (element == m::oMath) return kMathChildren;
    if (element == m::ctrlPr) return kMathControlChildren;
    if (IsMathArgument(element)) return kMathArgumentChildren;
    if (IsMathProperties(element)) return kMathPropsChildren;
    const MathElements* object = FindMathObject(element);
    // The lists lie in the order of kMathElements, so the object's place there is also the place
    // of its list.
    return object ? ChildList(kMathObjectChildren[object - kMathElements]) : ChildList();
}

// Compares addresses and not contents, which works because MathChildrenOf hands out views of these
// very arrays. A copy of a list would not be recognized.
bool HoldsMath(ChildList children) {
    return children.data() == kMathChildren.data() || children.data() == kMathArgumentChildren.data();
}

// m:m. As the second pass does, it takes arguments only once a row has begun, and names itself for the rows.
class RXmlPrevMatrixHandler final : public RXmlPrevBlockHandler {
public:
    using RXmlPrevBlockHandler::RXmlPrevBlockHandler;

    bool StartElement(Token token, const XmlRoAttr&) override {
        // The rows come here too, as the handler names itself for them. Clearing the flag at m:mr
        // would undo what EnterSubElement has just set.
        if (token == m::m) in_row_ = false;
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        // Tested before the list, as a row needs no handler of its own. The flag then holds until
        // the next m:m, so an argument before the first row is skipped and those after it are
        // followed.
        if (token == m::mr) {
            in_row_ = true;
            return this;
        }
        return in_row_ || token == m::mPr ? RXmlPrevBlockHandler::EnterSubElement(token) : nullptr;
    }

private:
    bool in_row_ = false;
};

// Goes by the element alone. Where its parent matters too, EnterSubElement must decide before it
// asks here.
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
        case w::tab:
        case w::cr:
        case w::pgNum:
        case w::noBreakHyphen:
        case w::softHyphen:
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
        default: return MathChildrenOf(element);
    }
}

}  // namespace

XmlAttrHandler* RXmlPrevBlockHandler::EnterSubElement(Token token) {
    if (!IsListed(children_, token)) return nullptr;
    // These elements are transparent: staying here keeps the list of the element around them. A
    // smart tag in a paragraph thus accepts what the paragraph does.
    if (IsBlockGroup(token) || IsSmartTag(token) || token == kForeignToken) return this;
    // Within a run, w:pPr keeps the run's list. The usual one for w:pPr would let in w:sectPr and
    // w:listPr, and would refuse w:pict.
    if (token == w::pPr && children_.data() == kRunChildren) return this;
    // A field in an equation stays one for the fields within it.
    const bool in_math_field = children_.data() == kMathFieldChildren.data();
    // ChildrenOf would give kFieldChildren here, which also takes w:p and w:tbl.
    if (in_math_field && (token == w::fldSimple || token == w::hlink)) return this;
    // This is where a field first gets the math list: w:fldSimple in m:oMath comes here, and a
    // further one within it stops at the step above.
    if (token == w::fldSimple && HoldsMath(children_)) return ChildFor<RXmlPrevBlockHandler>(token, kMathFieldChildren);
    // Must precede the general case, whose plain block handler does not know whether a row has
    // begun.
    if (token == m::m) return Child<RXmlPrevMatrixHandler>(ChildrenOf(token));
    if (token == w::tbl) return Child<RXmlPrevTblHandler>();
    if (token == w::pict) return EnterPicture();
    const ChildList children = ChildrenOf(token);
    // An empty list means that nothing below can lead to a table or a shape, so the element is
    // skipped whole.
    return children.empty() ? nullptr : ChildFor<RXmlPrevBlockHandler>(token, children);
}

XmlAttrHandler* RXmlPrevBlockHandler::EnterPicture() {
    // A picture that is not admitted is skipped with its text boxes, so their tables are not seen
    // and its width does not count for a cell.
    return context_.AdmitsPicture() ? Child<RXmlPrevPictHandler>() : nullptr;
}

RXmlPrevParaHandler::RXmlPrevParaHandler(RXmlImportContext& context)
    : RXmlPrevBlockHandler(context, kParagraphChildren) {}

// Accepts only aml:content, from which ChildrenOf leads on to kContentChildren.
RXmlPrevRevisionsHandler::RXmlPrevRevisionsHandler(RXmlImportContext& context)
    : RXmlPrevBlockHandler(context, kAnnotationChildren) {}

// A text box takes the same list as headers, footers and notes.
RXmlPrevTxbxContentHandler::RXmlPrevTxbxContentHandler(RXmlImportContext& context)
    : RXmlPrevBlockHandler(context, kStoryChildren) {}

}  // namespace wordml
