/*
 * Reads tracked changes and inherited formatting through filtered iterators, each made over a
 * range of a small document. The revision filter skips runs that the chosen view leaves out, yet
 * the ranges it reports still count the hidden characters, since positions are those of the
 * unfiltered document. A paragraph whose mark is hidden runs on into the next one. Other cases
 * read properties as before or after a formatting change, and with the styles merged in. An
 * iterator keeps its position between calls, so the order of the moves matters within a test.
 */
#include "hostapi/range_objects.h"
#include "import/core/filters/filtered_iterator.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

// Empty content is of use too: inside the w:rPr of a w:pPr it marks the paragraph mark itself as
// deleted or inserted.
std::string Tracked(const std::string& type, const std::string& content) {
    return "<aml:annotation w:type='Word." + type + "' aml:author='A'><aml:content>" + content +
           "</aml:content></aml:annotation>";
}

// Limits are a start and a length, not a start and an end: {0, 8} covers positions 0 to 7.
std::unique_ptr<IRReadIterator> Filtered(TestDocument& document, RFilterConditionList conditions, Range limits) {
    return CreateFilteredReadIterator({Require<IRReadIteratorFactory>(document), std::move(conditions)}, limits);
}

std::unique_ptr<IRReadIterator> AsShown(TestDocument& document, RevisionView view, Range limits) {
    return Filtered(document, CreateFilterConditionList(RevisionMode::HideDeleted, view, document), limits);
}

// Positions are a 0, old 1-3, new 4-6, the deleted mark 7, b 8 and the last mark 9. The original
// view leaves out "new" and keeps the deleted mark; the final view leaves out "old" and that mark.
TEST(IteratorFilters, TheRevisionFilterHidesWhatTheViewLeavesOut) {
    TestDocument document(Body("<w:p><w:pPr><w:rPr>" + Tracked("Deletion", "") + "</w:rPr></w:pPr>" + R("a") +
                               Tracked("Deletion", "<w:r><w:delText>old</w:delText></w:r>") +
                               Tracked("Insertion", R("new")) + "</w:p><w:p><w:pPr><w:spacing w:after='7'/></w:pPr>" +
                               R("b") + "</w:p>"));
    const auto hiding = [&](RevisionView view) {
        return Filtered(document, {RIteratorRevFilterCondition{RevisionMode::HideDeleted, view}}, {0, 10});
    };
    EXPECT_EQ(Show(hiding(RevisionView::Original)->GetText(99)), "aold¶b¶");

    const auto shown = hiding(RevisionView::Final);
    EXPECT_EQ(Show(shown->GetText(99)), "anewb¶");
    // With the mark at 7 hidden, both paragraphs read as one of 10 characters. Its properties come
    // from the mark that still ends it, the second, hence the spacing of 7.
    EXPECT_EQ(shown->GetRange(Unit::Paragraph), (Range{0, 10}));
    EXPECT_EQ(PropBagFind(shown->GetProperties(Unit::Paragraph), ParaProp_SpaceAfter), 7);
    // The step goes from "a" straight to "new", over the hidden run between them.
    ASSERT_TRUE(shown->Next(Unit::Run));
    EXPECT_EQ(document.Text(shown->GetRange(Unit::Run)), "new");
    EXPECT_TRUE(shown->Prev(Unit::Run));
    EXPECT_FALSE(shown->Prev(Unit::Run));
    EXPECT_TRUE(shown->IsAtStart(Unit::Run));
}

// Runs: a 0, old 1-3, mark 4 (deleted); b 5, zz 6-7, mark 8; c 9, mark 10.
TEST(IteratorFilters, TheRevisionFilterMovesByShownParagraphsAndStopsOnTheLastShownRun) {
    const std::string deleted = Tracked("Deletion", "<w:r><w:delText>old</w:delText></w:r>");
    TestDocument document(Body("<w:p><w:pPr><w:rPr>" + Tracked("Deletion", "") + "</w:rPr></w:pPr>" + R("a") + deleted +
                               "</w:p><w:p>" + R("b") + Tracked("Deletion", "<w:r><w:delText>zz</w:delText></w:r>") +
                               "</w:p>" + P("c")));
    const auto shown = [&](Range limits) {
        return Filtered(document, {RIteratorRevFilterCondition{RevisionMode::HideDeleted, RevisionView::Final}},
                        limits);
    };

    const auto all = shown({0, 11});
    // Position 2 lies in the deleted "old", so the iterator settles on the next shown run, "b" at
    // 5. The paragraph still begins at 0, since the deleted mark at 4 does not end it.
    all->MoveTo(2);
    EXPECT_EQ(all->GetRange(Unit::Run), (Range{5, 1}));
    EXPECT_EQ(all->GetRange(Unit::Paragraph), (Range{0, 9}));
    ASSERT_TRUE(all->Next(Unit::Paragraph));
    EXPECT_EQ(all->GetRange(Unit::Paragraph), (Range{9, 2}));
    // Going back by a paragraph lands on the first run of the joined paragraph, "a" at 0, and not
    // on "b" behind the hidden mark.
    ASSERT_TRUE(all->Prev(Unit::Paragraph));
    EXPECT_EQ(all->GetRange(Unit::Run), (Range{0, 1}));
    EXPECT_FALSE(all->Prev(Unit::Paragraph));
    EXPECT_TRUE(all->IsAtStart(Unit::Run));
    ASSERT_TRUE(all->Next(Unit::Paragraph));
    EXPECT_FALSE(all->IsAtStart(Unit::Run));

    // What follows the last shown run is hidden: the filter passes its end and still answers for that run.
    const auto cut = shown({0, 8});
    EXPECT_EQ(Show(cut->GetText(99)), "ab");
    ASSERT_TRUE(cut->Next(Unit::Run));
    EXPECT_FALSE(cut->Next(Unit::Run));
    EXPECT_TRUE(cut->IsAtEnd(Unit::Run));
    EXPECT_EQ(cut->GetRange(Unit::Run), (Range{5, 1}));
    EXPECT_EQ(document.Text(cut->GetRange(Unit::Run)), "b");
    EXPECT_FALSE(cut->Next(Unit::Paragraph));
    // The failed step left the iterator behind "b", so one step back returns to "b" itself and not
    // to "a".
    ASSERT_TRUE(cut->Prev(Unit::Run));
    EXPECT_EQ(cut->GetRange(Unit::Run), (Range{5, 1}));
}

// w:sz counts half points and the property twentieths of a point, so 40 becomes 400. The w:rPr
// inside the annotation holds the former size, and 8 becomes 80.
TEST(IteratorFilters, FormattingIsReportedAsAfterOrBeforeItsChange) {
    TestDocument document(Body("<w:p><w:r><w:rPr><w:sz w:val='40'/>" +
                               Tracked("Formatting", "<w:rPr><w:sz w:val='8'/></w:rPr>") +
                               "</w:rPr><w:t>a</w:t></w:r></w:p>"));
    const auto size = [&](RevisionView view) {
        return PropBagFind(AsShown(document, view, {0, 1})->GetProperties(Unit::Run), SpanProp_Size);
    };
    EXPECT_EQ(size(RevisionView::Final), 400);
    EXPECT_EQ(size(RevisionView::Original), 80);
}

// The size and the indent come from the paragraph's style, the strike from the run itself. The
// outline level of 2 can only come from the style's name, "heading 2", as the file states no
// level.
TEST(IteratorFilters, ResolvedPropertiesIncludeTheStylesButNoDecorationAtANodesEdge) {
    TestDocument document(
        Body("<w:p><w:pPr><w:pStyle w:val='h'/></w:pPr><w:r><w:rPr><w:strike/></w:rPr><w:t>a</w:t></w:r></w:p>",
             "<w:styles><w:style w:type='paragraph' w:styleId='h'><w:name w:val='heading 2'/><w:pPr><w:ind "
             "w:left='50'/></w:pPr>"
             "<w:rPr><w:sz w:val='30'/></w:rPr></w:style></w:styles>"));
    // Each call makes a new iterator, so the last check sees the node that was created in between.
    const auto resolved = [&](Unit unit) {
        return AsShown(document, RevisionView::Final, {0, 1})->GetProperties(unit, Resolve::Inherited);
    };
    EXPECT_EQ(PropBagFind(resolved(Unit::Run), SpanProp_Size), 300);
    EXPECT_EQ(PropBagFind(resolved(Unit::Run), SpanProp_Strike), Toggle::On);
    EXPECT_EQ(PropBagFind(resolved(Unit::Paragraph), ParaProp_IndLeft), 50);
    EXPECT_EQ(PropBagFind(resolved(Unit::Paragraph), ParaProp_OutlineLvl), 2);

    // The node covers exactly the one character, which is thus at its edge. From then on the
    // resolved properties leave out the strike that they reported before.
    Require<IRRangeObjectTables>(document).GetTable(RangeKind::XmlNode).CreateObject({0, 1});
    EXPECT_FALSE(PropBagHas(resolved(Unit::Run), SpanProp_Strike));
}

}  // namespace
}  // namespace wordml::test
