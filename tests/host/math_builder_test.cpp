#include "hostapi/math_builder.h"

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
    void SetUp() override {
        start_ = Require<IRTextStructure>(document_).GetStoryTable().GetStoryRange(StoryKind::Main).start;
        Require<IRReadIteratorFactory>(document_).InsertText(start_, u"abcdefgh", PropBagCreate(GetSpanPropSchema()));
        equation_ = builder_.CreateEquation({start_, 8});
        ASSERT_TRUE(equation_);
    }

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
    IRMathObject* fraction = builder_.InsertObject(*equation_, At(0, 4), MathKind::Frac, std::array{start_ + 2});
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->GetArgument(0)->GetKind(), MathContainer::FracNum);
    EXPECT_EQ(fraction->GetArgument(1)->GetKind(), MathContainer::FracDen);
    EXPECT_EQ(fraction->GetArgument(2), nullptr);
    EXPECT_EQ(builder_.InsertObject(*equation_, At(0, 4), MathKind::Frac, {}), nullptr);

    IRMathObject* matrix = builder_.InsertObject(*equation_, At(4, 4), MathKind::Matrix, {});
    ASSERT_TRUE(matrix);
    matrix->AddRow();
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

}  // namespace
}  // namespace wordml::test
