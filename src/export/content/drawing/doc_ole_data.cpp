#include "export/content/drawing/doc_ole_data.h"

#include "export/content/drawing/binary_parts.h"
#include "export/content/drawing/ole_objects.h"
#include "export/core/export_context.h"
#include "hostapi/drawing.h"
#include "hostapi/embedded_objects.h"
#include "hostapi/range_objects.h"
#include "runtime/compression.h"

namespace wordml {
namespace {

std::span<IREmbeddedObject* const> QueryEmbeddedObjects(IRDocument& document) {
    auto* drawing = Query<IRDocDrawing>(document);
    return drawing ? drawing->GetObjectStore().GetEmbeddedObjects() : std::span<IREmbeddedObject* const>();
}

// The length of the object's own compound file, with the low byte first, and then that file compressed.
Bytes PackStorage(const Storage& storage) {
    const Bytes file = WriteCompoundFile(storage);
    Bytes packed = ZlibCompress(file, DeflateFormat::Zlib);
    uint8_t length[sizeof(uint32_t)];
    for (size_t i = 0; i < sizeof(length); ++i) length[i] = static_cast<uint8_t>(file.size() >> 8 * i);
    packed.insert(packed.begin(), std::begin(length), std::end(length));
    return packed;
}

EmbeddedObjectsPresent Classify(std::span<IREmbeddedObject* const> objects) {
    EmbeddedObjectsPresent present;
    for (const IREmbeddedObject* object : objects) {
        const bool is_control = object->GetObjectType() == EmbeddedObjectType::Control;
        present.controls |= is_control;
        present.objects |= !is_control && !IsLinkedObject(*object);
    }
    return present;
}

}  // namespace

EmbeddedObjectsPresent ScanEmbeddedObjects(IRDocument& document) {
    return Classify(QueryEmbeddedObjects(document));
}

EmbeddedObjectsPresent ScanEmbeddedObjects(IRDocument& document, Range range) {
    std::vector<IREmbeddedObject*> objects;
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
        object->SetObjectNumber(context_.GetIdCounters().shapes.Next());
        const Storage* storage = object->GetStorage();
        if (!storage) continue;
        const Bytes packed = object->GetObjectType() == EmbeddedObjectType::Control
                                 ? PackStorage(MakeControlStorage(*storage, object->GetControlName()))
                                 : PackStorage(*storage);
        root.streams.push_back({GetObjectStreamName(*object), std::make_shared<const Bytes>(packed)});
    }
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:docOleData", [&] { WriteBinaryPart(u"oledata.mso", WriteCompoundFile(root), writer); });
}

}  // namespace wordml
