#include "import/text/body/section_handlers.h"

#include "import/core/import_context.h"
#include "import/core/import_settings.h"
#include "import/core/section_tree.h"
#include "import/core/story_slot.h"
#include "import/text/body/section_properties.h"

namespace wordml {
namespace {

// Word puts its text in wx:sect, but a file without one has its marks between paragraphs in w:body itself.
constexpr Token kBodyChildren[] = {tok::w::p,         tok::w::tbl,     tok::w::sectPr,       tok::aml::annotation,
                                   tok::w::permStart, tok::w::permEnd, tok::wx::sub_section, tok::wx::pBdrGroup,
                                   tok::w::cfChunk};

constexpr Token kSectionChildren[] = {tok::w::p,         tok::w::tbl,     tok::w::sectPr,       tok::aml::annotation,
                                      tok::w::permStart, tok::w::permEnd, tok::wx::sub_section, tok::wx::pBdrGroup,
                                      tok::w::cfChunk};

// wx:sect.
class RXmlSectionHandler final : public RXmlBlockHandler {
public:
    explicit RXmlSectionHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kSectionChildren) {}

    // A section that no w:sectPr describes has the page that Word shows for it, the defaults: it gains no page of the
    // user's language, which a save would write as the document's.
    bool StartElement(Token token, const XmlRoAttr&) override {
        if (token != tok::wx::sect) return true;
        context_.GetSections().EnterSection(context_.GetElementOrdinal());
        RXmlStorySlot& story = context_.GetCurrentStory();
        if (story.GetSectionCount() == 0) story.SetSectionProps(PropBagCreate(GetSectPropSchema()));
        return true;
    }

    void EndElement(Token token) override {
        if (token == tok::wx::sect) context_.GetSections().LeaveSection();
    }
};

}  // namespace

RXmlBodyHandler::RXmlBodyHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kBodyChildren) {}

XmlAttrHandler* RXmlBodyHandler::EnterSubElement(Token token) {
    return token == tok::wx::sect ? Child<RXmlSectionHandler>() : RXmlBlockHandler::EnterSubElement(token);
}

// A last section that no w:sectPr describes still has the layout and endnote position of w:docPr.
void RXmlBodyHandler::EndElement(Token token) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    if (token != tok::w::body || story.GetSectionCount() > 0) return;
    BagPtr section = story.GetSectionProps() ? story.GetSectionProps() : PropBagCreate(GetSectPropSchema());
    context_.GetDocSettings().StampSection(section);
    story.SetSectionProps(std::move(section));
}

RXmlSubSectHandler::RXmlSubSectHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kSubSectionChildren) {}

bool RXmlSubSectHandler::StartElement(Token token, const XmlRoAttr&) {
    if (token == tok::wx::sub_section) context_.GetSections().EnterSubSection(context_.GetElementOrdinal());
    return true;
}

XmlAttrHandler* RXmlSubSectHandler::EnterSubElement(Token token) {
    return token == tok::wx::sub_section ? this : RXmlBlockHandler::EnterSubElement(token);
}

void RXmlSubSectHandler::EndElement(Token token) {
    if (token == tok::wx::sub_section) context_.GetSections().LeaveSubSection();
}

}  // namespace wordml
