#include "filter/format_detection.h"

#include <array>

#include "runtime/limits.h"
#include "runtime/sax/sax_parser.h"
#include "xmlfx/keyword_lookup.h"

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

// A prefixed root, told by its bytes.
bool HasPrefixedRoot(std::string_view head) {
    head = head.substr(0, kBytesLookedAt);
    const size_t colon = head.find(':', FindFirstStartTag(head));
    return colon != std::string_view::npos && head.substr(colon + 1).starts_with(kRootName);
}

// Notes the first element, and ends the parse there.
class RootFinder final : public ContentHandler {
public:
    struct Found {};

    Token GetRoot() const { return root_; }

    void StartPrefixMapping(WStrView, WStrView) override {}
    void StartElement(const SaxName& name, AttributeReader&) override {
        const NamespaceHandle name_space = GlobalMapUri(name.uri->data(), static_cast<unsigned>(name.uri->size()));
        root_ = GlobalMapNameInNs(name_space, name.local.data(), static_cast<unsigned>(name.local.size()));
        throw Found();
    }
    void EndElement() override {}
    void Characters(std::string_view) override {}

private:
    Token root_ = kUnmappedToken;
};

// The root as the parser reads it, in any prefix or encoding that it reads: the bytes of a document that is cut off
// at the end of its head are enough for its first start tag.
bool HasWordmlRoot(ByteView head) {
    const auto bytes = MakeRef<MemoryStream>(head);
    RootFinder finder;
    try {
        SaxParse(*bytes, finder, {.skip_bad_src_seq = true});
    } catch (const RootFinder::Found&) {
    }
    return finder.GetRoot() == tok::w::wordDocument;
}

}  // namespace

Result IsWordDocumentStream(IStream& stream) {
    Bytes bytes(kDetectionHeadBytes);
    size_t count = 0;
    stream.Seek(0);
    ReadFully(stream, bytes, count);

    const ByteView head = ByteView(bytes).first(count);
    const bool recognised = count >= kRootName.size() && (HasPrefixedRoot(AsChars(head)) || HasWordmlRoot(head));
    return recognised ? Result::Ok : Result::Unexpected;
}

Result FormatCorrectFile(WStrView path) {
    RefPtr<IStream> file;
    const Result result = CreateStreamOnFile(path, FileMode::Read, file);
    return Failed(result) ? result : IsWordDocumentStream(*file);
}

}  // namespace wordml
