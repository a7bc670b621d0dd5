/*
 * Stands between callers and libgsf. A file's signature and the length of its directory are
 * checked on the raw bytes, and only then is the library loaded and given the file.
 * GetDirectoryCost prices the same count, so a caller can weigh a file before reading it. Writing
 * goes straight to the library.
 */
#include "runtime/compound_storage.h"

#include "runtime/environment.h"
#include "runtime/limits.h"
#include "runtime/on_demand.h"

namespace wordml {
namespace {

constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// The room in the directory, found by following its chain of sectors. A chain that loops gives more than the limit.
size_t CountDirectoryEntries(ByteView file) {
    constexpr size_t kSectorShiftField = 0x1E;
    constexpr size_t kFirstDirectorySectorField = 0x30;
    constexpr size_t kFirstIndexSectorField = 0x44;
    constexpr size_t kHeaderIndexField = 0x4C;
    constexpr size_t kLinksInHeader = 109;
    constexpr size_t kLinkSize = 4;
    constexpr size_t kEntrySize = 128;
    // Also stands for a link that lies outside the file. It is larger than the file's number of
    // sectors, so it ends the walk.
    constexpr size_t kFirstSpecialSector = 0xFFFFFFFC;

    if (file.size() <= kSectorShiftField || !HasCompoundFileSignature(file)) return 0;
    const uint8_t shift = file[kSectorShiftField];
    // A count over the limit makes ReadCompoundFile refuse the file.
    if (shift != 9 && shift != 12) return kMaxCompoundFileEntries + 1;  // the format has only these two sizes
    const size_t sector_size = size_t{1} << shift;
    const size_t links_in_sector = sector_size / kLinkSize;

    const auto link_at = [&](size_t offset) {
        return offset + kLinkSize > file.size() ? kFirstSpecialSector
                                                : ReadLittleEndian(file.subspan(offset, kLinkSize));
    };
    const auto link_in = [&](size_t sector, size_t place) {
        // The header takes the room of one sector, so sector 0 begins at byte 512 when sectors
        // have 512 bytes.
        return link_at((sector + 1) * sector_size + place * kLinkSize);
    };
    // Finds the sector that holds a given part of the allocation table. The header lists the first
    // 109, and a chain of index sectors the rest. With 512-byte sectors an index sector lists 127,
    // so number 236 becomes 127 after the header's share, and is place 0 of the second index
    // sector.
    const auto table_sector = [&](size_t number) {
        if (number < kLinksInHeader) return link_at(kHeaderIndexField + number * kLinkSize);
        const size_t last = links_in_sector - 1;  // leads to the next sector of the index
        size_t index = link_at(kFirstIndexSectorField);
        for (number -= kLinksInHeader; number >= last; number -= last) index = link_in(index, last);
        return link_in(index, number);
    };

    size_t entries = 0;
    size_t sector = link_at(kFirstDirectorySectorField);
    while (sector < file.size() / sector_size && entries <= kMaxCompoundFileEntries) {
        entries += sector_size / kEntrySize;
        // Sector 300, with 128 links to a sector, has its link at place 44 of table sector 2.
        sector = link_in(table_sector(sector / links_in_sector), sector % links_in_sector);
    }
    return entries;
}

const CompoundFileEntries& LoadCompoundFiles() {
    static const CompoundFileEntries& entries =
        LoadOnDemand<CompoundFileEntries>("libwordml_compound.so", "wordml_compound_files");
    return entries;
}

}  // namespace

bool HasCompoundFileSignature(ByteView file) {
    return AsChars(file).starts_with(kSignature);
}

// libgsf keeps the entries in a sorted list.
size_t GetDirectoryCost(ByteView file) {
    const size_t entries = CountDirectoryEntries(file);
    // Inserting into a sorted list takes time that grows with its length, hence the square: 100
    // entries cost 10000. A directory over the limit costs nothing, since ReadCompoundFile refuses
    // it unread.
    return entries > kMaxCompoundFileEntries ? 0 : entries * entries;
}

std::optional<Storage> ReadCompoundFile(ByteView file) {
    // The signature needs its own test, because a file without one counts 0 entries and would pass
    // the limit.
    if (!HasCompoundFileSignature(file) || CountDirectoryEntries(file) > kMaxCompoundFileEntries) return std::nullopt;
    return LoadCompoundFiles().read(file, OutputDebugString);
}

Bytes WriteCompoundFile(const Storage& root) {
    return LoadCompoundFiles().write(root, OutputDebugString);
}

}  // namespace wordml
