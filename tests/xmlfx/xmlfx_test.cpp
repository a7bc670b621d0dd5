/*
 * Tests the way from XML to handlers. Names become tokens through the global mapper; the SAX
 * adaptor feeds a dispatcher, which asks the current handler who takes each child element, and a
 * builder can collect a whole subtree into one attribute set. The fixture installs the mapper and
 * runs documents along this path, while small handlers log the calls or hold on to sets for the
 * tests to compare.
 */
#include "runtime/environment.h"
#include "support/fixture.h"
#include "xmlfx/attr_builder.h"
#include "xmlfx/keyword_lookup.h"
#include "xmlfx/sax_adaptor.h"

namespace wordml::test {
namespace {

class XmlFx : public testing::Test {
protected:
    XmlFx() { XmlFxSetGlobalMapper(GlobalMapName, GlobalMapUri, GlobalMapNameInNs); }

    // A view need not end in a null character, so it is copied into a string that does. The copy
    // lives until the call returns.
    static Token Map(WStrView uri, const char16_t* name) { return XmlMapper::Map(WStr(uri).c_str(), name, 0, 0); }

    static void Dispatch(const std::string& xml, XmlAttrHandler& root) {
        size_t counter = 0;
        XmlAttrDispatcher dispatcher(tok::w::wordDocument, root, counter);
        XmlAttrSaxAdaptor adaptor(dispatcher);
        // The result is expected to be false for every document here, even one whose root element
        // is not the expected one.
        EXPECT_FALSE(SaxParse(*MakeRef<MemoryStream>(AsBytes(xml)), adaptor));
    }
};

// Writes the value of a set, then its entries in order: an attribute as @ and its value, a child
// set in parentheses by recursion. Attribute names are left out, so <w:i w:val='4'/> becomes "i
// @4".
std::string Describe(const XmlRoAttr& set) {
    std::string text = ToUtf8(set.GetValue());
    for (const XmlAttrPtr& entry : set) {
        text += (entry->IsAttribute() ? " @" : " (") + Describe(*entry) + (entry->IsAttribute() ? "" : ")");
    }
    return text;
}

// Takes w:p itself, refuses a w:p with attributes, and collects w:b and v:shape.
struct Probe : XmlAttrDefaultHandler, XmlAttrCallback {
    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        // False refuses the element: neither its content nor its end is reported to the probe.
        return token != tok::w::p || attributes.Count() == 0;
    }
    void Characters(WStrView text) override { log += "[" + ToUtf8(text) + "]"; }
    void EndElement(Token) override { log += "/"; }
    // Holding a pointer to the set keeps it alive and out of the pool after the callback returns.
    void OnAttributes(Token, const XmlRoAttr& attributes) override { kept.emplace_back(&attributes); }
    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::w::b || token == tok::v::shape) return builder.get();
        // Null skips the element with everything in it, even a w:p further down that the probe
        // would have taken.
        return token == tok::w::p ? this : nullptr;
    }

    std::unique_ptr<XmlAttrBuilder> builder = XmlAttrBuilder::New(*this);
    std::vector<XmlAttrPtr> kept;
    std::string log;
};

TEST_F(XmlFx, TokensKeepTheirNumbers) {
    EXPECT_EQ(Map(tok::w::kUri, u"wordDocument"), 0x901BF);
    EXPECT_EQ(Map(tok::w::kUri, u"ocxPresent"), 0x9024A);
    EXPECT_EQ(Map(tok::o::kUri, u"Title"), 0x50003);
    // Names are told apart by case: Title and title share the 5 of their namespace in the high
    // digits but differ in the low ones.
    EXPECT_EQ(Map(tok::o::kUri, u"title"), 0x500B5);
    EXPECT_EQ(Map(tok::xml::kUri, u"space"), 0xD0001);
    // The length 4 cuts the name to body; with a length of 0, as in Map, the name runs to its null
    // character.
    EXPECT_EQ(XmlMapper::Map(XmlMapper::MapUri(tok::w::kUri.data(), 0), u"bodyX", 4), 0x901BE);
}

TEST_F(XmlFx, ANameThatIsNotListedHasNoTokenAndIsReported) {
    WStr reported;
    SetDebugReceiver([&](WStrView text) { reported = text; });
    EXPECT_EQ(Map(tok::w::kUri, u"stXike"), kUnmappedToken);
    EXPECT_EQ(Map(u"http://schemas.microsoft.com/office/word/2003/wordmX", u"p"), kUnmappedToken);
    EXPECT_EQ(Map(u"urn:x", u"p"), kUnmappedToken);
    // The receiver refers to a local variable, so it must be removed before the test returns.
    SetDebugReceiver(nullptr);

    // Each report overwrites the one before, so this is the last of the three failed lookups: the
    // URI and the name, each on its own line.
    EXPECT_EQ(ToUtf8(reported), "urn:x\np\n");
    // The smart tag namespace accepts a name that is not listed and gives the token with nothing
    // in its low digits.
    EXPECT_EQ(Map(tok::st::kUri, u"Anything"), 0x70000);
    EXPECT_EQ(XmlMapper::Map(XmlMapper::MapUri(u"", 0), u"p", 0), kUnmappedToken);
}

TEST_F(XmlFx, SkippedAndRefusedElementsReachNobody) {
    Probe probe;
    Dispatch(Root("a&amp;b<w:r><w:p>lost</w:p></w:r>c<w:p w:val='1'>lost</w:p><w:p>d</w:p>"), probe);
    // The entity does not split the text around it. The two slashes are the ends of the last w:p
    // and of the root; the refused w:p adds none.
    EXPECT_EQ(probe.log, "[a&b][c][d]//");

    Probe unused;
    Dispatch("<other>text</other>", unused);
    EXPECT_EQ(unused.log, "");
}

TEST_F(XmlFx, AHandlerThatReadsOnlyTokensGetsNoAttributesOrText) {
    // Takes w:r and w:t blind, and hands w:p to a probe that reads it.
    struct Blind : XmlAttrDefaultHandler {
        bool StartElement(Token token, const XmlRoAttr& attributes) override {
            log += std::to_string(attributes.Count());
            return token != tok::w::t || attributes.Count() == 0;
        }
        void Characters(WStrView text) override { log += "[" + ToUtf8(text) + "]"; }
        XmlAttrHandler* EnterSubElement(Token token) override {
            if (token == tok::w::p) return &probe;
            return this;
        }
        // This covers only what the handler itself is called with; a handler it passes an element
        // to answers for itself.
        bool ReadsAttributesAndText() const override { return false; }

        Probe probe;
        std::string log;
    } blind;
    Dispatch(Root("a<w:r w:rsidR='1'>b<w:t w:val='2'>c</w:t><w:p>d<w:b w:val='on'/></w:p>e</w:r>f"), blind);
    // One 0 each for the root, w:r and w:t, although the last two have attributes in the XML. The
    // w:p goes to the probe, which gets its text, and the attributes of w:b reach the builder.
    EXPECT_EQ(blind.log, "000");
    EXPECT_EQ(blind.probe.log, "[d]/");
    ASSERT_EQ(blind.probe.kept.size(), 1);
    EXPECT_EQ(blind.probe.kept[0]->FindText(tok::w::val), u"on");
}

TEST_F(XmlFx, ABuilderCollectsAWholeSubtreeThatCanBeKept) {
    Probe probe;
    Dispatch(Root("<w:b w:val='1' w:nonesuch='2' id='3'>a<w:i w:val='4'/>b</w:b><v:shape id='5'/>"), probe);
    ASSERT_EQ(probe.kept.size(), 2);
    // Text and child elements are entries in document order. The attribute w:nonesuch has no token
    // and is left out.
    EXPECT_EQ(Describe(*probe.kept[0]), "b @1 @3 (a) (i @4) (b)");
    EXPECT_EQ(probe.kept[0]->FindInt(tok::w::id), 3) << "an attribute without a prefix is its element's";
    EXPECT_EQ(probe.kept[1]->FindInt(tok::v::id), 5);
}

// The sets that follow reuse those that went back to the pool, with their attributes, and leave a kept one alone.
TEST_F(XmlFx, AKeptSetKeepsItsAttributesWhileOthersAreRead) {
    struct KeepsFirst : XmlAttrDefaultHandler, XmlAttrCallback {
        XmlAttrHandler* EnterSubElement(Token) override { return builder.get(); }
        void OnAttributes(Token, const XmlRoAttr& attributes) override {
            // Only the first set is held; the others are described at once and let go, so that
            // they can be reused.
            if (!first) first = &attributes;
            last = Describe(attributes);
        }

        std::unique_ptr<XmlAttrBuilder> builder = XmlAttrBuilder::New(*this);
        XmlAttrPtr first;
        std::string last;
    } probe;
    std::string body = "<w:b w:val='1' w:id='2'/>";
    // Sets of one and of three attributes alternate, so a reused set has to shrink as well as
    // grow.
    for (int i = 0; i < 3; ++i) body += "<w:i w:val='" + std::to_string(i) + "'/><w:sz w:id='x' w:val='y' w:w='z'/>";
    Dispatch(Root(body), probe);
    ASSERT_TRUE(probe.first);
    EXPECT_EQ(Describe(*probe.first), "b @1 @2");
    EXPECT_EQ(probe.last, "sz @x @y @z");
}

TEST_F(XmlFx, AnotherFilterCanBuildSetsItself) {
    const WStr none;
    const SaxName val{&none, u"val", 0};
    const SaxAttribute attribute{&val, "1,500"};
    const XmlAttrPtr inner = XmlMapper::Map({&attribute, 1}, tok::w::kUri.data(), u"sz", tok::w::sz);
    // Without the argument, reading stops at the comma of "1,500" and gives 1; with true, the
    // comma is passed over as a separator of thousands.
    EXPECT_EQ(inner->At(0)->ToDouble(), 1);
    EXPECT_EQ(inner->At(0)->ToDouble(true), 1500);

    struct Owner : CustomXmlParserHandler {
        bool StartElement(Token, const XmlRoAttr&) override { return true; }
        void Characters(WStrView) override {}
        void EndElement(Token) override {}
        void StartPrefixMapping(WStrView, WStrView) override {}
        XmlAttrHandler* EnterSubElement(Token token) override { return CreateChild(token, false); }
        XmlAttrHandler* EnterFlaggedSubElement(Token token) override { return CreateChild(token, true); }
        XmlAttrHandler* CreateChild(Token, bool) override { return builder.get(); }
        void AddChildSet(Token, const XmlRoAttr& child) override { seen += Describe(child); }
        int GetState() const override { return 0; }
        void Reset() override {}

        std::unique_ptr<CustomXmlParserAttrBuilder> builder = CustomXmlParserAttrBuilder::New(*this);
        std::string seen;
    } owner;
    Dispatch(Root("<mine>a<inner>b</inner></mine>"), owner);
    // The builder takes the nested element into the set of its parent, so AddChildSet is called
    // once, for the outer element.
    EXPECT_EQ(owner.seen, "mine (a) (inner (b))");
}

}  // namespace
}  // namespace wordml::test
