// The state of one import, which every element handler is given.
#pragma once

#include <map>
#include <optional>

#include "hostapi/filter_host.h"
#include "model/font.h"
#include "wordml/result.h"

namespace wordml {

// Nearly every file of the import includes this header, so each topic's state is a class of its own that is only
// declared here and held through a pointer.
class RXmlImportContext {
public:
    using FontMap = std::map<WStr, FontIndex, std::less<>>;

    RXmlImportContext();
    ~RXmlImportContext();

    Result Attach(IRFilterImportHost& host);

    // The end-of-import step. It runs once, also after a failure.
    Result Finish();

    IRDocument& GetDocument() const { return *document_; }
    ImportFlags GetImportFlags() const { return flags_; }

    // The number of the start tag that was read last. Both passes count alike, so it names one element in both.
    size_t GetElementOrdinal() const { return element_ordinal_; }
    size_t& GetElementCounter() { return element_ordinal_; }

    void SetDroppedGraphics() { dropped_graphics_ = true; }
    bool HasDroppedGraphics() const { return dropped_graphics_; }

    // The host's index of each font that the document has named, by its whole name.
    FontMap& GetFonts() { return fonts_; }

    // The font's index; a font that no w:font declared is added to the host's table. Nothing without a font table.
    std::optional<FontIndex> AddFont(WStrView name);

private:
    IRDocument* document_ = nullptr;
    ImportFlags flags_;
    size_t element_ordinal_ = 0;
    bool dropped_graphics_ = false;
    FontMap fonts_;
};

}  // namespace wordml
