#include "import/drawing/handlers/bin_data_handler.h"

#include "import/core/import_context.h"
#include "import/drawing/drawing_context.h"

namespace wordml {

bool RXmlBinDataHandler::StartElement(Token, const XmlRoAttr& attributes) {
    name_ = attributes.FindText(tok::w::name).value_or(u"");
    has_text_ = false;
    pattern_ = {};
    decoded_ = context_.GetDrawing().GetDecodedBinData().Take(context_.GetElementOrdinal());
    return true;
}

void RXmlBinDataHandler::Utf8Characters(std::string_view text) {
    has_text_ = has_text_ || !text.empty();
    bytes_.Add(text);
    pattern_.Add(text);
}

// An element without text is no part.
void RXmlBinDataHandler::EndElement(Token) {
    if (decoded_) {
        context_.GetDrawing().AddBinData(name_, std::move(decoded_->bytes), decoded_->pattern, bullet_id_);
        decoded_.reset();
        return;
    }
    Bytes bytes = bytes_.Take();
    if (has_text_) context_.GetDrawing().AddBinData(name_, std::move(bytes), pattern_.Find(), bullet_id_);
}

}  // namespace wordml
