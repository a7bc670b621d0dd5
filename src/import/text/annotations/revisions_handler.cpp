/*
 * Turns each aml:annotation into a record and carries out its effect. The start reads the type,
 * adjusts it to the place given by the stack's current record, pushes the new record and then
 * applies it: a comment opens its story, a bookmark or comment start is noted, and a tracked
 * change is written into the property bag around it. The content goes to the content handler while
 * the record is current. The end pops the record and closes the comment or bookmark that it names,
 * so pushes and pops must stay paired.
 */
#include "import/text/annotations/revisions_handler.h"

#include "common/xml_date.h"
#include "hostapi/author_table.h"
#include "import/core/import_context.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/bookmark_store.h"
#include "import/text/annotations/comment_store.h"
#include "import/text/annotations/content_handler.h"
#include "import/text/annotations/number_text.h"
#include "model/para_props.h"
#include "model/span_props.h"
#include "model/table_props.h"
#include "runtime/limits.h"

namespace wordml {
namespace {

WStrView CutName(WStrView name) {
    if (name.size() <= kMaxAuthorLength) return name;
    // If the last unit that fits is a high surrogate, the cut falls one unit sooner, so that no
    // surrogate pair is split.
    return name.substr(0, kMaxAuthorLength - IsHighSurrogate(name[kMaxAuthorLength - 1]));
}

using enum AnnotationKind;

constexpr auto kAnnotationTypes = LoadEnumTable<AnnotationKind>(
    {
        {"Word.Comment", Comment},
        {"Word.Comment.Start", CommentStart},
        {"Word.Comment.End", CommentEnd},
        {"Word.Insertion", Insertion},
        {"Word.Deletion", Deletion},
        {"Word.Formatting", RunFormatting},
        {"Word.Bookmark.Start", BookmarkStart},
        {"Word.Bookmark.End", BookmarkEnd},
        {"Word.Numbering", Numbering},
    },
    None);

// What an annotation of that type means among the properties where it stands.
AnnotationKind AdjustKind(AnnotationKind type, AnnotationKind place) {
    switch (place) {
        case ParaFormatting: return type == RunFormatting ? place : type;
        case TableFormatting:
        case RowFormatting:
        case CellFormatting:
            if (type == Insertion || type == Deletion) return None;
            return type == RunFormatting ? place : type;
        case Numbering: return type == Insertion ? NumberingInsertion : Numbering;
        default: return type;
    }
}

// The index of a revision's property means something else in another kind of bag.
bool FitsBag(AnnotationKind kind, const BagPtr& bag) {
    // A null bag has no schema, so it fits none of the kinds that write to a bag.
    const PropBagSchema* schema = bag ? &bag->GetSchema() : nullptr;
    switch (kind) {
        case Insertion:
        case Deletion:
        case RunFormatting: return schema == &GetSpanPropSchema();
        case ParaFormatting:
        case Numbering:
        case NumberingInsertion: return schema == &GetParaPropSchema();
        case TableFormatting:
        case RowFormatting: return schema == &GetTablePropSchema();
        case CellFormatting: return schema == &GetCellPropSchema();
        default: return true;
    }
}

RXmlAnnotationRecord ReadAnnotation(RXmlImportContext& context, const XmlRoAttr& attributes) {
    // Read before the new record is pushed, so this is still the annotation or the properties
    // around the new one.
    const RXmlAnnotationRecord& place = context.GetAnnotationStack().GetCurrent();
    const AnnotationKind type = ReadAnnotationType(attributes);
    // Bookmarks and unknown types get an empty mark, and no author is added to the document's
    // table for them.
    const bool has_author = type != None && type != BookmarkStart && type != BookmarkEnd;
    const bool changes_content = type == Insertion || type == Deletion;
    const bool marks_row = place.row_mark && changes_content;
    // Among a table's rows or a row's cells, where no properties are read, it inserts or deletes what it holds.
    const bool among_rows = !place.bag && (place.kind == TableFormatting || place.kind == RowFormatting);
    // Where the place has a row_mark, an insertion or deletion is written to that bag and keeps
    // its type. A deletion among row properties thus stays Deletion, where AdjustKind alone would
    // make it None.
    RXmlAnnotationRecord record{
        .bag = marks_row ? place.row_mark : place.bag,
        .kind = marks_row || (among_rows && changes_content) ? type : AdjustKind(type, place.kind),
        .id = attributes.FindInt(tok::aml::id).value_or(-1),
        .mark = has_author ? ReadRevisionMark(context.GetDocument(), attributes) : RevisionMark(),
        .story = context.GetCurrentStoryIndex(),
        .outside_text = place.outside_text,
    };
    // The kind is given up but the record is still pushed, so what the annotation holds is read as
    // usual and only the marking is left out.
    if (record.bag && !FitsBag(record.kind, *record.bag)) record.kind = None;
    return record;
}

void StoreNumberingChange(BagPtr& paragraph, const RXmlAnnotationRecord& record, WStrView original) {
    // The stored record is const, so a copy is changed and put back whole. What an earlier
    // annotation left in it, such as the levels, is kept that way. FitsBag has already turned away
    // a null bag or one without paragraph properties.
    const TxAutoNumRM* stored = PropBagFind(paragraph, ParaProp_ListDef);
    TxAutoNumXst change = stored ? stored->GetRecord() : TxAutoNumXst();
    change.author = record.mark.author;
    change.date = record.mark.date;
    if (record.kind == NumberingInsertion) {
        PropBagSet(paragraph, ParaProp_ListDefFlag, true);
    } else {
        change.changed = true;
        ParseNumberText(original, change);
    }
    PropBagSet(paragraph, ParaProp_ListDef, MakeRef<TxAutoNumRM>(std::move(change)));
}

// A record whose kind was made None ends in the default case and leaves the bag as it is.
void MarkBag(BagPtr& bag, const RXmlAnnotationRecord& record, const XmlRoAttr& attributes) {
    switch (record.kind) {
        case Insertion:
        case Deletion:
        case RunFormatting: StoreRunRevision(bag, record); break;
        case ParaFormatting:
        case TableFormatting:
        case RowFormatting: PropBagSet(bag, ParaProp_Revision, record.mark); break;
        case CellFormatting: PropBagSet(bag, CellProp_Revision, record.mark); break;
        case Numbering:
        case NumberingInsertion:
            StoreNumberingChange(bag, record, attributes.FindText(tok::w::original).value_or(u""));
            break;
        default: break;
    }
}

// False for a comment that cannot stand here, whose text then joins the paragraph of its mark.
bool ApplyAnnotation(RXmlImportContext& context, const RXmlAnnotationRecord& record, const XmlRoAttr& attributes) {
    switch (record.kind) {
        case Comment:
            return context.GetAnnotationContext().BeginComment(record.id, record.mark.author, record.mark.date);
        case CommentStart: context.GetAnnotationContext().MarkCommentStart(record.id); break;
        case BookmarkStart:
            context.GetBookmarkStore().BeginBookmark(record.id, attributes.FindText(tok::w::name).value_or(u""),
                                                     attributes.FindInt(tok::w::col_first),
                                                     attributes.FindInt(tok::w::col_last));
            break;
        default:
            // Comment and bookmark ends also come here, but MarkBag does nothing for them;
            // bookmarks are ended in EndElement.
            if (record.bag) MarkBag(*record.bag, record, attributes);
    }
    return true;
}

}  // namespace

AnnotationKind ReadAnnotationType(const XmlRoAttr& annotation) {
    // A type that is absent or not in the table gives None, so the annotation has no effect of its
    // own, though its content is still read.
    return annotation.FindEnum(tok::w::type, kAnnotationTypes).value_or(None);
}

RevisionMark ReadRevisionMark(IRDocument& document, const XmlRoAttr& annotation) {
    RevisionMark mark{.author = RevisionMark::kNoAuthor};
    auto* authors = Query<IRAuthorTable>(document);
    // Without a name, or where the document offers no author table, the mark keeps kNoAuthor.
    if (const auto name = annotation.FindText(tok::aml::author); name && authors) {
        mark.author = authors->AddAuthor(CutName(*name), CutName(annotation.FindText(tok::w::initials).value_or(u"")));
    }
    if (const auto date = annotation.FindText(tok::aml::createdate)) {
        // The time is taken as written, without a shift between time zones; a date that cannot be
        // parsed becomes 0.
        mark.date = ParseXmlDateTime(*date, TimeZone::AsWritten).value_or(0);
    }
    return mark;
}

bool RXmlRevisionsHandler::StartElement(Token, const XmlRoAttr& attributes) {
    RXmlAnnotationStack& stack = context_.GetAnnotationStack();
    RXmlAnnotationRecord record = ReadAnnotation(context_, attributes);
    if (record.kind == Comment) record.bag = nullptr;  // changes in its text are not those of the bag around it
    // Needs a bag to have been marked, so an insertion among rows, where there is none, does not
    // count.
    inserts_or_deletes_ = record.bag && (record.kind == Insertion || record.kind == Deletion);
    // The type as written decides here, not the kind adjusted to the place.
    const AnnotationKind type = ReadAnnotationType(attributes);
    changes_structure_ = structure_ && (type == Insertion || type == Deletion);
    stack.Push(record);
    is_inline_comment_ = !ApplyAnnotation(context_, record, attributes);
    if (is_inline_comment_) {
        // The record pushed as Comment is replaced by one of kind None. EndElement would otherwise
        // call EndComment for a comment whose story was never opened.
        stack.Pop();
        record.kind = None;
        stack.Push(record);
        context_.GetAnnotationContext().BeginInlineComment();
    }
    return true;
}

XmlAttrHandler* RXmlRevisionsHandler::EnterSubElement(Token token) {
    if (token != tok::aml::content) return nullptr;
    auto* content = Child<RXmlContentHandler>();
    // All three are set for each content, also to null or false, so that no state of an earlier
    // annotation carries over.
    content->SetRunProps(run_props_);
    content->SetStructure(changes_structure_ ? structure_ : nullptr);
    content->SetInline(is_inline_comment_);
    return content;
}

// A commented range ends at the comment's mark, so "Word.Comment.End" has nothing to do.
void RXmlRevisionsHandler::EndElement(Token) {
    const RXmlAnnotationRecord record = context_.GetAnnotationStack().Pop();
    // The inline depth goes down once for each time StartElement raised it, and the flag is
    // cleared for the next annotation.
    if (std::exchange(is_inline_comment_, false)) context_.GetAnnotationContext().EndInlineComment();
    // The kind is still Comment only where BeginComment succeeded, as EndComment requires.
    if (record.kind == Comment) context_.GetAnnotationContext().EndComment();
    if (record.kind == BookmarkEnd) context_.GetBookmarkStore().EndBookmark(record.id);
}

}  // namespace wordml
