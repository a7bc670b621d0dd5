/*
 * Form-field settings travel as base64 of a row of words in w:fldData; these tests build such
 * rows, import them and check what the host's field table holds and what a save writes back. The
 * builders stack: counted strings follow a common head, one builder per kind of control completes
 * the record, and FormField wraps its encoding in a field. DataOf reads the field at index 0, so a
 * document has to put the field under test first.
 */
#include "common/base64.h"
#include "hostapi/field_table.h"
#include "support/annotations.h"

namespace wordml::test {
namespace {

// The record is a row of 16-bit words, which a UTF-16 string spells well enough.
std::string Encode(WStrView words) {
    // The length is in bytes, two to a word, and the bytes keep the machine's own order.
    return EncodeBase64({reinterpret_cast<const uint8_t*>(words.data()), words.size() * sizeof(char16_t)});
}

// The length word comes first, so u"bc" becomes 2, b, c and an empty text is a single zero word.
WStr Counted(WStrView text) {
    return static_cast<char16_t>(text.size()) + WStr(text);
}

// The closing zero is not counted in the length: an empty text takes two zero words, "name" six.
WStr String(WStrView text) {
    return Counted(text) + u'\0';
}

WStr Head(char16_t flags, char16_t max_length = 0, char16_t half_points = 0) {
    return WStr{0xFFFF, 0xFFFF, flags, max_length, half_points} + String(u"name");
}

WStr HelpAndMacros() {
    return String(u"help") + String(u"status") + String(u"in") + String(u"out");
}

WStr TextRecord(char16_t flags) {
    return Head(flags, 12) + String(u"default") + String(u"0.00") + HelpAndMacros();
}

// A single word, 1, stands where a text record has its default string, and an empty string where
// that has its format.
WStr CheckBoxRecord(char16_t flags, char16_t half_points) {
    return Head(flags, 0, half_points) + u'\1' + String(u"") + HelpAndMacros();
}

// The word 1 after the name is what comes back as default_entry. The tail's 2 is the number of
// entries and must agree with the strings after it, which are counted but have no closing zero.
WStr DropDownRecord(char16_t flags) {
    return Head(flags) + u'\1' + String(u"") + HelpAndMacros() + WStr{0xFFFF, 2, 0} + Counted(u"a") + Counted(u"bc");
}

std::string FormField(const std::string& keyword, WStrView record) {
    const std::string data = "<w:fldData>" + Encode(record) + "</w:fldData>";
    return Body(Para(FieldChar("begin", data) + Instruction(keyword) + FieldChar("end") + R("after")));
}

// Null means that the field is there but holds no form data, which the test of deleted fields
// relies on.
const FormFieldData* DataOf(TestDocument& document) {
    return Require<IRFieldTable>(document).GetFieldAt(0)->GetFormFieldData();
}

TEST(FormFields, ATextFieldsSettingsReachTheHost) {
    // 0x4A80 sets bits 7, 9, 11 and 14: own help, not enabled, type 1 (Number) in bits 11 to 13,
    // and calculation on exit.
    TestDocument document(FormField(" FORMTEXT ", TextRecord(0x4A80)));

    const FormFieldData* data = DataOf(document);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::tie(data->name, data->help_text, data->status_text, data->entry_macro, data->exit_macro),
              std::tuple(u"name", u"help", u"status", u"in", u"out"));
    EXPECT_EQ(std::tie(data->own_help, data->own_status, data->enabled, data->calc_on_exit),
              std::tuple(true, false, false, true));
    const auto& text = std::get<FormFieldText>(data->control);
    EXPECT_EQ(std::tie(text.type, text.max_length, text.default_text, text.format),
              std::tuple(FormTextType::Number, 12, u"default", u"0.00"));
}

TEST(FormFields, ADropDownKeepsItsSelectionApartFromItsDefault) {
    // Bits 2 to 6 hold the selection: 0x8066 has 0x66 in its low byte, and 0x66 >> 2 is 25. That
    // lies past the two entries, and is still kept as it is.
    TestDocument document(FormField("FORMDROPDOWN", DropDownRecord(0x8066)));

    const auto& list = std::get<FormFieldDropDown>(DataOf(document)->control);
    EXPECT_EQ(list.selected, 25);
    EXPECT_EQ(list.default_entry, 1);
    EXPECT_THAT(list.entries, testing::ElementsAre(u"a", u"bc"));
}

TEST(FormFields, TheRecordComesBack) {
    // A case that gives no third value expects its record back word for word, as saved starts out
    // as a copy of record; record must therefore be declared first. Bits 11 to 13 hold a text
    // field's type: 0x2800 gives 5, the calculation, whose extra string is dropped, and 0x3000
    // gives 6, which comes back as type 0.
    const struct {
        std::string keyword;
        WStr record;
        WStr saved = record;
    } kCases[] = {
        {"FORMTEXT", TextRecord(0x6380)},
        {"FORMTEXT", TextRecord(0x2800) + String(u"further"), TextRecord(0x2800)},  // a calculation
        {"FORMTEXT", TextRecord(0x3000), TextRecord(0)},                            // a type that the host lacks
        {"FORMCHECKBOX", CheckBoxRecord(0x0401, 20)},
        {"FORMCHECKBOX", CheckBoxRecord(0x0065, 20)},  // its state is "as the default"
        {"FORMCHECKBOX", CheckBoxRecord(0x0005, 21)},
        {"FORMDROPDOWN", DropDownRecord(0x8002)},
        {"FORMDROPDOWN", DropDownRecord(0x8066)},
        {"FORMTEXT", u"\xFFFF\xFFFF", u""},
        {"PAGE", TextRecord(0)},  // another field keeps its data as it stands
    };
    for (const auto& [keyword, record, saved] : kCases) {
        EXPECT_EQ(Convert(FormField(keyword, record)).Value("//w:fldChar[@w:fldCharType='begin']/w:fldData"),
                  Encode(saved))
            << keyword << Encode(record);
    }
}

TEST(FormFields, ASimpleFieldHoldsItsRecordAmongItsResults) {
    const WStr record = CheckBoxRecord(0x0401, 20);
    // The data follows a result run here, yet the save puts it in the begin mark of a field
    // written out in full.
    TestDocument document(Body(Para("<w:fldSimple w:instr=' FORMCHECKBOX '>" + R("x") + "<w:fldData>" + Encode(record) +
                                    "</w:fldData></w:fldSimple>")));

    const FormFieldData* data = DataOf(document);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, u"name");
    EXPECT_TRUE(std::get<FormFieldCheckBox>(data->control).exact_size);
    EXPECT_EQ(document.Save().Value("//w:fldChar[@w:fldCharType='begin']/w:fldData"), Encode(record));
}

// A deleted field's code is w:delInstrText; where the field keeps a live code as well, that one names it. Code in a
// deletion is deleted, whatever its element, as it is written back.
TEST(FormFields, ADeletedFieldIsStillAFormField) {
    const auto deleted_code = [](const std::string& text) {
        return "<w:r><w:delInstrText>" + text + "</w:delInstrText></w:r>";
    };
    const WStr record = DropDownRecord(0x8066);
    const std::string data = "<w:fldData>" + Encode(record) + "</w:fldData>";
    // In the fourth case both codes lie inside the deletion, so neither is live and PAGE, the
    // first, decides. In the fifth an ordinary instruction is deleted by its place alone and still
    // names the field, since no live code follows.
    const struct {
        std::string deleted;
        std::string live;
        bool is_form_field;
    } kCases[] = {
        {deleted_code(" FORMDROPDOWN "), "", true},
        {deleted_code(" PAGE "), Instruction(" FORMDROPDOWN "), true},
        {deleted_code(" FORMDROPDOWN "), Instruction(" PAGE "), false},
        {deleted_code(" PAGE ") + Instruction(" FORMDROPDOWN "), "", false},
        {Instruction(" FORMDROPDOWN "), "", true},
    };
    for (const auto& [deleted, live, is_form_field] : kCases) {
        // The begin and end marks sit in two separate deletions, so that live code can stand
        // between them undeleted.
        const std::string field = Annotation("Deletion", kByAnn, FieldChar("begin", data) + deleted) + live +
                                  Annotation("Deletion", kByAnn, FieldChar("end"));
        TestDocument document(Body(Para(field + R("after"))));

        EXPECT_EQ(DataOf(document) != nullptr, is_form_field) << deleted << live;
        const SavedXml saved = document.Save();
        // The data must come back even where the field turned out to be no form field.
        EXPECT_EQ(saved.Value("//aml:content/w:r/w:fldChar/w:fldData"), Encode(record)) << deleted << live;
        EXPECT_TRUE(Settles(saved)) << deleted << live;
    }
}

TEST(FormFields, ARecordMayBeCutOffAnywhere) {
    const WStr record = DropDownRecord(0x8002);
    // The record has 45 words, so the cuts run from none to 44 and fall between words, never
    // inside one. What is left of the settings is not checked, just that the field's marks and the
    // text after it survive.
    for (size_t length = 0; length < record.size(); ++length) {
        const SavedXml saved = Convert(FormField("FORMDROPDOWN", record.substr(0, length)));
        EXPECT_EQ(Outline(saved), "begin FORMDROPDOWN separate end after") << length;
    }
}

TEST(FormFields, AnInsertedFieldGivesUpTheNameOfABookmark) {
    // The host already has a bookmark called "name": Insert1 leaves the field without a name,
    // while Paste lets it keep the one it brought.
    for (const auto& [mode, name] : {std::pair(ImportMode::Insert1, u""), std::pair(ImportMode::Paste, u"name")}) {
        TestDocument document(
            Body(Para(R("a") + Marker("Bookmark.Start", 0, "w:name='name'") + Marker("Bookmark.End", 0))));
        // Importing at position 0 puts the new field ahead of the host's text, where DataOf finds
        // it.
        ASSERT_EQ(document.Import(FormField("FORMTEXT", TextRecord(0)), ImportFlags::Of(mode), 0), Result::Ok);
        EXPECT_EQ(DataOf(document)->name, name);
    }
}

}  // namespace
}  // namespace wordml::test
