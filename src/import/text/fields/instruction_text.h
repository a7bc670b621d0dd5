// Putting text from a document into a field's instruction.
#pragma once

#include "runtime/wstr.h"

namespace wordml {

// A backslash goes before each of the special characters, so that the text stays one argument.
inline void AppendEscaped(WStr& instruction, WStrView text, WStrView special) {
    for (const char16_t character : text) {
        if (special.find(character) != WStrView::npos) instruction += u'\\';
        instruction += character;
    }
}

inline void AppendQuoted(WStr& instruction, WStrView text) {
    instruction += u'"';
    AppendEscaped(instruction, text, u"\"\\");
    instruction += u'"';
}

}  // namespace wordml
