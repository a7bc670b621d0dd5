// The import context's stack of open stories.

#include "hostapi/text_structure.h"
#include "import/core/import_context.h"
#include "import/core/nest_stack.h"
#include "import/core/story_slot.h"
#include "import/text/fields/field_context.h"
#include "import/text/tables/table_styles.h"
#include "model/para_props.h"
#include "model/sect_props.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// As in a new document: at most a paragraph mark, and nothing inherited or tracked at the position.
bool IsLastSectionEmpty(const IRSectionTable& sections, Cp position) {
    constexpr uint32_t kLastOwnerIndex = 5;
    const BagPtr properties = sections.GetSectionProperties(sections.GetSectionAt(position));
    const auto entries = PropBagEntries(properties);
    // A length of 0 or 1 passes, and so does a section that states no property.
    return sections.GetSectionRange(sections.GetCount() - 1).length < 2 &&
           (entries.empty() || entries.front().id.Index() > kLastOwnerIndex);
}

}  // namespace

bool RXmlImportContext::IsInStyledCell() const {
    return table_styles_->IsInStyledTable() && GetCurrentStory().GetNesting().GetDepth() > 0;
}

StoryKind RXmlImportContext::GetCurrentStoryIndex() const {
    return GetCurrentStory().GetKind();
}

Cp RXmlImportContext::GetCurrentCp() const {
    return GetCurrentStory().GetCp();
}

// Opens the story that the import starts in. kEndOfStory stands for the main story; another
// position must lie in some story, or the call fails with nothing pushed.
Result RXmlImportContext::SelectStory(Cp position) {
    auto& structure = Require<IRTextStructure>(*document_);
    const auto kind = position == kEndOfStory ? StoryKind::Main : structure.GetStoryTable().GetStoryAt(position);
    if (!kind || Failed(PushStory(*kind, position))) return Result::Fail;

    RXmlStorySlot& story = GetCurrentStory();
    // This comes before the table depth is read, so that the depth reflects what the slot took
    // over.
    if (position != kEndOfStory) story.AdoptSurroundings();
    insert_point_nesting_ = story.GetTableDepth();
    last_section_was_empty_ = IsLastSectionEmpty(structure.GetSectionTable(), story.GetCp());
    return Result::Ok;
}

// Each story that may be opened lies behind the current one, whose positions therefore stay true.
bool RXmlImportContext::CanOpenStory(StoryKind kind) const {
    // From the main text every other story may be opened, from a header all but the main text and
    // itself, and from the rest, such as a footnote, only comments. A comment therefore admits
    // none.
    const StoryKind current = GetCurrentStoryIndex();
    if (kind == current || kind == StoryKind::Main) return false;
    return current == StoryKind::Main || current == StoryKind::HeadersFooters || kind == StoryKind::Comments;
}

Result RXmlImportContext::OpenStory(StoryKind kind, Cp position) {
    return CanOpenStory(kind) ? PushStory(kind, position) : Result::AccessDenied;
}

// A story's slot is made once and then reused. stories_ owns it, while open_stories_ holds bare
// pointers. When Open fails nothing is pushed, so the current story stays and no CloseStory may
// follow.
Result RXmlImportContext::PushStory(StoryKind kind, Cp position) {
    std::unique_ptr<RXmlStorySlot>& story = stories_[static_cast<size_t>(kind)];
    if (!story) story = std::make_unique<RXmlStorySlot>(*document_, kind);
    const Result result = story->Open(position);
    if (Succeeded(result)) open_stories_.push_back(story.get());
    return result;
}

void RXmlImportContext::CloseStory() {
    // The bottom story stays open, so there is still a current one after the last note or header
    // has closed.
    if (open_stories_.size() == 1) return;
    fields_->DropOpenFields();
    GetCurrentStory().Close();
    open_stories_.pop_back();
}

void RXmlImportContext::EnsureFinalParagraphMark() {
    if (flags_.Options() == ImportFlags::kNoFinalMark || flags_.Options() == ImportFlags::kContentOnly) return;
    // In the other modes the bottom story gets no mark, but a note or header opened over it does.
    if (flags_.Mode() != ImportMode::WholeDocument && open_stories_.size() == 1) return;

    RXmlStorySlot& story = GetCurrentStory();
    if (PropBagHas(story.GetParaProps(), ParaProp_TableMark)) {
        // The current properties still hold a table mark, which the new paragraph would otherwise
        // take over. This branch also skips the EndsWith test, so a mark is inserted even if one
        // stands there.
        story.SetParaProps(PropBagCreate(GetParaPropSchema()));
    } else if (story.EndsWith(ch::kParagraphMark)) {
        return;
    }
    story.InsertParagraphMark();
}

std::optional<int32_t> RXmlImportContext::GetTargetTextWidth() const {
    if (flags_.Mode() != ImportMode::Paste) return std::nullopt;
    const IRSectionTable& sections = Require<IRTextStructure>(*document_).GetSectionTable();
    const BagPtr section = sections.GetSectionProperties(sections.GetSectionAt(GetCurrentCp()));
    const auto width = PropBagFind(section, SectProp_PageWidth);
    const auto left = PropBagFind(section, SectProp_MarginLeft);
    const auto right = PropBagFind(section, SectProp_MarginRight);
    if (!width || !left || !right) return std::nullopt;
    // For instance, 12240 - 1800 - 1800 gives 8640. The subtraction runs in 64 bits, so extreme
    // margins cannot overflow it.
    return Saturate(int64_t{*width} - *left - *right);
}

bool RXmlImportContext::AdmitsPicture() {
    if (!IsPictureBlocked()) return true;
    // Only a refusal through this method is recorded; IsPictureBlocked by itself leaves no trace.
    dropped_graphics_ = true;
    return false;
}

bool RXmlImportContext::IsPictureBlocked() const {
    if (flags_.Mode() != ImportMode::Paste) return false;
    const StoryKind story = GetCurrentStoryIndex();
    return story != StoryKind::Main && story != StoryKind::HeadersFooters && story != StoryKind::Reserved;
}

}  // namespace wordml
