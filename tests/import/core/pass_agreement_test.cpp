// The first pass must follow each child that the second accepts as far as it can lead to a table, a shape or a
// section, and no child that the second skips: else the two would not see the same tables and groups.
#include <algorithm>
#include <map>
#include <typeindex>

#include "host/filter_hosts.h"
#include "import/core/import_context.h"
#include "import/core/prepass/prev_content_handlers.h"
#include "import/text/paragraphs/para_handler.h"
#include "support/fixture.h"
#include "xmlfx/attr_builder.h"

namespace wordml::test {
namespace {

struct Keyword {
    WStrView name;
    Token token;
};

// Every name that the filter knows, elements and attributes alike.
#include "xmlfx/keyword_table.inc"

std::string NameOf(Token token) {
    const Keyword* keyword = std::ranges::find(kKeywords, token, &Keyword::token);
    if (token == kForeignToken) return "custom";
    return keyword == std::end(kKeywords) ? "?" : ToUtf8(keyword->name);
}

// Those of w: first, so that a disagreement is found, and named, by the shortest path that Word would write.
std::vector<Token> NamesInOrder() {
    std::vector<Token> tokens;
    for (const Keyword& keyword : kKeywords) tokens.push_back(keyword.token);
    tokens.push_back(kForeignToken);
    std::ranges::stable_partition(tokens, [](Token token) { return NamespaceOf(token) == tok::w::kNamespace; });
    return tokens;
}

// Each pass has handlers of its own for these, which the table tests see to. The w:sectPr in the tracked change of a
// section's properties says only what they were, which the first pass has no use for.
bool IsTarget(const std::vector<Token>& path) {
    using namespace tok;
    constexpr Token kFormerSectPr[] = {w::sectPr, aml::annotation, aml::content, w::sectPr};
    const auto tail = static_cast<std::ptrdiff_t>(std::size(kFormerSectPr));
    if (std::ssize(path) >= tail &&
        std::ranges::equal(path.end() - tail, path.end(), std::begin(kFormerSectPr), std::end(kFormerSectPr))) {
        return false;
    }
    const Token token = path.back();
    return token == w::tbl || token == w::pict || token == w::sectPr;
}

// Offers every name to the handlers of both passes, as a document that held each element under each would, and
// descends into what the second pass accepts, in step with the first wherever that follows.
class PassWalker {
public:
    std::vector<std::string> disagreements;

    // Whether the second pass's handler leads to a target.
    bool Walk(XmlAttrHandler& second, XmlAttrHandler* first) {
        bool leads = false;
        for (const Token token : names_) {
            XmlAttrHandler* second_child = second.EnterSubElement(token);
            XmlAttrHandler* first_child = first ? first->EnterSubElement(token) : nullptr;
            path_.push_back(token);
            if (first_child && !second_child) Disagree("only the first pass enters");
            if (IsTarget(path_)) {
                if (first && second_child && !first_child) Disagree("only the second pass enters");
                leads |= second_child != nullptr;
                // Its headers and footers hold text again.
                if (token == tok::w::sectPr && second_child && first_child)
                    WalkChild(token, *second_child, first_child);
            } else if (IsContainer(second_child) && WalkChild(token, *second_child, first_child)) {
                if (first && !first_child) Disagree("only the second pass enters");
                leads = true;
            }
            path_.pop_back();
        }
        return leads;
    }

private:
    // A handler makes handlers of its own for its children, so handlers are told apart by their classes.
    using Key = std::tuple<std::type_index, std::type_index, Token>;

    static bool IsContainer(XmlAttrHandler* handler) { return handler && !dynamic_cast<XmlAttrBuilder*>(handler); }

    // Each element is walked once for each pair of classes that read it; while it is walked, it leads nowhere.
    bool WalkChild(Token token, XmlAttrHandler& second, XmlAttrHandler* first) {
        const Key key{typeid(second), first ? std::type_index(typeid(*first)) : typeid(nullptr), token};
        const auto [known, is_new] = leads_.try_emplace(key, false);
        if (!is_new) return known->second;
        second.StartElement(token, GetEmptyAttrSet());
        if (first) first->StartElement(token, GetEmptyAttrSet());
        const bool leads = Walk(second, first);
        if (first) first->EndElement(token);
        second.EndElement(token);
        return leads_[key] = leads;
    }

    void Disagree(const std::string& what) {
        std::string path = what + ": w:p";
        for (const Token token : path_) path += '/' + NameOf(token);
        disagreements.push_back(path);
    }

    const std::vector<Token> names_ = NamesInOrder();
    std::vector<Token> path_;
    std::map<Key, bool> leads_;
};

TEST(PassAgreement, TheFirstPassFollowsWhatTheSecondAccepts) {
    TestDocument document(Body(P("x")));
    host::ImportHost host(document);
    RXmlImportContext context;
    ASSERT_EQ(context.Attach(host), Result::Ok);
    {
        RXmlParaHandler second(context);
        RXmlPrevParaHandler first(context);
        PassWalker walker;
        second.StartElement(tok::w::p, GetEmptyAttrSet());
        EXPECT_TRUE(walker.Walk(second, &first));
        second.EndElement(tok::w::p);
        std::ranges::sort(walker.disagreements, {}, &std::string::size);  // the plainest first
        EXPECT_THAT(walker.disagreements, testing::IsEmpty());
    }
    context.Finish();
}

}  // namespace
}  // namespace wordml::test
