/*
 * Checks how property bags look up, share, compare and merge formatting values. A lookup goes from
 * the bag to its chain of parents and then to the schema's default, and PropBagFind stops at the
 * bag itself. Holders can share one bag, so writing through one must leave what the others see
 * unchanged. Parent supplies the links of the chain, and BagWith a bag with one value to start
 * from.
 */
#include "model/shape_props.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// A string property made up for these tests, to have a value stored as a block and not as a plain
// number.
constexpr BlockProp<WStr> kText{0xF0000050};

// The bag is public, so a test can change a parent's values after another bag has been linked to
// it.
struct Parent : IRPropParent {
    const BagPtr& GetProperties() const override { return bag; }
    BagPtr bag = PropBagCreate(GetSpanPropSchema());
};

BagPtr BagWith(IntProp prop, int32_t value) {
    BagPtr bag = PropBagCreate(GetSpanPropSchema());
    PropBagSet(bag, prop, value);
    return bag;
}

TEST(PropertyBag, AValueComesFromTheBagThenItsParentsThenTheSchema) {
    const auto base = MakeRef<Parent>();
    const auto style = MakeRef<Parent>();
    PropBagSetParent(style->bag, base.get());
    BagPtr bag = BagWith(SpanProp_Spacing, -5);
    PropBagSetParent(bag, style.get());

    // Nothing in the chain sets the size yet, so 200 is the schema's default. Once base has 240,
    // two links up, the same lookup gives that, without the bag being linked again.
    EXPECT_EQ(PropBagGetValue(bag, SpanProp_Size), 200);
    PropBagSet(base->bag, SpanProp_Size, 240);
    EXPECT_EQ(PropBagGetValue(bag, SpanProp_Size), 240);
    EXPECT_FALSE(PropBagFind(bag, SpanProp_Size));
    EXPECT_EQ(PropBagGetValue(bag, SpanProp_Spacing), -5);
}

TEST(PropertyBag, WritingLeavesOtherHoldersAlone) {
    BagPtr bag = BagWith(SpanProp_Size, 240);
    // Shares the bag instead of copying its content, so the write and the removal below must part
    // the two.
    const BagPtr kept = bag;
    PropBagSet(bag, kText, u"text");
    PropBagRemove(bag, SpanProp_Size);

    EXPECT_EQ(PropBagFind(kept, SpanProp_Size), 240);
    EXPECT_FALSE(PropBagHas(kept, kText));
    EXPECT_EQ(PropBagSet(bag, PropId{0x60000009}, {}), Result::InvalidArgument);
    EXPECT_FALSE(PropBagFind(bag, BlockProp<int32_t>{kText.value})) << "a block of another type is not handed out";
}

// The zero spacing in a counts as absent for PropBagEquals, but not for the stricter Equals.
TEST(PropertyBag, EqualFormattingIgnoresZerosAndComparesBlocksByContent) {
    BagPtr a = BagWith(SpanProp_Spacing, 0);
    BagPtr b = PropBagCreate(GetSpanPropSchema());
    PropBagSet(a, kText, u"text");
    PropBagSet(b, kText, u"text");
    EXPECT_TRUE(PropBagEquals(a, b));
    EXPECT_FALSE(a->Equals(*b));

    const auto parent = MakeRef<Parent>();
    PropBagSetParent(a, parent.get());
    EXPECT_FALSE(PropBagEquals(a, b));
    // A different parent object from a's, with the same empty content: parents too are compared by
    // what they hold.
    PropBagSetParent(b, MakeRef<Parent>().get());
    EXPECT_TRUE(PropBagEquals(a, b));
}

TEST(PropertyBag, OnlyMergeMissingTakesTheSubBag) {
    BagPtr source = BagWith(SpanProp_Size, 240);
    PropBagSetSubBag(source, BagWith(SpanProp_Size, 100));
    BagPtr over = BagWith(SpanProp_Size, 300);
    // Both names share one bag here, and each merge has to change only its own. The source's 240
    // replaces 300 in over, while under keeps 300 and gains the sub-bag.
    BagPtr under = over;
    PropBagMergeInto(source, over);
    PropBagMergeMissing(source, under);

    EXPECT_EQ(PropBagFind(over, SpanProp_Size), 240);
    EXPECT_FALSE(PropBagGetSubBag(over));
    EXPECT_EQ(PropBagFind(under, SpanProp_Size), 300);
    EXPECT_TRUE(PropBagGetSubBag(under));
}

// A merge makes its room at once, in a copy or in the bag itself, and must keep the entries in their order.
TEST(PropertyBag, AMergeInterleavesItsEntriesWithTheDestinationsOwn) {
    constexpr IntProp kProps[] = {SpanProp_Size,     SpanProp_CharScale,   SpanProp_Spacing,
                                  SpanProp_Position, SpanProp_BorderWidth, SpanProp_Lang};
    BagPtr source = PropBagCreate(GetSpanPropSchema());
    BagPtr own = PropBagCreate(GetSpanPropSchema());
    // Values 1, 3 and 5 go to own and 2, 4 and 6 to source. No property is in both, so the two
    // kinds of merge must give the same six entries.
    for (size_t i = 0; i < std::size(kProps); ++i) PropBagSet(i % 2 ? source : own, kProps[i], int32_t(i + 1));

    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "a shared destination" : "a destination of its own");
        BagPtr into = MakeRef<RPropertyBag>(*own);
        BagPtr missing = MakeRef<RPropertyBag>(*own);
        // A second holder forces the merge to work on a copy, and must still see three entries
        // afterwards. With null the destination has one owner.
        const BagPtr other_into = shared ? into : nullptr;
        const BagPtr other_missing = shared ? missing : nullptr;
        PropBagMergeInto(source, into);
        PropBagMergeMissing(source, missing);

        for (size_t i = 0; i < std::size(kProps); ++i) {
            EXPECT_EQ(PropBagFind(into, kProps[i]), int32_t(i + 1)) << i;
            EXPECT_EQ(PropBagFind(missing, kProps[i]), int32_t(i + 1)) << i;
        }
        EXPECT_EQ(PropBagEntries(into).size(), std::size(kProps));
        if (shared) {
            EXPECT_EQ(PropBagEntries(other_into).size(), 3u);
            EXPECT_EQ(PropBagEntries(other_missing).size(), 3u);
        }
    }
}

TEST(PropertyBag, ASchemaLaidOutByIndexGivesTheDefaultsItLists) {
    const PropBagSchema& shapes = GetShapePropSchema();
    ASSERT_FALSE(shapes.words.empty());
    // Built without the words table, so its defaults have to be found in the list and not by
    // index.
    const PropBagSchema searched{shapes.count, shapes.defaults};
    // Runs eight ids past the schema's end, where both ways must still agree.
    for (uint32_t index = 0; index < shapes.count + 8; ++index) {
        const PropId id{0xE0000000 | index};
        EXPECT_EQ(shapes.GetDefault(id).word, searched.GetDefault(id).word) << index;
    }
    // An absolute value, since the loop would also pass if both ways were wrong alike.
    EXPECT_EQ(shapes.GetDefault(ShapeProp_LineWeight).word, 9525u);
}

}  // namespace
}  // namespace wordml::test
