/*
 * Collects the children of w:compat as presence switches and flushes them to the settings at its
 * end tag, then marks the options as given; ReadEmptyCompat takes the same two steps with nothing
 * read.
 */
#include "import/text/settings/compat_handler.h"

#include "import/core/import_context.h"
#include "import/core/import_settings.h"

namespace wordml {
namespace {

constexpr int32_t kWord2003 = 11;

// Once the options are written: the document has been given them, by a file of Word 2003.
void MarkAsGiven(IRSettings& settings, ImportMode mode) {
    settings.Set(DocSetting_CompatPresent, true);
    // A paste still marks the options as present but leaves the compatibility mode of the document
    // it goes into.
    if (mode != ImportMode::Paste) settings.Set(DocSetting_CompatibilityMode, kWord2003);
}

}  // namespace

RXmlCompatHandler::RXmlCompatHandler(RXmlImportContext& context, IRSettings& settings)
    : RXmlElementHandler(context), settings_(settings), options_(kCompatOptions) {}

void RXmlCompatHandler::OnAttributes(Token token, const XmlRoAttr& element) {
    options_.Read(token, element);
    // This option is also noted for the import itself, beside the switch that Read has just taken.
    if (token == tok::w::dontGrowAutofit) context_.GetDocSettings().dont_grow_autofit = element.IsOn();
}

void RXmlCompatHandler::EndElement(Token) {
    const ImportMode mode = context_.GetImportFlags().Mode();
    options_.Flush(settings_, mode);
    MarkAsGiven(settings_, mode);
}

void ReadEmptyCompat(IRSettings& settings) {
    PresenceSwitches(kCompatOptions).Flush(settings, ImportMode::WholeDocument);
    MarkAsGiven(settings, ImportMode::WholeDocument);
}

}  // namespace wordml
