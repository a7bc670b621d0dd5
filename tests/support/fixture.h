// What most tests are made of: a few lines of XML in through the import entry, then a look at the host's model or at
// what the export entry writes.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/document.h"
#include "hostapi/filter_host.h"
#include "hostapi/range_objects.h"
#include "model/property_bag.h"
#include "runtime/wstr.h"
#include "support/saved_xml.h"
#include "wordml/medium.h"

namespace wordml::test {

// A document with these children of the root, which declares every prefix of the format (and st, for smart tags).
std::string Root(const std::string& children);

// A document whose w:body holds `content`, behind the parts in `head` (w:styles, w:lists and so on).
std::string Body(const std::string& content, const std::string& head = "");

// <w:r><w:t>text</w:t></w:r>, and the same in a w:p.
std::string R(const std::string& text);
std::string P(const std::string& text);

std::string Repeat(const std::string& text, int times);

// The control characters are shown: ¶ for 13, § for 12, { | } for the field marks, and <n> for any other.
std::string Show(WStrView text);

class TestDocument : public host::Document {
public:
    TestDocument() = default;

    // Imports, and expects success.
    explicit TestDocument(const std::string& xml);

    Result Import(const std::string& xml, ImportFlags flags = {}, Cp position = kEndOfStory);
    Result Import(const FilterMedium& medium, ImportFlags flags = {}, Cp position = kEndOfStory);
    Result Export(const FilterMedium& medium, IRRangeObject* equation = nullptr);

    // The reason that the filter gave for the last failure.
    const std::string& Failure() const { return failure_; }

    // Exports, and expects success and well-formed XML.
    SavedXml Save(IRRangeObject* equation = nullptr);

    // The text as Show gives it.
    std::string Text(StoryKind story = StoryKind::Main);
    std::string Text(Range range);

    // The position of the first `text` in any story; it is expected to be there.
    Cp Find(WStrView text);

    BagPtr RunAt(Cp position);
    BagPtr ParagraphAt(Cp position);
    BagPtr Section(int32_t index = 0);
    std::vector<IRRangeObject*> Objects(RangeKind kind);

private:
    std::string failure_;
};

// Import, then export.
SavedXml Convert(const std::string& xml);

// Whether `saved`, imported into a new document and saved again, gives the same bytes. Save checks this of every
// document that it writes, unless the environment sets WORDML_TEST_RESAVE to 0.
testing::AssertionResult Settles(const SavedXml& saved);

// While one lives, Save does not check that what it writes settles. It is for a document that only a host can make, in
// a state that a file has no words for, so that its import reads the saved file otherwise on purpose; `why` says which.
class HostOnlyState {
public:
    explicit HostOnlyState(const char* why);
    ~HostOnlyState();
    HostOnlyState(const HostOnlyState&) = delete;
    HostOnlyState& operator=(const HostOnlyState&) = delete;
};

}  // namespace wordml::test
