/*
 * Holds the answers that a host may change, in variables shared by the whole process. Each getter
 * returns what was last set, or the default.
 */
#include "runtime/environment.h"

#include <set>

namespace wordml {
namespace {

constexpr int32_t kEnglish = 1033;

int32_t current_language = kEnglish;
int32_t system_language = kEnglish;
// Holds what was switched off, so the empty set means that everything is on.
std::set<Feature> missing_features;
DebugReceiver debug_receiver;

}  // namespace

int32_t GetCurrentLanguage() {
    return current_language;
}

void SetCurrentLanguage(int32_t language) {
    current_language = language;
}

bool QueryFeatureState(Feature feature) {
    return !missing_features.contains(feature);
}

void SetFeatureState(Feature feature, bool on) {
    // Erasing first makes the call give the same state however often it is repeated.
    missing_features.erase(feature);
    if (!on) missing_features.insert(feature);
}

int32_t GetSystemDefaultLangId() {
    return system_language;
}

void SetSystemDefaultLangId(int32_t language) {
    system_language = language;
}

void SetDebugReceiver(DebugReceiver receiver) {
    debug_receiver = std::move(receiver);
}

void OutputDebugString(WStrView text) {
    // Calling an empty std::function would throw, so text without a receiver is dropped.
    if (debug_receiver) debug_receiver(text);
}

}  // namespace wordml
