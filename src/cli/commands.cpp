/*
 * Joins the filter to an in-memory document to carry out the commands. An input is first
 * recognised by its content, then read whole and imported, and the document is exported to an
 * output that is opened only after the import has succeeded. So a refused input leaves the target
 * untouched.
 */
#include "cli/commands.h"

#include <cstdio>

#include "cli/failure.h"
#include "cli/filter_library.h"
#include "cli/input.h"
#include "cli/output.h"
#include "host/document.h"
#include "host/filter_hosts.h"
#include "host/math_builder.h"

namespace wordml::cli {
namespace {

void Recognise(const FilterLibrary& filter, const Input& input) {
    const Result result = filter.Detect(input.GetMedium());
    if (result == Result::Unexpected) throw Failure(input.GetName(), "not a Word 2003 XML document");
    if (Failed(result)) throw Failure(input.GetName(), DescribeResult(result));
}

// The document is left to the end of the process, which is far quicker than taking it apart.
IRDocument& Load(const FilterLibrary& filter, Input& input) {
    Recognise(filter, input);
    input.ReadToEnd();
    // Initialised on the first call only: a second call in one process would import into the same
    // document again.
    static IRDocument& document = *std::make_unique<host::Document>().release();
    host::ImportHost host(document);
    if (Failed(filter.Import(input.GetMedium(), host))) throw Failure(input.GetName(), host.GetFailure());
    return document;
}

void Save(const FilterLibrary& filter, host::ExportHost& host, const std::string& out) {
    Output output(out);
    // A throw here skips Publish, so a regular file that stood at the target keeps its old
    // content.
    if (Failed(filter.Export(output.GetMedium(), host))) throw Failure(output.GetName(), host.GetFailure());
    output.Publish();
}

}  // namespace

void Detect(const std::string& file) {
    const Input input(file);
    Recognise(FilterLibrary(), input);
    std::printf("%s: Word 2003 XML\n", input.GetName().c_str());
}

void Convert(const std::string& in, const std::string& out) {
    const FilterLibrary filter;
    Input input(in);
    host::ExportHost host(Load(filter, input));
    Save(filter, host, out);
}

void ExportEquation(const std::string& in, size_t number, const std::string& out) {
    const FilterLibrary filter;
    Input input(in);
    IRDocument& document = Load(filter, input);
    const std::vector<IRRangeObject*> equations = host::ListEquations(document);
    // Numbers must start from 1, which the command line's parser ensures, as 0 would pass this
    // test and wrap around below. With three equations, 3 takes index 2 and 4 is refused.
    if (number > equations.size()) {
        throw Failure(input.GetName(), "no such equation: the document has " + std::to_string(equations.size()));
    }
    host::ExportHost host(document, equations[number - 1]);
    Save(filter, host, out);
}

}  // namespace wordml::cli
