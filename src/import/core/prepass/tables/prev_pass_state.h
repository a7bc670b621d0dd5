// The styles that the first pass has met.
#pragma once

#include <map>
#include <optional>

#include "import/text/tables/table_styles.h"
#include "runtime/wstr.h"

namespace wordml {

class RXmlPrevPassState {
public:
    // Styles are numbered as they are first named, which a base style may be before its definition.
    int32_t AddStyleName(WStrView id) {
        return style_names_.try_emplace(WStr(id), static_cast<int32_t>(style_names_.size())).first->second;
    }

    std::optional<int32_t> FindStyleName(WStrView id) const {
        const auto found = style_names_.find(id);
        return found != style_names_.end() ? std::optional(found->second) : std::nullopt;
    }

    RXmlTableStyles& GetTableStyles() { return table_styles_; }

private:
    std::map<WStr, int32_t, std::less<>> style_names_;
    RXmlTableStyles table_styles_;
};

}  // namespace wordml
