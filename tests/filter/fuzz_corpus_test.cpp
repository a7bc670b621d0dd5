// Replays the fuzzers' seeds and findings.
#include <gtest/gtest.h>

#include "checks.h"
#include "support/source_files.h"

namespace wordml::test {
namespace {

// An exception fails the test with the file's name, and the replay goes on with the next file. A
// missing folder makes the iterator throw, which fails the test too.
void Replay(const std::string& corpus, void (*check)(ByteView)) {
    for (const auto& file : std::filesystem::directory_iterator(WORDML_SOURCE_DIR "/fuzz/corpus/" + corpus)) {
        EXPECT_NO_THROW(check(AsBytes(ReadFile(file)))) << file;
    }
}

TEST(FuzzCorpus, Documents) {
    Replay("document", fuzz::CheckDocument);
}

TEST(FuzzCorpus, Values) {
    Replay("values", fuzz::CheckValues);
}

}  // namespace
}  // namespace wordml::test
