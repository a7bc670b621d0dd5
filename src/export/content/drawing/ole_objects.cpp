#include "export/content/drawing/ole_objects.h"

#include <algorithm>

#include "common/field_types.h"
#include "export/content/drawing/doc_ole_data.h"
#include "export/content/drawing/shape_rect.h"
#include "export/core/export_context.h"
#include "export/core/field_state.h"
#include "hostapi/embedded_objects.h"
#include "hostapi/shape.h"
#include "model/units.h"
#include "runtime/prog_id.h"
#include "vml/media_pool.h"

namespace wordml {
namespace {

constexpr WStrView kControlNameStream = u"\x03OCXNAME";
constexpr WStrView kObjectInfoStream = u"\x03ObjInfo";
constexpr uint8_t kControlObjectInfo[] = {0x00, 0x12, 0x03, 0x00, 0x04, 0x00};

// ---- A control's data

WStr FormatClassId(WStrView prog_id) {
    const auto class_id = CLSIDFromProgID(prog_id);
    if (!class_id) return {};
    WStr text = u"CLSID:";
    for (const char digit : FormatGuid(*class_id)) {
        if (digit != '{' && digit != '}') text += static_cast<char16_t>(digit >= 'a' ? digit - 'a' + 'A' : digit);
    }
    return text;
}

// In UTF-16, with the low byte first and a final 0.
Bytes EncodeControlName(WStrView name) {
    Bytes bytes;
    for (const char16_t unit : WStr(name) + u'\0') {
        bytes.insert(bytes.end(), {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)});
    }
    return bytes;
}

// The name replaces any that the control has saved; information of the control's own stays.
Storage MakeControlStorage(Storage storage, WStrView name) {
    std::vector<StorageStream>& streams = storage.streams;
    if (!name.empty()) {
        std::erase_if(streams, [](const StorageStream& stream) { return stream.name == kControlNameStream; });
        streams.push_back({WStr(kControlNameStream), std::make_shared<const Bytes>(EncodeControlName(name))});
    }
    if (std::ranges::find(streams, kObjectInfoStream, &StorageStream::name) == streams.end()) {
        streams.push_back({WStr(kObjectInfoStream), std::make_shared<const Bytes>(std::begin(kControlObjectInfo),
                                                                                  std::end(kControlObjectInfo))});
    }
    return storage;
}

// ---- The elements

// What the code of the object's field says beyond its keyword and the ProgID. The blank behind the ProgID may be the
// final one too. A shape that is not a picture frame has a SHAPE field of its own inside that of the object.
std::optional<WStrView> FindFieldCodes(const RXmlFieldState& fields, const vml::RVmlOleData& ole) {
    const WStr prefix = (ole.link ? u" LINK " : u" EMBED ") + ole.prog_id + u' ';
    std::optional<WStrView> code = fields.FindObjectFieldCode(prefix);
    if (!code || !code->ends_with(u' ')) return std::nullopt;
    code->remove_suffix(1);
    return code->substr(std::min(prefix.size(), code->size()));
}

// The end of the first argument of a code: its closing quote, or the blank behind it.
size_t FindArgumentEnd(WStrView code) {
    const bool quoted = code.starts_with(u'"');
    for (size_t i = quoted ? 1 : 0; i < code.size(); ++i) {
        if (code[i] == u'\\') {
            ++i;
        } else if (code[i] == (quoted ? u'"' : u' ')) {
            return quoted ? i + 1 : i;
        }
    }
    return code.size();
}

struct LinkCodes {
    bool updates_always = false;
    std::optional<WStrView> stored;  // the codes of the object's own
};

// A link's code goes on with its source and a blank; then the \a that an UpdateMode of Always gave where the stored
// codes had none, and the stored codes. Without an \a the link is updated only when asked, its UpdateMode OnCall.
LinkCodes SplitLinkCodes(WStrView code) {
    constexpr WStrView kOwnSwitch = u" \\a";
    code.remove_prefix(FindArgumentEnd(code));
    if (code.starts_with(u' ')) code.remove_prefix(1);
    const bool own_switch = code == kOwnSwitch || code.starts_with(WStr(kOwnSwitch) + u' ');
    if (own_switch) code.remove_prefix(std::min(kOwnSwitch.size() + 1, code.size()));
    return {.updates_always = own_switch || HasLinkUpdateSwitch(code),
            .stored = code.empty() ? std::nullopt : std::optional(code)};
}

void WriteOleObject(const vml::RVmlOleData& ole, RXmlExportContext& context) {
    RXmlWriter& writer = context.GetWriter();
    std::optional<WStrView> codes = FindFieldCodes(context.GetFieldState(), ole);
    const LinkCodes link = ole.link && codes ? SplitLinkCodes(*codes) : LinkCodes{};
    if (ole.link) codes = link.stored;
    writer.WriteElement("o:OLEObject", [&] {
        writer.WriteNarrowAttr("Type", ole.link ? "Link" : "Embed");
        writer.WriteStringAttr("ProgID", ole.prog_id);
        writer.WriteStringAttr("ShapeID", ole.shape_id);
        writer.WriteNarrowAttr("DrawAspect", ole.aspect_type);
        writer.WriteStringAttr(ole.link ? "Moniker" : "ObjectID", ole.link ? ole.link_source : ole.object_id);
        // Word names the mode of every link; one that is not kept up to date is updated when asked.
        if (ole.link) writer.WriteNarrowAttr("UpdateMode", link.updates_always ? "Always" : "OnCall");
        if (codes) writer.WriteElement("o:WordFieldCodes", [&] { writer.WriteText(*codes); });
    });
}

void WriteControl(const vml::RVmlCtrolData& control, RXmlWriter& writer) {
    writer.WriteElement("w:ocx", [&] {
        writer.WriteStringAttr("w:data", control.data);
        writer.WriteStringAttr("w:id", control.name);
        writer.WriteStringAttr("w:name", control.name);
        writer.WriteStringAttr("w:classid", control.class_id);
        if (!control.shape_id.empty()) {
            writer.WriteStringAttr("w:shapeid", control.shape_id);
            writer.WriteNarrowAttr("w:class", "shape");
        }
        writer.WriteIntAttr("w:w", control.width);
        writer.WriteIntAttr("w:h", control.height);
    });
}

void WriteOleObjects(const vml::RVmlShape& shape, RXmlExportContext& context) {
    if (shape.ole && !shape.control) return WriteOleObject(*shape.ole, context);
    for (const vml::RVmlShape& child : shape.children) WriteOleObjects(child, context);
}

}  // namespace

Bytes MakeControlFile(const IREmbeddedObject& control) {
    return WriteCompoundFile(MakeControlStorage(*control.GetStorage(), control.GetControlName()));
}

// A package holds the file that it links to; one read from a link has nothing of the kind.
bool IsLinkedObject(const IREmbeddedObject& object) {
    const bool is_package = object.GetProgID() == u"Package" && object.GetStorage();
    return object.GetObjectType() == EmbeddedObjectType::Link && !is_package;
}

WStr GetObjectStreamName(const IREmbeddedObject& object) {
    return u'_' + ToWStr(object.GetObjectNumber());
}

void PrepareOleData(const IRShape& shape, vml::RVmlShape& vml_shape) {
    const IREmbeddedObject* object = shape.GetObject();
    if (!object) return;
    vml_shape.ole = vml::RVmlOleData{
        .link = IsLinkedObject(*object),
        .prog_id = object->GetProgID(),
        .shape_id = vml_shape.id,
        .object_id = GetObjectStreamName(*object),
        .aspect_type = object->GetDrawAspect() == DrawAspect::Content ? "Content" : "Icon",
        .link_source = object->GetLinkSource(),
    };
}

void PrepareControl(IRShape& shape, vml::RVmlShape& vml_shape, vml::RIOMediaPool& pool) {
    const IREmbeddedObject* object = shape.GetObject();
    if (!object || object->GetObjectType() != EmbeddedObjectType::Control) return;

    const Rect rect = ShapeRectOf(shape);
    vml::RVmlCtrolData& control = vml_shape.control.emplace();
    control.class_id = FormatClassId(object->GetProgID());
    control.name = object->GetControlName();
    control.width = rect.Width() / kTwipsPerPixel;
    control.height = rect.Height() / kTwipsPerPixel;
    control.shape_id = vml_shape.id;
    if (object->GetStorage()) {
        control.data = u"wordml://" + ToWStr(pool.GetObjectId(*object)) + u".mso";
        const SharedBytes packed = pool.TakePackedControl(*object);
        vml_shape.ocx_part = vml::RVMLOcxBinData{control.data, packed ? UnpackFile(*packed) : MakeControlFile(*object)};
    }
}

void WriteEmbeddedObjects(const vml::RVmlShape& shape, RXmlExportContext& context) {
    shape.control ? WriteControl(*shape.control, context.GetWriter()) : WriteOleObjects(shape, context);
}

}  // namespace wordml
