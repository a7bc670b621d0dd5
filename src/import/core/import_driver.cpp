/*
 * Imports a document in two passes over the same context, first with RXmlPretreatDocHandlerEx and
 * then with RXmlDocumentHandler. The first pass records the parser's events while handling them,
 * and the second replays that recording if it is whole or else parses the stream again. An empty
 * optional means success, and an error in the first pass keeps the second from starting.
 */
#include "import/core/import_driver.h"

#include "hostapi/application.h"
#include "import/core/import_context.h"
#include "import/core/prepass/pretreat_doc_handler.h"
#include "import/core/prepass/tables/prev_pass_state.h"
#include "import/drawing/bin_data_taker.h"
#include "import/drawing/drawing_context.h"
#include "import/text/document_handler.h"
#include "runtime/sax/sax_recording.h"
#include "xmlfx/sax_adaptor.h"

namespace wordml {
namespace {

SaxError ErrorOf(Result result) {
    return {std::string(DescribeResult(result))};
}

// The first pass keeps what the parser gave it for the second, unless that grows beyond this.
constexpr size_t kMaxRecordedBytes = size_t{256} << 20;

// Parses the stream, or replays a whole recording of it.
std::optional<SaxError> RunPass(RXmlImportContext& context, XmlAttrHandler& root, IStream& stream, SaxFeatures features,
                                std::unique_ptr<SaxRecording>& recording) {
    XmlAttrDispatcher dispatcher(tok::w::wordDocument, root, context.GetElementCounter());
    XmlAttrSaxAdaptor adaptor(dispatcher, context.GetIgnoredNamespaces());
    std::optional<SaxError> error;
    if (recording && recording->IsWhole()) {
        recording->Replay(adaptor);
    } else if (const Result result = stream.Seek(0); Failed(result)) {
        // A replay never gets here, as it does not touch the stream; a parse has to begin at
        // position 0.
        return ErrorOf(result);
    } else if (recording) {
        // The second pass after a recording that is not whole, as when it outgrew 256 << 20 =
        // 268,435,456 bytes. Nothing is recorded this time.
        error = SaxParse(stream, adaptor, features);
    } else {
        // Events go from the parser through the taker to the recording and on to the adaptor, so
        // the recording holds what the taker let through. It belongs to the caller and outlives
        // this pass.
        recording = std::make_unique<SaxRecording>(adaptor, kMaxRecordedBytes);
        DecodedBinDataList& parts = context.GetDrawing().GetDecodedBinData();
        BinDataTaker taker(*recording, parts);
        error = SaxParse(stream, taker, features);
        // The decoded parts go with a replay. When the stream will be parsed again, its data
        // arrives anew, so they are dropped.
        if (!recording->IsWhole()) parts.Clear();
    }
    // Well-formed XML with another root element also ends without a parser error, so the root is
    // checked separately. An error from the parser takes precedence.
    if (!error && !dispatcher.HasMetRoot()) error = SaxError{"not a Word 2003 XML document"};
    return error;
}

std::optional<SaxError> RunPasses(RXmlImportContext& context, IStream& stream, SaxFeatures features) {
    // Declared outside both passes: null tells RunPass that it is the first, and the second finds
    // here what the first has kept.
    std::unique_ptr<SaxRecording> recording;
    RXmlPretreatDocHandlerEx first_root(context);
    if (auto error = RunPass(context, first_root, stream, features, recording)) return error;
    context.GetPrevPassState() = {};  // the styles as the first pass read them, which only it needs
    RXmlDocumentHandler second_root(context);
    return RunPass(context, second_root, stream, features, recording);
}

void WarnDroppedGraphics(IRApplication& application) {
    application.ShowInformation(application.Translate(
        "zor_zorcore_persist", "_TxDocument_PlaceDrawingWarning",
        "Graphic objects cannot be placed in a text box, label annotations, footnotes or endnotes."));
}

}  // namespace

std::optional<SaxError> ImportDocumentFromFile(RXmlImportContext& context, WStrView path) {
    RefPtr<IStream> file;
    if (const Result result = CreateStreamOnFile(path, FileMode::Read, file); Failed(result)) return ErrorOf(result);
    auto error = RunPasses(context, *file, {.skip_bad_src_seq = true});
    // Known only after the second pass has succeeded. The stream variant below gives no such
    // message.
    if (!error && context.HasDroppedGraphics()) WarnDroppedGraphics(context.GetDocument().GetApplication());
    return error;
}

std::optional<SaxError> ImportDocumentFromStream(RXmlImportContext& context, IStream& stream) {
    return RunPasses(context, stream, {});
}

}  // namespace wordml
