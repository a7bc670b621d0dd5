// libwordml_colors.so: the colours that Qt's Gui reads.
#include <QColor>

#include "runtime/color_text.h"

namespace wordml {
namespace {

bool ParseColor(WStrView text, uint32_t& rgb) {
    const QColor color = QColor::fromString(QStringView(text));
    if (!color.isValid()) return false;
    rgb = color.rgb();
    return true;
}

}  // namespace
}  // namespace wordml

extern "C" [[gnu::visibility("default")]] const wordml::ColorTextEntries wordml_color_text{.parse = wordml::ParseColor};
