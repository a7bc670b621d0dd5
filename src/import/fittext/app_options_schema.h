// The catalogue of the host application's options. Their values are kept in a document's IRSettings.
#pragma once

#include <span>
#include <vector>

#include "model/prop_value.h"

namespace wordml {

struct AppOption {
    PropId id;
    std::string_view name;
    uint32_t flags = 0;  // only the host knows what they mean
    PropValue default_value;
};

class RAppOptionsSchema {
public:
    RAppOptionsSchema();

    // By the low 16 bits of their ids.
    std::span<const AppOption> GetOptions() const { return options_; }

    // There must be an option of that name.
    const AppOption& GetOption(std::string_view name) const { return options_.at(IndexOf(name)); }

private:
    size_t IndexOf(std::string_view name) const;
    AppOption& Edit(std::string_view name) { return options_.at(IndexOf(name)); }

    std::vector<AppOption> options_;
};

const RAppOptionsSchema& GetAppOptionsSchema();

}  // namespace wordml
