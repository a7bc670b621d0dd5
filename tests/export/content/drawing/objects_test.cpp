/*
 * Checks how embedded objects, links and controls are written, along with the data that belongs to
 * them, and how a shape's rectangle follows from its group. Small builders put together the VML,
 * the OLE data and the storages; a test converts the document and reads the result by XPath, often
 * importing it again or unpacking the binary data. Shapes, OLEObject elements and stored data are
 * tied together only by their ids and names, so much of the file is about these still agreeing
 * after renumbering.
 */
#include <ranges>

#include "common/base64.h"
#include "export/content/drawing/shape_rect.h"
#include "hostapi/drawing.h"
#include "hostapi/embedded_objects.h"
#include "runtime/compression.h"
#include "runtime/limits.h"
#include "support/drawings.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

std::string Frame(const std::string& id, const std::string& style = "") {
    return "<v:shape id='" + id + "' type='#_x0000_t75' style='width:15pt;height:9pt;" + style + "'/>";
}

// The shape and the object share the id given here, while ObjectID is fixed at _1, the name under
// which OleData stores its only object. Several embedded objects in one document therefore read
// the same storage.
std::string Embed(const std::string& id, const std::string& style, const std::string& children = "") {
    return Pict(Frame(id, style) + "<o:OLEObject Type='Embed' ProgID='Sheet.8' DrawAspect='Icon' ShapeID='" + id +
                "' ObjectID='_1'>" + children + "</o:OLEObject>");
}

std::string OleData(const Storage& object) {
    return "<w:docOleData>" + BinData("oledata.mso", MakeOleData(u"_1", object)) + "</w:docOleData>";
}

Storage MakeStorage(WStr stream, std::string_view content) {
    return {.streams = {{std::move(stream), std::make_shared<const Bytes>(content.begin(), content.end())}}};
}

std::string GetStream(const Storage& storage, WStrView name) {
    const auto stream = std::ranges::find(storage.streams, name, &StorageStream::name);
    // A missing stream gives a text of its own, so a comparison fails with a readable message
    // instead of reading past the list.
    return stream != storage.streams.end() ? std::string(AsChars(*stream->bytes)) : "no such stream";
}

// The span looks into the document's own store, so the document has to outlive it.
std::span<IREmbeddedObject* const> GetObjects(TestDocument& document) {
    return Require<IRDocDrawing>(document).GetObjectStore().GetEmbeddedObjects();
}

TEST(ObjectsOut, AnEmbeddedObjectKeepsItsStorageUnderANewNumber) {
    Storage object = MakeStorage(u"Workbook", "cells");
    // A class id that differs from the default shows whether it survives; an all-default one would
    // also match a lost value.
    object.class_id[3] = 7;
    const SavedXml saved = Convert(Body(Embed("_x0000_i1030", ""), OleData(object)));

    EXPECT_EQ(saved.Value("/*/@w:embeddedObjPresent"), "yes");
    // Numbering starts again at 1025 whatever the file had, and the shape id, ShapeID and ObjectID
    // all have to follow it.
    EXPECT_EQ(saved.Markup("//o:OLEObject"),
              "<o:OLEObject Type='Embed' ProgID='Sheet.8' ShapeID='_x0000_i1025' DrawAspect='Icon' ObjectID='_1025'>"
              "<o:WordFieldCodes/></o:OLEObject>");
    EXPECT_EQ(saved.Value("//v:shape/@id"), "_x0000_i1025");
    EXPECT_EQ(saved.Count("//w:fldChar"), 0);
    // The format's schema holds each item of the list to 608 bytes: lines of 76 characters, as for every part.
    const std::string base64 = saved.Value("//w:docOleData/w:binData");
    // Without this check the limit below could be met by a text too short to need a second line.
    EXPECT_GT(std::ranges::count(base64, '\n'), 1);
    for (const auto line : std::views::split(base64, '\n')) EXPECT_LE(std::ranges::distance(line), 76);

    TestDocument again(saved.Text());
    ASSERT_EQ(GetObjects(again).size(), 1);
    const Storage* storage = GetObjects(again)[0]->GetStorage();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->class_id, object.class_id);
    EXPECT_EQ(GetStream(*storage, u"Workbook"), "cells");
}

TEST(ObjectsOut, FieldCodesBelongToTheirOwnObject) {
    const SavedXml saved =
        Convert(Body(Embed("a", "", "<o:WordFieldCodes>\\s</o:WordFieldCodes>") + Embed("b", "position:absolute"),
                     OleData(MakeStorage(u"s", "x"))));
    EXPECT_THAT(saved.Values("//o:OLEObject/@ObjectID"), ElementsAre("_1025", "_1026"));
    // The second object has no codes and must not take over those of the first. As a floating
    // shape it also writes no empty element, unlike the object in line in the test above.
    EXPECT_THAT(saved.Values("//o:WordFieldCodes"), ElementsAre("\\s"));
}

// Such a shape in line with the text lies in a SHAPE field of its own, within that of the object.
TEST(ObjectsOut, TheCodesOfAnObjectInAShapeFieldAreKept) {
    const std::string shape =
        "<v:rect id='a' style='width:9pt;height:9pt'><w10:wrap type='none'/><w10:anchorlock/></v:rect>"
        "<o:OLEObject Type='Embed' ProgID='Sheet.8' ShapeID='a' ObjectID='_1'>"
        "<o:WordFieldCodes>\\s</o:WordFieldCodes></o:OLEObject>";
    TestDocument document(Body(Pict(shape), OleData(MakeStorage(u"s", "x"))));
    // The braces show the nesting: the SHAPE field lies in the result of the EMBED field, and both
    // must end there. On saving, neither may leave field characters in the text.
    EXPECT_EQ(document.Text(), "{ EMBED Sheet.8 \\s |{ SHAPE  \\* MERGEFORMAT |<8>}}¶");

    const SavedXml saved = document.Save();
    EXPECT_THAT(saved.Values("//o:WordFieldCodes"), ElementsAre("\\s"));
    EXPECT_EQ(saved.Count("//w:fldChar"), 0);
    EXPECT_TRUE(Settles(saved));
}

TEST(ObjectsOut, ALinkStaysInOneFieldAndNeedsNoData) {
    const std::string link =
        "<o:OLEObject Type='Link' ProgID='Sheet.8' ShapeID='_x0000_i1025' DrawAspect='Content' "
        "Moniker='C:\\a b.xls' UpdateMode='OnCall'/>";
    // A picture without its data has a field of its own, within that of the link.
    const std::string linked_picture =
        "<v:shape id='_x0000_i1025' type='#_x0000_t75'><v:imagedata src='C:\\p.png'/></v:shape>";
    for (const auto& [frame, fields] : {std::pair{Frame("_x0000_i1025"), 1}, {linked_picture, 2}}) {
        // Converted twice, so the link must also be read back from what the first save wrote.
        const SavedXml saved = Convert(Convert(Body(Pict(frame + link))).Text());
        EXPECT_EQ(saved.Markup("//o:OLEObject"), link);
        EXPECT_EQ(saved.Count("//w:fldChar[@w:fldCharType='begin']"), fields);
        EXPECT_EQ(saved.Value("/*/@w:embeddedObjPresent"), "no");
        EXPECT_EQ(saved.Count("//w:docOleData"), 0);
    }
}

// The LINK field is written, and the object keeps what its code says of the link: a link without \a is updated when
// asked, which is what a link that names no mode does too.
TEST(ObjectsOut, ALinkKeepsItsUpdateModeAndItsFieldCodes) {
    struct Case {
        std::string attributes;
        std::string codes;  // none without its element
        std::string update_mode;
        std::vector<std::string> saved_codes;
    };
    // The monikers have a space, or a quote and backslashes, which need quoting inside a field
    // code. The third case has \a among its own codes and must get it back once, not doubled by
    // the one that Always stands for. The last case names no mode and is saved as OnCall.
    const Case kCases[] = {
        {"Moniker='C:\\a.xls' UpdateMode='Always'", "", "Always", {}},
        {"Moniker='C:\\a b.xls' UpdateMode='Always'",
         "<o:WordFieldCodes>\\f 0</o:WordFieldCodes>",
         "Always",
         {"\\f 0"}},
        {"Moniker='a\\\"\\ b' UpdateMode='Always'",
         "<o:WordFieldCodes>\\a \\p</o:WordFieldCodes>",
         "Always",
         {"\\a \\p"}},
        {"Moniker='a' UpdateMode='OnCall'", "<o:WordFieldCodes>\\p</o:WordFieldCodes>", "OnCall", {"\\p"}},
        {"Moniker='a'", "", "OnCall", {}},
    };
    for (const auto& [attributes, codes, update_mode, saved_codes] : kCases) {
        SCOPED_TRACE(attributes + codes);
        const SavedXml saved = Convert(Body(Pict(Frame("s") + "<o:OLEObject Type='Link' ProgID='Sheet.8' ShapeID='s' " +
                                                 attributes + ">" + codes + "</o:OLEObject>")));
        EXPECT_EQ(saved.Value("//o:OLEObject/@UpdateMode"), update_mode);
        EXPECT_EQ(saved.Values("//o:WordFieldCodes"), saved_codes);
        // More than one instruction would mean that the object's codes had also been written as a
        // field of their own.
        EXPECT_EQ(saved.Count("//w:instrText"), 1);
        EXPECT_TRUE(Settles(saved));
    }
}

// A package keeps what it links to in its own data: without that data, only the link is left to write.
TEST(ObjectsOut, ALinkedPackageIsWrittenAsEmbeddedWhenItHasData) {
    const std::string link =
        "<o:OLEObject Type='Link' ProgID='Package' ShapeID='_x0000_i1025' DrawAspect='Content' Moniker='m' "
        "UpdateMode='OnCall'/>";
    TestDocument document(Body(Pict(Frame("_x0000_i1025") + link)));
    // This save has to come before the data is loaded below, since the same document then gives
    // the other result.
    EXPECT_EQ(Convert(document.Save().Text()).Markup("//o:OLEObject"), link);

    // Loading the storage is the only change between the two saves, so it alone turns the link
    // into an embedded object.
    GetObjects(document)[0]->Load(MakeStorage(u"s", "x"));
    const HostOnlyState host_only(
        "a file's link holds no data: the data makes it an embedded object in its LINK field");
    const SavedXml saved = document.Save();
    EXPECT_EQ(saved.Value("//o:OLEObject/@Type"), "Embed");
    EXPECT_EQ(saved.Count("//w:docOleData"), 1);
}

TEST(ObjectsOut, TheObjectsOfAGroupFollowItDepthFirst) {
    // The links are listed as b, a, but the shapes are met as a, inside the inner group, and then
    // b. The shapes decide the order.
    const std::string links =
        "<o:OLEObject Type='Link' ShapeID='b' Moniker='second'/>"
        "<o:OLEObject Type='Link' ShapeID='a' Moniker='first'/>";
    const SavedXml saved =
        Convert(Body(Pict("<v:group><v:group>" + Frame("a") + "</v:group>" + Frame("b") + "</v:group>" + links)));
    EXPECT_THAT(saved.Values("//w:pict/o:OLEObject/@Moniker"), ElementsAre("first", "second"));
    EXPECT_EQ(saved.Values("//o:OLEObject/@ShapeID"), saved.Values("//v:shape/@id"));
}

TEST(ObjectsOut, AControlCarriesItsDataAndItsName) {
    const std::string class_id = "w:classid='CLSID:8BD21D40-EC42-11CE-9E0D-00AA006002F3'";
    const std::string control =
        Pict(BinData("wordml://c.mso", EncodeBase64(WriteCompoundFile(MakeStorage(u"contents", "state")))) +
             Frame("a") + "<w:ocx w:data='wordml://c.mso' w:name='Box' " + class_id + " w:w='10' w:h='5'/>");
    // Both controls have the same name and data. Two conversions show that the streams added on
    // saving are not added again the next time.
    const SavedXml saved = Convert(Convert(Body(control + control)).Text());

    EXPECT_EQ(saved.Value("/*/@w:ocxPresent"), "yes");
    EXPECT_EQ(saved.Markup("(//w:ocx)[1]"), "<w:ocx w:data='wordml://1.mso' w:id='Box' w:name='Box' " + class_id +
                                                " w:shapeid='Box' w:class='shape' w:w='10' w:h='5'/>");
    // Only the first control can use its name as the shape id; the second takes a number, as ids
    // must differ.
    EXPECT_THAT(saved.Values("//v:shape/@id"), ElementsAre("Box", "_x0000_i1026"));

    const auto data = ReadCompoundFile(DecodeBase64(FromUtf8(saved.Value("//w:binData[@w:name='wordml://1.mso']"))));
    ASSERT_TRUE(data);
    // The control's own stream and the two that the export adds, for the name and the object
    // information.
    EXPECT_EQ(data->streams.size(), 3);
    EXPECT_EQ(GetStream(*data, u"contents"), "state");
    // The name is UTF-16 with the low byte first and a closing zero: 4 units, 8 bytes. The length
    // is given because the literal contains zero bytes, at the first of which the string would
    // otherwise end.
    EXPECT_EQ(GetStream(*data, u"\x03OCXNAME"), std::string("B\0o\0x\0\0\0", 8));
    EXPECT_EQ(GetStream(*data, u"\x03ObjInfo"), std::string("\0\x12\3\0\4\0", 6));
}

// Beside an object, a control is written into the document's OLE data as well, before its own part.
TEST(ObjectsOut, AControlBesideAnObjectHasOneFileInItsPartAndInTheOleData) {
    const auto control = [](const std::string& name) {
        return Pict(BinData("wordml://c.mso", EncodeBase64(WriteCompoundFile(MakeStorage(u"contents", "state")))) +
                    Frame("a") + "<w:ocx w:data='wordml://c.mso' w:name='" + name + "'/>");
    };
    // The embedded object stands between the controls, so their data is separated by that of
    // another kind of object.
    const SavedXml saved = Convert(Body(control("Box") + Embed("e", "") + control("Tick"), OleData({})));
    const auto ole_data = ReadCompoundFile(DecodeBase64(FromUtf8(saved.Value("//w:docOleData/w:binData"))));
    ASSERT_TRUE(ole_data);
    std::vector<Bytes> files;  // the length of each, and then the file compressed
    for (const StorageStream& stream : ole_data->streams) {
        // A new budget for each stream, so that one stream's size does not count against the next.
        size_t budget = kMaxExpandedBytes;
        // Skips the four bytes of length before the compressed data. A stream that cannot be
        // expanded ends the test here through value().
        files.push_back(ZlibInflate(ByteView(*stream.bytes).subspan(4), DeflateFormat::Zlib, budget, budget).value());
    }
    // Two controls and the object between them.
    ASSERT_EQ(files.size(), 3);

    for (const std::string name : {"Box", "Tick"}) {
        // The data part is found through the control's name, not by its position, so the test does
        // not depend on how parts are numbered.
        const std::string part = saved.Value("//w:ocx[@w:name='" + name + "']/@w:data");
        const Bytes file = DecodeBase64(FromUtf8(saved.Value("//w:binData[@w:name='" + part + "']")));
        const auto storage = ReadCompoundFile(file);
        ASSERT_TRUE(storage);
        EXPECT_EQ(GetStream(*storage, u"contents"), "state");
        std::string low_byte_first;
        // The added zero becomes the closing unit of the name. Putting a zero after each letter
        // gives UTF-16 only for plain ASCII names such as these.
        for (const char letter : name + '\0') low_byte_first += {letter, '\0'};
        EXPECT_EQ(GetStream(*storage, u"\x03OCXNAME"), low_byte_first);
        // Whole files are compared, byte for byte: the OLE data must hold the same file as the
        // part, and hold it once.
        EXPECT_EQ(std::ranges::count(files, file), 1) << name;
    }
}

TEST(ShapeRect, IsScaledAndTurnedWithItsGroup) {
    const auto rect = [](const std::string& style, const std::string& size) {
        TestDocument document(Body(Pict("<v:group style='width:50pt;height:50pt;" + style + "' coordsize='" + size +
                                        "'><v:rect style='left:80;top:40;width:20;height:20'/></v:group>")));
        IRShape* group = Require<IRDocDrawing>(document).GetShapeContainer(ShapeLayer::Body).GetShapes()[0];
        // The rectangle is returned by value, as the shapes go away with the document at the end
        // of the call.
        return ShapeRectOf(*group->GetChildren().GetShapes()[0]);
    };
    // The group is 50pt or 1000 twips wide for 100 units, so a unit is 10 twips: left 80 becomes
    // 800 and width 20 becomes 200.
    EXPECT_EQ(rect("", "100,100"), (Rect{800, 400, 1000, 600}));
    // Turned about the group's centre (500, 500), the child's centre moves from (900, 500) to
    // (500, 900). The edges follow from that to within one twip.
    EXPECT_EQ(rect("rotation:90", "100,100"), (Rect{401, 800, 601, 1000}));
    // A coordinate space without width gives no scale to divide by, and the result is the empty
    // rectangle.
    EXPECT_EQ(rect("", "0,100"), Rect());
}

}  // namespace
}  // namespace wordml::test
