// What a document knows of its mail merge.
#pragma once

#include <array>
#include <optional>

#include "model/prop_value.h"
#include "runtime/wstr.h"

namespace wordml {

enum class MergeDocumentType { None = -1, FormLetters, MailingLabels, Envelopes, Catalog, Email, Fax };
enum class MergeFieldKind { Null, DbColumn, AddressBlock, Salutation, Mapped, Barcode };
// The kind of source that the records come from. None stands for a file that names no kind.
enum class MergeDataType { None = -1, File, Access, Excel, Query, Odbc, Odso };

struct FieldMapData {
    static constexpr uint32_t kNoColumn = 0xFFFFFFFF;

    std::optional<MergeFieldKind> kind;
    std::optional<WStr> name;
    std::optional<WStr> mapped_name;
    std::optional<uint32_t> column;
    std::optional<int32_t> language;
};

// Which column of the data source feeds each of the thirty address fields.
struct FieldMapDatas final : IRPropObject {
    std::array<FieldMapData, 30> entries;
    size_t stated = entries.size();  // how many of them the document states, from the first
};

}  // namespace wordml
