/*
 * Imports pictures with OLE objects and controls beside them and checks what object each shape
 * ends up with and what field stands around it. The helpers build the markup in layers: MakeObject
 * gives a storage, which is packed into base64 data, and Object refers to it by ObjectID and to
 * the shape by ShapeID. Damaged or absent data must cost the object, never the shape or the text
 * after it.
 */
#include "common/base64.h"
#include "hostapi/embedded_objects.h"
#include "import/drawing/imported_shapes.h"
#include "runtime/compression.h"
#include "runtime/prog_id.h"

namespace wordml::test {
namespace {

// The id is the one that Object writes as its ShapeID. Without a position the shape stands inline,
// and its size is 200 by 400 twips.
constexpr const char* kShape = "<v:shape id='s' type='#_x0000_t75' style='width:10pt;height:20pt'/>";

// HasContents looks for exactly this one stream with these bytes, so the two must change together.
Storage MakeObject() {
    return {.streams = {{u"Contents", std::make_shared<const Bytes>(Bytes{1, 2, 3})}}};
}

// Another part stands first, so the import has to find the object data by its name and not by its
// place.
std::string OleData(const std::string& base64) {
    return "<w:docOleData>" + BinData("other", "AQ==") + BinData("oledata.mso", base64) + "</w:docOleData>";
}

std::string Object(const std::string& attributes, const std::string& children = "") {
    return "<o:OLEObject ProgID='App' ShapeID='s' " + attributes + ">" + children + "</o:OLEObject>";
}

// A missing object or one without a storage counts as having no contents, so callers may pass
// null.
bool HasContents(const IREmbeddedObject* object) {
    const Storage* storage = object ? object->GetStorage() : nullptr;
    return storage && storage->streams.size() == 1 && *storage->streams[0].bytes == Bytes{1, 2, 3};
}

TEST(OleObjects, EachShapeGetsItsOwnObjectAndAnInlineOneAField) {
    const std::string object =
        Object("Type='DDEAUTO' ObjectID='_1' DrawAspect='Icon'", "<o:WordFieldCodes>\\s</o:WordFieldCodes>");
    // Both shapes have the id 's' and both objects the same ObjectID, so each object must go to
    // the shape in its own w:pict.
    TestDocument document(Body(Pict(kShape + object) + Pict("<v:rect id='s' style='position:absolute'/>" + object),
                               OleData(MakeOleData(u"_1", MakeObject()))));
    // The inline shape gets an EMBED field with the stated field codes; the positioned one leaves
    // only its anchor character.
    EXPECT_EQ(document.Text(), "{ EMBED App \\s |<1>}¶<8>¶");
    for (const size_t index : {0, 1}) {
        const IREmbeddedObject* embedded = ShapeAt(document, index).GetObject();
        ASSERT_TRUE(HasContents(embedded));
        EXPECT_EQ(embedded->GetObjectType(), EmbeddedObjectType::Embedded);
        EXPECT_EQ(embedded->GetProgID(), u"App");
        EXPECT_EQ(embedded->GetDrawAspect(), DrawAspect::Icon);
    }
}

TEST(OleObjects, AnObjectWhosePictureIsMissingHasOnePictureField) {
    const std::string shape =
        "<v:shape id='s' type='#_x0000_t75' style='width:10pt;height:20pt'>"
        "<v:imagedata src='wordml://missing.emz'/></v:shape>";
    const SavedXml saved =
        Convert(Body(Pict(shape + Object("Type='Embed' ObjectID='_1'")), OleData(MakeOleData(u"_1", MakeObject()))));
    EXPECT_EQ(saved.Count("//w:instrText[starts-with(., 'INCLUDEPICTURE')]"), 1);
    EXPECT_TRUE(Settles(saved));
}

TEST(OleObjects, ALinkIsOneArgumentOfOneField) {
    const std::string link = kShape + Object("Type='Link' Moniker='c:\\a' UpdateMode='Always'");
    // Backslashes in a moniker are doubled, and one with a space is quoted, with its own quotes
    // escaped. UpdateMode='Always' adds \a, unless the element brings its own field codes. A
    // picture that is already the result of a LINK field gets no second field.
    const std::pair<std::string, const char*> kCases[] = {
        {Pict(link), R"({ LINK App c:\\a  \a |<1>}¶)"},
        {Pict(kShape + Object("Type='Link' Moniker='c:\\a' UpdateMode='Always'",
                              "<o:WordFieldCodes>\\A \\f 0</o:WordFieldCodes>")),
         R"({ LINK App c:\\a \A \f 0 |<1>}¶)"},
        {Pict(kShape + Object("Type='link' Moniker='a \\b\"'")), R"({ LINK App "a \\b\"" |<1>}¶)"},
        {"<w:p><w:fldSimple w:instr='LINK x'><w:r><w:pict>" + link + "</w:pict></w:r></w:fldSimple></w:p>",
         "{LINK x|<1>}¶"},
    };
    for (const auto& [xml, text] : kCases) {
        TestDocument document(Body(xml));
        EXPECT_EQ(document.Text(), text);
        ASSERT_TRUE(ShapeAt(document).GetObject());
        EXPECT_EQ(ShapeAt(document).GetObject()->GetObjectType(), EmbeddedObjectType::Link);
    }
}

TEST(OleObjects, DamagedDataCostsTheObjectAlone) {
    const auto with_stated_size = [](uint32_t size) {
        Bytes stream = ZlibCompress(WriteCompoundFile(MakeObject()), DeflateFormat::Zlib);
        // Each byte goes in at the front, so the last one inserted, the lowest, comes first: 512
        // becomes 00 02 00 00 before the compressed data.
        for (const int shift : {24, 16, 8, 0}) stream.insert(stream.begin(), static_cast<uint8_t>(size >> shift));
        return EncodeBase64(WriteCompoundFile({.streams = {{u"_1", std::make_shared<const Bytes>(stream)}}}));
    };
    const std::string whole = MakeOleData(u"_1", MakeObject());
    // In turn: three bytes that are no compound file, a file cut to 600 bytes, an object under
    // another name, and stated sizes that are too small, too large and the largest possible.
    for (const std::string& data : {std::string("AQID"), whole.substr(0, 800), MakeOleData(u"_2", MakeObject()),
                                    with_stated_size(512), with_stated_size(1 << 20), with_stated_size(UINT32_MAX)}) {
        TestDocument document(Body(Pict(kShape + Object("ObjectID='_1'")) + P("x"), OleData(data)));
        EXPECT_EQ(document.Text(), "<1>¶x¶");
        EXPECT_FALSE(ShapeAt(document).GetObject());
    }
}

TEST(Controls, AControlJoinsItsShapeAndTakesThePartThatItNames) {
    const std::string class_id = "8BD21D40-EC42-11CE-9E0D-00AA006002F3";
    TestDocument document(
        Body(Pict(BinData("data", EncodeBase64(WriteCompoundFile(MakeObject()))) + BinData("picture", kOnePixelPng) +
                  kShape + "<w:ocx w:data='data' w:name='Box' w:w='20' w:classid='CLSID:" + class_id + "'/>")));
    IRShape& shape = ShapeAt(document);
    EXPECT_EQ(document.Text(), "<1>¶");
    // The control's w:w counts pixels of 15 twips, so 20 of them make 300 and replace the shape's
    // 200. The height stays at 20pt.
    EXPECT_EQ(BoundsOf(shape), (Rect{0, 0, 300, 400}));
    EXPECT_EQ(shape.GetName(), u"Box");
    ASSERT_TRUE(HasContents(shape.GetObject()));
    EXPECT_EQ(shape.GetObject()->GetObjectType(), EmbeddedObjectType::Control);
    // The markup has only a class id, so the ProgID is checked by resolving it back to that id.
    EXPECT_EQ(CLSIDFromProgID(shape.GetObject()->GetProgID()), ParseGuid(FromUtf8(class_id)));
}

TEST(Controls, OnlyAStorageThatOpensIsLoaded) {
    const std::string control = "<w:ocx w:data='DATA:BASE64,AQID'/>";
    const std::string cut_off = EncodeBase64(WriteCompoundFile(MakeObject())).substr(0, 800);
    TestDocument document(
        Body(Pict(BinData("a", "AQID") + control) + Pict(control) + Pict(BinData("b", cut_off) + control)));
    // Three bytes that are no compound file leave an object without a storage. A control whose
    // part is absent, or whose compound file is cut off, gets no object at all.
    ASSERT_TRUE(ShapeAt(document).GetObject());
    EXPECT_FALSE(ShapeAt(document).GetObject()->GetStorage());
    EXPECT_FALSE(ShapeAt(document, 1).GetObject());
    EXPECT_FALSE(ShapeAt(document, 2).GetObject());
}

}  // namespace
}  // namespace wordml::test
