// The markup that the tests of tables are made of, and ways to look at what became of it.
#pragma once

#include "model/table_props.h"
#include "support/fixture.h"

namespace wordml::test {

inline std::string Width(const std::string& element, int64_t width, const std::string& type = "dxa") {
    return "<w:" + element + " w:w='" + std::to_string(width) + "' w:type='" + type + "'/>";
}

inline std::string TcOf(const std::string& content, const std::string& props = "") {
    return "<w:tc><w:tcPr>" + props + "</w:tcPr>" + content + "</w:tc>";
}

// The width comes before the other properties: Tc("a") is a cell with a w:tcW of 1000 dxa around
// one paragraph.
inline std::string Tc(const std::string& text, int width = 1000, const std::string& props = "") {
    return TcOf(P(text), Width("tcW", width) + props);
}

inline std::string Tr(const std::string& cells, const std::string& props = "") {
    return "<w:tr><w:trPr>" + props + "</w:trPr>" + cells + "</w:tr>";
}

inline std::string Grid(std::initializer_list<int> columns) {
    std::string grid;
    for (const int width : columns) grid += "<w:gridCol w:w='" + std::to_string(width) + "'/>";
    return "<w:tblGrid>" + grid + "</w:tblGrid>";
}

// Of automatic width, unless the properties state another.
inline std::string Tbl(const std::string& content, const std::string& props = "") {
    // A w:tblW in `props` does not replace the automatic one here but follows it, so the table
    // then has two.
    return "<w:tbl><w:tblPr>" + Width("tblW", 0, "auto") + props + "</w:tblPr>" + content + "</w:tbl>";
}

// The id and the date are fixed; two changes made here differ only in their author and in the
// former properties.
inline std::string FormatChange(const std::string& former, const std::string& author = "Ann") {
    return "<aml:annotation aml:id='1' aml:author='" + author +
           "' aml:createdate='2003-04-05T06:07:00Z' w:type='Word.Formatting'><aml:content>" + former +
           "</aml:content></aml:annotation>";
}

// The bag of the row that holds the text.
inline BagPtr RowOf(TestDocument& document, WStrView text) {
    Cp position = document.Find(text);
    const int depth = PropBagGetValue(document.ParagraphAt(position), ParaProp_TableNesting).depth;
    // Goes forward one position at a time until a paragraph at the depth of the text carries the
    // row-end mark. Row ends of tables nested in the row lie deeper and are passed over: from text
    // at depth 1, a row end at depth 2 does not stop the search. Reaching a paragraph outside all
    // tables gives null.
    for (;; ++position) {
        const BagPtr paragraph = document.ParagraphAt(position);
        const TableNesting nesting = PropBagGetValue(paragraph, ParaProp_TableNesting);
        if (!nesting.IsInTable()) return nullptr;
        if (nesting.depth == depth && PropBagFind(paragraph, ParaProp_TableMark) == TableMark::RowEnd) return paragraph;
    }
}

// A row that has no column positions gives default-constructed boundaries, so a test can compare
// the result without a null check.
inline CellBoundaries BoundariesOf(TestDocument& document, WStrView text) {
    const CellBoundaries* boundaries = PropBagFind(RowOf(document, text), TblProp_ColumnPositions);
    return boundaries ? *boundaries : CellBoundaries();
}

// The tables, rows, cells and paragraphs of the saved body: "[(<a.><b.>)]c." for a table of two cells and a paragraph.
inline std::string TableOutline(const SavedXml& saved) {
    constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"w:tbl", "["}, {"/w:tbl", "]"}, {"w:tr", "("}, {"/w:tr", ")"},  {"w:tc", "<"},
        {"/w:tc", ">"}, {"/w:p", "."},   {"w:p/", "."}, {"w:tr/", "()"},
    };
    const std::string body = saved.Markup("//w:body");
    std::string outline;
    for (size_t open = 0; open < body.size();) {
        const size_t close = body.find('>', open);
        const std::string_view tag = std::string_view(body).substr(open + 1, close - open - 1);
        // The whole inside of the tag must match, so w:tblPr is not taken for w:tbl. A paragraph
        // gets its sign at its end, after its text, or at w:p/ if it is empty; w:tr/ stands for
        // both brackets of a row.
        for (const auto& [name, sign] : kSigns) outline += tag == name ? sign : "";
        open = body.find('<', close);
        // A bare prefix test for w:t would also accept w:tc and w:tr. The text is copied as it
        // stands in the markup, so an ampersand shows as &amp;.
        if (tag == "w:t" || tag.starts_with("w:t ")) outline += body.substr(close + 1, open - close - 1);
    }
    return outline;
}

}  // namespace wordml::test
