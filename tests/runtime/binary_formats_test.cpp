/*
 * Checks the readers and writers of binary formats: compound files, deflate data and picture
 * headers. The compound file tests write a Storage tree with WriteCompoundFile and read it back
 * whole, damaged or too large. The compression test expands data under a size limit and a shared
 * budget, and the picture test feeds handmade headers to ReadPictureInfo.
 */
#include <cstring>

#include "runtime/compound_storage.h"
#include "runtime/compression.h"
#include "runtime/limits.h"
#include "runtime/picture_info.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

using namespace std::string_literals;

// The fill byte is the low byte of the size, so streams of different lengths differ in content
// too: 20 gives 0x14 and 5000 gives 0x88.
SharedBytes Filled(size_t size) {
    return std::make_shared<const Bytes>(size, static_cast<uint8_t>(size));
}

// The sizes 20 and 5000 lie on either side of the 4096 bytes below which the format keeps a stream
// in the mini stream; the empty stream has no sectors at all.
Storage SampleStorage() {
    return {.class_id = *ParseGuid(u"{0003000C-0001-0002-C000-000000000046}"),
            .streams = {{u"\1Ole", Filled(20)}, {u"Empty", Filled(0)}, {u"Contents", Filled(5000)}},
            .storages = {{.name = u"Inner", .streams = {{u"宋", Filled(3)}}}}};
}

// Addressing the last of the four bytes with at() and stepping back makes a patch beyond the end
// throw before anything is written.
void Patch(Bytes& file, size_t offset, uint32_t value) {
    std::memcpy(&file.at(offset + 3) - 3, &value, sizeof value);
}

// Reads one byte of the sector number, enough for files below 256 sectors. The header takes the
// first 512 bytes, so sector 2 starts at 1536.
size_t SectorNamedAt(const Bytes& file, size_t offset) {
    return 512 * (size_t{file[offset]} + 1);
}

TEST(CompoundFile, KeepsStreamsStoragesAndClassIds) {
    const Bytes file = WriteCompoundFile(SampleStorage());
    // The first three fields of a class id are stored little-endian: 0003000C becomes 0C 00 03 00.
    EXPECT_THAT(std::string(AsChars(file)), testing::HasSubstr("\x0C\0\3\0\1\0\2\0\xC0"s));

    const auto root = ReadCompoundFile(file);
    ASSERT_TRUE(root);
    EXPECT_EQ(FormatGuid(root->class_id), "{0003000c-0001-0002-c000-000000000046}");
    ASSERT_EQ(root->streams.size(), 3);
    // Matched by name and content, because the order of streams may change on the way.
    for (const StorageStream& stream : SampleStorage().streams) {
        const auto same = [&](const StorageStream& read) {
            return read.name == stream.name && *read.bytes == *stream.bytes;
        };
        EXPECT_TRUE(std::ranges::any_of(root->streams, same)) << ToUtf8(stream.name);
    }
    EXPECT_EQ(ToUtf8(root->storages.at(0).streams.at(0).name), "宋");
}

TEST(CompoundFile, DamageFailsCleanlyAndInSilence) {
    const Bytes file = WriteCompoundFile(SampleStorage());
    // The header names the first directory sector at 0x30 and the first allocation table sector at
    // 0x4C. In a directory entry the child is at 0x4C, the start sector at 0x74 and the size at
    // 0x78.
    const size_t directory = SectorNamedAt(file, 0x30);
    const size_t allocation_table = SectorNamedAt(file, 0x4C);
    const size_t contents = AsChars(file).find("C\0o\0n\0t"s);
    const auto read_patched = [&](size_t offset, uint32_t value) {
        Bytes damaged = file;
        Patch(damaged, offset, value);
        return ReadCompoundFile(damaged);
    };

    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_patched(0, 0));                                                                 // the signature
    // The table has four bytes for each sector. Writing a sector's own number in its entry makes
    // the chain return to itself.
    EXPECT_FALSE(read_patched(allocation_table + 4 * file[contents + 0x74], file[contents + 0x74]));  // a looping chain
    // For this and the two steps below, the result is left open; they only have to return and
    // print nothing.
    read_patched(directory + 0x4C, 0);          // the root as its own child
    read_patched(contents + 0x78, 0x7FFFFFFF);  // an oversized stream
    for (size_t size = 0; size < file.size(); size += 97) ReadCompoundFile(ByteView(file).first(size));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CompoundFile, RefusesADirectoryTooLongToRead) {
    const auto file_of = [](size_t storages) {
        // 8,000,000 bytes fill 15,625 sectors, whose table takes 123 sectors at 128 entries each.
        // The header has room to list 109.
        Storage root{.streams = {{u"Large", Filled(8'000'000)}}};  // its allocation table outgrows the header's index
        for (size_t i = 0; i < storages; ++i) {
            Storage& inner = root.storages.emplace_back(Storage{.name = FromUtf8(std::to_string(i))});
            // 99 streams and their storage make 100 entries. The root and Large add two, which the
            // first count below leaves room for.
            for (size_t k = 1; k < 100; ++k) inner.streams.push_back({FromUtf8(std::to_string(k)), Filled(0)});
        }
        return WriteCompoundFile(root);
    };
    EXPECT_TRUE(ReadCompoundFile(file_of(kMaxCompoundFileEntries / 100 - 1)));
    EXPECT_FALSE(ReadCompoundFile(file_of(kMaxCompoundFileEntries / 100)));
}

TEST(Compression, ExpandsWithinItsBounds) {
    const Bytes data(300'000, 'x');
    for (const DeflateFormat format : {DeflateFormat::Zlib, DeflateFormat::Raw, DeflateFormat::Gzip}) {
        const Bytes packed = ZlibCompress(data, format);
        // One budget for all four calls, enough for three full expansions. The last call has no
        // size limit of its own, so only the budget can stop it.
        size_t budget = 3 * data.size();
        EXPECT_EQ(ZlibInflate(packed, format, data.size(), budget), data);
        EXPECT_FALSE(ZlibInflate(packed, format, data.size() - 1, budget));
        EXPECT_FALSE(ZlibInflate(ByteView(packed).first(packed.size() / 2), format, SIZE_MAX, budget));
        EXPECT_FALSE(ZlibInflate(packed, format, SIZE_MAX, budget)) << "the failures have used the budget up";
    }
}

TEST(PictureInfo, TellsTheFormatAndSizeFromTheHeader) {
    // Pixel sizes without a density count as 96 to the inch: 0x60 is 96 pixels, or 72 points. The
    // JPEG states 72 to the inch, so 10 by 20 pixels stay 10 by 20 points. The bitmap's height is
    // -96, for rows stored top down, and must come out positive. The WMF divides 100 by 200 units
    // by 100 to the inch, and the EMF frame of 2540 by 1270 is in hundredths of a millimetre. A
    // bare JPEG signature gives the format with a size of zero.
    const std::tuple<std::string, PictureFormat, double, double> cases[] = {
        {"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x60\0\0\0\xC0"s, PictureFormat::Png, 72, 144},
        {"GIF89a\x60\0\x30\0"s, PictureFormat::Gif, 72, 36},
        {"\xFF\xD8\xFF\xE0\0\x0EJFIF\0\1\1\1\0\x48\0\x48\xFF\xC0\0\x08\x08\0\x14\0\x0A"s, PictureFormat::Jpeg, 10, 20},
        {"BM" + std::string(12, 0) + "\x28\0\0\0\x60\0\0\0\xA0\xFF\xFF\xFF"s, PictureFormat::Bmp, 72, 72},
        {"\xD7\xCD\xC6\x9A\0\0\0\0\0\0\x64\0\xC8\0\x64\0"s, PictureFormat::Wmf, 72, 144},
        {"\1\0\0\0"s + std::string(28, 0) + "\xEC\x09\0\0\xF6\x04\0\0 EMF"s, PictureFormat::Emf, 72, 36},
        {"\xFF\xD8\xFF", PictureFormat::Jpeg, 0, 0},
        {"text", PictureFormat::Unknown, 0, 0},
    };
    for (const auto& [bytes, format, width, height] : cases) {
        const PictureInfo info = ReadPictureInfo(AsBytes(bytes));
        EXPECT_EQ(std::tie(info.format, info.width_points, info.height_points), std::tie(format, width, height));
    }
}

}  // namespace
}  // namespace wordml::test
