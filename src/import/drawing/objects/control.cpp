/*
 * Loads the data of a control into an embedded object on a given host shape. The constructor
 * copies the attributes; Load then finds the binary part, sets the size, creates the object and
 * has Describe add its number, class and properties. The properties come from the data attribute
 * when it holds labelled Base64, and from the binary part otherwise.
 */
#include "import/drawing/objects/control.h"

#include <atomic>

#include "common/base64.h"
#include "hostapi/embedded_objects.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/shapes/anchor.h"
#include "model/units.h"
#include "runtime/prog_id.h"

namespace wordml {
namespace {

// Controls are counted through all the documents of a process.
int32_t NextControlNumber() {
    static std::atomic<int32_t> count;
    return count++;
}

WStr ReadUtf16(ByteView bytes) {
    WStr text(bytes.size() / 2, u'\0');
    // The low byte comes first: 0x41 0x00 gives "A". An odd last byte is dropped.
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return text;
}

}  // namespace

RXmlControl::RXmlControl(const XmlRoAttr& ocx)
    : class_id_(ocx.FindText(tok::w::classid).value_or(u"")),
      data_(ocx.FindText(tok::w::data).value_or(u"")),
      name_(ocx.FindText(tok::w::name).value_or(u"")),
      width_(ocx.FindInt(tok::w::w)),
      height_(ocx.FindInt(tok::w::h)) {}

void RXmlControl::Load(RXmlDrawingContext& drawing, IRShape& shape) const {
    SharedBytes data = drawing.TakeLastBinData();
    // The last part read has been taken even when a part with the name in data_ now replaces it.
    if (const RXmlBinData* named = drawing.FindBinData(data_)) data = named->bytes;
    if (!data || data->empty() || !drawing.ReserveExpansion(data->size() + GetDirectoryCost(*data))) return;

    RXmlAnchor& anchor = *drawing.CurrentAnchor();
    if (anchor.IsInlineByStyle()) anchor.GetHostItem()->SetProperty(AnchorProp_WrapType, AnchorWrapType::Inline);
    anchor.SetPixelSize(width_, height_);

    // Data that is no compound file at all, such as the shape's picture, still makes a control; a damaged one does not.
    std::optional<Storage> storage = ReadCompoundFile(*data);
    if (!storage && HasCompoundFileSignature(*data)) return;
    if (IREmbeddedObject* object = drawing.GetDocDrawing()->GetObjectStore().CreateEmbeddedObject(shape)) {
        if (storage) object->Load(std::move(*storage));
        Describe(*object, *data);
    }
    if (!name_.empty()) shape.SetName(name_);
}

void RXmlControl::Describe(IREmbeddedObject& object, ByteView data) const {
    object.SetObjectNumber(NextControlNumber());
    object.SetObjectType(EmbeddedObjectType::Control);
    // Without a colon find returns npos, and npos + 1 wraps to 0, so the whole text is kept.
    const WStrView digits = WStrView(class_id_).substr(class_id_.find(u':') + 1);  // behind "CLSID:", or all of it
    if (const std::optional<Guid> class_id = ParseGuid(digits)) object.SetProgID(ProgIDFromCLSID(*class_id));
    if (!data_.empty()) object.LoadProperties(GetPropertiesText(data));
    if (!name_.empty()) object.SetControlFlags(IREmbeddedObject::kNamedControl);
}

WStr RXmlControl::GetPropertiesText(ByteView data) const {
    constexpr WStrView kBase64Label = u"BASE64,";
    const size_t label = data_.find(kBase64Label);
    // No label means that data_ is taken as the name of a part, and the bytes passed in are the
    // text.
    if (label == WStr::npos) return ReadUtf16(data);
    WStr text = ReadUtf16(DecodeBase64(WStrView(data_).substr(label + kBase64Label.size())));
    // What stands before the first "<" is dropped; without one, find returns npos and the whole
    // text is erased.
    return text.erase(0, text.find(u'<'));
}

}  // namespace wordml
