#include "runtime/environment.h"

namespace wordml {
namespace {

int32_t current_language = 1033;
DebugReceiver debug_receiver;

}  // namespace

int32_t GetCurrentLanguage() {
    return current_language;
}

void SetCurrentLanguage(int32_t language) {
    current_language = language;
}

void SetDebugReceiver(DebugReceiver receiver) {
    debug_receiver = std::move(receiver);
}

void OutputDebugString(WStrView text) {
    if (debug_receiver) debug_receiver(text);
}

}  // namespace wordml
