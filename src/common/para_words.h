// The words with which the format describes a paragraph.
#pragma once

#include "model/enum_name_map.h"
#include "model/para_props.h"

namespace wordml {

// An unlisted word is read as Both, not as Left, the first row. Changing the fallback would
// realign paragraphs whose word is unknown.
inline constexpr auto kJustifications = LoadEnumTable<Justification>(
    {
        {"left", Justification::Left},
        {"center", Justification::Center},
        {"right", Justification::Right},
        {"both", Justification::Both},
        {"distribute", Justification::Distribute},
        {"medium-kashida", Justification::MediumKashida},
        {"list-tab", Justification::ListTab},
        {"high-kashida", Justification::HighKashida},
        {"low-kashida", Justification::LowKashida},
        {"thai-distribute", Justification::ThaiDistribute},
    },
    Justification::Both);

// "auto" is a word in its own right here and in kLineRules, so a stated automatic value can be
// told from one that is absent.
inline constexpr auto kTextAlignments = LoadEnumTable<TextAlignment>({
    {"auto", TextAlignment::Auto},
    {"top", TextAlignment::Top},
    {"center", TextAlignment::Center},
    {"bottom", TextAlignment::Bottom},
    {"baseline", TextAlignment::Baseline},
});

// A frame's height rule has the same words.
inline constexpr auto kLineRules = LoadEnumTable<LineRule>({
    {"auto", LineRule::Auto},
    {"exact", LineRule::Exact},
    {"at-least", LineRule::AtLeast},
});

// "clear" is listed like the real kinds although it sets no stop: it takes away one that the
// paragraph would inherit. Code that goes through tabs has to treat it apart.
inline constexpr auto kTabKinds = LoadEnumTable<TabKind>({
    {"left", TabKind::Left},
    {"center", TabKind::Center},
    {"right", TabKind::Right},
    {"decimal", TabKind::Decimal},
    {"bar", TabKind::Bar},
    {"clear", TabKind::Clear},
    {"list", TabKind::List},
});

inline constexpr auto kTabLeaders = LoadEnumTable<TabLeader>({
    {"none", TabLeader::None},
    {"dot", TabLeader::Dot},
    {"hyphen", TabLeader::Hyphen},
    {"underscore", TabLeader::Underscore},
    {"middle-dot", TabLeader::MiddleDot},
    {"heavy", TabLeader::Heavy},
});

// "none" is a stated value, by which a paragraph can override a drop cap from its style.
inline constexpr auto kDropCapKinds = LoadEnumTable<DropCapKind>({
    {"none", DropCapKind::None},
    {"drop", DropCapKind::Drop},
    {"margin", DropCapKind::Margin},
});

}  // namespace wordml
