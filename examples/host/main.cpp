// Loads the filter, opens in.xml, prints its main text and saves it as out.xml.
#include <cstdio>

#include <dlfcn.h>

#include "host/document.h"
#include "host/filter_hosts.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "wordml/filter.h"

#define ENTRY(name) reinterpret_cast<decltype(&wordml::name)>(dlsym(filter, #name))

int main() {
    using namespace wordml;
    void* filter = dlopen(FILTER_LIBRARY, RTLD_NOW);
    if (!filter) return 1;
    ENTRY(filterpluginInitialize)(0);

    host::Document document;  // a word processor has an IRDocument of its own
    IRFilterDocumentObject file;
    const FilterMedium in(u"in.xml");
    host::ImportHost importer(document);
    if (Failed(ENTRY(filterpluginBuiltinImport)(kFilterInterfaceVersion, &file, &in, &importer))) return 1;

    const Range text = Require<IRTextStructure>(document).GetStoryTable().GetStoryRange(StoryKind::Main);
    std::puts(ToUtf8(Require<IRReadIteratorFactory>(document).GetText(text)).c_str());

    const FilterMedium out(u"out.xml");
    host::ExportHost exporter(document);
    const Result saved = ENTRY(filterpluginBuiltinExport)(kFilterInterfaceVersion, &file, &out, &exporter);
    ENTRY(filterpluginTerminate)();
    return Failed(saved);
}
