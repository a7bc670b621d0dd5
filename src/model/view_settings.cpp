/*
 * Builds the one schema of a view's settings from their number and a table of starting values, and
 * hands out the same object at each call.
 */
#include "model/view_settings.h"

namespace wordml {
namespace {

constexpr uint32_t kViewSettingCount = 62;

// The filter reads none of these, so they go by their indexes.
constexpr PropDefault Default(uint32_t index, int32_t value) {
    return {IntProp{0xE0030000 + index}, value};
}

// The indexes rise from 0x02 to 0x3A, below the count of 62, and are added to the base of the
// header's ids, so that 0x3A becomes 0xE003003A. The two settings that the header names, 0x06 and
// 0x0F, have no entry.
constexpr PropDefault kDefaults[] = {
    Default(0x02, 99), Default(0x03, 1), Default(0x04, 73), Default(0x05, 4), Default(0x07, 1),   Default(0x08, 5329),
    Default(0x09, 1),  Default(0x0A, 1), Default(0x0B, 3),  Default(0x0C, 1), Default(0x0D, 1),   Default(0x0E, 1),
    Default(0x11, 2),  Default(0x14, 1), Default(0x16, 1),  Default(0x17, 1), Default(0x18, 1),   Default(0x19, 1),
    Default(0x1A, 1),  Default(0x1B, 1), Default(0x1C, 1),  Default(0x1D, 1), Default(0x20, 1),   Default(0x23, 1),
    Default(0x24, 1),  Default(0x25, 1), Default(0x28, 2),  Default(0x29, 1), Default(0x2A, 1),   Default(0x2E, 1),
    Default(0x30, 1),  Default(0x31, 1), Default(0x35, 1),  Default(0x36, 1), Default(0x3A, 100),
};

}  // namespace

const PropBagSchema& GetViewSettingsSchema() {
    static constexpr PropBagSchema kSchema{kViewSettingCount, kDefaults};
    return kSchema;
}

}  // namespace wordml
