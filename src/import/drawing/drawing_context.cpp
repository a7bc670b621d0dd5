/*
 * Keeps what the drawings of an import share and settles at the end what could not be settled
 * earlier. During reading, anchors form a stack, shapes are filed by id, and text box links and
 * binary parts are stored by name. Finish then resolves the links, passes the created shapes and
 * defaults to the host's drawing, and puts each layer in order. References may therefore point
 * forward in the document, but a shape can be found by id only until Finish drops the maps.
 */
#include "import/drawing/drawing_context.h"

#include <algorithm>
#include <unordered_map>

#include "common/base64.h"
#include "common/shape_helpers.h"
#include "hostapi/drawing.h"
#include "import/core/import_context.h"
#include "import/drawing/shapes/anchor.h"
#include "import/text/lists/list_store.h"

namespace wordml {
namespace {

// Joins text boxes into chains, and refuses a link that would close a ring or give a box a second predecessor.
class TextBoxChains {
public:
    // A box is given as the first of a link at most once.
    void Link(IRShape& box, IRShape& next) {
        // The box has no successor yet, so it ends its chain and its other end is the head. After
        // A-B and B-C, the ends A and C point to each other; a link from C to A finds A as the
        // head and is refused as a ring.
        IRShape* head = OtherEnd(box);
        if (head == &next || next.GetTextObject().GetPreviousLinked()) return;
        // Without a predecessor, the next box heads its own chain, so this is that chain's last
        // box.
        IRShape* tail = OtherEnd(next);
        other_end_[head] = tail;
        other_end_[tail] = head;

        box.SetProperty(ShapeProp_TextLink, next.GetShapeKey());
        box.GetTextObject().LinkTextBoxes(next);
        // A linked box gives up its own text.
        next.GetTextObject().SetShapeText(nullptr);
    }

private:
    // A box not seen before is a chain of one, with itself as the other end.
    IRShape* OtherEnd(IRShape& end) { return other_end_.try_emplace(&end, &end).first->second; }

    std::unordered_map<IRShape*, IRShape*> other_end_;  // right only for the first and the last box of a chain
};

// Most ids are of the generated form, and are filed by their number and prefix, which give only that id. The number
// comes first: it rises through a file whichever the prefix.
std::optional<uint64_t> GeneratedIdNumber(WStrView id) {
    uint64_t prefix = 0;
    for (const WStrView form : {kFloatingShapeNamePrefix, kInlineShapeNamePrefix}) {
        if (const std::optional<ShapeId> number = ExactShapeNameNumber(id, form)) {
            // The low bit tells the prefixes apart, so one number under both gives two keys: 1026
            // becomes 2052 as floating and 2053 as inline. The step through uint32_t keeps a
            // negative number from spreading its sign over the upper bits.
            return uint64_t{static_cast<uint32_t>(*number)} << 1 | prefix;
        }
        ++prefix;
    }
    return std::nullopt;
}

bool InsertsIntoContent(ImportFlags flags) {
    return flags.Mode() == ImportMode::Insert1 || flags.Mode() == ImportMode::Insert4 ||
           (flags.Options() & ImportFlags::kContentOnly);
}

bool RestacksShapes(ImportFlags flags) {
    return (flags.Mode() == ImportMode::WholeDocument && !(flags.Options() & ImportFlags::kContentOnly)) ||
           flags.Options() == ImportFlags::kRestackShapes;
}

// Shapes that are in order already, as a file mostly gives them, are left where they are.
void SortByZIndex(IRShapeContainer& container) {
    std::vector<std::pair<int32_t, IRShape*>> stack;
    stack.reserve(container.GetShapes().size());
    for (IRShape* shape : container.GetShapes()) {
        const IRAnchorItem* anchor = shape->GetAnchor();
        // A shape without an anchor ranks as z-index 0.
        stack.emplace_back(anchor ? anchor->GetProperty(AnchorProp_ZIndex) : 0, shape);
    }
    const auto lower = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (std::ranges::is_sorted(stack, lower)) return;
    // Stable, so that shapes with equal z-indexes keep their order: 3, 1, 1 becomes the two ones
    // as they stood, then the 3.
    std::ranges::stable_sort(stack, lower);
    // The pointers are held in the stack by now, so the container can be emptied and filled again
    // from the lowest up.
    container.RemoveAll();
    for (const auto& [z_index, shape] : stack) container.Insert(*shape);
}

// Goes down through nested groups; FinishImport is called on the shapes in a group, not on the
// group itself.
void FinishEachShape(IRShapeContainer& container) {
    for (IRShape* shape : container.GetShapes()) {
        if (shape->IsGroup()) {
            FinishEachShape(shape->GetChildren());
        } else {
            shape->FinishImport();
        }
    }
}

}  // namespace

RXmlDrawingContext::RXmlDrawingContext(RXmlImportContext& context)
    : context_(context), doc_drawing_(Query<IRDocDrawing>(context.GetDocument())) {
    // The cache needs the host's picture store, so it exists only with a drawing; Finish returns
    // early without one, before it would use the cache.
    if (doc_drawing_) pictures_.emplace(doc_drawing_->GetPictureStore(), parts_);
}

// Defined here because destroying the anchors needs the complete RXmlAnchor, which the header only
// declares.
RXmlDrawingContext::~RXmlDrawingContext() = default;

void RXmlDrawingContext::Finish() {
    if (!doc_drawing_) return;
    const ImportFlags flags = context_.GetImportFlags();
    pictures_->Finish();
    // Has to run before the id maps are dropped, since it looks up both ends of each link in them.
    LinkTextBoxes();
    shapes_by_rising_number_ = {};
    shapes_by_number_ = {};
    shapes_by_id_ = {};
    text_box_links_ = {};
    doc_drawing_->FinishShapes(created_shapes_, InsertsIntoContent(flags));
    created_shapes_ = {};
    for (const BagPtr& defaults : shape_defaults_) doc_drawing_->ApplyShapeDefaults(defaults);
    // Anchors still open are dropped here without the Finish that PopAnchor would call.
    anchors_.clear();
    for (const ShapeLayer layer : kShapeLayers) {
        IRShapeContainer& container = doc_drawing_->GetShapeContainer(layer);
        // Sorting comes first, so that FinishImport runs on shapes in their final order.
        if (RestacksShapes(flags)) SortByZIndex(container);
        FinishEachShape(container);
    }
}

RXmlAnchor& RXmlDrawingContext::PushAnchor(const XmlRoAttr& attributes, ShapeKind kind) {
    // The anchor lives on the heap, so the reference stays good while further anchors are pushed,
    // until its own is popped.
    return *anchors_.emplace_back(std::make_unique<RXmlAnchor>(context_, attributes, kind));
}

void RXmlDrawingContext::PopAnchor() {
    // Runs while the anchor is still on the stack, so CurrentAnchor still returns it. At least one
    // anchor must be open.
    anchors_.back()->Finish();
    anchors_.pop_back();
}

void RXmlDrawingContext::RegisterShape(WStrView id, IRShape& shape) {
    if (const std::optional<uint64_t> number = GeneratedIdNumber(id)) {
        // Only a number above the last one joins the list, which keeps it sorted and free of
        // duplicates. For keys 4, 8, 6, 8 the list gets 4 and 8, and the map gets 6 and the second
        // 8.
        if (shapes_by_rising_number_.empty() || shapes_by_rising_number_.back().first < *number) {
            shapes_by_rising_number_.emplace_back(*number, &shape);
        } else {
            shapes_by_number_.insert_or_assign(*number, &shape);
        }
    } else if (!id.empty()) {
        shapes_by_id_.insert_or_assign(WStr(id), &shape);
    }
}

IRShape* RXmlDrawingContext::FindShape(WStrView id) const {
    if (const std::optional<uint64_t> number = GeneratedIdNumber(id)) {
        // The map goes first: a number that is in both was filed in the list earlier, so the map
        // has the later shape.
        if (const auto shape = shapes_by_number_.find(*number); shape != shapes_by_number_.end()) return shape->second;
        const auto& rising = shapes_by_rising_number_;
        const auto shape = std::ranges::lower_bound(rising, *number, {}, &std::pair<uint64_t, IRShape*>::first);
        return shape != rising.end() && shape->first == *number ? shape->second : nullptr;
    }
    const auto shape = shapes_by_id_.find(id);
    return shape == shapes_by_id_.end() ? nullptr : shape->second;
}

void RXmlDrawingContext::AddTextBoxLink(WStrView id, WStrView next_id) {
    // A later link from the same id replaces the earlier one, so each id starts at most one link,
    // as TextBoxChains needs.
    if (!next_id.empty()) text_box_links_.insert_or_assign(WStr(id), next_id);
}

void RXmlDrawingContext::LinkTextBoxes() {
    TextBoxChains chains;
    // The map yields the links in the order of their ids, not of the file. If "a" and "b" both
    // name "c", "a" gets it and "b" is refused.
    for (const auto& [id, next_id] : text_box_links_) {
        IRShape* box = FindShape(id);
        IRShape* next = FindShape(next_id);
        // A link with an id that belongs to no shape, or with a group at either end, is passed
        // over.
        if (box && next && !box->IsGroup() && !next->IsGroup()) chains.Link(*box, *next);
    }
}

void RXmlDrawingContext::AddBinData(WStrView name, Bytes bytes, std::optional<vml::PatternNumber> pattern,
                                    std::optional<int32_t> bullet_id) {
    RXmlBinData part = MakeBinData(name, std::move(bytes), pattern, expansion_budget_);
    // Taken before the part is moved away below, and for a nameless part too, which can be fetched
    // only through TakeLastBinData or its bullet.
    last_bin_data_ = part.bytes;
    if (bullet_id) {
        context_.GetLists().GetPictureBullets()[*bullet_id] = {part.type, MakeRef<RPictureBytes>(part.bytes)};
    }
    if (name.empty()) return;
    // Room for this part and those still waiting in the decoded list.
    if (parts_.IsEmpty()) parts_.Reserve(decoded_parts_.GetCount() + 1);
    parts_.Add(name, std::move(part));
}

void RXmlDrawingContext::SetDocOleData(const XmlRoAttr& element) {
    for (const XmlAttrPtr& part : element) {
        if (part->GetToken() != tok::w::binData || part->FindText(tok::w::name) != u"oledata.mso") continue;
        const Bytes file = DecodeBase64(part->FindText(kTextToken).value_or(u""));
        // An entry that decodes to nothing is passed over; the first with bytes is loaded and ends
        // the search.
        if (file.empty()) continue;
        ole_data_.Load(file);
        return;
    }
}

bool RXmlDrawingContext::ReserveExpansion(size_t size) {
    // All or nothing: with 10 left, a request for 12 is refused and the 10 remain. Testing first
    // also keeps the unsigned subtraction from wrapping.
    if (size > expansion_budget_) return false;
    expansion_budget_ -= size;
    return true;
}

std::optional<Storage> RXmlDrawingContext::OpenOleObjectStorage(WStrView object_id) {
    return ole_data_.OpenOleObjectStorage(object_id, expansion_budget_);
}

}  // namespace wordml
