// The format's value words and the model's values for them: one constant table that serves both directions.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "runtime/wstr.h"

namespace wordml {

template <class T>
struct EnumName {
    std::string_view name;
    T value{};
};

// Words are compared exactly. Of two rows with the same word, or the same value, the first is found.
template <class T, size_t N>
struct REnumNameMap {
    std::array<EnumName<T>, N> rows;
    T default_value{};
};

template <class T, size_t N>
constexpr REnumNameMap<T, N> LoadEnumTable(const EnumName<T> (&rows)[N], std::type_identity_t<T> default_value = T{}) {
    REnumNameMap<T, N> map{{}, default_value};
    std::copy_n(rows, N, map.rows.begin());
    return map;
}

template <class T, size_t N>
constexpr std::optional<T> FindEnumValue(const REnumNameMap<T, N>& map, WStrView word) {
    for (const EnumName<T>& row : map.rows) {
        if (Equals(word, row.name)) return row.value;
    }
    return std::nullopt;
}

template <class T, size_t N>
std::optional<T> FindEnumValueIgnoringCase(const REnumNameMap<T, N>& map, WStrView word) {
    for (const EnumName<T>& row : map.rows) {
        if (EqualsIgnoreCase(word, row.name)) return row.value;
    }
    return std::nullopt;
}

template <class T, size_t N>
constexpr T LookupEnumValue(const REnumNameMap<T, N>& map, WStrView word) {
    return FindEnumValue(map, word).value_or(map.default_value);
}

template <class T, size_t N>
constexpr std::string_view LookupEnumName(const REnumNameMap<T, N>& map, std::type_identity_t<T> value,
                                          std::string_view fallback = {}) {
    for (const EnumName<T>& row : map.rows) {
        if (row.value == value) return row.name;
    }
    return fallback;
}

}  // namespace wordml
