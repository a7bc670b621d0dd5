/*
 * Builds small documents as XML and drives them through the filter's import and export entry
 * points, with a TestDocument behind the host on either side. Its other methods look up texts,
 * properties and range objects in the imported model. Saving a whole document also imports the
 * result again and compares a second export byte for byte, so a test that saves checks this round
 * trip too. An environment variable or a living HostOnlyState turns that check off.
 */
#include "support/fixture.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "host/filter_hosts.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "runtime/numbers.h"
#include "runtime/stream.h"
#include "wordml/filter.h"

namespace wordml::test {
namespace {

// So many bytes of each side are shown around the first that differs.
constexpr size_t kShownContext = 120;

// A count and not a flag, so that nested HostOnlyState objects work: checking resumes when the
// last one is gone.
int host_only_states = 0;

bool ChecksSaves() {
    // The environment is read once, at the first call; unset or any value but "0" means yes. The
    // count is looked at anew each time.
    static const bool checks = [] {
        const char* value = std::getenv("WORDML_TEST_RESAVE");
        return !value || std::string_view(value) != "0";
    }();
    return checks && host_only_states == 0;
}

std::string Excerpt(const std::string& text, size_t at) {
    // For 300 this shows bytes 180 to 419. Near the start it begins at 0, and substr shortens the
    // piece at the end of the text.
    const size_t from = at > kShownContext ? at - kShownContext : 0;
    return text.substr(from, 2 * kShownContext);
}

BagPtr PropertiesAt(IRDocument& document, Cp position, Unit unit) {
    // The iterator covers the single character at the position; without an iterator the result is
    // null.
    const auto iterator = Require<IRReadIteratorFactory>(document).CreateReadIterator({position, 1});
    return iterator ? iterator->GetProperties(unit) : nullptr;
}

}  // namespace

std::string Root(const std::string& children) {
    std::string xml = "<?xml version='1.0' encoding='UTF-8'?><w:wordDocument";
    // Declares each known prefix, so that content can use them without declaring its own.
    for (const auto& [prefix, uri] : kPrefixes) xml += std::string(" xmlns:") + prefix + "='" + uri + "'";
    return xml + " xml:space='preserve'>" + children + "</w:wordDocument>";
}

// The head goes before w:body, as its sibling.
std::string Body(const std::string& content, const std::string& head) {
    return Root(head + "<w:body>" + content + "</w:body>");
}

std::string R(const std::string& text) {
    return "<w:r><w:t>" + text + "</w:t></w:r>";
}

std::string P(const std::string& text) {
    return "<w:p>" + R(text) + "</w:p>";
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

std::string Show(WStrView text) {
    WStr shown;
    for (const char16_t unit : text) {
        switch (unit) {
            case ch::kParagraphMark: shown += u'¶'; break;
            case ch::kSectionBreak: shown += u'§'; break;
            case ch::kFieldBegin: shown += u'{'; break;
            case ch::kFieldSeparator: shown += u'|'; break;
            case ch::kFieldEnd: shown += u'}'; break;
            // A control character without a case of its own shows as its decimal number, so 7
            // becomes <7>.
            default: shown += unit < u' ' ? u'<' + ToWStr(int{unit}) + u'>' : WStr(1, unit);
        }
    }
    return ToUtf8(shown);
}

TestDocument::TestDocument(const std::string& xml) {
    // Reports a failure without stopping the test. To expect a failure, start from an empty
    // document and call Import, as Settles does.
    EXPECT_EQ(Import(xml), Result::Ok) << failure_;
}

Result TestDocument::Import(const std::string& xml, ImportFlags flags, Cp position) {
    // The medium is given a bare pointer, so this reference must outlive the import.
    const auto stream = MakeRef<MemoryStream>(AsBytes(xml));
    return Import(FilterMedium(stream.get()), flags, position);
}

Result TestDocument::Import(const FilterMedium& medium, ImportFlags flags, Cp position) {
    IRFilterDocumentObject object;
    host::ImportHost host(*this, flags, position);
    const Result result = filterpluginBuiltinImport(kFilterInterfaceVersion, &object, &medium, &host);
    // Set after success as well, so a message from an earlier call does not linger.
    failure_ = host.GetFailure();
    return result;
}

Result TestDocument::Export(const FilterMedium& medium, IRRangeObject* equation) {
    host::ExportHost host(*this, equation);
    const Result result = filterpluginBuiltinExport(kFilterInterfaceVersion, nullptr, &medium, &host);
    failure_ = host.GetFailure();
    return result;
}

SavedXml TestDocument::Save(IRRangeObject* equation) {
    const auto stream = MakeRef<MemoryStream>();
    EXPECT_EQ(Export(FilterMedium(stream.get()), equation), Result::Ok) << failure_;
    SavedXml saved{std::string(AsChars(stream->GetBytes()))};
    EXPECT_TRUE(saved.IsWellFormed()) << saved.Text();
    // An equation is left out because Settles exports the whole document again, which could not
    // match an equation saved alone.
    if (ChecksSaves() && !equation) {
        EXPECT_TRUE(Settles(saved));
    }
    return saved;
}

std::string TestDocument::Text(StoryKind story) {
    return Text(Require<IRTextStructure>(*this).GetStoryTable().GetStoryRange(story));
}

std::string TestDocument::Text(Range range) {
    return Show(Require<IRReadIteratorFactory>(*this).GetText(range));
}

Cp TestDocument::Find(WStrView text) {
    // Stories are searched in the order of their kinds and the first match wins. The offset within
    // the story is added to its start: 5 in a story that starts at 100 gives 105.
    for (int kind = 0; kind < kStoryCount; ++kind) {
        const Range story = Require<IRTextStructure>(*this).GetStoryTable().GetStoryRange(static_cast<StoryKind>(kind));
        const size_t offset = Require<IRReadIteratorFactory>(*this).GetText(story).find(text);
        if (offset != WStr::npos) return story.start + static_cast<Cp>(offset);
    }
    // The test goes on with position 0 after this failure, so failures that follow it may be mere
    // consequences.
    ADD_FAILURE() << "no story holds " << Show(text);
    return 0;
}

BagPtr TestDocument::RunAt(Cp position) {
    return PropertiesAt(*this, position, Unit::Run);
}

BagPtr TestDocument::ParagraphAt(Cp position) {
    return PropertiesAt(*this, position, Unit::Paragraph);
}

BagPtr TestDocument::Section(int32_t index) {
    const IRSectionTable& sections = Require<IRTextStructure>(*this).GetSectionTable();
    // An index past the last section gives null.
    return index < sections.GetCount() ? sections.GetSectionProperties(index) : nullptr;
}

std::vector<IRRangeObject*> TestDocument::Objects(RangeKind kind) {
    std::vector<IRRangeObject*> objects;
    const IRRangeObjectTable& table = Require<IRRangeObjectTables>(*this).GetTable(kind);
    for (IRRangeObject* object = table.GetFirst(); object; object = object->GetNext()) objects.push_back(object);
    return objects;
}

SavedXml Convert(const std::string& xml) {
    return TestDocument(xml).Save();
}

HostOnlyState::HostOnlyState(const char* why) {
    // The reason is read at once and must not be null; an empty one fails the test.
    EXPECT_NE(*why, '\0') << "a host-only state says why";
    ++host_only_states;
}

HostOnlyState::~HostOnlyState() {
    --host_only_states;
}

// Exports without Save, which may be asking this.
testing::AssertionResult Settles(const SavedXml& saved) {
    TestDocument again;
    if (again.Import(saved.Text()) != Result::Ok) {
        return testing::AssertionFailure() << "the saved document does not import: " << again.Failure();
    }
    const auto stream = MakeRef<MemoryStream>();
    if (again.Export(FilterMedium(stream.get())) != Result::Ok) {
        return testing::AssertionFailure() << "the imported document does not save: " << again.Failure();
    }
    const std::string& first = saved.Text();
    const std::string second(AsChars(stream->GetBytes()));
    // Stops at the end of the shorter text, so the sizes are compared as well: "ab" against "abc"
    // has no differing byte, yet is not equal.
    const auto [at, _] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (at == first.end() && first.size() == second.size()) return testing::AssertionSuccess();
    const auto offset = static_cast<size_t>(at - first.begin());
    return testing::AssertionFailure() << "a second save differs from byte " << offset
                                       << " on:\n first: " << Excerpt(first, offset)
                                       << "\nsecond: " << Excerpt(second, offset);
}

}  // namespace wordml::test
