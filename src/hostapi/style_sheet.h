// A document's styles.
//
// A style's base is the parent in its bag. A paragraph or table style keeps its run properties in a companion: a hidden
// character style whose bag has no parent, so that they are inherited along the owner's chain of bases.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/document.h"
#include "model/property_bag.h"
#include "model/table_condition.h"
#include "runtime/wstr.h"

namespace wordml {

enum class StyleType { Paragraph = 1, Character, Table, List };

// Built-in indexes: the host's numbers for the styles that every word processor knows.
namespace sti {
inline constexpr int32_t kNormal = 0;
inline constexpr int32_t kHeading1 = 1;
inline constexpr int32_t kHeading9 = 9;
inline constexpr int32_t kFootnoteReference = 38;
inline constexpr int32_t kEndnoteReference = 42;
inline constexpr int32_t kDefaultParagraphFont = 65;
inline constexpr int32_t kNormalTable = 105;
inline constexpr int32_t kNoList = 107;
inline constexpr int32_t kUser = 4094;  // this and above: not built in
}  // namespace sti

struct StyleFlags {
    bool auto_redefine = false;
    bool hidden = false;
    // Table styles are hidden from the host's lists of styles whatever the document says: this is whether it hid one.
    bool table_hidden = false;
    bool in_use = false;    // set by the host for a style that the document defines
    bool excluded = false;  // set by the host for a style that is never saved
    bool locked = false;
    bool semi_hidden = false;
    // Whether an e-mail editor uses it for its messages, for those it writes or for its replies.
    bool personal = false;
    bool personal_compose = false;
    bool personal_reply = false;
    // A paragraph style's w:pPr names the style itself in w:pStyle, as Word writes it. It means nothing more.
    bool names_itself = false;
    uint32_t rsid = 0;  // the editing session that last changed it; 0 for none
};

// The paragraph and run bags of condition 0 are the style's own and its companion's, and are not repeated here.
struct ConditionalFormat {
    BagPtr table;
    BagPtr cell;
    BagPtr paragraph;
    BagPtr run;
};

// The style sheet keeps its styles alive as long as the document, so a bare pointer may be kept.
class IRStyle : public IRPropParent {
public:
    virtual int32_t GetBuiltinIndex() const = 0;
    virtual const WStr& GetName() const = 0;
    virtual StyleType GetType() const = 0;
    // Whether a paragraph, run or table that names no style of this type has this one.
    virtual bool IsDefault() const = 0;

    virtual StyleFlags GetFlags() const = 0;
    virtual void SetFlags(StyleFlags flags) = 0;
    virtual void SetLocked(bool locked) = 0;

    // The style keeps this very bag, and GetProperties gives it back. A new style has none.
    virtual void SetProperties(BagPtr properties) = 0;

    // The condition must be below kTableConditionCount.
    virtual const ConditionalFormat& GetCondProps(int32_t condition) const = 0;
    virtual void SetCondProps(int32_t condition, const ConditionalFormat& format) = 0;

    virtual IRStyle* GetNext() const = 0;
    virtual void SetNext(IRStyle* next) = 0;

    // A link is made from the paragraph style, and the character style is then told. Both give the other.
    virtual IRStyle* GetLinked() const = 0;
    virtual void SetLinked(IRStyle& character_style) = 0;
    virtual void MarkLinkTarget() = 0;

    // A pair is made from the companion. Both give the other.
    virtual IRStyle* GetCompanion() const = 0;
    virtual void SetCompanion(IRStyle& owner) = 0;

    // What a host needs to find a companion's owner again when styles are pasted. The filter only passes it on.
    virtual int32_t GetCompanionKey(WStrView name, int32_t builtin_index) const = 0;

    // Ends a definition: the style is in use from now on.
    virtual void EndDefine() = 0;
};

// The style of a run's or paragraph's bag, or the base of a style's.
inline IRStyle* GetParentStyle(const BagPtr& bag) {
    return static_cast<IRStyle*>(PropBagGetParent(bag));
}

// The own run properties of a paragraph or table style; null for no style and for one without a companion.
inline BagPtr GetCompanionProperties(const IRStyle* style) {
    const IRStyle* companion = style ? style->GetCompanion() : nullptr;
    return companion ? companion->GetProperties() : nullptr;
}

class IRStyleSheet : public IRService<ServiceId::StyleSheet> {
public:
    // Both give null when there is no such style. Names are compared exactly, and any index may be asked for.
    virtual IRStyle* FindStyle(WStrView name) const = 0;
    virtual IRStyle* GetBuiltinStyle(int32_t builtin_index) const = 0;

    // In the order of their creation.
    virtual std::vector<IRStyle*> EnumStyles() const = 0;

    // The style becomes the default one of its type, in place of the one that was. A new sheet's are built in.
    virtual void SetDefaultStyle(IRStyle& style) = 0;

    // Null when the name is taken. A built-in index that is taken makes a user's style.
    virtual IRStyle* CreateStyle(int32_t builtin_index, WStrView name, StyleType type, StyleFlags flags,
                                 int32_t companion_key) = 0;

    // Whether the built-in styles that the sheet does not hold are locked, for a document whose formatting is limited
    // to the styles that are not.
    virtual bool AreLatentStylesLocked() const = 0;
    virtual void SetLatentStylesLocked(bool locked) = 0;

    // The lock of a built-in style that the sheet does not hold, where the document gave it one of its own.
    virtual std::optional<bool> FindLatentStyleLock(int32_t builtin_index) const = 0;
    virtual void SetLatentStyleLock(int32_t builtin_index, bool locked) = 0;
};

// The application's own definitions of the built-in styles.
class IRAppStyleDefaults : public IRBorrowed {
public:
    virtual const IRStyleSheet& GetDefaultStyleSheet() const = 0;
};

}  // namespace wordml
