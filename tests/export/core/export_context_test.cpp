/*
 * Exports small documents and checks the saved file as a whole: its header, the order of the
 * root's children, the result when the temporary folder cannot be used, and the cleanup after a
 * failed export. The tests state a source document as markup, convert or save it, and query the
 * saved text by XPath. TMPDIR belongs to the whole process, so a test that changes it does so
 * within a scope that restores it.
 */
#include "export/core/export_context.h"

#include <cstdlib>
#include <filesystem>

#include "support/drawings.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kLists =
    "<w:lists><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl></w:listDef>"
    "<w:list w:ilfo='1'><w:ilst w:val='0'/></w:list></w:lists>";
// Refers to list 1 of kLists. A list that nothing refers to is not saved, so the tests that expect
// w:lists need this paragraph.
constexpr const char* kListItem =
    "<w:p><w:pPr><w:listPr><w:ilvl w:val='0'/><w:ilfo w:val='1'/></w:listPr></w:pPr></w:p>";

class ScopedTemporaryFolder {
public:
    explicit ScopedTemporaryFolder(const std::filesystem::path& folder) {
        // The value is copied because setenv may invalidate the pointer that getenv returned. A
        // variable that was not set is kept apart from one that was empty.
        if (const char* former = std::getenv("TMPDIR")) former_ = former;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~ScopedTemporaryFolder() { former_ ? setenv("TMPDIR", former_->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> former_;
};

// Refuses every write, so an export into it cannot succeed.
class FullStream final : public MemoryStream {
public:
    Result Write(ByteView, size_t&) override { return Result::MediumFull; }
};

TEST(ExportContext, TheRootSaysWhatTheFileIs) {
    const SavedXml saved = Convert(Body(P("a")));

    EXPECT_THAT(saved.Text(), StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                         "<?mso-application progid=\"Word.Document\"?>\r\n<w:wordDocument xmlns:w="));
    EXPECT_THAT(saved.Values("/w:wordDocument/@*"), ElementsAre("no", "no", "no", "preserve"));
}

// The root's children are these, in this order.
std::string PartsInOrder(const std::vector<std::string>& parts) {
    std::string path = "/w:wordDocument/*[1]";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) path += "/following-sibling::*[1]";
        path += "/self::" + parts[i];
    }
    return path + "[not(following-sibling::*)]";
}

TEST(ExportContext, EveryPartStandsInItsPlace) {
    const Storage object = {.streams = {{u"s", std::make_shared<const Bytes>(Bytes{'x'})}}};
    const std::string embed = Pict(
        "<v:shape id='a' style='width:9pt;height:9pt'/><o:OLEObject Type='Embed' ProgID='Sheet.8' ShapeID='a' "
        "ObjectID='_1'/>");
    // The source states w:docOleData last, yet it must be saved before w:shapeDefaults.
    const SavedXml saved =
        Convert(Body(kListItem + embed,
                     "<o:CustomDocumentProperties><o:Client dt:dt='string'>x</o:Client></o:CustomDocumentProperties>" +
                         std::string(kLists) +
                         "<w:shapeDefaults><o:shapedefaults v:ext='edit' fillcolor='red'/></w:shapeDefaults>"
                         "<w:bgPict><w:background w:bgcolor='red'/></w:bgPict><w:docOleData>" +
                         BinData("oledata.mso", MakeOleData(u"_1", object)) + "</w:docOleData>"));

    EXPECT_EQ(
        saved.Count(PartsInOrder({"o:DocumentProperties", "o:CustomDocumentProperties", "w:fonts", "w:lists",
                                  "w:styles", "w:docOleData", "w:shapeDefaults", "w:bgPict", "w:docPr", "w:body"})),
        1);
}

TEST(ExportContext, TheListsPrecedeStylesAndBodyWithOrWithoutATemporaryFile) {
    TestDocument document(Body(kListItem + Repeat(P(std::string(1000, 'x')), 600), kLists));
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Count("/*/w:fonts/following-sibling::w:lists[w:list]/following-sibling::w:styles"), 1);
    EXPECT_EQ(saved.Count("/*/*[last()]/self::w:body//w:t"), 600);

    const ScopedTemporaryFolder missing("/no/such/folder");
    // Compared with == so that a failure does not print both texts, each of more than 600,000
    // characters.
    EXPECT_TRUE(document.Save().Text() == saved.Text());
}

TEST(ExportContext, AFailedExportLeavesNoTemporaryFile) {
    std::string folder = testing::TempDir() + "wordml-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    TestDocument document(Body(Repeat(P("secret"), 1000)));
    {
        const ScopedTemporaryFolder scope(folder);
        // The context is a temporary of this statement, so its destructor has run before the
        // folder is examined.
        EXPECT_THROW(RXmlExportContext(MakeRef<FullStream>(), document).Run(), XrbException);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace wordml::test
