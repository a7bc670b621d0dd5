// w:binData: a binary part, decoded by the first pass where it could, and else as the parser gives its base64.
#pragma once

#include "common/base64.h"
#include "import/core/element_handler.h"
#include "import/drawing/bin_data_taker.h"
#include "vml/patterns.h"

namespace wordml {

class RXmlBinDataHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // The part is also the picture of the list bullet with this id.
    void SetListPicBulletId(std::optional<int32_t> id) { bullet_id_ = id; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    bool TakesUtf8Text() const override { return true; }
    void Utf8Characters(std::string_view text) override;
    void EndElement(Token token) override;
    XmlAttrHandler* EnterSubElement(Token) override { return nullptr; }

private:
    std::optional<int32_t> bullet_id_;
    WStr name_;
    std::optional<DecodedBinData> decoded_;
    bool has_text_ = false;
    Base64Decoder bytes_;
    vml::PatternImageText pattern_;
};

}  // namespace wordml
