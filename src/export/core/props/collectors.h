// How a property bag becomes an export record: each property that the bag holds selects the collector that reads it.
#pragma once

#include <array>
#include <initializer_list>

#include "model/property_bag.h"

namespace wordml {

class RXmlExportContext;

struct CollectorInput {
    const BagPtr& bag;
    const PropValue& value;  // of the property that selected the collector
    RXmlExportContext& context;
};

template <class Record>
using Collector = void (*)(const CollectorInput& input, Record& record);

// A part of a record that several collectors fill.
template <class T>
T& GetOrCreate(std::optional<T>& part) {
    return part ? *part : part.emplace();
}

// No family of records collects a higher index.
inline constexpr size_t kCollectedIndexLimit = 0x70;

// Properties that are read together. Their collector runs once for a bag, however many of them it holds.
template <class Record>
struct CollectorGroup {
    constexpr CollectorGroup(std::initializer_list<PropId> ids, Collector<Record> collector) : collect(collector) {
        for (const PropId id : ids) has_index.at(id.Index()) = true;
    }

    std::array<bool, kCollectedIndexLimit> has_index{};
    Collector<Record> collect;
};

// The group of a property that goes into a field as it is.
template <class Record, auto Prop, auto Field>
inline constexpr CollectorGroup<Record> kCopyProperty({Prop}, [](const CollectorInput& input, Record& record) {
    record.*Field = Prop.Unwrap(input.value);
});

template <class Record, size_t N>
struct CollectorMap {
    static constexpr uint8_t kNone = N;

    std::array<uint8_t, kCollectedIndexLimit> group_by_index{};
    std::array<Collector<Record>, N> collectors{};
};

template <class Record, size_t N>
constexpr CollectorMap<Record, N> LoadCollectorMap(const CollectorGroup<Record> (&groups)[N]) {
    CollectorMap<Record, N> map;
    map.group_by_index.fill(map.kNone);
    for (size_t group = 0; group < N; ++group) {
        map.collectors[group] = groups[group].collect;
        for (size_t index = 0; index < kCollectedIndexLimit; ++index) {
            if (groups[group].has_index[index]) map.group_by_index[index] = static_cast<uint8_t>(group);
        }
    }
    return map;
}

template <class Record, size_t N>
void DispatchProperties(const CollectorMap<Record, N>& map, const BagPtr& bag, Record& record,
                        RXmlExportContext& context) {
    std::array<bool, N> has_run{};
    for (const auto& [id, value] : PropBagEntries(bag)) {
        const uint8_t group = id.Index() < kCollectedIndexLimit ? map.group_by_index[id.Index()] : map.kNone;
        if (group == map.kNone || std::exchange(has_run[group], true)) continue;
        map.collectors[group]({bag, value, context}, record);
    }
}

}  // namespace wordml
