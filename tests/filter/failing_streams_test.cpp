// A failure at any one point must fail the entry, and leave nothing for LeakSanitizer or for the next call.
#include <fcntl.h>
#include <unistd.h>

#include "runtime/stream.h"
#include "support/equations.h"
#include "support/source_files.h"

namespace wordml::test {
namespace {

enum class Fault { Code, Exception };

// Reads little at a time, and fails once: at the call of that number, whichever kind it is.
class FailingStream final : public MemoryStream {
public:
    FailingStream(const std::string& content, int failing_call, Fault fault)
        : MemoryStream(AsBytes(content)), calls_left_(failing_call), fault_(fault) {}

    bool HasFailed() const { return calls_left_ < 0; }

    Result Read(std::span<uint8_t> buffer, size_t& read) override {
        return Fails() ? Result::ReadFault : MemoryStream::Read(buffer.first(std::min(buffer.size(), kPiece)), read);
    }
    Result Write(ByteView bytes, size_t& written) override {
        return Fails() ? Result::WriteFault : MemoryStream::Write(bytes, written);
    }
    Result Seek(uint64_t offset) override { return Fails() ? Result::Fail : MemoryStream::Seek(offset); }
    Result Commit() override { return Fails() ? Result::MediumFull : Result::Ok; }

private:
    static constexpr size_t kPiece = 8192;

    bool Fails() {
        if (calls_left_-- != 0) return false;
        if (fault_ == Fault::Exception) throw std::runtime_error("the host's stream threw");
        return true;
    }

    int calls_left_;
    Fault fault_;
};

// `entry` is tried with each call failing in turn, until it makes no more calls than that.
template <class Entry>
void ExpectEachFaultToFail(const std::string& content, const Entry& entry) {
    for (const Fault fault : {Fault::Code, Fault::Exception}) {
        for (int call = 0;; ++call) {
            const auto stream = MakeRef<FailingStream>(content, call, fault);
            const Result result = entry(FilterMedium(stream.get()));
            EXPECT_EQ(Failed(result), stream->HasFailed()) << "call " << call;
            if (!stream->HasFailed()) break;
        }
    }
}

// Long enough for the parser to read on, and the writer to flush, in the middle of the text box's paragraph.
std::string LongExample() {
    std::string xml = ReadExample();
    return xml.insert(xml.find("Approved"), std::string(100'000, 'x'));
}

TEST(FailingStreams, FailTheImport) {
    ExpectEachFaultToFail(LongExample(), [](const FilterMedium& medium) { return TestDocument().Import(medium); });
}

TEST(FailingStreams, FailTheExportAndLeaveTheDocumentAsItWas) {
    TestDocument document(LongExample());
    const std::string saved = document.Save().Text();
    for (IRRangeObject* equation : {static_cast<IRRangeObject*>(nullptr), host::ListEquations(document).at(0)}) {
        ExpectEachFaultToFail("", [&](const FilterMedium& medium) { return document.Export(medium, equation); });
    }
    EXPECT_TRUE(document.Save().Text() == saved);
}

// When it is first written to, it puts something unreadable in the place of the export's temporary file.
class SabotagingStream final : public MemoryStream {
public:
    Result Write(ByteView bytes, size_t& written) override {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int descriptor = std::stoi(entry.path().filename());
            std::error_code closed;
            if (descriptor <= STDERR_FILENO) continue;
            if (!std::filesystem::read_symlink(entry, closed).string().ends_with("(deleted)")) continue;
            const int unreadable = open("/dev/null", O_WRONLY);
            dup2(unreadable, descriptor);
            close(unreadable);
        }
        return MemoryStream::Write(bytes, written);
    }
};

TEST(FailingStreams, ATemporaryFileThatCannotBeReadBackFailsTheExport) {
    TestDocument document(Body(P(std::string(2'000'000, 'x'))));
    const auto stream = MakeRef<SabotagingStream>();
    EXPECT_TRUE(Failed(document.Export(FilterMedium(stream.get()))));
    EXPECT_NE(document.Failure(), "");
}

TEST(ManyConversions, DoNotAffectEachOther) {
    std::string example = ReadExample();
    const std::string fit_text = "<w:fitText w:val=\"1800\" w:id=\"1\"/>";  // its ids are the process's
    example.erase(example.find(fit_text), fit_text.size());
    const std::string other = Body(Para(FootnoteRun(P("a")) + FieldChar("begin") + Marker("Bookmark.Start", 0)));
    const std::string expected[] = {Convert(example).Text(), Convert(other).Text()};

    for (size_t round = 1; round <= 10; ++round) {
        TestDocument first(example);
        EXPECT_EQ(TestDocument().Import(example.substr(0, example.size() * round / 11)), Result::Fail);
        TestDocument second(other);
        EXPECT_EQ(first.Save().Text(), expected[0]);
        EXPECT_EQ(second.Save().Text(), expected[1]);
    }
}

}  // namespace
}  // namespace wordml::test
