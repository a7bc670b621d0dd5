// w:ruby: a reading aid above a base text. The host gets an EQ field whose instruction sets the one over the other.
#pragma once

#include "import/core/element_handler.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlrubyHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // The font of the run that holds the next w:ruby, for a ruby text that names none.
    void SetRunFont(WStr name) { run_font_ = std::move(name); }

    // What w:rubyPr says of the text beyond the instruction's switches: the field keeps it as the text's formatting.
    struct TextProps {
        std::optional<int32_t> base_size;  // twips
        std::optional<int32_t> language;   // of the ruby text
    };

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    struct Layout {
        size_t alignment = 0;
        WStr half_points;
        WStr raise;  // in points
    };

    void ReadLayout(const XmlRoAttr& properties);
    WStr BuildInstructionHead(const XmlRoAttr& ruby_text) const;

    WStr run_font_;
    BagPtr mark_props_;  // those of the run that holds the ruby
    Layout layout_;
    TextProps text_props_;
};

}  // namespace wordml
