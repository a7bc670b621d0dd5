/*
 * Gathers the document's embedded objects into one compound file, written as w:docOleData, and
 * tells which kinds of object a document or a range holds. Each object with a storage becomes a
 * stream of that file, packed as a length followed by zlib data, and UnpackFile reverses the
 * packing. The numbers given out here also name the streams, and the shapes written later refer to
 * those names.
 */
#include "export/content/drawing/doc_ole_data.h"

#include "export/content/drawing/binary_parts.h"
#include "export/content/drawing/ole_objects.h"
#include "export/core/export_context.h"
#include "hostapi/drawing.h"
#include "hostapi/embedded_objects.h"
#include "hostapi/range_objects.h"
#include "runtime/compression.h"
#include "vml/media_pool.h"

namespace wordml {
namespace {

std::span<IREmbeddedObject* const> QueryEmbeddedObjects(IRDocument& document) {
    auto* drawing = Query<IRDocDrawing>(document);
    return drawing ? drawing->GetObjectStore().GetEmbeddedObjects() : std::span<IREmbeddedObject* const>();
}

// The length of the object's own compound file, with the low byte first, and then that file compressed.
constexpr size_t kLengthBytes = sizeof(uint32_t);

SharedBytes PackFile(const Bytes& file) {
    Bytes packed = ZlibCompress(file, DeflateFormat::Zlib);
    uint8_t length[kLengthBytes];
    // A file of 0x1234 bytes gets the prefix 34 12 00 00.
    for (size_t i = 0; i < kLengthBytes; ++i) length[i] = static_cast<uint8_t>(file.size() >> 8 * i);
    packed.insert(packed.begin(), std::begin(length), std::end(length));
    packed.shrink_to_fit();  // the room for the worst case is kept as long as the export
    return std::make_shared<const Bytes>(std::move(packed));
}

EmbeddedObjectsPresent Classify(std::span<IREmbeddedObject* const> objects) {
    EmbeddedObjectsPresent present;
    for (const IREmbeddedObject* object : objects) {
        // A control sets only its own flag, and a link that is not a package with data sets
        // neither.
        const bool is_control = object->GetObjectType() == EmbeddedObjectType::Control;
        present.controls |= is_control;
        present.objects |= !is_control && !IsLinkedObject(*object);
    }
    return present;
}

}  // namespace

Bytes UnpackFile(ByteView packed) {
    size_t length = 0;
    // Reads the prefix back as PackFile wrote it, so the input must have at least those four
    // bytes; inflation starts behind them.
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{packed[i]} << 8 * i;
    size_t budget = length;
    return ZlibInflate(packed.subspan(kLengthBytes), DeflateFormat::Zlib, length, budget).value();
}

EmbeddedObjectsPresent ScanEmbeddedObjects(IRDocument& document) {
    return Classify(QueryEmbeddedObjects(document));
}

EmbeddedObjectsPresent ScanEmbeddedObjects(IRDocument& document, Range range) {
    std::vector<IREmbeddedObject*> objects;
    // Both tables are searched, but the order does not matter, nor would an object found twice,
    // since the result is just two flags.
    for (const RangeKind kind : {RangeKind::FloatingDrawing, RangeKind::InlineDrawing}) {
        for (const IRRangeObject* item : Require<IRRangeObjectTables>(document).GetTable(kind).LookupObjectsIn(range)) {
            const auto* anchor = item->GetDataAs<IRAnchorItem>();
            const IRShape* shape = anchor ? anchor->GetShape() : nullptr;
            if (shape && shape->GetObject()) objects.push_back(shape->GetObject());
        }
    }
    return Classify(objects);
}

void RXmlDocOleDataExporter::Write() {
    Storage root;
    for (IREmbeddedObject* object : QueryEmbeddedObjects(context_.GetDocument())) {
        // Comes before the storage check, so that an object without a storage has a number as
        // well, and before GetObjectStreamName, which builds the name from it: number 5 gives the
        // stream "_5". The numbers come from the same counter as those of the shapes.
        object->SetObjectNumber(context_.GetIdCounters().shapes.Next());
        const Storage* storage = object->GetStorage();
        if (!storage) continue;
        const bool is_control = object->GetObjectType() == EmbeddedObjectType::Control;
        SharedBytes packed = PackFile(is_control ? MakeControlFile(*object) : WriteCompoundFile(*storage));
        // PrepareControl takes this copy when it reaches the control's shape and unpacks it,
        // instead of making the control's file again. The pool and the stream share one buffer.
        if (is_control) context_.GetMediaPool().KeepPackedControl(*object, packed);
        root.streams.push_back({GetObjectStreamName(*object), std::move(packed)});
    }
    RXmlWriter& writer = context_.GetWriter();
    // The element is written even when no object had a storage; the compound file then has no
    // streams.
    writer.WriteElement("w:docOleData", [&] { WriteBinaryPart(u"oledata.mso", WriteCompoundFile(root), writer); });
}

}  // namespace wordml
