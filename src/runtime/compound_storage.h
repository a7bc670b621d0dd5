// Compound files, the container of OLE objects, read whole into a tree of values and written from one.
#pragma once

#include <optional>
#include <vector>

#include "runtime/bytes.h"
#include "runtime/guid.h"
#include "runtime/wstr.h"

namespace wordml {

struct StorageStream {
    WStr name;
    SharedBytes bytes;  // never null
};

// A copy shares the bytes of the streams.
struct Storage {
    WStr name;
    Guid class_id{};
    std::vector<StorageStream> streams;
    std::vector<Storage> storages;
};

bool HasCompoundFileSignature(ByteView file);

// The work that reading a file's directory is, in units comparable to expanding a byte.
size_t GetDirectoryCost(ByteView file);

// Nothing for a file that is damaged, or whose streams are larger in all than the file could hold.
std::optional<Storage> ReadCompoundFile(ByteView file);

// Throws std::runtime_error when it cannot be written.
Bytes WriteCompoundFile(const Storage& root);

// Hears what libgsf says of a damaged file.
using CompoundFileReport = void (*)(WStrView text);

// What libwordml_compound.so, which stands on libgsf, exports as wordml_compound_files. The first read or write loads
// it, and its read is given only a file whose signature and directory have been checked.
struct CompoundFileEntries {
    std::optional<Storage> (*read)(ByteView file, CompoundFileReport report);
    Bytes (*write)(const Storage& root, CompoundFileReport report);
};

}  // namespace wordml
