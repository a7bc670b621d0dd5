/*
 * Builds equations over text that is already in a document and reads back what the builder made of
 * them. The fixture lays one equation over eight letters at the start of the main text, and its
 * tests add objects, matrix cells and breaks by ranges of that text. The last test works on a
 * document of its own: it makes an argument and a bookmark over each range, edits the text at
 * random and compares the two tables.
 */
#include "hostapi/math_builder.h"

#include <random>

#include "host/math_builder.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;

// The objects keep only what they were given, and make room for the rest when it comes.
class MathBuilder : public testing::Test {
protected:
    // The equation covers offsets 0 to 7. If it cannot be made, the failed assertion here keeps
    // the test's body from running.
    void SetUp() override {
        start_ = Require<IRTextStructure>(document_).GetStoryTable().GetStoryRange(StoryKind::Main).start;
        Require<IRReadIteratorFactory>(document_).InsertText(start_, u"abcdefgh", PropBagCreate(GetSpanPropSchema()));
        equation_ = builder_.CreateEquation({start_, 8});
        ASSERT_TRUE(equation_);
    }

    // Offsets count from the start as it was at set-up and do not follow later edits: once a
    // character is inserted at start_, At(3, 2) covers c and d, no longer d and e.
    Range At(Cp offset, Cp length) const { return {start_ + offset, length}; }

    TestDocument document_;
    IRMathBuilder& builder_ = Require<IRMathBuilder>(document_);
    Cp start_ = 0;
    IRMathEquation* equation_ = nullptr;
};

TEST_F(MathBuilder, TextHasNothingUntilItIsGivenAProperty) {
    IRMathObject* text = builder_.InsertText(*equation_, At(0, 2), MathKind::NormalText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetKind(), MathKind::NormalText);
    EXPECT_EQ(text->GetProperty(MathProp::Chr), std::nullopt);
    EXPECT_EQ(text->GetArgument(0), nullptr);
    EXPECT_TRUE(text->GetCellCounts().empty());
    EXPECT_TRUE(text->GetColumns().empty());

    text->SetProperty(MathProp::Chr, u'x');
    text->SetProperty(MathProp::Grow, 1);
    text->SetProperty(MathProp::Chr, u'y');
    EXPECT_EQ(text->GetProperty(MathProp::Chr), u'y');
    EXPECT_EQ(text->GetProperty(MathProp::Grow), 1);
    EXPECT_EQ(text->GetProperty(MathProp::BegChr), std::nullopt);
}

TEST_F(MathBuilder, AFixedObjectComesWithItsArgumentsAndAMatrixCountsItsCellsByRow) {
    // The array holds the place where the numerator gives way to the denominator, so offset 2
    // splits the four letters into ab and cd. Without that place no fraction is made.
    IRMathObject* fraction = builder_.InsertObject(*equation_, At(0, 4), MathKind::Frac, std::array{start_ + 2});
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->GetArgument(0)->GetKind(), MathContainer::FracNum);
    EXPECT_EQ(fraction->GetArgument(1)->GetKind(), MathContainer::FracDen);
    EXPECT_EQ(fraction->GetArgument(2), nullptr);
    EXPECT_EQ(builder_.InsertObject(*equation_, At(0, 4), MathKind::Frac, {}), nullptr);

    IRMathObject* matrix = builder_.InsertObject(*equation_, At(4, 4), MathKind::Matrix, {});
    ASSERT_TRUE(matrix);
    matrix->AddRow();
    // Append adds to the row opened last. Two cells, an empty row and one more cell give the
    // counts 2, 0 and 1, while GetArgument numbers the cells straight through: index 2 is the cell
    // of the third row.
    for (const Cp cell : {5, 6}) matrix->Append(*builder_.CreateArgument(At(cell, 1), MathContainer::MatrixCell));
    matrix->AddRow();
    matrix->AddRow();
    matrix->Append(*builder_.CreateArgument(At(7, 1), MathContainer::MatrixCell));
    const std::array columns{MathColumnJc::Left, MathColumnJc::Right};
    matrix->SetColumns(columns);

    EXPECT_THAT(matrix->GetCellCounts(), ElementsAre(2, 0, 1));
    EXPECT_THAT(matrix->GetColumns(), ElementsAre(MathColumnJc::Left, MathColumnJc::Right));
    EXPECT_EQ(matrix->GetArgument(2)->GetKind(), MathContainer::MatrixCell);
    EXPECT_EQ(matrix->GetArgument(3), nullptr);
    EXPECT_EQ(builder_.GetFunctionAt(start_ + 4), matrix);
}

TEST_F(MathBuilder, ABreakIsCountedFromWhereItsEquationIsNow) {
    IRReadIteratorFactory& text = Require<IRReadIteratorFactory>(document_);
    const Range notes = Require<IRTextStructure>(document_).GetStoryTable().GetStoryRange(StoryKind::Footnotes);
    text.InsertText(notes.start, u"xyz", PropBagCreate(GetSpanPropSchema()));
    IRMathEquation* in_note = builder_.CreateEquation({notes.start, 3});
    ASSERT_TRUE(in_note);

    text.InsertText(At(8, 0).start, u"ijk", PropBagCreate(GetSpanPropSchema()));  // moves the notes
    // The range in notes was read before three letters went in ahead of it, so the equation now
    // starts three further on, and a break one past that start is kept as offset 1.
    const Cp moved = notes.start + 3;
    in_note->CreateBreak({moved + 1, 2}, 4);
    text.InsertText(At(0, 0).start, u"_", PropBagCreate(GetSpanPropSchema()));  // moves the equation of the main text
    // The equation now starts at start_ + 1, so a break at start_ + 3 is kept as offset 2.
    equation_->CreateBreak(At(3, 2), 1);

    using Break = host::MathEquation::Break;
    EXPECT_THAT(dynamic_cast<host::MathEquation&>(*in_note).GetBreaks(), ElementsAre(Break{{1, 2}, 4}));
    EXPECT_THAT(dynamic_cast<host::MathEquation&>(*equation_).GetBreaks(), ElementsAre(Break{{2, 2}, 1}));
}

// The builder's range objects are made only when someone needs them, but no one can tell: edited alike, they agree
// with bookmarks, which are made at once.
TEST(MathBuilderObjects, AgreeWithObjectsMadeAtOnceUnderRandomEdits) {
    TestDocument document;
    IRReadIteratorFactory& text = Require<IRReadIteratorFactory>(document);
    IRMathBuilder& builder = Require<IRMathBuilder>(document);
    IRRangeObjectTables& tables = Require<IRRangeObjectTables>(document);
    const auto end = [&] {
        return Require<IRTextStructure>(document).GetStoryTable().GetStoryRange(StoryKind::Main).End();
    };
    std::mt19937 random(1);
    const auto up_to = [&](Cp limit) { return static_cast<Cp>(random() % (limit + 1)); };
    const BagPtr run = PropBagCreate(GetSpanPropSchema());
    std::vector<std::pair<const IRPropObject*, IRRangeObject*>> twins;  // each argument and its bookmark

    text.InsertText(end(), u"0123456789", run);
    for (int step = 0; step < 3000; ++step) {
        const Cp at = up_to(end());
        const Range range{at, up_to(std::min(end() - at, 6))};
        // Actions 0 to 2 add one or two letters at the end, 3 inserts anywhere, 4 deletes, 5 to 8
        // make a pair and 9 compares. With an empty range, action 4 falls through and makes a pair
        // too.
        if (const int action = up_to(9); action < 3) {
            text.InsertText(end(), WStr(1 + up_to(1), u'e'), run);
        } else if (action == 3) {
            text.InsertText(at, u"m", run);
        } else if (action == 4 && !range.IsEmpty()) {
            text.DeleteRange(range);
        } else if (action < 9) {
            IRMathArgument* argument = builder.CreateArgument(range, MathContainer::DelimiterElement);
            IRRangeObject* bookmark = tables.GetTable(RangeKind::Bookmark).CreateObject(range);
            ASSERT_EQ(argument != nullptr, bookmark != nullptr) << step;
            if (argument) twins.emplace_back(argument, bookmark);
        } else {
            // Each math object leads to its bookmark through the argument that it holds as data.
            // The bookmarks collected in this order must equal the whole bookmark table, so a
            // difference in order shows, and so does an object that only one table dropped.
            std::vector<IRRangeObject*> expected;
            for (const IRRangeObject* object : document.Objects(RangeKind::Math)) {
                const auto twin = std::ranges::find(twins, object->GetData(), &decltype(twins)::value_type::first);
                ASSERT_NE(twin, twins.end()) << step;
                ASSERT_EQ(object->GetRange(), twin->second->GetRange()) << step;
                expected.push_back(twin->second);
            }
            ASSERT_EQ(expected, document.Objects(RangeKind::Bookmark)) << step;
        }
    }
    // Makes sure that the deletions left enough objects for the comparisons to mean something.
    EXPECT_GT(document.Objects(RangeKind::Math).size(), 100U);
}

}  // namespace
}  // namespace wordml::test
