#include "filter/format_detection.h"

#include <array>

namespace wordml {
namespace {

constexpr size_t kBytesLookedAt = 1024;
constexpr std::string_view kRootName = "wordDocument";

// Passes over declarations, processing instructions and comments. Any two dashes count as the start of a comment.
size_t FindFirstStartTag(std::string_view head) {
    bool in_comment = false;
    size_t i = 0;
    for (; i + 3 < head.size(); ++i) {
        if (!in_comment && head[i] == '<' && head[i + 1] != '!' && head[i + 1] != '?') break;
        if (head.substr(i + 2, 2) == "--") in_comment = true;
        if (head.substr(i, 3) == "-->") in_comment = false;
    }
    return i;
}

}  // namespace

Result IsWordDocumentStream(IStream& stream) {
    std::array<uint8_t, kBytesLookedAt> bytes{};
    size_t count = 0;
    stream.Seek(0);
    ReadFully(stream, bytes, count);

    const std::string_view head = AsChars(ByteView(bytes).first(count));
    const size_t colon = head.find(':', FindFirstStartTag(head));
    const bool recognised = colon != std::string_view::npos && head.substr(colon + 1).starts_with(kRootName);
    return recognised ? Result::Ok : Result::Unexpected;
}

Result FormatCorrectFile(WStrView path) {
    RefPtr<IStream> file;
    const Result result = CreateStreamOnFile(path, FileMode::Read, file);
    return Failed(result) ? result : IsWordDocumentStream(*file);
}

}  // namespace wordml
