// What the runtime knows of the process that it runs in. Nothing here depends on the machine or its locale, so that a
// document converts alike everywhere; a host may change the answers.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/wstr.h"

namespace wordml {

// The language id of the user interface: 1033 (English) unless it was set.
int32_t GetCurrentLanguage();
void SetCurrentLanguage(int32_t language);

// What an edition of the word processor may lack. Each is on unless it was switched off.
enum class Feature : uint32_t { TrackRevisions = 0x2000008 };
bool QueryFeatureState(Feature feature);
void SetFeatureState(Feature feature, bool on);

// The language id of the system: likewise.
int32_t GetSystemDefaultLangId();
void SetSystemDefaultLangId(int32_t language);

// Diagnostics for a developer. They go nowhere until a receiver is set.
using DebugReceiver = std::function<void(WStrView text)>;
void SetDebugReceiver(DebugReceiver receiver);
void OutputDebugString(WStrView text);

}  // namespace wordml
