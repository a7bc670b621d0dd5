#include "common/base64.h"
#include "support/drawings.h"
#include "support/heap.h"

namespace wordml::test {
namespace {

// A round that keeps more than a kilobyte fails. The sanitizers count the heap to the byte, so that fifty rounds show
// it; glibc's count takes in the freed blocks that it keeps at hand for the thread as well, up to a quarter of a
// megabyte, and more rounds are needed to rise above them.
#ifdef __SANITIZE_ADDRESS__
constexpr int kRounds = 50;
#else
constexpr int kRounds = 500;
#endif
constexpr size_t kAllowedGrowthPerRound = 1024;

// A word processor keeps the filter loaded while it opens and saves document after document. Each control and each
// object is a compound file that is read on the way in and written on the way out.
TEST(ManyConversions, KeepNoMemoryOfControlsAndObjects) {
    constexpr int kObjects = 5;
    const Storage object = {.class_id = {1, 2, 3},
                            .streams = {{u"Contents", std::make_shared<const Bytes>(Bytes(300, 7))}},
                            .storages = {{.name = u"Inner", .streams = {{u"x", std::make_shared<const Bytes>(1, 1)}}}}};
    const std::string control = EncodeBase64(WriteCompoundFile(object));
    std::string body;
    for (int i = 0; i < kObjects; ++i) {
        const std::string id = std::to_string(i);
        const std::string shape = "' style='width:10pt;height:20pt'/>";
        body += Pict(BinData("c" + id, control) + "<v:shape id='c" + id + shape + "<w:ocx w:data='c" + id + "'/>");
        body += Pict("<v:shape id='o" + id + shape + "<o:OLEObject Type='Embed' ProgID='App' ShapeID='o" + id +
                     "' ObjectID='_1'/>");
    }
    const std::string xml =
        Body(body, "<w:docOleData>" + BinData("oledata.mso", MakeOleData(u"_1", object)) + "</w:docOleData>");

    const auto round_trip = [&] {
        const SavedXml saved = Convert(xml);
        ASSERT_EQ(saved.Values("//w:ocx").size(), kObjects);
        ASSERT_EQ(saved.Values("//o:OLEObject[@Type='Embed']").size(), kObjects);
    };
    for (int i = 0; i < 10; ++i) round_trip();  // the caches of the libraries fill
    const size_t before = HeapInUse();
    for (int i = 0; i < kRounds; ++i) round_trip();
    EXPECT_LT(HeapInUse(), before + kRounds * kAllowedGrowthPerRound) << HeapInUse() - before << " bytes more";
}

}  // namespace
}  // namespace wordml::test
