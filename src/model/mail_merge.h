// What a document knows of its mail merge.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/prop_value.h"
#include "runtime/wstr.h"

namespace wordml {

enum class MergeDocumentType { None = -1, FormLetters, MailingLabels, Envelopes, Catalog, Email, Fax };
enum class MergeFieldKind { Null, DbColumn, AddressBlock, Salutation, Mapped, Barcode };
// The kind of source that the records come from. None stands for a file that names no kind.
enum class MergeDataType { None = -1, File, Access, Excel, Query, Odbc, Odso };
// Where the merged documents go. None stands for a file that names none.
enum class MergeDestination { None = -1, NewDocument, Printer, Email, Fax };

struct FieldMapData {
    static constexpr uint32_t kNoColumn = 0xFFFFFFFF;

    std::optional<MergeFieldKind> kind;
    std::optional<WStr> name;
    std::optional<WStr> mapped_name;
    std::optional<uint32_t> column;
    std::optional<int32_t> language;
    std::optional<WStr> unknown_language;  // a tag that names no language that the filter knows, as it was written
    std::optional<int32_t> dynamic_address;
};

// Which column of the data source feeds each of the thirty address fields.
struct FieldMapDatas final : IRPropObject {
    std::array<FieldMapData, 30> entries;
    size_t stated = entries.size();  // how many of them the document states, from the first
};

// A record of the data source that the document includes or leaves out of the merge: by its hash, or by the column and
// the value that identify it.
struct RecipientData {
    std::optional<int32_t> active;
    std::optional<int32_t> hash;
    std::optional<int32_t> column;
    std::optional<WStr> unique_tag;
};

// What the document says of its data source besides its connection, table and field map, each as it was written.
struct OdsoDetails final : IRPropObject {
    std::optional<uint32_t> filter;
    std::optional<uint32_t> sort;
    std::optional<int32_t> column_delimiter;
    std::optional<int32_t> source_type;
    std::optional<int32_t> first_row_is_header;
    std::vector<RecipientData> recipients;
};

}  // namespace wordml
