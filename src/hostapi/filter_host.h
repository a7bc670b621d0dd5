// What a host passes to the import and export entries.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostapi/document.h"
#include "model/text.h"

namespace wordml {

class IRRangeObject;

// The host's object for the file that is being opened or saved. The filter asks nothing of it.
class IRFilterDocumentObject : public IRBorrowed {};

class IRFilterHost : public IRBorrowed {
public:
    virtual IRDocument* GetDocument() = 0;

    // Says in one line of English why the entry is about to return a failure.
    virtual void ReportFailure(std::string_view /*reason*/) {}
};

// Any mode but WholeDocument writes into a document that has content, at the host's target position.
enum class ImportMode : uint8_t {
    WholeDocument = 0,
    Insert1 = 0x01,  // also keeps the names of form fields from clashing with the document's bookmarks
    Insert2 = 0x02,
    Insert4 = 0x04,
    Paste = 0x08,  // also fits tables to the target's width, and drops what the target story cannot hold
};

struct ImportFlags {
    static constexpr uint32_t kRestackShapes = 0x01;   // as the only option; a whole document needs none
    static constexpr uint32_t kNoFinalMark = 0x20;     // as the only option
    static constexpr uint32_t kNoTitlePage = 0x180;    // as the only option
    static constexpr uint32_t kContentOnly = 0x80000;  // leaves the protection alone and writes no paragraph marks

    uint32_t word = 0;

    static constexpr ImportFlags Of(ImportMode mode, uint32_t options = 0) {
        return {static_cast<uint32_t>(mode) << 24 | options};
    }
    constexpr ImportMode Mode() const { return static_cast<ImportMode>(word >> 24); }
    constexpr uint32_t Options() const { return word & 0xFFFFFF; }
};

inline constexpr Cp kEndOfStory = -1;

class IRFilterImportHost : public IRFilterHost {
public:
    virtual ImportFlags GetImportFlags() const = 0;

    // Where the content goes; kEndOfStory is the end of the main text. Not looked at when the flags are 0.
    virtual Cp GetTargetPosition() const = 0;
};

// With a stream medium: write GetExportObject() alone, as a complete document.
inline constexpr uint32_t kExportSingleObject = 0x100000;

class IRFilterExportHost : public IRFilterHost {
public:
    virtual uint32_t GetOptions() const = 0;

    // An equation's object in the table of RangeKind::Math.
    virtual IRRangeObject* GetExportObject() = 0;
};

}  // namespace wordml
