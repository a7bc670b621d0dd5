/*
 * Brings each style of the document into the host's style sheet, where one of the same name may
 * stand already. An unchanged paragraph, character or table style that is in use is kept;
 * otherwise FindOrCreateStyle gives one to take over or a new one, and tells the caller whether to
 * set its properties. Redefining replaces the host's properties, a paste spares those of styles in
 * use, and other imports replace only those of built-in styles still at the application's
 * definition. Bases and next styles wait for Close, since they may name styles that come later.
 */
#include "import/text/styles/style_definer.h"

#include <algorithm>
#include <iterator>

#include "common/builtin_styles.h"
#include "hostapi/application.h"
#include "import/text/styles/base_differences.h"
#include "import/text/styles/style_comparison.h"
#include "import/text/styles/style_context.h"
#include "import/text/styles/style_links.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr uint32_t kKeepHostStyles = 0x100;  // an import flag
constexpr WStrView kGiveWaySuffix = u" Char";
constexpr int kMaxGiveWaySuffixes = 8;
constexpr StyleIndex kLinkIndexLimit = sti::kUser;

constexpr bool IsBuiltin(int32_t builtin_index) {
    return builtin_index < sti::kUser;
}

// kNoStyle is negative and so is no link. An index of sti::kUser or above is ignored in the same
// way.
constexpr bool IsLink(StyleIndex link) {
    return link >= 0 && link < kLinkIndexLimit;
}

bool IsOfType(const IRStyle* style, StyleType type) {
    return style && style->GetType() == type;
}

bool IsInUse(const IRStyle* style) {
    return style && style->GetFlags().in_use;
}

void Link(IRStyle& paragraph_style, IRStyle& character_style) {
    paragraph_style.SetLinked(character_style);
    character_style.MarkLinkTarget();
}

// Leaves out record.locked, which DefineTableStyle alone passes on as a flag.
StyleFlags GetDisplayFlags(const RXmlStyleRecord& record) {
    return {
        .auto_redefine = record.auto_redefine,
        .hidden = record.hidden,
        .semi_hidden = record.semi_hidden,
        .personal = record.personal,
        .personal_compose = record.personal_compose,
        .personal_reply = record.personal_reply,
        .names_itself = record.names_itself,
        .rsid = record.rsid,
    };
}

// A w:rStyle or a tracked change may have left a parent in the bag, and a style that existed may be that one's base.
void SetOwnProperties(IRStyle& style, const BagPtr& bag) {
    // The caller's bag itself is changed and then handed to the style, so whoever needs it
    // unchanged must pass a copy.
    if (style.GetProperties()) bag->Erase(PropParent);
    style.SetProperties(bag);
}

}  // namespace

RXmlStyleDefiner::RXmlStyleDefiner(RXmlStyleContext& styles, IRDocument& document, ImportFlags flags)
    : styles_(styles),
      sheet_(Query<IRStyleSheet>(document)),
      app_defaults_(document.GetApplication().GetStyleDefaults()),
      flags_(flags),
      redefine_(flags.Mode() == ImportMode::WholeDocument && !(flags.Options() & kKeepHostStyles)) {
    // IsClaimed takes any style outside this set for one that the import made, so the set must be
    // filled before the first style is created.
    if (sheet_) std::ranges::copy(sheet_->EnumStyles(), std::inserter(host_styles_, host_styles_.end()));
}

IRStyle* RXmlStyleDefiner::DefineParagraphStyle(RXmlStyleRecord& record) {
    if (!IsOpen()) return nullptr;
    // Noted before the early return below, so that Close also has the bags of a style that is
    // reused.
    if (IsPaste()) paragraph_styles_.bags[record.index] = {record.paragraph, record.run};
    IRStyle* existing = FindExistingStyle(record);
    if (IsUnchanged(existing, record)) {
        // The caller registers the style with these, and ResolveStyleLinks passes over kNoStyle,
        // so the reused style keeps the host's base and next style.
        record.base = record.next = kNoStyle;
        RelinkReusedParagraphStyle(*existing, record);
        return existing;
    }

    const Outcome outcome = FindOrCreateStyle(record, GetDisplayFlags(record));
    if (!outcome.style) return nullptr;
    if (outcome.created) {
        SetOwnProperties(*outcome.style, record.paragraph);
        if (IsPaste()) paragraph_styles_.created.insert(record.index);
    }
    // Must follow FindOrCreateStyle, which may have changed record.name: the companion's name is
    // built from the final one.
    DefineCompanion(outcome, record);
    // Works only when the character style came first. When it comes later, LinkCharacterStyle
    // makes the link from its side.
    if (IRStyle* linked = NoteLink(record)) Link(*outcome.style, *linked);
    EndDefine(*outcome.style);
    return outcome.style;
}

IRStyle* RXmlStyleDefiner::DefineCharacterStyle(RXmlStyleRecord& record) {
    if (!IsOpen()) return nullptr;
    if (IsPaste()) character_styles_.bags[record.index] = {nullptr, record.run};
    IRStyle* existing = FindExistingStyle(record);
    if (!redefine_ && IsInUse(existing) && PropBagEqual(existing->GetProperties(), record.run)) {
        // No need to clear the next style here, since only paragraph styles are registered with
        // one.
        record.base = kNoStyle;
        return existing;
    }

    const auto [style, created] = FindOrCreateStyle(record, GetDisplayFlags(record));
    if (!style) return nullptr;
    // Done for a style that keeps the host's properties too, as the link does not depend on them.
    if (IsLink(record.link)) LinkCharacterStyle(*style, record.link);
    if (created) {
        SetOwnProperties(*style, record.run);
        if (IsPaste()) character_styles_.created.insert(record.index);
    }
    EndDefine(*style);
    return style;
}

IRStyle* RXmlStyleDefiner::DefineTableStyle(RXmlStyleRecord& record,
                                            std::span<const ConditionalFormat, kTableConditionCount> formats) {
    if (!IsOpen()) return nullptr;
    IRStyle* existing = FindExistingStyle(record);
    if (IsUnchanged(existing, record)) {
        record.base = kNoStyle;
        return existing;
    }

    StyleFlags flags = GetDisplayFlags(record);
    // The host's general flag is set for every table style that is defined here, and what the
    // document says of hiding goes into table_hidden instead.
    flags.hidden = true;
    flags.table_hidden = record.hidden;
    flags.locked = record.locked;
    const Outcome outcome = FindOrCreateStyle(record, flags);
    if (!outcome.style) return nullptr;
    if (outcome.created) {
        SetOwnProperties(*outcome.style, record.paragraph);
        for (int32_t i = 0; i < static_cast<int32_t>(formats.size()); ++i) outcome.style->SetCondProps(i, formats[i]);
    }
    DefineCompanion(outcome, record);
    EndDefine(*outcome.style);
    return outcome.style;
}

// Unlike the other kinds, a list style is not compared with the host's first, and it gets no
// companion.
IRStyle* RXmlStyleDefiner::DefineListStyle(RXmlStyleRecord& record) {
    if (!IsOpen()) return nullptr;
    const auto [style, created] = FindOrCreateStyle(record, GetDisplayFlags(record));
    if (!style) return nullptr;
    if (created) SetOwnProperties(*style, record.paragraph);
    EndDefine(*style);
    return style;
}

// Of several of one type, the last wins, as it does for the paragraphs that name no style.
void RXmlStyleDefiner::NoteDefault(const RXmlStyleRecord& record, IRStyle& style) {
    if (redefine_ && record.is_default && IsOpen()) sheet_->SetDefaultStyle(style);
}

void RXmlStyleDefiner::Close() {
    if (!IsOpen()) return;
    // From here on IsOpen is false, so each Define method gives null and a second call of Close
    // does nothing.
    closed_ = true;
    // Nothing is defined any more, and a document of many styles would keep their names for the rest of the import.
    // Assigning {} would clear the sets but keep their buckets.
    host_styles_ = std::unordered_set<const IRStyle*>();
    other_claims_ = decltype(other_claims_)();
    links_ = {};
    if (IsPaste()) {
        TransferBaseDifferences(StyleType::Character, character_styles_, styles_, *sheet_, flags_);
        TransferBaseDifferences(StyleType::Paragraph, paragraph_styles_, styles_, *sheet_, flags_);
        // Freed only after both transfers, which read the document's bags and the indexes of the
        // created styles.
        paragraph_styles_ = {};
        character_styles_ = {};
    }
    // Each type is resolved by itself, so a base or next style of another type is not found and is
    // ignored.
    for (const StyleType type : {StyleType::Character, StyleType::Paragraph, StyleType::Table, StyleType::List}) {
        ResolveStyleLinks(styles_, type);
    }
}

// ---- Finding the host's style

bool RXmlStyleDefiner::IsUnchanged(const IRStyle* existing, const RXmlStyleRecord& record) const {
    // True only for a style that is there, so callers may dereference it. It also counts as in use
    // when only its linked style is.
    return !redefine_ && existing && (IsInUse(existing) || IsInUse(existing->GetLinked())) &&
           !ParagraphStyleDiffers(*existing, record.paragraph, record.run);
}

// A style of another type that holds the name is not this one, which is made under a name of its own.
IRStyle* RXmlStyleDefiner::FindExistingStyle(const RXmlStyleRecord& record) const {
    // A built-in style is looked up by number alone, with no second try by name as in
    // FindRequestedStyle. The record's type must be known.
    IRStyle* style = IsBuiltin(record.builtin_index) ? sheet_->GetBuiltinStyle(record.builtin_index)
                                                     : sheet_->FindStyle(record.name);
    return IsOfType(style, *record.type) ? style : nullptr;
}

// A built-in style's companion may be named in the host's language.
IRStyle* RXmlStyleDefiner::FindRequestedStyle(const Request& request) const {
    IRStyle* style = IsBuiltin(request.builtin_index) ? sheet_->GetBuiltinStyle(request.builtin_index) : nullptr;
    if (!style) style = sheet_->FindStyle(request.name);
    // The name is changed through the request's reference, so the caller goes on with the name
    // that the companion has in the host.
    if (!style && request.owner && IsBuiltin(request.owner->GetBuiltinIndex())) {
        style = request.owner->GetCompanion();
        if (style) request.name = style->GetName();
    }
    return style;
}

RXmlStyleDefiner::Outcome RXmlStyleDefiner::FindOrCreateStyle(RXmlStyleRecord& record, StyleFlags flags) {
    // The request refers to the record's name and base, so whatever is changed in them on the way
    // reaches the record and later its registration.
    return FindOrCreateStyle({record.builtin_index, *record.type, flags, record.name, record.base});
}

RXmlStyleDefiner::Outcome RXmlStyleDefiner::FindOrCreateStyle(const Request& request) {
    if (IRStyle* style = FindRequestedStyle(request)) {
        const bool takes_over = redefine_ || IsPaste();
        // The claim comes before the comparison of types, so it is noted even if the types differ.
        // When a document that redefines has "Body" twice and the host has a user style "Body",
        // the first takes that style over; the second finds the name claimed and becomes "Body
        // Char", if that is free.
        if ((!takes_over || ClaimStyle(*style, request)) && style->GetType() == request.type) {
            if (redefine_) style->SetFlags(request.flags);
            return {style, MayRedefine(*style)};
        }
        GiveWay(request.name);
    }
    IRStyle* created = sheet_->CreateStyle(request.builtin_index, request.name, request.type, request.flags, 0);
    // A new style under the requested name is recognised by IsClaimed through the sheet. Only if
    // the host made none, or named it otherwise, must the name be noted here.
    if (!created || created->GetName() != request.name) Claim(request.name);
    // The style may be null although created is true, so callers test the style first.
    return {created, true};
}

// The names that this import has claimed are those of the styles that it created, and a few others.
bool RXmlStyleDefiner::IsClaimed(WStrView name) const {
    if (other_claims_.contains(name)) return true;
    const IRStyle* style = sheet_->FindStyle(name);
    return style && !host_styles_.contains(style);
}

bool RXmlStyleDefiner::Claim(WStrView name) {
    if (IsClaimed(name)) return false;
    other_claims_.emplace(name);
    return true;
}

// False when the style that was found is another than the one asked for, which must then take a new name.
bool RXmlStyleDefiner::ClaimStyle(const IRStyle& style, const Request& request) {
    const bool wants_builtin = IsBuiltin(request.builtin_index);
    const bool is_builtin = IsBuiltin(style.GetBuiltinIndex());
    // A base of 5 becomes 0, the first style met, while kNoStyle, being -1, stays as it is.
    const auto base_on_first_style = [&request] { request.base = std::min(request.base, kFirstStyle); };

    // The document asks for a user style, but its name led to a built-in one. That one is used
    // under its built-in name, however often it is claimed.
    if (is_builtin && !wants_builtin) {
        request.name = GetBuiltinStyleName(style.GetBuiltinIndex());
        if (request.name.empty()) request.name = style.GetName();
        Claim(request.name);
        base_on_first_style();
        return true;
    }
    // The name counts as claimed even if the answer is false. A user style of the host is given
    // away once, and never to a request for a built-in style.
    const bool is_first_claim = Claim(request.name);
    if (!is_builtin) return is_first_claim && !wants_builtin;
    if (is_first_claim) return style.GetBuiltinIndex() == request.builtin_index;
    // A built-in style whose name is claimed already is taken again. Its base is moved to the
    // first style, except for Normal.
    if (request.builtin_index != sti::kNormal) base_on_first_style();
    return true;
}

// Decides about the properties of a style that was found. Outside a paste, a host style that is
// not redefined must be built-in and still equal to the application's definition, so without
// app_defaults_ none qualifies.
bool RXmlStyleDefiner::MayRedefine(const IRStyle& style) const {
    if (redefine_) return true;
    if (IsPaste()) return !IsInUse(&style);
    return IsBuiltin(style.GetBuiltinIndex()) && app_defaults_ && EqualsAppDefinition(style, *app_defaults_);
}

// After a few suffixes a number takes over, or a file with thousands of styles of one name would never be done.
void RXmlStyleDefiner::GiveWay(WStr& name) {
    for (int count = 0; count < kMaxGiveWaySuffixes; ++count) {
        name += kGiveWaySuffix;
        if (!sheet_->FindStyle(name)) return;
    }
    // Here the name has eight suffixes and is taken. The counter belongs to the definer and is not
    // reset, so if one clash ended at 3, the next starts at 4 instead of trying 1 to 3 again.
    const WStr stem = name;
    while (sheet_->FindStyle(name)) name = stem + ToWStr(++numbered_names_);
}

void RXmlStyleDefiner::DefineCompanion(const Outcome& owner, RXmlStyleRecord& record) {
    WStr name = MakeCompanionName(record.name);
    // The companion's name is a local copy, but the base is the record's own, so claiming the
    // companion can also change the base with which the owner is registered.
    IRStyle* companion =
        FindOrCreateStyle({sti::kUser, StyleType::Character, kCompanionFlags, name, record.base, owner.style}).style;
    if (!companion) return;
    // A companion without properties gets the run's even where the owner keeps its own.
    if (owner.created || !companion->GetProperties()) SetOwnProperties(*companion, record.run);
    companion->SetCompanion(*owner.style);
}

void RXmlStyleDefiner::EndDefine(IRStyle& style) const {
    if (!(flags_.Options() & ImportFlags::kNoFinalMark)) style.EndDefine();
}

// ---- Links between paragraph and character styles

// Gives the character style that the link names, if it has been defined already.
IRStyle* RXmlStyleDefiner::NoteLink(const RXmlStyleRecord& paragraph_style) {
    if (!IsLink(paragraph_style.link)) return nullptr;
    // Noted even if the character style is still to come, because LinkCharacterStyle consults it.
    // The first link of an index stays.
    links_.try_emplace(paragraph_style.index, paragraph_style.link);
    IRStyle* linked = styles_.GetCharStyle(paragraph_style.link);
    return IsOfType(linked, StyleType::Character) ? linked : nullptr;
}

void RXmlStyleDefiner::RelinkReusedParagraphStyle(IRStyle& style, const RXmlStyleRecord& record) {
    IRStyle* linked = NoteLink(record);
    if (!linked || style.GetLinked() == linked) return;
    // The paragraph style keeps the host's look, so a character style newly linked to it takes the
    // run properties of its companion, not those from the document. They are copied because
    // SetOwnProperties changes the bag.
    if (const BagPtr run = GetCompanionProperties(&style); run && !style.GetLinked()) {
        SetOwnProperties(*linked, MakeRef<RPropertyBag>(*run));
    }
    Link(style, *linked);
}

void RXmlStyleDefiner::LinkCharacterStyle(IRStyle& style, StyleIndex link) {
    IRStyle* paragraph_style = styles_.GetParaStyle(link);
    if (!IsOfType(paragraph_style, StyleType::Paragraph)) {
        // No paragraph style is defined under that index yet. Unless the import redefines, the
        // companion that the style has in the host is linked to it.
        if (!redefine_ && style.GetCompanion()) style.GetCompanion()->SetLinked(style);
        return;
    }
    Link(*paragraph_style, style);

    // The paragraph style's own w:link wins.
    const auto own_link = links_.find(link);
    // Say paragraph style 3 links to 7, and character style 9 links to 3. Style 9 is linked first,
    // then 7 replaces it if it is registered. If 7 comes later, 9 stays until 7 is defined,
    // provided that 7 links back to 3.
    IRStyle* preferred = own_link == links_.end() ? nullptr : styles_.GetCharStyle(own_link->second);
    if (preferred) paragraph_style->SetLinked(*preferred);
}

}  // namespace wordml
