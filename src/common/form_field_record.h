// The binary record in w:fldData, as far as reading and writing it agree. Its integers are little-endian.
#pragma once

#include <cstdint>

namespace wordml::form_record {

inline constexpr uint32_t kVersion = 0xFFFFFFFF;  // the first four bytes

// The flags word, which follows them. Its lowest two bits are the kind of control.
inline constexpr uint16_t kCheckBox = 1;
inline constexpr uint16_t kDropDown = 2;
inline constexpr int kResultShift = 2;  // a check box's state, or a drop-down's selection
inline constexpr uint16_t kResultMask = 0x1F;
inline constexpr uint16_t kResultAsDefault = 25;  // a check box that is as its default state says
inline constexpr uint16_t kOwnHelp = 1 << 7;
inline constexpr uint16_t kOwnStatus = 1 << 8;
inline constexpr uint16_t kProtected = 1 << 9;
inline constexpr uint16_t kExactSize = 1 << 10;
inline constexpr int kTextTypeShift = 11;
inline constexpr uint16_t kTextTypeMask = 7;
inline constexpr uint16_t kCalcOnExit = 1 << 14;
inline constexpr uint16_t kHasEntries = 1 << 15;

inline constexpr uint16_t kWideEntries = 0xFFFF;  // before a drop-down's entries

}  // namespace wordml::form_record
