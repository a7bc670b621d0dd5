/*
 * Holds integers in one map for the whole process, keyed by section and name; setting a key again
 * replaces its value.
 */
#include "runtime/registry.h"

#include <map>
#include <mutex>
#include <string>

namespace wordml {
namespace {

using Key = std::pair<std::string, std::string>;

std::mutex values_mutex;
std::map<Key, int32_t> values;

}  // namespace

void RegSetValueI(std::string_view section, std::string_view name, int32_t value) {
    const std::scoped_lock lock(values_mutex);
    values[Key(section, name)] = value;
}

std::optional<int32_t> RegGetValueI(std::string_view section, std::string_view name) {
    const std::scoped_lock lock(values_mutex);
    const auto found = values.find(Key(section, name));
    // The value is copied out while the lock is still held.
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace wordml
