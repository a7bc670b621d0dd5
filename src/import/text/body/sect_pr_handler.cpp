#include "import/text/body/sect_pr_handler.h"

#include "import/core/import_context.h"
#include "import/core/import_settings.h"
#include "import/core/story_slot.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/body/header_story_handler.h"
#include "import/text/body/section_properties.h"
#include "model/sect_props.h"

namespace wordml {
namespace {

constexpr Token kSectPrChildren[] = {tok::w::p, tok::w::tbl, tok::w::br};

// More w:sectPr elements than this before one section break are dropped.
constexpr int kMaxMergedSections = 18;

struct HeaderFooterProps {
    HeaderFooterProp header;
    HeaderFooterProp footer;
};

constexpr HeaderFooterProps kOddPages{SectProp_HeaderOdd, SectProp_FooterOdd};

constexpr auto kHeaderFooterTypes = LoadEnumTable<HeaderFooterProps>(
    {
        {"first", {SectProp_HeaderFirst, SectProp_FooterFirst}},
        {"even", {SectProp_HeaderEven, SectProp_FooterEven}},
    },
    kOddPages);

// w:hdr and w:ftr. Where their story cannot be opened, the paragraphs stay in the enclosing one.
class RXmlHdrFtrHandler final : public RXmlHeaderStoryHandler {
public:
    using RXmlHeaderStoryHandler::RXmlHeaderStoryHandler;

private:
    bool Begin(Token token, const XmlRoAttr& attributes) override {
        const HeaderFooterProps props = attributes.FindEnum(tok::w::type, kHeaderFooterTypes).value_or(kOddPages);
        prop_ = token == tok::w::hdr ? props.header : props.footer;
        return true;
    }

    bool KeepsContentInPlace() const override { return true; }

    void Store(IRRangeObject& part) override { context_.GetCurrentStory().SetSectionProp(prop_, &part); }

    HeaderFooterProp prop_;
};

constexpr bool IsSectionProperty(Token token) {
    return token == tok::w::bidi || (token >= tok::w::footnotePr && token <= tok::w::docGrid);
}

// A tracked change of the properties: who made it, and in the w:sectPr of its aml:content what they were before.
class RXmlSectPrChangeHandler final : public RXmlElementHandler {
public:
    RXmlSectPrChangeHandler(RXmlImportContext& context, BagPtr& section)
        : RXmlElementHandler(context), section_(section) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        element_ = token;
        if (token != tok::aml::annotation) return true;
        if (attributes.FindText(tok::w::type) != u"Word.Formatting") return false;
        mark_ = ReadRevisionMark(context_.GetDocument(), attributes);
        original_ = PropBagCreate(GetSectPropSchema());
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        switch (element_) {
            case tok::aml::annotation: return token == tok::aml::content ? this : nullptr;
            case tok::aml::content: return token == tok::w::sectPr ? this : nullptr;
            default: return IsSectionProperty(token) ? SimpleChild() : nullptr;
        }
    }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        ReadSectionProperty(token, attributes, original_);
    }

    void EndElement(Token token) override {
        element_ = token == tok::w::sectPr ? tok::aml::content : tok::aml::annotation;
        if (token != tok::aml::annotation) return;
        PropBagSet(section_, SectProp_Revision, mark_);
        PropBagSetSubBag(section_, std::move(original_));
    }

private:
    BagPtr& section_;
    Token element_ = tok::aml::annotation;  // the innermost open element
    RevisionMark mark_;
    BagPtr original_;
};

}  // namespace

RXmlSectPrHandler::RXmlSectPrHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kSectPrChildren) {}

bool RXmlSectPrHandler::StartElement(Token, const XmlRoAttr&) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    if (story.GetSectionCount() == 0) story.SetSectionProps(PropBagCreate(GetSectPropSchema()));
    pending_ = PropBagCreate(GetSectPropSchema());
    context_.GetDocSettings().StampSection(pending_);
    return true;
}

XmlAttrHandler* RXmlSectPrHandler::EnterSubElement(Token token) {
    if (IsSectionProperty(token)) return SimpleChild();
    if (token == tok::aml::annotation) return Child<RXmlSectPrChangeHandler>(pending_);
    if (token != tok::w::hdr && token != tok::w::ftr) return RXmlBlockHandler::EnterSubElement(token);

    const bool is_paste = context_.GetImportFlags().Mode() == ImportMode::Paste;
    return is_paste && context_.GetCurrentStoryIndex() != StoryKind::Main ? nullptr : Child<RXmlHdrFtrHandler>();
}

void RXmlSectPrHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    PropBagMergeInto(context_.GetDocSettings().section_props, pending_);
    if (!IsSectionProperty(token)) return RXmlBlockHandler::OnAttributes(token, attributes);
    ReadSectionProperty(token, attributes, pending_);
    if (token == tok::w::titlePg && context_.GetImportFlags().Options() == ImportFlags::kNoTitlePage) {
        PropBagSet(pending_, SectProp_TitlePage, false);
    }
}

void RXmlSectPrHandler::EndElement(Token) {
    BagPtr properties = std::move(pending_);
    if (const BagPtr original = PropBagGetSubBag(properties)) StateWhatOnlyTheOriginalStates(properties, original);
    RXmlStorySlot& story = context_.GetCurrentStory();
    if (story.GetSectionCount() >= kMaxMergedSections) return;
    story.MergeSectionProps(properties);
    if (BagPtr original = PropBagGetSubBag(properties)) story.SetSectionProp(PropSubBag, std::move(original));
    story.CountSection();
}

}  // namespace wordml
