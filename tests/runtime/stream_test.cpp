#include "runtime/stream.h"

#include "support/fixture.h"

namespace wordml::test {
namespace {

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

}  // namespace
}  // namespace wordml::test
