// The events of one parse, kept so that a second pass over the same document is given them without parsing it again.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sax/sax_parser.h"

namespace wordml {

// Passes every event on to the handler of the first pass, which it needs only while that parse lasts, and keeps it in
// blocks. A recording that would grow beyond its limit of bytes is given up, and the second pass parses instead. The
// pieces of one text, which the parser cuts at each reference, are kept as one, so that the second pass is given fewer.
class SaxRecording final : public ContentHandler {
public:
    SaxRecording(ContentHandler& first_pass, size_t limit) : first_pass_(first_pass), limit_(limit) {}

    void StartPrefixMapping(WStrView prefix, WStrView uri) override;
    void StartElement(const SaxName& name, AttributeReader& attributes) override;
    void EndElement() override;
    void Characters(std::string_view utf8) override;

    // Whether every event is kept.
    bool IsWhole() const { return !given_up_; }

    // Gives the events kept to `handler` in their order, and lets go of each block once it is through, so that what the
    // handler builds can take its place. Once only.
    void Replay(ContentHandler& handler);

private:
    enum class Event : char { PrefixMapping, StartElement, EndElement, Characters };

    // Bytes that are written before they are read, so that nothing fills them first.
    struct Block {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        size_t capacity = 0;

        std::string_view View() const { return {bytes.get(), size}; }
        void ShrinkToFit();
    };

    // Room for an event of so many bytes at the end of the last block, or null when the recording is given up.
    char* Reserve(size_t size);
    // One that has room for at least so many bytes, at the back.
    [[gnu::noinline]] void AddBlock(size_t size);
    void GiveUp();
    void FlushText();
    void KeepText(std::string_view utf8);
    size_t Keep(const SaxName& name);
    [[gnu::noinline]] void KeepNew(const SaxName& name);
    void ReplayBlock(std::string_view block, ContentHandler& handler);

    ContentHandler& first_pass_;
    const size_t limit_;
    size_t size_ = 0;
    bool given_up_ = false;
    std::deque<Block> blocks_;
    Block* last_block_ = nullptr;  // the back of blocks_, which is written to
    std::string text_;             // the pieces of text since the last event of another kind

    // The names outlive the parser that made them. Each keeps its index, and those of one URI share a string.
    std::vector<std::unique_ptr<SaxName>> names_;  // by index
    std::deque<WStr> uris_;
    std::vector<std::pair<const WStr*, const WStr*>> kept_uris_;  // the parser's and its copy
};

}  // namespace wordml
