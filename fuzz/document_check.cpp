/*
 * Sends arbitrary bytes through import, export and a second import, using the filter's own entry
 * points on streams in memory. Bytes that the first import refuses end the check quietly. Once a
 * document has been accepted, a failure in any later step is an error, and it is thrown with the
 * host's account of it where there is one.
 */
#include <stdexcept>

#include "checks.h"
#include "host/document.h"
#include "host/filter_hosts.h"
#include "host/math_builder.h"
#include "runtime/stream.h"
#include "wordml/filter.h"
#include "xml_tree.h"

namespace wordml::fuzz {
namespace {

bool Import(ByteView xml, IRDocument& document) {
    const auto stream = MakeRef<MemoryStream>(xml);
    const FilterMedium medium(stream.get());
    IRFilterDocumentObject object;
    host::ImportHost host(document);
    const Result result = filterpluginBuiltinImport(kFilterInterfaceVersion, &object, &medium, &host);
    // This result stands for an exception inside the filter, which no input may cause. Other
    // failures only mean that the document was refused.
    if (result == Result::Unexpected) throw std::logic_error("the import threw: " + host.GetFailure());
    return Succeeded(result);
}

// A null equation exports the whole document.
void CheckExport(IRDocument& document, IRRangeObject* equation) {
    const auto stream = MakeRef<MemoryStream>();
    const FilterMedium medium(stream.get());
    host::ExportHost host(document, equation);
    if (Failed(filterpluginBuiltinExport(kFilterInterfaceVersion, nullptr, &medium, &host))) {
        throw std::logic_error("the export failed: " + host.GetFailure());
    }
    // libxml2 judges the output first, so that a mistake which the filter's parser would tolerate
    // still shows.
    if (!ReadXmlTree(stream->GetBytes())) throw std::logic_error("the output is not well-formed");
    host::Document second;
    if (!Import(stream->GetBytes(), second)) throw std::logic_error("the output does not import");
}

}  // namespace

void CheckDocument(ByteView xml) {
    host::Document document;
    if (!Import(xml, document)) return;
    CheckExport(document, nullptr);
    if (const auto equations = host::ListEquations(document); !equations.empty()) CheckExport(document, equations[0]);
}

}  // namespace wordml::fuzz
