/*
 * Builds the table of application options, once, at the first call of GetAppOptionsSchema. Each
 * name in kAppOptionNames first gets an id, flags and default by the usual pattern; then kRules
 * replaces flags and defaults, and last the host's configuration may replace a default. That order
 * matters, since ShowDocumentField is in both tables and the configured value has to win.
 */
#include "import/fittext/app_options_schema.h"

#include <algorithm>

#include "import/fittext/app_option_names.h"
#include "runtime/registry.h"
#include "runtime/wstr.h"

namespace wordml {
namespace {

// An id without its index, for each kind of value.
constexpr uint32_t kParentId = 0xA0010000;
constexpr uint32_t kIntegerId = 0xE0010000;
constexpr uint32_t kTextId = 0xF0010000;
constexpr uint32_t kColorId = 0x00010000;

constexpr uint32_t kUsualFlags = 13;
constexpr uint32_t kFuzzyMatchFlags = 1;
constexpr uint32_t kUnnamedTextFlags = 4;

// The names must match kAppOptionNames exactly. An option left out here is given an integer id,
// unless it is one of the special cases in MakeUsualOption.
constexpr std::string_view kTextOptions[] = {
    "DocumentsPath",       "UserTemplatePath",      "UserName",
    "UserInitials",        "UserAddress",           "DefaultSaveFormat",
    "DefaultTemplateFile", "UserCaptionLabels",     "DefaultTray",
    "PictureEditor",       "DefaultTableSeparator", "StartupPath",
    "AutoRecoverFilePath", "LastOpenFilePath",
};

struct OptionRule {
    std::string_view name;
    uint32_t flags;
    // 64 bits wide, so that colors such as 0xFF000000 can be written without narrowing. The
    // constructor casts them to 32 bits, which makes that one -16777216.
    int64_t default_value = 0;
};

// The options that have other flags than the usual, or a default other than 0.
constexpr OptionRule kRules[] = {
    {"PrintHiddenText", 5},
    {"PrintDrawingObjects", 5, 1},
    {"MeasurementUnit", 4, -1},
    {"DefaultHighlightColor", 5, 0xFFFF},
    {"DefaultBorderLineWidth", 12, 4},
    {"CommentsColor", 7, 0xFF000000},
    {"BookmarksDefaultSorting", 4},
    {"PreviewZoom", 13, 100},
    {"BlueScreenBkColor", 21, 0xFF000080},
    {"InsertedTextMark", 7, 3},
    {"InsertedTextColor", 7},
    {"DeletedTextMark", 7, 1},
    {"DeletedTextColor", 7},
    {"RevisedPropertiesMark", 7},
    {"RevisedPropertiesColor", 7},
    {"RevisedLinesMark", 29},
    {"RevisedLinesColor", 7},
    {"RevisionMode", 7},
    {"BalloonWidth", 13, 5329},
    {"AllowClickAndType", 1},
    {"Overtype", 10},
    {"DefaultTextEncoding", 13, 936},
    {"MaxUndoStep", 13, 128},
    {"CompatibilityMode", 12, 14},
    {"ShowDocumentField", 21, 1},
    {"PagePositionVisible", 13, 1},
    {"BackupKeepCacheDays", 13, 90},
};

struct ConfiguredDefault {
    std::string_view name;
    std::string_view section;
    std::string_view key;
};

// The host's configuration may give these another default.
constexpr ConfiguredDefault kConfiguredDefaults[] = {
    {"ShowDocumentField", "Support", "ShowDocumentField"},
    {"OfdServiceProvider", "setup", "OfdDefaultServiceProvider"},
    {"OfdUpdateFields", "Support", "OfdUpdateFields"},
    {"OfdEmbedFont", "Support", "OfdEmbedFont"},
};

// The index is added to a base whose low 16 bits are zero, so it can be read back from the id:
// integer option 5 has the id 0xE0010005. Index 0 is the parent entry and has neither name nor
// flags. Index 1 is a text whatever its name.
AppOption MakeUsualOption(uint32_t index) {
    const std::string_view name = kAppOptionNames[index];
    if (index == 0) return {{kParentId}};
    if (index == 1 || std::ranges::count(kTextOptions, name) > 0) {
        return {{kTextId + index}, name, index == 1 ? kUnnamedTextFlags : kUsualFlags, BlockProp<WStr>::Wrap({})};
    }
    if (name == "DefaultBorderColor") return {{kColorId + index}, name, kUsualFlags};
    return {{kIntegerId + index}, name, name.starts_with("MatchFuzzy") ? kFuzzyMatchFlags : kUsualFlags};
}

}  // namespace

RAppOptionsSchema::RAppOptionsSchema() {
    // Appending in index order keeps an option's position equal to the low 16 bits of its id.
    for (uint32_t index = 0; index < std::size(kAppOptionNames); ++index) options_.push_back(MakeUsualOption(index));
    for (const auto& [name, flags, default_value] : kRules) {
        Edit(name).flags = flags;
        // A rule that states no default still stores an integer 0 here, where MakeUsualOption had
        // left the value unset.
        Edit(name).default_value = IntProp::Wrap(static_cast<int32_t>(default_value));
    }
    for (const auto& [name, section, key] : kConfiguredDefaults) {
        // A key that is not configured leaves the default from the steps before.
        if (const auto value = RegGetValueI(section, key)) Edit(name).default_value = IntProp::Wrap(*value);
    }
}

size_t RAppOptionsSchema::IndexOf(std::string_view name) const {
    // For an unknown name this is the size of the list, which at() in the callers answers with an
    // exception.
    return static_cast<size_t>(std::ranges::find(options_, name, &AppOption::name) - options_.begin());
}

const RAppOptionsSchema& GetAppOptionsSchema() {
    static const RAppOptionsSchema kSchema;
    return kSchema;
}

}  // namespace wordml
