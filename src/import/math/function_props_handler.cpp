/*
 * Fills a math node with the properties of its object. EnterSubElement sends control properties to
 * their own handler and the other math elements to a simple one, whose findings come back through
 * OnAttributes. There a rule table, searched by object kind and element name, says which property
 * to set and how to read its value; box line properties and matrix columns are dealt with apart.
 * BeginObject has to set the node before any of this.
 */
#include "import/math/function_props_handler.h"

#include "common/math_words.h"
#include "import/math/math_tree.h"

namespace wordml {
namespace {

// Bounds how many entries one group can add to the column list: a count of 1000 adds 255.
constexpr uint32_t kMaxColumnsInGroup = 255;

const MathPropRule* FindRule(MathKind kind, WStrView local_name) {
    constexpr std::string_view kPrefix = "m:";
    for (const MathPropRule& rule : kMathPropRules) {
        // The table's names carry the prefix and the element's name does not, so two characters
        // are cut off before comparing. The kind must match as well, since rules belong to one
        // kind of object.
        if (rule.kind == kind && Equals(local_name, rule.element.substr(kPrefix.size()))) return &rule;
    }
    return nullptr;
}

int32_t ReadValue(const MathPropRule& rule, const XmlRoAttr& element) {
    const WStrView text = element.FindText(tok::m::val).value_or(u"");
    switch (rule.form) {
        case MathForm::Flag: return IsMathFlagOn(element);
        // Takes the first UTF-16 unit of the text; a missing or empty value gives 0.
        case MathForm::Character: return text.empty() ? 0 : text.front();
        case MathForm::Number: return element.FindInt(tok::m::val).value_or(0);
        // Compares only as many characters as the rule's word has and ignores case. If that word
        // were "top", then "Topmost" would give 1 and "to" would give 0.
        case MathForm::Choice: return EqualsIgnoreCase(text.substr(0, rule.word_for_1.size()), rule.word_for_1);
        case MathForm::BaseJc: return static_cast<int32_t>(LookupEnumValue(kMathBaseJcs, text));
        case MathForm::FracType: return static_cast<int32_t>(LookupEnumValue(kMathFracTypes, text));
    }
    return 0;
}

const XmlRoAttr* FindChildValue(const XmlRoAttr& element, Token child) {
    const XmlRoAttr* found = element.Find(child);
    return found ? found->Find(tok::m::val) : nullptr;
}

void ReadColumns(const XmlRoAttr& groups, std::vector<MathColumnJc>& columns) {
    for (const XmlAttrPtr& group : groups) {
        const XmlRoAttr* props = group->GetToken() == tok::m::mc ? group->Find(tok::m::mcPr) : nullptr;
        // A group without properties adds no column at all, unlike one whose properties merely
        // lack a count.
        if (!props) continue;
        const XmlRoAttr* count = FindChildValue(*props, tok::m::count);
        const XmlRoAttr* jc = FindChildValue(*props, tok::m::mcJc);
        // Each group is spread out into one entry per column. A count of 3 without a justification
        // adds three centred columns, and a missing count stands for one column.
        columns.insert(columns.end(), count ? std::min(static_cast<uint32_t>(count->ToUInt()), kMaxColumnsInGroup) : 1,
                       jc ? LookupEnumValue(kMathColumnJcs, jc->GetValue()) : MathColumnJc::Center);
    }
}

}  // namespace

RXmlMathFunctionPrHandler::RXmlMathFunctionPrHandler(RXmlImportContext& context)
    : RXmlElementHandler(context), control_(*Child<RXmlMathCtrlPrHandler>()) {}

void RXmlMathFunctionPrHandler::BeginObject(RXmlMathFunction& node) {
    node_ = &node;
    // The handler serves one object after another, so a box's line properties must not reach the
    // next object's opening mark.
    line_ = {};
    control_.Clear();
}

XmlAttrHandler* RXmlMathFunctionPrHandler::EnterSubElement(Token token) {
    if (token == tok::m::ctrlPr) return &control_;
    // Elements of other namespaces are skipped.
    return NamespaceOf(token) == tok::m::kNamespace ? SimpleChild() : nullptr;
}

void RXmlMathFunctionPrHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    // The rule table comes first, so a box element is read as a line property only if no rule
    // names it.
    if (const MathPropRule* rule = FindRule(node_->kind, attributes.GetValue())) {
        node_->properties[rule->prop] = ReadValue(*rule, attributes);
    } else if (node_->kind == MathKind::Box) {
        line_.Read(attributes);
    } else if (node_->kind == MathKind::Matrix && token == tok::m::mcs) {
        ReadColumns(attributes, node_->columns);
    }
}

}  // namespace wordml
