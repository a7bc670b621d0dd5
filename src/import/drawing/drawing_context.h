// What the drawings of one import share: the open anchors, and all that they refer to by name.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/drawing/bin_data_taker.h"
#include "import/drawing/parts/ole_data.h"
#include "import/drawing/parts/picture_cache.h"
#include "import/drawing/shapes/shape_type_registry.h"
#include "runtime/limits.h"

namespace wordml {

class IRDocDrawing;
class IRShape;
class RXmlAnchor;
class RXmlImportContext;

class RXmlDrawingContext {
public:
    explicit RXmlDrawingContext(RXmlImportContext& context);
    ~RXmlDrawingContext();

    // Null for a host without drawings. Only binary parts are read then, and no anchor or picture may be asked for.
    IRDocDrawing* GetDocDrawing() const { return doc_drawing_; }

    // Settles what had to wait for the whole document.
    void Finish();

    // ---- Anchors. More than one is open when a drawing stands in a text box.

    RXmlAnchor& PushAnchor(const XmlRoAttr& attributes, ShapeKind kind);
    void PopAnchor();
    RXmlAnchor* CurrentAnchor() const { return anchors_.empty() ? nullptr : anchors_.back().get(); }
    size_t AnchorDepth() const { return anchors_.size(); }

    // ---- Shapes

    RXmlShapeTypeRegistry& GetShapeTypes() { return shape_types_; }

    void AddCreatedShape(IRShape& shape) { created_shapes_.push_back(&shape); }
    void AddShapeDefaults(BagPtr properties) { shape_defaults_.push_back(std::move(properties)); }

    // Of two shapes with one id, the later is found. None is once the drawings are finished.
    void RegisterShape(WStrView id, IRShape& shape);
    IRShape* FindShape(WStrView id) const;

    void AddTextBoxLink(WStrView id, WStrView next_id);

    // ---- Binary parts

    // The bytes of a w:binData. Those of a list's picture bullet are also filed under the bullet's id.
    void AddBinData(WStrView name, Bytes bytes, std::optional<vml::PatternNumber> pattern,
                    std::optional<int32_t> bullet_id);

    const RXmlBinData* FindBinData(WStrView name) const { return parts_.Find(name); }
    bool IsBinDataMissing(WStrView name) const { return !name.empty() && !FindBinData(name); }

    // Those that the first pass decoded, for the second to take.
    DecodedBinDataList& GetDecodedBinData() { return decoded_parts_; }

    // The bytes of the latest part, once; else null.
    SharedBytes TakeLastBinData() { return std::move(last_bin_data_); }

    RXmlPictureCache& GetPictures() { return *pictures_; }

    // w:docOleData.
    void SetDocOleData(const XmlRoAttr& element);
    std::optional<Storage> OpenOleObjectStorage(WStrView object_id);

    // For data that is unpacked anew each time it is named. False when the document has had its share.
    bool ReserveExpansion(size_t size);

private:
    void LinkTextBoxes();

    RXmlImportContext& context_;
    IRDocDrawing* const doc_drawing_;
    std::vector<std::unique_ptr<RXmlAnchor>> anchors_;

    RXmlShapeTypeRegistry shape_types_;
    std::vector<IRShape*> created_shapes_;
    std::vector<BagPtr> shape_defaults_;
    // Those whose id is of the generated form, by its number: while the numbers rise, as a file mostly gives them, in a
    // list, and else in a map, which has the later of two shapes with one number.
    std::vector<std::pair<uint64_t, IRShape*>> shapes_by_rising_number_;
    std::unordered_map<uint64_t, IRShape*> shapes_by_number_;
    WStrMap<IRShape*> shapes_by_id_;
    std::map<WStr, WStr> text_box_links_;

    size_t expansion_budget_ = kMaxExpandedBytes;
    RXmlBinDataMap parts_;
    DecodedBinDataList decoded_parts_;
    SharedBytes last_bin_data_;
    std::optional<RXmlPictureCache> pictures_;
    RXmlOleData ole_data_;
};

}  // namespace wordml
