#include "runtime/stream.h"

#include <unistd.h>

#include "support/fixture.h"

namespace wordml::test {
namespace {

Bytes Numbered(size_t size, uint8_t first) {
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = first++;
    return bytes;
}

void WriteAll(IStream& stream, ByteView bytes) {
    size_t written = 0;
    ASSERT_EQ(stream.Write(bytes, written), Result::Ok);
    ASSERT_EQ(written, bytes.size());
}

Bytes ReadFrom(IStream& stream, uint64_t offset) {
    EXPECT_EQ(stream.Seek(offset), Result::Ok);
    Bytes read(size_t{4} << 20);
    size_t count = 0;
    EXPECT_EQ(ReadFully(stream, read, count), Result::Ok);
    read.resize(count);
    return read;
}

// Writes to a temporary file are gathered: pieces smaller and larger than what is gathered come back in their order.
TEST(TemporaryStream, GivesBackWhatWasWrittenInPiecesOfAnySize) {
    const RefPtr<IStream> stream = CreateTemporaryStream("wordml-test-");
    ASSERT_TRUE(stream);
    Bytes expected;
    uint8_t next = 0;
    for (const size_t size : {1, 4096, 700'000, 3, 262'143, 262'144, 0, 5}) {
        Bytes piece(size);
        for (uint8_t& byte : piece) byte = next++;
        size_t written = 0;
        ASSERT_EQ(stream->Write(piece, written), Result::Ok);
        EXPECT_EQ(written, size);
        expected.insert(expected.end(), piece.begin(), piece.end());
    }
    ASSERT_EQ(stream->Seek(0), Result::Ok);
    Bytes read(expected.size() + 1);
    size_t count = 0;
    ASSERT_EQ(ReadFully(*stream, read, count), Result::Ok);
    read.resize(count);
    EXPECT_EQ(read, expected);
}

// The rest of the source goes after what the target holds, bytes still gathered included.
TEST(CopyBetweenFiles, AppendsTheRestOfOneFileToAnother) {
    const RefPtr<IStream> source = CreateTemporaryStream("wordml-test-");
    const RefPtr<IStream> target = CreateTemporaryStream("wordml-test-");
    ASSERT_TRUE(source && target);
    const Bytes whole = Numbered(700'001, 7);
    WriteAll(*source, whole);
    WriteAll(*target, Numbered(10, 0));
    ASSERT_EQ(source->Seek(1000), Result::Ok);

    bool copied = false;
    ASSERT_EQ(CopyBetweenFiles(*source, *target, copied), Result::Ok);
    ASSERT_TRUE(copied);
    Bytes expected = Numbered(10, 0);
    expected.insert(expected.end(), whole.begin() + 1000, whole.end());
    EXPECT_EQ(ReadFrom(*target, 0), expected);
}

// Where the kernel cannot copy, as to a pipe or from memory, nothing moves and the caller is told to do it.
TEST(CopyBetweenFiles, LeavesWhatItCannotCopyWhereItStands) {
    const RefPtr<IStream> source = CreateTemporaryStream("wordml-test-");
    ASSERT_TRUE(source);
    WriteAll(*source, Numbered(5000, 0));
    ASSERT_EQ(source->Seek(100), Result::Ok);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const RefPtr<IStream> pipe_end = CreateStreamOnDescriptor(ends[1]);
    MemoryStream memory(Numbered(20, 0));

    bool copied = true;
    EXPECT_EQ(CopyBetweenFiles(*source, *pipe_end, copied), Result::Ok);
    EXPECT_FALSE(copied);
    EXPECT_EQ(CopyBetweenFiles(memory, *source, copied), Result::Ok);
    EXPECT_FALSE(copied);
    Bytes rest(6000);
    size_t count = 0;
    ASSERT_EQ(ReadFully(*source, rest, count), Result::Ok);
    EXPECT_EQ(count, 4900u);
    close(ends[0]);
}

}  // namespace
}  // namespace wordml::test
