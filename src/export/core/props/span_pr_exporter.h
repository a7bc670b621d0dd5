// Writes a run record as w:rPr.
#pragma once

#include <string>

#include "export/core/props/span_pr.h"

namespace wordml {

struct SpanPrOptions {
    bool revision_marks = false;  // a paragraph mark has them inside w:rPr; a run is wrapped in them instead
    bool omit_style = false;
};

class RXmlSpanPrExporter {
public:
    explicit RXmlSpanPrExporter(RXmlExportContext& context) : context_(context) {}

    // Tells whether there was a w:rPr to write. In the export of an equation m:rPr goes before it; a whole document
    // does not declare that namespace.
    bool Write(const msxml2003::RXmlSpanPr& run, SpanPrOptions options = {});

    // What Write would write for the run with the default options, which depends on nothing but the run's record.
    std::string Markup(const msxml2003::RXmlSpanPr& run);

private:
    bool Write(const msxml2003::RXmlSpanPr& run, SpanPrOptions options, RXmlWriter& writer);
    void WriteFormatChange(const msxml2003::RXmlSpanPr& run, RXmlWriter& writer);

    RXmlExportContext& context_;
};

// <name m:val="word"/>
void WriteMathVal(std::string_view name, std::string_view word, RXmlWriter& writer);

// m:brk and m:aln, which a box has too.
void WriteMathBreakAndAlignment(const msxml2003::RXmlMathRPr& math, RXmlWriter& writer);

}  // namespace wordml
