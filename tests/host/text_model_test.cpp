/*
 * Checks how the host's text, its runs and paragraphs, and the objects on its ranges behave under
 * edits. The fixture appends to the main story and prints its units in brackets, so that most
 * expectations can be read as text. The last test makes the same random edits on the document and
 * on a plain string with a list of ranges, and compares both after each step.
 */
#include <algorithm>
#include <random>

#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// Runs with the same size get equal bags, and so the size decides which neighbours can merge.
BagPtr Sized(int32_t size) {
    BagPtr bag = PropBagCreate(GetSpanPropSchema());
    PropBagSet(bag, SpanProp_Size, size);
    return bag;
}

class TextModel : public testing::Test {
protected:
    // Asked anew each time, since every insertion moves the end. The position itself holds the
    // story's guard mark.
    Cp End(StoryKind story = StoryKind::Main) { return structure_.GetStoryTable().GetStoryRange(story).End(); }
    void Append(WStrView text, int32_t size = 1) { text_.InsertText(End(), text, Sized(size)); }
    void Append(char16_t special) { text_.InsertSpecialChar(End(), special, Sized(1)); }

    std::string Units(Unit unit, Range limits) {
        std::string units;
        for (const auto at = text_.CreateReadIterator(limits); !at->IsAtEnd(unit); at->Next(unit)) {
            units += "[" + document_.Text(at->GetRange(unit, Clip::ToLimits)) + "]";
        }
        return units;
    }

    TestDocument document_;
    IRReadIteratorFactory& text_ = Require<IRReadIteratorFactory>(document_);
    IRTextStructure& structure_ = Require<IRTextStructure>(document_);
    IRRangeObjectTable& bookmarks_ = Require<IRRangeObjectTables>(document_).GetTable(RangeKind::Bookmark);
};

TEST_F(TextModel, EqualNeighboursMergeButMarksStandAlone) {
    Append(u"a");
    Append(u"\rb");
    Append(u"c", 2);
    for (const char16_t mark : {ch::kInlineDrawing, ch::kInlineDrawing, ch::kNoteReference, ch::kParagraphMark}) {
        Append(mark);
    }
    Append(u"d");

    // The paragraph mark that came as part of a string merges with its neighbours, but the one
    // inserted as a special character is a run of its own.
    EXPECT_EQ(Units(Unit::Run, {0, End()}), "[a¶b][c][<1>][<1>][<2>][¶][d]");
    EXPECT_EQ(Units(Unit::Paragraph, {2, End() - 2}), "[bc<1><1><2>¶][d]");
    EXPECT_EQ(Units(Unit::Run, {End(), 0}), "");
    EXPECT_EQ(document_.RunAt(0), document_.RunAt(8)) << "equal bags are shared";
    EXPECT_TRUE(PropBagGetValue(document_.RunAt(4), SpanProp_IsSymbol));
    EXPECT_FALSE(PropBagHas(document_.RunAt(6), SpanProp_IsSymbol));
}

TEST_F(TextModel, ParagraphBagsReplaceAndRunBagsMerge) {
    Append(u"ab");
    Append(ch::kParagraphMark);
    Append(u"cd");
    Append(ch::kParagraphMark);
    BagPtr paragraph = PropBagCreate(GetParaPropSchema());
    PropBagSet(paragraph, ParaProp_SpaceAfter, 7);
    // Covers positions 2 to 4: the first paragraph's mark is at 2 and the second's at 5, so only
    // the first paragraph gets the bag.
    text_.ApplyParaProperties({2, 3}, paragraph);
    BagPtr spacing = PropBagCreate(GetSpanPropSchema());
    PropBagSet(spacing, SpanProp_Spacing, 9);
    text_.ApplyProperties({1, 100}, spacing);

    EXPECT_EQ(PropBagFind(document_.ParagraphAt(0), ParaProp_SpaceAfter), 7);
    EXPECT_FALSE(PropBagHas(document_.ParagraphAt(3), ParaProp_SpaceAfter));
    EXPECT_EQ(Units(Unit::Run, {0, 3}), "[a][b][¶]");
    EXPECT_EQ(PropBagEntries(document_.RunAt(1)).size(), 2);
    EXPECT_TRUE(PropBagIsEmpty(document_.RunAt(End()))) << "the guard mark never changes";
}

TEST_F(TextModel, LaterStoriesMoveWithTheirObjects) {
    text_.InsertText(End(StoryKind::Comments), u"note", nullptr);
    const IRRangeObject* bookmark = bookmarks_.CreateObject({End(StoryKind::Comments) - 3, 2});
    Append(u"main");
    bookmarks_.CreateObject({0, 1});

    EXPECT_EQ(document_.Text(bookmark->GetRange()), "ot");
    EXPECT_EQ(bookmarks_.GetIndex(*bookmark), 1);
    EXPECT_EQ(structure_.GetStoryTable().GetStoryAt(End()), StoryKind::Main);
    // Four letters and the guard mark make five.
    EXPECT_EQ(document_.Objects(RangeKind::Story).front()->GetRange(), (Range{0, 5}));
    // The range would run from 2 to 7, past the end of the main story.
    EXPECT_FALSE(bookmarks_.CreateObject({2, 5}));
}

TEST_F(TextModel, AnObjectWhoseTextIsDeletedLeavesTheTableButStaysAlive) {
    Append(u"abcd");
    IRRangeObject* inside = bookmarks_.CreateObject({1, 2});
    inside->SetData(MakeRef<IRPropObject>());
    const IRRangeObject* across = bookmarks_.CreateObject({0, 4});
    text_.DeleteRange({1, 2});

    EXPECT_EQ(bookmarks_.GetIndex(*inside), -1);
    EXPECT_EQ(document_.Objects(RangeKind::Bookmark), std::vector<IRRangeObject*>{bookmarks_.GetFirst()});
    EXPECT_EQ(across->GetRange(), (Range{0, 2}));
    EXPECT_TRUE(inside->GetData());
}

// Nested ranges close from the inside out, so each new object goes before all the others: moving them each time would
// take minutes, well beyond the time that the suite gives a test.
TEST_F(TextModel, ManyNestedObjectsThatCloseInnerFirstTakeLinearTime) {
    constexpr Cp kDepth = 600'000;
    Append(WStr(2 * kDepth, u'x'));
    std::vector<IRRangeObject*> created;
    for (Cp depth = kDepth - 1; depth >= 0; --depth) {
        // The first object covers two characters around the middle and the last one the whole
        // text. Each starts one before its predecessor, so the first ends up at the highest index.
        created.push_back(bookmarks_.CreateObject(Range::Between(depth, 2 * kDepth - depth)));
    }

    EXPECT_EQ(bookmarks_.GetIndex(*created.front()), kDepth - 1);
    EXPECT_EQ(bookmarks_.GetFirst(), created.back());
    EXPECT_EQ(created.back()->GetNext(), created[created.size() - 2]);
    EXPECT_EQ(bookmarks_.LookupObjectAt(kDepth), created.front()) << "the innermost";
}

// The same edits on a plain string and a plain list of ranges.
struct Oracle {
    void Insert(Cp at, const WStr& piece) {
        const auto length = static_cast<Cp>(piece.size());
        text.insert(at, piece);
        for (auto& [range, object] : objects) {
            // With two characters inserted at 3, {3, 2} moves to {5, 2} and {1, 4} grows to {1,
            // 6}. A range that ends at 3 stays as it is, and so does an empty one at 3.
            if (range.End() > at) (range.start >= at ? range.start : range.length) += length;
        }
    }

    void Delete(Range gone) {
        text.erase(gone.start, gone.length);
        // A range goes when it lies within the deleted text. The last two conditions matter for
        // empty ranges: with {2, 3} deleted, one at 3 goes, but those at the edges 2 and 5 stay.
        std::erase_if(objects, [&](const auto& entry) {
            const Range range = entry.first;
            return range.start >= gone.start && range.End() <= gone.End() && range.End() > gone.start &&
                   range.start < gone.End();
        });
        // Takes off as much of the deleted text as lies before the edge: with {2, 3} deleted, 1
        // stays, 4 becomes 2 and 7 becomes 4.
        const auto moved = [&](Cp edge) { return edge - std::clamp(edge - gone.start, 0, gone.length); };
        for (auto& [range, object] : objects) range = Range::Between(moved(range.start), moved(range.End()));
    }

    // By start, then the longer first, so that an outer range comes before those within it. The
    // stable sort leaves equal ranges in the order of their creation.
    std::vector<IRRangeObject*> Ordered() const {
        auto sorted = objects;
        std::ranges::stable_sort(sorted, {},
                                 [](const auto& entry) { return std::pair(entry.first.start, -entry.first.length); });
        std::vector<IRRangeObject*> order;
        for (const auto& [range, object] : sorted) order.push_back(object);
        return order;
    }

    // An object that starts at the position wins, the longest if there are several. Otherwise it
    // is the last in order that contains the position. The ranges are read from the real objects,
    // so they must have been compared with the expected ones before.
    IRRangeObject* Lookup(Cp at) const {
        IRRangeObject* innermost = nullptr;
        for (IRRangeObject* object : Ordered()) {
            if (object->GetRange().start == at) return object;
            if (object->GetRange().Contains(at)) innermost = object;
        }
        return innermost;
    }

    WStr text;
    std::vector<std::pair<Range, IRRangeObject*>> objects;
};

TEST_F(TextModel, AgreesWithAPlainModelUnderRandomEdits) {
    std::mt19937 random(1);
    const auto up_to = [&](Cp limit) { return static_cast<Cp>(random() % (limit + 1)); };
    Oracle oracle;
    Cp at = 0;
    for (int step = 0; step < 1500; ++step) {
        // Two steps in three go on from the last place, as typing does, unless a deletion has left
        // it beyond the end.
        if (up_to(2) == 0 || at > End()) at = up_to(End());
        const Range range{at, up_to(std::min(End() - at, 6))};
        if (const int action = up_to(7); action < 4) {
            // From half way on, some text needs two bytes a character.
            const bool wide = step > 750 && up_to(49) == 0;
            // The letter is also the size of its run, so the string alone tells which bag each
            // position must have.
            const WStr piece(1 + up_to(1), wide ? u'\u03C9' : static_cast<char16_t>(u'a' + up_to(25)));
            text_.InsertText(at, piece, Sized(piece[0]));
            oracle.Insert(at, piece);
            at += static_cast<Cp>(piece.size());
        } else if (action < 7) {
            oracle.objects.emplace_back(range, bookmarks_.CreateObject(range));
        } else if (!range.IsEmpty()) {
            text_.DeleteRange(range);
            oracle.Delete(range);
        }

        ASSERT_EQ(document_.Text(), ToUtf8(oracle.text)) << step;
        for (const auto& [expected, object] : oracle.objects) ASSERT_EQ(object->GetRange(), expected) << step;
        ASSERT_EQ(document_.Objects(RangeKind::Bookmark), oracle.Ordered()) << step;
        const Cp probe = up_to(End());
        ASSERT_EQ(bookmarks_.LookupObjectAt(probe), oracle.Lookup(probe)) << step;
        // At the end the guard mark has no size and the string yields its terminating zero, so
        // both sides are 0.
        ASSERT_EQ(PropBagFind(document_.RunAt(probe), SpanProp_Size).value_or(0), oracle.text[probe]) << step;
    }
    // Fails if no wide character is left in the text, as the wide case might then have gone
    // untested.
    EXPECT_NE(oracle.text.find(u'\u03C9'), WStr::npos);
}

}  // namespace
}  // namespace wordml::test
