#include <cstdlib>
#include <ctime>

#include "hostapi/property_store.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

std::string Builtin(const std::string& children) {
    return "<o:DocumentProperties>" + children + "</o:DocumentProperties>";
}

std::string Custom(const std::string& children) {
    return "<o:CustomDocumentProperties>" + children + "</o:CustomDocumentProperties>";
}

std::string Element(const std::string& name, const std::string& text, const std::string& type = "") {
    return "<o:" + name + (type.empty() ? "" : " dt:dt='" + type + "'") + ">" + text + "</o:" + name + ">";
}

TEST(DocProperties, BuiltinOnesReachTheHostTyped) {
    TestDocument document(
        Root(Builtin(Element("Title", " a ") + Element("Title", "b") + Element("Pages", "12abc") +
                     Element("Revision", "7") + Element("TotalTime", "2160") + Element("Created", "soon") +
                     Element("AppName", "x") + Element("Version", "11.5606") + "<o:Author/>")));
    const BuiltinProperties expected = {{DocProp_Title, u" a "},  {DocProp_Pages, 12},
                                        {DocProp_Revision, u"7"}, {DocProp_TotalTime, DateValue{3.5}},
                                        {DocProp_AppName, u"x"},  {DocProp_Version, u"11.5606"}};
    EXPECT_TRUE(Require<IRPropertyStore>(document).SaveProperties().builtin == expected);
    EXPECT_EQ(document.Save().Markup("//o:DocumentProperties/*"),
              Element("Title", " a ") + Element("Revision", "7") + Element("AppName", "x") +
                  Element("TotalTime", "2160") + Element("Pages", "12") + Element("Version", "11.5606"));
    // A document that states no version gets the host's.
    EXPECT_EQ(Convert(Root(Builtin("<o:Version/>"))).Markup("//o:DocumentProperties/*"), Element("Version", "11"));
}

// In the order of the format's schema, whatever the order of the file that was read.
TEST(DocProperties, AreWrittenInTheOrderOfTheSchema) {
    const std::string date = "2005-01-15T23:30:00Z";
    const std::string in_order[] = {
        Element("Title", "t"),
        Element("Subject", "s"),
        Element("Author", "a"),
        Element("Keywords", "k"),
        Element("Description", "d"),
        Element("LastAuthor", "l"),
        Element("Revision", "3"),
        Element("AppName", "w"),
        Element("TotalTime", "4"),
        Element("LastPrinted", date),
        Element("Created", date),
        Element("LastSaved", date),
        Element("Pages", "5"),
        Element("Words", "6"),
        Element("Characters", "7"),
        Element("Category", "c"),
        Element("PresentationFormat", "p"),
        Element("Manager", "m"),
        Element("Company", "o"),
        Element("Guid", "g"),
        Element("HyperlinkBase", "h"),
        Element("Bytes", "8"),
        Element("Lines", "9"),
        Element("Paragraphs", "10"),
        Element("CharactersWithSpaces", "11"),
    };
    std::string read;
    std::string written;
    for (const std::string& element : in_order) {
        read = element + read;
        written += element;
    }
    EXPECT_EQ(Convert(Root(Builtin(read))).Markup("//o:DocumentProperties/*"), written + Element("Version", "11"));
}

TEST(DocProperties, AnyEditingTimeComesBack) {
    for (const std::string minutes : {"0", "84960", "520000", "4294967295"}) {
        EXPECT_EQ(Convert(Root(Builtin(Element("TotalTime", minutes)))).Value("//o:TotalTime"), minutes);
    }
}

TEST(DocProperties, DatesComeBackInAnyTimeZone) {
    for (const char* zone : {"Europe/Berlin", "America/St_Johns", "Australia/Lord_Howe", "UTC"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const std::string date :
             {"2005-01-15T23:30:59Z", "2005-07-15T00:20:30Z", "1901-01-01T05:00:00Z", "2113-07-01T05:00:00Z"}) {
            const SavedXml saved =
                Convert(Root(Builtin(Element("Created", date)) + Custom(Element("Due", date, "dateTime.tz"))));
            EXPECT_THAT(saved.Values("//o:Created | //o:Due"), testing::ElementsAre(date, date)) << zone;
        }
    }
    unsetenv("TZ");
    tzset();
}

TEST(DocProperties, CustomOnesKeepTheirNamesTypesAndOrder) {
    const std::string kept = Element("Version", "74.1", "float") + Element("My_x0020_Prop", "true", "boolean") +
                             Element("Title", "text", "string") + Element("_x005F_x0041_", "名", "string");
    TestDocument document(Root(Custom(kept + "<o:Empty dt:dt='string'/>")));

    const auto custom = Require<IRPropertyStore>(document).SaveProperties().custom;
    ASSERT_EQ(custom.size(), 4);
    EXPECT_TRUE(custom[0].value == DocPropValue(74.1));
    EXPECT_EQ(ToUtf8(custom[1].name), "My Prop");
    EXPECT_EQ(ToUtf8(custom[3].name), "_x0041_");
    EXPECT_EQ(document.Save().Markup("//o:CustomDocumentProperties/*"), kept);
}

// The other types of the vocabulary are held as the host's integers, numbers and dates, and saved under the type
// of those; a value that does not read as its type is kept as text.
TEST(DocProperties, CustomOnesOfOtherTypesKeepTheirValues) {
    const struct {
        std::string type;
        std::string text;
        DocPropValue value;  // a date is only checked for being one
        std::string saved;
    } cases[] = {
        {"i4", "42", 42, Element("P", "42", "float")},
        {"ui1", "-7", -7, Element("P", "-7", "float")},
        {"ui4", "4294967295", 4294967295.0, Element("P", "4294967295", "float")},
        {"i8", "18446744073709551617", u"18446744073709551617", Element("P", "18446744073709551617", "string")},
        {"int", "4.5", u"4.5", Element("P", "4.5", "string")},
        {"r8", "2.25", 2.25, Element("P", "2.25", "float")},
        {"number", "many", u"many", Element("P", "many", "string")},
        {"dateTime.iso8601tz", "2005-01-15T23:30:00Z", DateValue{},
         Element("P", "2005-01-15T23:30:00Z", "dateTime.tz")},
        {"date.iso8601", "2005-01-15", DateValue{}, Element("P", "2005-01-15T00:00:00Z", "dateTime.tz")},
        {"uuid", "{0E3A6C4B-6F0B-4D1B-9C2E-7A1D2B3C4D5E}", u"{0E3A6C4B-6F0B-4D1B-9C2E-7A1D2B3C4D5E}",
         Element("P", "{0E3A6C4B-6F0B-4D1B-9C2E-7A1D2B3C4D5E}", "string")},
    };
    setenv("TZ", "UTC", 1);
    tzset();
    for (const auto& [type, text, value, saved] : cases) {
        TestDocument document(Root(Custom(Element("P", text, type))));
        const auto custom = Require<IRPropertyStore>(document).SaveProperties().custom;
        ASSERT_EQ(custom.size(), 1) << type;
        EXPECT_EQ(custom[0].value.index(), value.index()) << type;
        if (!std::holds_alternative<DateValue>(value)) {
            EXPECT_TRUE(custom[0].value == value) << type;
        }
        EXPECT_EQ(document.Save().Markup("//o:CustomDocumentProperties/*"), saved) << type;
    }
    unsetenv("TZ");
    tzset();
}

TEST(DocProperties, NoCustomNameMakesTheFileIllFormed) {
    const std::vector<WStr> names = {u"1st", u"-", u"a:b<c>", u"\1\u00D7€𝒙", u"名.é", u"_x0041 "};
    TestDocument document;
    for (const WStr& name : names) Require<IRPropertyStore>(document).LoadCustomProperty({name, 1});
    Require<IRPropertyStore>(document).LoadCustomProperty({u"\r", 1});

    const HostOnlyState host_only("the main text of a file's document ends with a paragraph mark");
    TestDocument reloaded(document.Save().Text());
    std::vector<WStr> reloaded_names;
    for (const CustomProperty& property : Require<IRPropertyStore>(reloaded).SaveProperties().custom) {
        reloaded_names.push_back(property.name);
    }
    EXPECT_TRUE(reloaded_names == names);
}

}  // namespace
}  // namespace wordml::test
