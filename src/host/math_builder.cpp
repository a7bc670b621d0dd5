#include "host/math_builder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace wordml::host {

// The fixed arguments of an object, which live in it.
template <size_t Count>
struct FixedArguments {
    explicit FixedArguments(MathKind kind)
        : FixedArguments(GetMathArguments(kind), std::make_index_sequence<Count>()) {}
    template <size_t... Index>
    FixedArguments(MathArguments arguments, std::index_sequence<Index...>)
        : items{MathArgument<IRMathArgument>(arguments.At(static_cast<int>(Index)))...} {}

    std::array<MathArgument<IRMathArgument>, Count> items;
};
template <>
struct FixedArguments<0> {
    explicit FixedArguments(MathKind) {}
};

// Most objects are stretches of text, which hold nothing but their kind, so the rest is made when it is first needed.
// An object of Count fixed arguments holds them: they are the builder's, and come with the object.
template <size_t Count>
class MathObject final : public IRMathObject {
public:
    explicit MathObject(MathKind kind) : kind_(kind), fixed_(kind) {}

    MathArgument<IRMathArgument>& GetFixedArgument(size_t index) requires(Count > 0) { return fixed_.items.at(index); }

    MathKind GetKind() const override { return kind_; }

    std::optional<int32_t> GetProperty(MathProp prop) const override {
        if (!parts_) return std::nullopt;
        const std::span<const Property> properties = parts_->GetProperties();
        const auto found = std::ranges::find(properties, prop, &Property::prop);
        return found == properties.end() ? std::nullopt : std::optional(found->value);
    }
    void SetProperty(MathProp prop, int32_t value) override {
        Parts& parts = GetParts();
        const std::span<Property> properties = parts.GetProperties();
        if (const auto found = std::ranges::find(properties, prop, &Property::prop); found != properties.end()) {
            found->value = value;
            return;
        }
        auto grown = std::make_unique_for_overwrite<Property[]>(properties.size() + 1);
        std::ranges::copy(properties, grown.get());
        grown[properties.size()] = {prop, value};
        parts.properties = std::move(grown);
        ++parts.property_count;
    }

    IRMathArgument* GetArgument(int32_t index) const override {
        const auto fixed = static_cast<size_t>(GetMathArguments(kind_).fixed_count);
        const auto at = static_cast<size_t>(index);
        if constexpr (Count > 0) {
            if (at < fixed) return &fixed_.items[at];
        }
        const Appended* appended = GetAppended();
        return appended && at - fixed < appended->arguments.size() ? appended->arguments[at - fixed].get() : nullptr;
    }
    void Append(IRMathArgument& argument) override {
        Appended& appended = GetOrMakeAppended();
        appended.arguments.emplace_back(&argument);
        if (appended.matrix && !appended.matrix->cell_counts.empty()) ++appended.matrix->cell_counts.back();
    }

    void AddRow() override { GetMatrix().cell_counts.push_back(0); }
    std::span<const int32_t> GetCellCounts() const override {
        const Appended* appended = GetAppended();
        return appended && appended->matrix ? std::span<const int32_t>(appended->matrix->cell_counts)
                                            : std::span<const int32_t>();
    }
    std::span<const MathColumnJc> GetColumns() const override {
        const Appended* appended = GetAppended();
        return appended && appended->matrix ? std::span<const MathColumnJc>(appended->matrix->columns)
                                            : std::span<const MathColumnJc>();
    }
    void SetColumns(std::span<const MathColumnJc> columns) override {
        GetMatrix().columns.assign(columns.begin(), columns.end());
    }

private:
    struct Property {
        MathProp prop;
        int32_t value;
    };
    struct Matrix {
        std::vector<int32_t> cell_counts;
        std::vector<MathColumnJc> columns;
    };
    struct Appended {
        std::vector<RefPtr<IRMathArgument>> arguments;  // after the fixed ones
        std::unique_ptr<Matrix> matrix;
    };
    // An object has few properties, all set at once as a rule, so their list grows by one, to its size.
    struct Parts {
        std::unique_ptr<Property[]> properties;  // in the order in which they were first set
        uint32_t property_count = 0;
        std::unique_ptr<Appended> appended;

        std::span<Property> GetProperties() const { return {properties.get(), property_count}; }
    };

    Parts& GetParts() {
        if (!parts_) parts_ = std::make_unique<Parts>();
        return *parts_;
    }
    const Appended* GetAppended() const { return parts_ ? parts_->appended.get() : nullptr; }
    Appended& GetOrMakeAppended() {
        Parts& parts = GetParts();
        if (!parts.appended) parts.appended = std::make_unique<Appended>();
        return *parts.appended;
    }
    Matrix& GetMatrix() {
        Appended& appended = GetOrMakeAppended();
        if (!appended.matrix) appended.matrix = std::make_unique<Matrix>();
        return *appended.matrix;
    }

    MathKind kind_;
    std::unique_ptr<Parts> parts_;
    [[no_unique_address]] mutable FixedArguments<Count> fixed_;  // handed out as the object's own
};

static_assert(sizeof(MathText) == 24, "text, the most common object, holds no more than its kind and a pointer");
static_assert(sizeof(MathObject<2>) == sizeof(MathText) + 2 * sizeof(MathArgument<IRMathArgument>));
static_assert([] {
    for (auto kind = MathKind::Acc; kind <= MathKind::LiteralText; kind = MathKind(static_cast<int>(kind) + 1)) {
        if (GetMathArguments(kind).fixed_count > kMostFixedArguments) return false;
    }
    return true;
}());

namespace {

// Makes an item of the pool, which keeps a reference of its own to it, the data of an object over the range. Null, and
// no item, for a range that the table refuses.
template <class Data, class... Args>
Data* Attach(RangeTable& table, Range range, std::deque<Data>& pool, Args&&... args) {
    Data& data = pool.emplace_back(std::forward<Args>(args)...);
    data.AddRef();
    if (table.Defer(range, RefPtr<IRPropObject>(&data))) return &data;
    pool.pop_back();
    return nullptr;
}

using ArgumentEdges = std::array<Cp, kMostFixedArguments + 1>;

// The positions at which the fixed arguments meet, with both outer ends. An empty object has no opening mark to skip.
std::span<const Cp> GetArgumentEdges(Range object, std::span<const Cp> splits, ArgumentEdges& edges) {
    edges[0] = std::min(object.start + 1, object.End());
    std::ranges::copy(splits, edges.begin() + 1);
    edges[splits.size() + 1] = object.End();
    return std::span(edges).first(splits.size() + 2);
}

}  // namespace

void MathEquation::CreateBreak(Range line, int32_t align_at) {
    if (line.length < 0) return;
    if (!breaks_) breaks_ = std::make_unique<std::vector<Break>>();
    breaks_->push_back({{line.start - table_.GetRangeOf(serial_).start, line.length}, align_at});
}

std::optional<int32_t> MathEquation::GetBreakAlignment(Cp offset) const {
    const auto found = std::ranges::find(GetBreaks(), offset, [](const Break& line) { return line.offsets.start; });
    return found == GetBreaks().end() ? std::nullopt : std::optional(found->align_at);
}

MathBuilder::MathBuilder(RangeTables& tables) : tables_(tables) {}

MathBuilder::~MathBuilder() = default;

IRMathEquation* MathBuilder::CreateEquation(Range range) {
    RangeTable& table = tables_.GetOwnTable(RangeKind::Math);
    return Attach(table, range, equations_, table, table.GetNextSerial());
}

IRMathArgument* MathBuilder::CreateArgument(Range range, MathContainer kind) {
    return Attach(tables_.GetOwnTable(RangeKind::Math), range, arguments_, kind);
}

// The ranges tell what lies in what, so the parent need not.
IRMathObject* MathBuilder::InsertObject(IRMathArgument&, Range range, MathKind kind, std::span<const Cp> splits) {
    const MathArguments arguments = GetMathArguments(kind);
    if (std::ssize(splits) != std::max(arguments.fixed_count - 1, 0)) return nullptr;
    ArgumentEdges storage;
    const std::span<const Cp> edges = GetArgumentEdges(range, splits, storage);
    if (!std::ranges::is_sorted(edges)) return nullptr;

    switch (arguments.fixed_count) {
        case 0: return Attach(tables_.GetOwnTable(RangeKind::MathFunction), range, texts_, kind);
        case 1: return InsertFixed(range, kind, edges, std::get<0>(functions_));
        case 2: return InsertFixed(range, kind, edges, std::get<1>(functions_));
        default: return InsertFixed(range, kind, edges, std::get<2>(functions_));
    }
}

// The edges lie within the range, so the arguments' ranges are taken when the object's is.
template <size_t Count>
IRMathObject* MathBuilder::InsertFixed(Range range, MathKind kind, std::span<const Cp> edges,
                                       std::deque<MathObject<Count>>& pool) {
    auto* object = Attach(tables_.GetOwnTable(RangeKind::MathFunction), range, pool, kind);
    RangeTable& containers = tables_.GetOwnTable(RangeKind::Math);
    for (size_t i = 0; object && i < Count; ++i) {
        MathArgument<IRMathArgument>& argument = object->GetFixedArgument(i);
        argument.AddRef();
        containers.Defer(Range::Between(edges[i], edges[i + 1]), RefPtr(&argument));
    }
    return object;
}

// Of the objects that start at one position the empty ones come last.
IRMathObject* MathBuilder::GetFunctionAt(Cp position) const {
    const IRRangeObject* place = tables_.GetTable(RangeKind::MathFunction).GetObjectAt(position);
    for (; place && place->GetRange().Contains(position); place = place->GetNext()) {
        auto* object = place->GetDataAs<IRMathObject>();
        if (object && !IsText(object->GetKind())) return object;
    }
    return nullptr;
}

std::vector<IRRangeObject*> ListEquations(IRDocument& document) {
    std::vector<IRRangeObject*> equations;
    const IRRangeObjectTable& table = Require<IRRangeObjectTables>(document).GetTable(RangeKind::Math);
    for (IRRangeObject* place = table.GetFirst(); place; place = place->GetNext()) {
        if (place->GetDataAs<IRMathEquation>()) equations.push_back(place);
    }
    return equations;
}

}  // namespace wordml::host
