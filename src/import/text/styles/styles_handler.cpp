/*
 * Reads w:styles and turns each w:style into a record for the definer. Attributes and child
 * elements fill the record and the property handlers; the end of the element completes the record,
 * has the style defined, and registers the result under the identifier's index. Names in
 * w:basedOn, w:next and w:link become indexes at once, so they may point to styles further on. The
 * end of w:styles resolves these references and then links the list styles.
 */
#include "import/text/styles/styles_handler.h"

#include "common/builtin_styles.h"
#include "common/style_words.h"
#include "import/core/import_context.h"
#include "import/text/formatting/para_properties_handler.h"
#include "import/text/lists/list_store.h"
#include "import/text/styles/para_style_registry.h"
#include "import/text/styles/style_context.h"
#include "import/text/styles/style_definer.h"
#include "import/text/tables/table_format_handler.h"
#include "model/frame_atom.h"
#include "runtime/guid.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// A paragraph style keeps its frame, with what it takes from its base's, and its drop cap. Its paragraphs are given
// both as well.
void KeepFrame(const BagPtr& frame, DropCap drop_cap, BagPtr& paragraph) {
    if (frame) PropBagSet(paragraph, ParaProp_BlockGroup, MakeRef<RFrameAtom>(frame));
    if (drop_cap.kind != DropCapKind::None) PropBagSet(paragraph, ParaProp_DropCap, drop_cap);
}

// With the formatting before a tracked change of the source, which a merge leaves out.
void MergeWithChange(const BagPtr& source, BagPtr& destination) {
    PropBagMergeInto(source, destination);
    // A source without a tracked change leaves the destination's former formatting alone.
    if (BagPtr former = PropBagGetSubBag(source)) PropBagSetSubBag(destination, std::move(former));
}

// w:latentStyles.
class RXmlLatentStylesHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        // Without the attribute the context keeps the value it has.
        if (const auto locked = attributes.FindBool(tok::w::defLockedState)) context_.SetLatentDefLocked(*locked);
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        return token == tok::w::lsdException ? SimpleChild() : nullptr;
    }

    void OnAttributes(Token, const XmlRoAttr& attributes) override {
        const auto name = attributes.FindText(tok::w::name);
        const auto locked = attributes.FindBool(tok::w::locked);
        // An entry that says false matters too, since CompleteRecord prefers it to the default
        // lock. Entries count only for styles that end after them, and the last one for a name
        // wins.
        if (name && locked) context_.GetStyleLocks()[WStr(*name)] = *locked;
    }
};

// w:style.
class RXmlStyleHandler final : public RXmlElementHandler {
public:
    explicit RXmlStyleHandler(RXmlImportContext& context)
        : RXmlElementHandler(context),
          styles_(context.GetStyleContext()),
          paragraph_(context, ParaPropsMode::StyleDefinition),
          run_(context),
          whole_table_(context),
          conditional_(context) {
        run_.StandOutsideText();
    }

    bool StartElement(Token, const XmlRoAttr& attributes) override {
        // Nothing of a preceding style may remain, since elements that are absent leave their
        // fields untouched.
        record_ = {};
        paragraph_.ResetRecord();
        run_.ClearRecord();
        // A style that states no type is a paragraph style, as the format has it; one of an unknown type is none.
        const auto type = attributes.FindText(tok::w::type);
        record_.type = type ? FindEnumValue(kStyleTypes, *type) : StyleType::Paragraph;
        record_.is_default = attributes.FindBool(tok::w::default_).value_or(false);
        if (const auto id = attributes.FindText(tok::w::styleId)) {
            record_.id = *id;
            // The same index that an earlier w:basedOn, w:next or w:link gave this identifier.
            // Without an identifier it stays kNoStyle.
            record_.index = styles_.AddStyleId(*id);
        }
        paragraph_.SetListLinkStyleName(record_.id);
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        // The children of a table style are offered to the table handlers first, and what those
        // decline is treated as in any other style. This relies on the type being read in
        // StartElement.
        if (XmlAttrHandler* format = record_.type == StyleType::Table ? EnterTableFormat(token) : nullptr) {
            return format;
        }
        switch (token) {
            case tok::w::pPr: return &paragraph_;
            case tok::w::rPr: return &run_;
            case tok::w::name:
            case tok::w::aliases:
            case tok::w::sti:
            case tok::w::basedOn:
            case tok::w::next:
            case tok::w::link:
            case tok::w::autoRedefine:
            case tok::w::hidden:
            case tok::w::semiHidden:
            case tok::w::locked:
            case tok::w::personal:
            case tok::w::personalCompose:
            case tok::w::personalReply:
            case tok::w::rsid: return SimpleChild();
            default: return nullptr;
        }
    }

    void OnAttributes(Token token, const XmlRoAttr& attributes) override {
        if (bool* flag = FindFlag(token)) {
            *flag = attributes.IsOn();
        } else if (token == tok::w::locked) {
            // Filed under the name read so far, so w:name must come first, as the schema orders
            // it. It replaces an entry that w:latentStyles made for that name.
            context_.GetStyleLocks()[record_.name] = attributes.IsOn();
        } else if (const XmlAttrValue* value = attributes.Find(tok::w::val)) {
            ReadValue(token, *value);
        }
    }

    void EndElement(Token) override {
        // Must come before CompleteRecord, which asks for the frame by index to get it together
        // with what the base gives. It is done for every type of style.
        styles_.RegisterFrameProps(record_.index, record_.base, paragraph_.GetFrameProps().bag);
        CompleteRecord();
        // At most one of these applies. For an unknown type the record is completed but nothing is
        // defined.
        if (record_.type == StyleType::Paragraph) DefineParagraphStyle();
        if (record_.type == StyleType::Character) Register(styles_.GetDefiner().DefineCharacterStyle(record_));
        if (record_.type == StyleType::Table) DefineTableStyle();
        if (record_.type == StyleType::List) DefineListStyle();
    }

private:
    bool* FindFlag(Token element) {
        switch (element) {
            case tok::w::autoRedefine: return &record_.auto_redefine;
            case tok::w::hidden: return &record_.hidden;
            case tok::w::semiHidden: return &record_.semi_hidden;
            case tok::w::personal: return &record_.personal;
            case tok::w::personalCompose: return &record_.personal_compose;
            case tok::w::personalReply: return &record_.personal_reply;
            default: return nullptr;
        }
    }

    void ReadValue(Token element, const XmlAttrValue& value) {
        switch (element) {
            case tok::w::name: record_.name = value.GetValue(); break;
            case tok::w::aliases: record_.aliases = value.GetValue(); break;
            case tok::w::sti: record_.builtin_index = value.ToUInt(); break;
            // If "Normal" has index 0 and "Body" is based on a "Text" not met before, "Body" gets
            // 1 and "Text" 2. The later w:style of "Text" then finds 2 again.
            case tok::w::basedOn: record_.base = styles_.AddStyleId(value.GetValue()); break;
            case tok::w::next: record_.next = styles_.AddStyleId(value.GetValue()); break;
            case tok::w::link: record_.link = styles_.AddStyleId(value.GetValue()); break;
            case tok::w::rsid: record_.rsid = ParseHex32(value.GetValue()); break;
            default: break;
        }
    }

    XmlAttrHandler* EnterTableFormat(Token token) {
        // Writes out what the preceding child left before the next one is entered.
        // DefineTableStyle does so for the last child.
        whole_table_.FlushTableStyleProps();
        whole_table_.SetStyle(record_.index, record_.base);
        conditional_.SetStyle(record_.index, record_.base);
        return token == tok::w::tblStylePr ? &conditional_ : whole_table_.EnterSubElement(token);
    }

    // The order matters: the name must be there to look up the built-in index, and the lock is
    // looked up by the name before aliases are added to it.
    void CompleteRecord() {
        // An index below sti::kUser from w:sti stands, whatever the name. Otherwise the name
        // decides.
        if (record_.builtin_index == sti::kUser) {
            // The name is made of the identifier and its place, so that each import of the file gives the same one.
            if (record_.name.empty()) {
                // An identifier "a1" with index 4 gives the GUID of "a1#4".
                record_.name = FromUtf8(FormatGuid(CreateGuidFromName(record_.id + u'#' + ToWStr(record_.index))));
            }
            record_.builtin_index = LookupBuiltinStyleId(record_.name);
        }
        RXmlImportContext::StyleLocks& locks = context_.GetStyleLocks();
        const auto lock = locks.find(record_.name);
        const bool is_latent = record_.builtin_index < sti::kUser;
        // With a default lock of true, a built-in style without an entry is locked, one with a
        // false entry is not, and a user style without an entry is not either.
        record_.locked = lock != locks.end() ? lock->second : is_latent && context_.GetLatentDefLocked();
        // The host keeps them in the name, behind a comma. A built-in style is known by its own name alone.
        if (record_.builtin_index == sti::kUser && !record_.aliases.empty()) {
            // Name "Quote" with aliases "q,qt" becomes "Quote,q,qt", and the lock moves to that
            // key. If the key has an entry already, insert leaves that one in place.
            auto own_lock = locks.extract(record_.name);
            record_.name += u',' + record_.aliases;
            // The locks are applied at the end by the name that the host keeps.
            if (own_lock) {
                own_lock.key() = record_.name;
                locks.insert(std::move(own_lock));
            }
        }
        record_.paragraph = paragraph_.GetParaProps();
        record_.names_itself = paragraph_.NamesItself();
        if (record_.type == StyleType::Paragraph) {
            // The drop cap is the style's own, while the frame comes from the context. Other types
            // of style do not keep either.
            KeepFrame(styles_.GetFrameProps(record_.index), paragraph_.GetFrameProps().drop_cap, record_.paragraph);
        }
        record_.run = run_.GetMergedProps();
    }

    void DefineParagraphStyle() {
        // Must be done before the definer sees the base. The names can be compared directly, as
        // aliases are not added to a built-in style's name.
        if (!record_.is_default && record_.name == GetBuiltinStyleName(sti::kNormal)) record_.base = kNoStyle;
        IRStyle* style = styles_.GetDefiner().DefineParagraphStyle(record_);
        Register(style);
        // Only a style that the host gave can become the default, so a failed definition leaves
        // the earlier default in force.
        if (style && record_.is_default) styles_.SetDefaultParaStyle(record_.index);
        if (style) context_.GetLists().LinkListLevel(record_.paragraph, record_.id, *style);
        // Not tied to the outcome: the tabs are registered even if the definer gave no style.
        styles_.GetStyleRegistry().RegisterParaTabs(record_, paragraph_.GetTabStore(), paragraph_.GetListReference());
    }

    void DefineTableStyle() {
        whole_table_.FlushTableStyleProps();
        auto formats = CollectConditionalFormats(context_.GetTableStyles().GetStyle(record_.index));
        // The first format's paragraph and run properties become the style's own. Null is left in
        // their place, so that the definer does not set them a second time as conditional ones.
        MergeWithChange(std::exchange(formats.front().paragraph, nullptr), record_.paragraph);
        MergeWithChange(std::exchange(formats.front().run, nullptr), record_.run);
        Register(styles_.GetDefiner().DefineTableStyle(record_, formats));
    }

    void DefineListStyle() {
        // Replaces the bag from CompleteRecord, so that no other paragraph formatting reaches the
        // list style. Without a list the bag stays empty but is there, as the definer requires.
        record_.paragraph = PropBagCreate(GetParaPropSchema());
        if (const ListReference& list = paragraph_.GetListReference(); !list.IsEmpty()) {
            context_.GetLists().ApplyToListStyle(list, record_.paragraph);
        }
        Register(styles_.GetDefiner().DefineListStyle(record_));
    }

    // Runs after the definer, which may have changed or cleared the base and next style; the
    // record's present values are the ones to keep. A null style is not registered, so references
    // to its index find nothing and are ignored.
    void Register(IRStyle* style) {
        const StyleIndex next = record_.type == StyleType::Paragraph ? record_.next : kNoStyle;
        if (!style) return;
        styles_.RegisterStyle(record_.index, *record_.type, {style, record_.base, next});
        styles_.GetDefiner().NoteDefault(record_, *style);
    }

    RXmlStyleContext& styles_;
    RXmlpprHandler paragraph_;
    RXmlrPrHandler run_;
    RXmlTblStylePrHandler whole_table_;
    RXmlTblStylePrHandler conditional_;
    RXmlStyleRecord record_;
};

}  // namespace

XmlAttrHandler* RXmlStylesHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::latentStyles: return Child<RXmlLatentStylesHandler>();
        case tok::w::style: return Child<RXmlStyleHandler>();
        default: return nullptr;
    }
}

void RXmlStylesHandler::EndElement(Token) {
    // Closes the definitions, so every w:style must have been handled by now. The list styles are
    // linked after that, through the completed context.
    context_.GetStyleContext().EndStyles();
    context_.GetLists().LinkListStyles(&context_.GetStyleContext());
}

}  // namespace wordml
