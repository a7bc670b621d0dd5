/*
 * Builds large Word 2003 XML documents for timing, each from a fixed head, a generated body and a
 * fixed tail. WriteDocument joins the three, and the body comes from whichever writer the chosen
 * entry of the kinds table points to. The head leaves its last elements open for the tail to
 * close, so a writer must put out balanced markup. Each call of a writer starts its random engine
 * afresh from the default seed, so equal counts give equal bytes.
 */
#include "documents.h"

#include <fstream>
#include <random>
#include <string>

#include "common/base64.h"

namespace wordml::bench {
namespace {

using namespace std::string_view_literals;

// The writers refer to the styles Body, Link, Ref and Grid by these ids, so an id must change in
// both places.
constexpr const char* kHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<?mso-application progid="Word.Document"?>
<w:wordDocument xmlns:w="http://schemas.microsoft.com/office/word/2003/wordml"
 xmlns:wx="http://schemas.microsoft.com/office/word/2003/auxHint" xmlns:aml="http://schemas.microsoft.com/aml/2001/core"
 xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" xml:space="preserve">
<w:fonts><w:defaultFonts w:ascii="Times New Roman" w:h-ansi="Times New Roman"/><w:font w:name="Arial"/></w:fonts>
<w:styles>
<w:style w:type="paragraph" w:default="on" w:styleId="Normal"><w:name w:val="Normal"/><w:rPr><w:sz w:val="24"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Body"><w:name w:val="Body Text"/><w:basedOn w:val="Normal"/></w:style>
<w:style w:type="character" w:styleId="Link"><w:name w:val="Hyperlink"/><w:rPr><w:u w:val="single"/></w:rPr></w:style>
<w:style w:type="character" w:styleId="Ref"><w:name w:val="footnote reference"/><w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style>
<w:style w:type="table" w:styleId="Grid"><w:name w:val="Table Grid"/><w:tblPr><w:tblBorders>
<w:top w:val="single" w:sz="4"/><w:insideH w:val="single" w:sz="4"/><w:insideV w:val="single" w:sz="4"/></w:tblBorders></w:tblPr></w:style>
</w:styles><w:body><wx:sect>)";

// Sizes are in twentieths of a point. The text is 12240 - 2 * 1440 = 9360 wide, which the table's
// six columns of 1560 fill exactly.
constexpr const char* kTail = R"(<w:sectPr><w:pgSz w:w="12240" w:h="15840"/>
<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440"/></w:sectPr></wx:sect></w:body></w:wordDocument>)";

// The same text on every machine: the engine is specified to the bit.
class Prose {
public:
    // The words go into the XML as they stand, so an entry with a special character must already
    // be escaped, as "R&amp;D" is.
    std::string Words(int count) {
        constexpr const char* kWords[] = {"the",   "filter", "reads", "every", "paragraph", "of",   "a",     "long",
                                          "naïve", "report", "and",   "keeps", "tables",    "with", "notes", "R&amp;D"};
        std::string words;
        // A plain remainder picks the word, because the standard distributions may give different
        // results from one library to another.
        for (int i = 0; i < count; ++i) words.append(kWords[random_() % std::size(kWords)]).append(" ");
        return words;
    }

    // The properties are ready-made markup. With none, the w:rPr element is left out rather than
    // written empty.
    std::string Run(std::string_view properties, int word_count) {
        const std::string rpr = properties.empty() ? "" : "<w:rPr>" + std::string(properties) + "</w:rPr>";
        return "<w:r>" + rpr + "<w:t>" + Words(word_count) + "</w:t></w:r>";
    }

private:
    std::minstd_rand random_;
};

void WriteProse(std::ostream& out, int paragraphs) {
    Prose prose;
    for (int i = 0; i < paragraphs; ++i) {
        // Half-points from 20 to 32: paragraph 8 gets 20 + 1 * 2 = 22, or 11 points. The spacing
        // below cycles through five values, here 3 * 60 = 180, so a pair of size and spacing comes
        // back only after 35 paragraphs.
        const std::string size = "<w:sz w:val=\"" + std::to_string(20 + i % 7 * 2) + "\"/>";
        out << R"(<w:p><w:pPr><w:pStyle w:val="Body"/><w:spacing w:after=")" << i % 5 * 60
            << R"("/><w:jc w:val="both"/></w:pPr>)"
            << prose.Run(R"(<w:rFonts w:ascii="Arial" w:h-ansi="Arial"/><wx:font wx:val="Arial"/>)" + size, 11)
            << prose.Run("<w:b/><w:b-cs/>" + size, 10) << prose.Run(R"(<w:i/><w:color w:val="1F497D"/>)", 11)
            << prose.Run(R"(<w:u w:val="single"/><w:lang w:val="EN-US"/>)", 10) << "</w:p>";
    }
}

void WriteTable(std::ostream& out, int rows) {
    constexpr int kColumns = 6;
    Prose prose;
    out << R"(<w:tbl><w:tblPr><w:tblStyle w:val="Grid"/><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid>)";
    for (int column = 0; column < kColumns; ++column) out << R"(<w:gridCol w:w="1560"/>)";
    out << "</w:tblGrid>";
    for (int row = 0; row < rows; ++row) {
        out << "<w:tr>";
        for (int column = 0; column < kColumns; ++column) {
            out << R"(<w:tc><w:tcPr><w:tcW w:w="1560" w:type="dxa"/><w:shd w:val="clear" w:color="auto" w:fill=")"
                << (row % 2 ? "F2F2F2" : "FFFFFF") << R"("/></w:tcPr><w:p><w:pPr><w:jc w:val="center"/></w:pPr>)"
                << prose.Run(column == 0 ? "<w:b/>" : "", 7) << "</w:p></w:tc>";
        }
        out << "</w:tr>";
    }
    // The empty paragraph keeps the table from being the last thing in the body.
    out << "</w:tbl><w:p/>";
}

void WriteNotes(std::ostream& out, int paragraphs) {
    // This leaves its run open. In the paragraph the run closes after the whole footnote; inside
    // the footnote it closes right after w:footnoteRef.
    constexpr const char* kReference = R"(<w:r><w:rPr><w:rStyle w:val="Ref"/></w:rPr>)";
    Prose prose;
    for (int i = 0; i < paragraphs; ++i) {
        // The start and the end of a bookmark are paired by aml:id, so both take the paragraph's
        // number.
        out << R"(<w:p><aml:annotation aml:id=")" << i << R"(" w:type="Word.Bookmark.Start" w:name="mark)" << i
            << "\"/>" << prose.Run("", 18) << R"(<aml:annotation aml:id=")" << i << R"(" w:type="Word.Bookmark.End"/>)"
            << R"(<w:hlink w:dest="http://example.org/)" << i << "\">" << prose.Run(R"(<w:rStyle w:val="Link"/>)", 4)
            << "</w:hlink>" << kReference << "<w:footnote><w:p>" << kReference << "<w:footnoteRef/></w:r>"
            << prose.Run("", 16) << "</w:p></w:footnote></w:r></w:p>";
    }
}

void WritePictures(std::ostream& out, int pictures) {
    constexpr size_t kPictureSize = 2400;
    // The suffix sv keeps the full length. Without it the view would end at the first zero byte.
    constexpr std::string_view kPngHeader = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x20\0\0\0\x20\x08\x02\0\0\0"sv;
    // One engine serves all the pictures, so that their filler bytes differ. 2400 bytes divide by
    // 3, so each picture becomes 3200 base64 characters without padding.
    std::minstd_rand random;
    for (int i = 0; i < pictures; ++i) {
        Bytes png(kPngHeader.begin(), kPngHeader.end());
        while (png.size() < kPictureSize) png.push_back(static_cast<uint8_t>(random()));
        // The v:imagedata finds its w:binData by this name, so both must carry the same one.
        const std::string name = "wordml://" + std::to_string(i) + ".png";
        out << R"(<w:p><w:r><w:pict><w:binData w:name=")" << name << "\">" << EncodeBase64(png)
            << R"(</w:binData><v:shape id="_x0000_i)" << 1025 + i
            << R"(" type="#_x0000_t75" style="width:24pt;height:24pt"><v:imagedata src=")" << name
            << R"(" o:title="picture"/></v:shape></w:pict></w:r></w:p>)";
    }
}

// An item is a paragraph, a table row or a picture, depending on the writer: 18,000 rows make
// 108,000 cells.
constexpr DocumentKind kKinds[] = {
    {"prose", 42'000, WriteProse},
    {"table", 18'000, WriteTable},
    {"notes", 36'000, WriteNotes},
    {"pictures", 6'000, WritePictures},
};

}  // namespace

std::span<const DocumentKind> GetDocumentKinds() {
    return kKinds;
}

// Replaces a file that is already there. The stream closes on return, so the caller can read the
// file or take its size at once.
void WriteDocument(const std::filesystem::path& file, const DocumentKind& kind, int item_count) {
    std::ofstream out(file, std::ios::binary);
    out << kHead;
    kind.write_body(out, item_count);
    out << kTail;
}

}  // namespace wordml::bench
