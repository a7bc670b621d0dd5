/*
 * Calls the filter's entry points for detection, import and export, and checks both the Result and
 * what is left in the document or file. Detect hands raw bytes to the detection entry through a
 * memory stream, and the first tests use it to fix which heads are accepted. The later tests go
 * through TestDocument or call the entries directly with hosts and media that are wrong in one
 * respect. Detection is the looser check: a head that it accepts can still be refused by the
 * import.
 */
#include <regex>

#include "host/filter_hosts.h"
#include "runtime/limits.h"
#include "runtime/stream.h"
#include "support/fixture.h"
#include "support/scratch_folder.h"
#include "wordml/filter.h"
#include "xmlfx/token.h"

namespace wordml::test {
namespace {

using namespace std::string_literals;

constexpr uint32_t kVersion = kFilterInterfaceVersion;

// The bytes are passed as they are, so a head may be cut off, wrongly encoded or never closed.
Result Detect(const std::string& bytes) {
    const auto stream = MakeRef<MemoryStream>(AsBytes(bytes));
    const FilterMedium medium(stream.get());
    return filterpluginFormatCorrect(&medium, 0, &kVersion);
}

// Little-endian unless asked, with a byte order mark.
std::string Utf16(const std::string& ascii, bool big_endian = false) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    // The s suffix matters: a plain "\0" would convert to an empty string and add no byte. The
    // letter A becomes 41 00, or 00 41 in big-endian order. This holds for ASCII only.
    for (const char letter : ascii) bytes += big_endian ? "\0"s + letter : letter + "\0"s;
    return bytes;
}

TEST(Entries, DetectionLooksAtTheFirstStartTag) {
    // None of these declares a namespace: with a prefix, a name that begins with wordDocument is
    // enough. The tag may lack its end, and the one inside the comment is not taken for the first.
    for (const std::string& head : {"<w:wordDocument>"s, "<?xml version='1.0'?><!-- <w:body> --><x:wordDocument a='1'"s,
                                    "\xEF\xBB\xBF<w:wordDocumentX/>"s}) {
        EXPECT_EQ(Detect(head), Result::Ok) << head;
    }
    // The second head is one letter short of the name.
    for (const std::string& head : {""s, "<w:wordDocumen"s, "<w:document xmlns:w='u'/>"s}) {
        EXPECT_EQ(Detect(head), Result::Unexpected) << head;
    }
}

// Any prefix, encoding or prolog that the import reads, as long as the root is the format's.
TEST(Entries, DetectionKnowsTheRootByItsNamespace) {
    // The root is left open in most cases below, as detection needs no more than the start tag.
    const std::string root = "<wordDocument xmlns='" + ToUtf8(tok::w::kUri) + "'>";
    const std::string utf16 = Utf16("<?xml version='1.0' encoding='UTF-16'?>" + root + "<body/></wordDocument>");
    // Covers a missing byte order mark, since substr(2) cuts off its two bytes, and long comments
    // or spaces that push the namespace about 2000 characters in.
    for (const std::string& head : {
             root,
             "\xEF\xBB\xBF" + root,
             utf16,
             utf16.substr(2),
             Utf16(std::regex_replace(Root(""), std::regex("UTF-8"), "UTF-16"), true),
             "<?xml version='1.0' encoding='ISO-8859-1'?><!-- caf\xE9 -->" + root,
             "<!--" + std::string(2000, 'x') + "-->" + root,
             "<!DOCTYPE wordDocument [<!ENTITY e 'x'>]><wordDocument xmlns='" + ToUtf8(tok::w::kUri) + "' a='&e;'>",
             "<ns0:wordDocument" + std::string(2000, ' ') + "xmlns:ns0='" + ToUtf8(tok::w::kUri) + "'>",
         }) {
        EXPECT_EQ(Detect(head), Result::Ok) << head;
    }
    // Without a prefix the namespace decides, and the start tag must be complete to be judged. The
    // spaces fill the whole head that detection reads, so the valid root after them is out of
    // reach. The last case shows that an undeclared prefix does not suffice in UTF-16.
    for (const std::string& head : {
             "<wordDocument xmlns='urn:x'/>"s,
             "<wordDocument/>"s,
             "<wordDocument xmlns='" + ToUtf8(tok::w::kUri) + "'",
             "<body xmlns='" + ToUtf8(tok::w::kUri) + "'><wordDocument/></body>",
             std::string(kDetectionHeadBytes, ' ') + root,
             Utf16("<w:wordDocument>"),
         }) {
        EXPECT_EQ(Detect(head), Result::Unexpected) << head;
    }
}

TEST(Entries, BadArgumentsAreRefused) {
    TestDocument document;
    host::ImportHost importer(document);
    host::ExportHost exporter(document);
    IRFilterDocumentObject object;
    const auto stream = MakeRef<MemoryStream>(AsBytes(Root("")));
    const FilterMedium medium(stream.get());
    const FilterMedium missing(u"/no/such/file");
    FilterMedium other_kind = medium;
    other_kind.kind = static_cast<MediumKind>(3);
    const uint32_t old_version = kVersion - 1;

    // A wrong version gives Fail, whereas a null pointer to the version, in the list below, gives
    // Unexpected.
    EXPECT_EQ(filterpluginFormatCorrect(&medium, 0, &old_version), Result::Fail);
    // The same absent path gives three results: FileNotFound from detection, Fail from import, and
    // Unexpected from export, which cannot create a file in a folder that does not exist.
    EXPECT_EQ(filterpluginFormatCorrect(&missing, 0, &kVersion), Result::FileNotFound);
    EXPECT_EQ(filterpluginBuiltinImport(kVersion, &object, &missing, &importer), Result::Fail);
    for (const Result result : {
             filterpluginFormatCorrect(nullptr, 0, &kVersion),
             filterpluginFormatCorrect(&medium, 0, nullptr),
             filterpluginFormatCorrect(&other_kind, 0, &kVersion),
             filterpluginBuiltinImport(old_version, &object, &medium, &importer),
             filterpluginBuiltinImport(kVersion, nullptr, &medium, &importer),
             filterpluginBuiltinImport(kVersion, &object, nullptr, &importer),
             filterpluginBuiltinImport(kVersion, &object, &other_kind, &importer),
             filterpluginBuiltinImport(kVersion, &object, &medium, nullptr),
             filterpluginBuiltinExport(old_version, &object, &medium, &exporter),
             filterpluginBuiltinExport(kVersion, &object, nullptr, &exporter),
             filterpluginBuiltinExport(kVersion, &object, &other_kind, &exporter),
             filterpluginBuiltinExport(kVersion, &object, &missing, &exporter),
             filterpluginBuiltinExport(kVersion, &object, &medium, nullptr),
         }) {
        EXPECT_EQ(result, Result::Unexpected);
    }
}

TEST(Entries, AHostWithoutADocumentOrAPositionFails) {
    TestDocument document;
    struct : host::ExportHost {
        using ExportHost::ExportHost;
        // With a null object passed to the export below, the host is the one left to supply a
        // document, and it has none.
        IRDocument* GetDocument() override { return nullptr; }
    } empty_handed(document);
    const auto stream = MakeRef<MemoryStream>();
    const FilterMedium medium(stream.get());

    EXPECT_EQ(filterpluginBuiltinExport(kVersion, nullptr, &medium, &empty_handed), Result::Unexpected);
    // The position lies far beyond the end of the empty document. The text stays empty, without
    // even a paragraph mark.
    EXPECT_TRUE(Failed(document.Import(Body(P("text")), ImportFlags::Of(ImportMode::Paste), 1'000'000)));
    EXPECT_EQ(document.Text(), "");
}

TEST(Entries, AnIllFormedDocumentFailsBeforeAnyTextIsWritten) {
    const std::string xml = Body(P("text"));
    TestDocument document;
    // Cuts the last five characters, so the fault comes after the paragraph has been read. The
    // text must still not reach the document.
    EXPECT_EQ(document.Import(xml.substr(0, xml.size() - 5)), Result::Fail);
    EXPECT_THAT(document.Failure(), testing::StartsWith("line 1, column "));
    EXPECT_THAT(document.Text(), testing::Not(testing::HasSubstr("text")));
}

// Detection looks at the bytes alone, and lets such documents through: the import does not.
TEST(Entries, ADocumentWithAnotherRootFailsAndImportsNothing) {
    for (const std::string xml : {"<other/>",
                                  "<w:wordDocument xmlns:w='http://example.org/not-wordml'><w:body/>"
                                  "</w:wordDocument>",
                                  "<a:wordDocumentary xmlns:a='urn:x'/>"}) {
        TestDocument document;
        EXPECT_EQ(document.Import(xml), Result::Fail) << xml;
        EXPECT_EQ(document.Failure(), "not a Word 2003 XML document");
        // The failed import leaves a single empty paragraph, shown by its mark.
        EXPECT_EQ(document.Text(), "¶");
    }
}

TEST(Entries, FilesWorkInBothDirectionsWhateverTheirNames) {
    const ScratchFolder folder;
    // The name holds a %20 that must not be decoded to a space, and a byte that is not valid
    // UTF-8. Both must survive the conversion to WStr and back for the file to be found.
    const std::string name = "a%20b é\xFF.xml";
    const WStr in = PathFromNative(folder.Write(name, Body(P("te\xFFxt"))));
    const WStr out = PathFromNative(folder.Path("out " + name));

    TestDocument document;
    EXPECT_EQ(document.Import(FilterMedium(in.c_str())), Result::Ok);
    EXPECT_EQ(document.Export(FilterMedium(out.c_str())), Result::Ok);
    // The invalid byte inside the word was dropped, and the letters around it were kept.
    EXPECT_EQ(SavedXml(folder.Read("out " + name)).Value("//w:t"), "text");
}

// Only a stream can take one object alone: a file always holds the whole document.
TEST(Entries, AFileIgnoresTheAskForASingleObject) {
    const ScratchFolder folder;
    const WStr out = PathFromNative(folder.Path("out.xml"));
    TestDocument document(Body("<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></w:p>" + P("text")));
    const std::vector<IRRangeObject*> equations = document.Objects(RangeKind::Math);
    // Stops the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(equations.empty());

    EXPECT_EQ(document.Export(FilterMedium(out.c_str()), equations.front()), Result::Ok);
    // The last paragraph lies outside the equation, so finding its text shows that the whole
    // document was saved.
    EXPECT_EQ(SavedXml(folder.Read("out.xml")).Value("//w:p[last()]//w:t"), "text");
}

}  // namespace
}  // namespace wordml::test
