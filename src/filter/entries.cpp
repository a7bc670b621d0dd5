// The plug-in entries: they check their arguments, choose by the medium and turn exceptions into result codes.
#include "export/content/math/math_doc_export.h"
#include "export/core/export_context.h"
#include "filter/format_detection.h"
#include "hostapi/filter_host.h"
#include "import/core/import_context.h"
#include "import/core/import_driver.h"
#include "wordml/filter.h"
#include "xmlfx/keyword_lookup.h"

namespace wordml {
namespace {

// A file medium has to bring a path and a stream medium a stream; a null medium and any other kind
// are refused. The code behind the entries relies on this and uses both members without asking
// again.
bool IsUsable(const FilterMedium* medium) {
    if (!medium) return false;
    return medium->kind == MediumKind::File ? medium->path != nullptr
                                            : medium->kind == MediumKind::Stream && medium->stream;
}

// Runs the work and passes its result through. Whatever it throws is described to the host and
// becomes Unexpected, so no exception crosses the plug-in's boundary. A failure that the work
// returns as a code is not reported here, so the work has to report it itself. As the function is
// noexcept, an exception out of ReportFailure would end the process.
template <class Work>
Result Guarded(IRFilterHost& host, const Work& work) noexcept {
    try {
        return work();
    } catch (const XrbException& failure) {
        // The host gets the text of the failure's own code, but the caller still gets Unexpected.
        host.ReportFailure(DescribeResult(failure.GetResult()));
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception too, so this handler has to stand before the general
        // one to be reached.
        host.ReportFailure(DescribeResult(Result::OutOfMemory));
    } catch (const std::exception& failure) {
        host.ReportFailure(failure.what());
    } catch (...) {
        host.ReportFailure("unknown error");
    }
    return Result::Unexpected;
}

// Tells apart two failures that are not thrown: a failed attach keeps its own code, and an error
// found in reading becomes Fail. Each is reported here, because Guarded reports only what is
// thrown.
Result AttachAndRead(RXmlImportContext& context, const FilterMedium& medium, IRFilterImportHost& host) {
    if (const Result result = context.Attach(host); Failed(result)) {
        host.ReportFailure("there is no document, or no such position, to import into");
        return result;
    }
    const auto error = medium.kind == MediumKind::File ? ImportDocumentFromFile(context, medium.path)
                                                       : ImportDocumentFromStream(context, *medium.stream);
    if (error) host.ReportFailure(error->Describe());
    return error ? Result::Fail : Result::Ok;
}

// The end step runs whatever came of the reading, so that the host's document is left in order.
Result BuiltinImport(const FilterMedium& medium, IRFilterImportHost& host) {
    // Declared outside the guarded call, so that the context still exists for Finish when the
    // reading throws.
    RXmlImportContext context;
    const Result result = Guarded(host, [&] { return AttachAndRead(context, medium, host); });
    // This stands outside the inner guard. What it throws goes to the guard of the entry, which
    // then answers Unexpected in place of the result of the reading.
    context.Finish();
    return result;
}

RefPtr<IStream> OpenOutput(const FilterMedium& medium) {
    if (medium.kind == MediumKind::Stream) return medium.stream;
    RefPtr<IStream> file;
    const Result result = CreateStreamOnFile(medium.path, FileMode::Create, file);
    // Thrown rather than returned, since the return value is the stream; Guarded turns it into a
    // report to the host.
    if (Failed(result)) ThrowDiskIoError(result);
    return file;
}

Result ExportEquation(IStream& stream, IRDocument& document, IRFilterExportHost& host) {
    const IRRangeObject* equation = host.GetExportObject();
    if (!equation) {
        host.ReportFailure("there is no equation to export");
        return Result::Unexpected;
    }
    RXmlMathDocExport(&stream, document, host.GetOptions(), *equation).Run();
    return Result::Ok;
}

// The option for a single object counts only with a stream medium. With a file medium it is passed
// over and the whole document is written.
Result BuiltinExport(const FilterMedium& medium, IRFilterExportHost& host) {
    IRDocument* document = host.GetDocument();
    // Asked before OpenOutput, so that a host without a document does not get an output file
    // created.
    if (!document) return Result::Unexpected;
    if (medium.kind == MediumKind::Stream && (host.GetOptions() & kExportSingleObject)) {
        return ExportEquation(*medium.stream, *document, host);
    }
    RXmlExportContext(OpenOutput(medium), *document).Run();
    return Result::Ok;
}

}  // namespace

Result filterpluginInitialize(uint32_t) noexcept {
    XmlInitialize();
    return Result::Ok;
}

Result filterpluginTerminate() noexcept {
    XmlTerminate();
    return Result::Ok;
}

// There is no host here to report to, so a failure shows only in the code: Fail for another
// interface version, Unexpected for missing arguments, an unusable medium or an exception, and
// otherwise the answer of the detection.
Result filterpluginFormatCorrect(const FilterMedium* medium, uint32_t, const uint32_t* version) noexcept {
    // Both pointers are checked first, because the next line reads through `version`.
    if (!medium || !version) return Result::Unexpected;
    if (*version != kFilterInterfaceVersion) return Result::Fail;
    if (!IsUsable(medium)) return Result::Unexpected;
    try {
        return medium->kind == MediumKind::File ? FormatCorrectFile(medium->path)
                                                : IsWordDocumentStream(*medium->stream);
    } catch (...) {
        return Result::Unexpected;
    }
}

Result filterpluginBuiltinImport(uint32_t version, IRFilterDocumentObject* document, const FilterMedium* medium,
                                 IRFilterImportHost* host) noexcept {
    if (!document || !host || version != kFilterInterfaceVersion) return Result::Unexpected;
    // The name lookups are put in place before any reading starts. This happens even when the
    // medium then turns out to be unusable.
    XmlFxSetGlobalMapper(GlobalMapName, GlobalMapUri, GlobalMapNameInNs);
    if (!IsUsable(medium)) return Result::Unexpected;
    // `document` is only checked for null; the import reaches its document through the host.
    return Guarded(*host, [&] { return BuiltinImport(*medium, *host); });
}

// The document argument is ignored, as the export asks the host for its document. The host is
// checked first because Guarded needs one to report to.
Result filterpluginBuiltinExport(uint32_t version, IRFilterDocumentObject*, const FilterMedium* medium,
                                 IRFilterExportHost* host) noexcept {
    if (!host || version != kFilterInterfaceVersion || !IsUsable(medium)) return Result::Unexpected;
    return Guarded(*host, [&] { return BuiltinExport(*medium, *host); });
}

}  // namespace wordml
