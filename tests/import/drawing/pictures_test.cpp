/*
 * Imports pictures whose data stands in named parts and checks that each shape, fill, stroke or
 * bullet finds its part, whatever the spelling of the name or the order of the two. Picture and
 * BinData write the markup, and DataOf reads the bytes back from the shape. A name that no part
 * answers to is kept as a link and may become an INCLUDEPICTURE field. Compressed metafiles and
 * pattern images, which need more than a lookup, have tests of their own.
 */
#include "hostapi/pictures.h"

#include "common/base64.h"
#include "hostapi/list_table.h"
#include "import/drawing/imported_shapes.h"
#include "runtime/compression.h"
#include "vml/patterns.h"

namespace wordml::test {
namespace {

// The extra attributes go to the v:imagedata and the style to the shape. Nothing is escaped, so no
// argument may contain a single quote that ends its attribute.
std::string Picture(const std::string& source, const std::string& more = "", const std::string& style = "") {
    return "<v:shape type='#_x0000_t75' style='" + style + "'><v:imagedata src='" + source + "' " + more +
           "/></v:shape>";
}

// Null stands for a shape without such a picture as well as for a picture without data.
SharedBytes DataOf(const IRShape& shape, ShapePictureProp prop = ShapeProp_Picture) {
    const IRPictureObject* picture = shape.FindProperty(prop);
    return picture ? picture->GetData() : nullptr;
}

// The part and the picture share one name, whose extension decides whether the bytes are taken for
// a compressed metafile. An empty result means that no data arrived.
Bytes ImportedBytes(const std::string& name, const Bytes& part) {
    TestDocument document(Body(Pict(BinData(name, EncodeBase64(part)) + Picture(name))));
    const SharedBytes data = DataOf(ShapeAt(document));
    return data ? *data : Bytes();
}

TEST(Pictures, EverySpellingOfANameSharesThePart) {
    // The spellings differ in case and in the number of slashes after the scheme, and the last one
    // is used by a fill.
    TestDocument document(Body(Pict(BinData("wordml://A.png", kOnePixelPng) + Picture("wordml://A.png", "o:title='t'") +
                                    Picture("WordML:/a.PNG", "", "width:9pt") + Picture("wordml:///a.png") +
                                    "<v:rect><v:fill src='wordml://a.png'/></v:rect>")));
    const SharedBytes data = DataOf(ShapeAt(document));
    ASSERT_TRUE(data);
    EXPECT_EQ(EncodeBase64(*data), kOnePixelPng);
    // This compares the shared handles, so a copy with equal bytes would not do.
    EXPECT_EQ(DataOf(ShapeAt(document, 1)), data);
    EXPECT_EQ(DataOf(ShapeAt(document, 2)), data);
    EXPECT_EQ(DataOf(ShapeAt(document, 3), ShapeProp_FillPicture), data);

    EXPECT_EQ(document.Text(), "<1><1><1><8>¶");
    EXPECT_EQ(ShapeAt(document).FindProperty(ShapeProp_Picture)->GetName(), u"t");
    EXPECT_EQ(ShapeAt(document).FindProperty(ShapeProp_Stroked), false);
    // The stated 9pt are 180 twips. The height is not stated and comes from the picture, whose one
    // pixel is 15 twips; it does not grow with the width.
    EXPECT_EQ(BoundsOf(ShapeAt(document, 1)), (Rect{0, 0, 180, 15}));
}

TEST(Pictures, AnImageIsAPictureFrameThatSaysItselfWhatItShows) {
    TestDocument document(Body(Pict(BinData("wordml://A.png", kOnePixelPng) +
                                    "<v:image style='width:9pt;height:6pt' src='wordml://A.png' cropleft='10%'"
                                    " grayscale='t'/>")));
    const IRShape& image = ShapeAt(document);
    EXPECT_EQ(document.Text(), "<1>¶");
    EXPECT_EQ(image.GetShapeType(), ShapeKind::PictureFrame);
    EXPECT_TRUE(DataOf(image));
    // 10% of 65536 is 6553.6, and the fraction is cut off. Saving writes the same number back with
    // the suffix f.
    EXPECT_EQ(image.FindProperty(ShapeProp_PictureCropLeft), 6553);
    EXPECT_EQ(image.FindProperty(ShapeProp_PictureGrayscale), true);
    EXPECT_EQ(image.FindProperty(ShapeProp_Filled), false);
    EXPECT_EQ(image.FindProperty(ShapeProp_Stroked), false);
    EXPECT_EQ(document.Save().Markup("//v:shape/v:imagedata"),
              "<v:imagedata src='wordml://image1.png' o:title='' cropleft='6553f' grayscale='t'/>");
}

TEST(Pictures, APartMayComeLateOrBeReplaced) {
    // The base64 texts stand for the single bytes 1 to 4, in the order AQ, Ag, Aw, BA. The first
    // picture named 'a' is read before the part is replaced and keeps 1, the second sees the last
    // replacement, 3, and the stroke waits for 'late' in the next w:pict.
    TestDocument document(
        Body(Pict("<v:rect><v:stroke src='late'/></v:rect>" + BinData("a", "AQ==") + Picture("a")) +
             Pict(BinData("a", "Ag==") + BinData("a", "Aw==") + BinData("late", "BA==") + Picture("a"))));
    EXPECT_THAT(DataOf(ShapeAt(document), ShapeProp_LinePicture), testing::Pointee(Bytes{4}));
    EXPECT_THAT(DataOf(ShapeAt(document, 1)), testing::Pointee(Bytes{1}));
    EXPECT_THAT(DataOf(ShapeAt(document, 2)), testing::Pointee(Bytes{3}));

    // Another spelling of the name of a part that comes later.
    TestDocument spelt(Body(Pict(Picture("WordML:/Late.PNG") + BinData("wordml://a.png", "AQ==")) +
                            Pict(BinData("wordml://late.png", "BA=="))));
    EXPECT_THAT(DataOf(ShapeAt(spelt)), testing::Pointee(Bytes{4}));
}

TEST(Pictures, ANameWithoutAPartIsOnlyEverText) {
    // Both names are paths in the file system, one of them of this source file, and the import
    // must not load what may lie there.
    for (const std::string& path : {std::string(__FILE__), ToUtf8(vml::GetPatternBitmapPath(6))}) {
        TestDocument document(Body(Pict(Picture(path))));
        EXPECT_FALSE(DataOf(ShapeAt(document)));
        EXPECT_THAT(ShapeAt(document).FindProperty(ShapeProp_PictureLinkPath), testing::Pointee(FromUtf8(path)));
    }
}

TEST(Pictures, ALinkMakesAField) {
    const auto in_field = [](const std::string& picture) {
        return "<w:p><w:fldSimple w:instr='INCLUDEPICTURE x'><w:r><w:pict>" + picture +
               "</w:pict></w:r></w:fldSimple></w:p>";
    };
    // A source that no part answers to is written with \d, its backslashes doubled and its quotes
    // escaped. An o:href takes its place and comes without \d.
    const std::pair<std::string, const char*> kCases[] = {
        {Pict(Picture("c:\\a \"b\" \\c")), R"({INCLUDEPICTURE \d "c:\\a \"b\" \\c" \* MERGEFORMATINET |<1>}¶)"},
        {in_field(Picture("a")), "{INCLUDEPICTURE x|<1>}¶"},
        {Pict(Picture("a", "o:href='b'")), R"({INCLUDEPICTURE "b" \* MERGEFORMATINET |<1>}¶)"},
        // As Word saves a linked picture: the field's result, with the link.
        {in_field(Picture("a", "o:href='b'")), "{INCLUDEPICTURE x|<1>}¶"},
        // A member of a group cannot be a field's result: the field would stand empty behind the group.
        {Pict("<v:group>" + Picture("a", "o:href='b'") + "</v:group>"), "<8>¶"},
    };
    for (const auto& [xml, text] : kCases) EXPECT_EQ(TestDocument(Body(xml)).Text(), text);

    const SavedXml saved = Convert(Body(in_field(Picture("a", "o:href='b'"))));
    // A field is saved in one of two forms, so the sum of both counts must be one.
    EXPECT_EQ(saved.Count("//w:fldSimple") + saved.Count("//w:instrText"), 1);
}

TEST(Pictures, AMetafileIsExpandedOnlyToItsStatedSize) {
    const Bytes metafile(1000, 7);
    const Bytes gzip = ZlibCompress(metafile, DeflateFormat::Gzip);
    EXPECT_EQ(ImportedBytes("a.wmz", gzip), metafile);
    EXPECT_EQ(ImportedBytes("a.WMZ", gzip), metafile);

    Bytes with_fields = gzip;
    // Byte 3 of a gzip header holds the flags, and 0x1E announces an extra field, a name, a
    // comment and a header checksum.
    with_fields[3] = 0x1E;
    // The optional fields follow the ten fixed bytes: a length of 1 with one extra byte, the name
    // 'n' and the comment 'c' with their closing zeros, and two made-up checksum bytes.
    with_fields.insert(with_fields.begin() + 10, {1, 0, 0, 'n', 0, 'c', 0, 9, 9});
    EXPECT_EQ(ImportedBytes("a.emz", with_fields), metafile);

    // The flags, and each byte of the stated size.
    for (const size_t place : {size_t{3}, gzip.size() - 4, gzip.size() - 3, gzip.size() - 1}) {
        Bytes damaged = gzip;
        // The last four bytes state the size, lowest first, so 1000 is E8 03 00 00. Turning over
        // the first gives 791, too little, and turning over the second gives 64744, too much.
        // Either way the part must come through as it was, still compressed.
        damaged[place] ^= 0xFF;
        EXPECT_EQ(ImportedBytes("a.emz", damaged), damaged) << place;
    }
}

TEST(Pictures, AStandardPatternIsKnownByItsText) {
    // Word breaks base64 text after 76 characters, other tools after 64; any break may stand anywhere.
    for (const size_t line_length : {76, 64, 1}) {
        std::string gif = vml::GetPatternImage(10);
        // The step counts the two characters just inserted, so with 76 the breaks go in at 76 and
        // 154.
        for (size_t place = line_length; place < gif.size(); place += line_length + 2) gif.insert(place, "\r\n");
        TestDocument document(Body(Pict(BinData("p", gif) + "<v:rect><v:fill src='p' type='pattern'/></v:rect>")));
        EXPECT_EQ(ShapeAt(document).FindProperty(ShapeProp_FillPattern), 10) << line_length;
        EXPECT_TRUE(DataOf(ShapeAt(document), ShapeProp_FillPicture));
    }
}

TEST(Pictures, ABulletGoesToItsLevelAndMakesNoShape) {
    TestDocument document(Body(P("x"), "<w:lists><w:listPicBullet w:listPicBulletId='3'><w:pict>" +
                                           BinData("wordml://b.jpg", "AQ==") + Picture("wordml://b.jpg") +
                                           "</w:pict></w:listPicBullet><w:listDef w:listDefId='0'><w:lvl w:ilvl='0'>"
                                           "<w:lvlPicBulletId w:val='3'/></w:lvl></w:listDef></w:lists>"));
    const BulletPicture bullet = Require<IRListTable>(document).EnumDefinitions().at(0)->GetLevel(0).picture;
    ASSERT_TRUE(bullet.data);
    // The part is a single byte, so the type can only come from the extension in its name.
    EXPECT_EQ(bullet.type, PictureType::Jpeg);
    EXPECT_EQ(EncodeBase64(bullet.data->GetBytes()), "AQ==");
    EXPECT_EQ(document.Text(), "x¶");
}

}  // namespace
}  // namespace wordml::test
