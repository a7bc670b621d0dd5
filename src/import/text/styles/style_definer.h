// Defines a document's styles in the host's style sheet, which may have styles of the same names already.
#pragma once

#include <map>
#include <set>
#include <span>
#include <unordered_set>

#include "hostapi/filter_host.h"
#include "hostapi/style_sheet.h"
#include "import/text/styles/style_index.h"
#include "runtime/wstr_map.h"

namespace wordml {

class RXmlStyleContext;

inline constexpr StyleFlags kCompanionFlags{.hidden = true};

inline WStr MakeCompanionName(const WStr& owner_name) {
    return owner_name + u" CharProp";
}

// What a w:style says.
struct RXmlStyleRecord {
    std::optional<StyleType> type;
    int32_t builtin_index = sti::kUser;
    StyleIndex index = kNoStyle;
    StyleIndex base = kNoStyle;
    StyleIndex next = kNoStyle;
    StyleIndex link = kNoStyle;
    WStr id;
    WStr name;
    WStr aliases;
    bool is_default = false;
    bool auto_redefine = false;
    bool hidden = false;
    bool semi_hidden = false;
    bool locked = false;
    bool personal = false;
    bool personal_compose = false;
    bool personal_reply = false;
    uint32_t rsid = 0;
    bool names_itself = false;
    BagPtr paragraph;
    BagPtr run;
};

// A style's own properties.
struct StyleBags {
    BagPtr paragraph;
    BagPtr run;
};

// The styles of one type as the document defined them, whatever became of them in the host. Only a paste needs them.
struct StyleDefinitions {
    std::map<StyleIndex, StyleBags> bags;
    std::set<StyleIndex> created;  // those whose properties the host took
};

class RXmlStyleDefiner {
public:
    RXmlStyleDefiner(RXmlStyleContext& styles, IRDocument& document, ImportFlags flags);

    // Each gives the host's style, or null when the styles are closed. It may change the record's name, base and next
    // style: a style of another type that has the name makes it take another. The record's bags must be there.
    IRStyle* DefineParagraphStyle(RXmlStyleRecord& record);
    IRStyle* DefineCharacterStyle(RXmlStyleRecord& record);
    IRStyle* DefineTableStyle(RXmlStyleRecord& record,
                              std::span<const ConditionalFormat, kTableConditionCount> formats);
    // Its paragraph bag holds only the list.
    IRStyle* DefineListStyle(RXmlStyleRecord& record);

    // Where the record says that the style is the default one of its type, a whole document makes it the host's.
    void NoteDefault(const RXmlStyleRecord& record, IRStyle& style);

    // Gives the styles their bases and next styles.
    void Close();

private:
    struct Request {
        int32_t builtin_index;
        StyleType type;
        StyleFlags flags;
        WStr& name;
        StyleIndex& base;
        const IRStyle* owner = nullptr;  // of a companion
    };

    struct Outcome {
        IRStyle* style = nullptr;
        bool created = false;  // the caller is to set the properties
    };

    bool IsOpen() const { return sheet_ && !closed_; }
    bool IsPaste() const { return flags_.Mode() == ImportMode::Paste; }
    bool IsUnchanged(const IRStyle* existing, const RXmlStyleRecord& record) const;

    IRStyle* FindExistingStyle(const RXmlStyleRecord& record) const;
    IRStyle* FindRequestedStyle(const Request& request) const;
    Outcome FindOrCreateStyle(RXmlStyleRecord& record, StyleFlags flags);
    Outcome FindOrCreateStyle(const Request& request);
    bool ClaimStyle(const IRStyle& style, const Request& request);
    bool IsClaimed(WStrView name) const;
    bool Claim(WStrView name);  // false when the name was claimed already
    bool MayRedefine(const IRStyle& style) const;
    void GiveWay(WStr& name);
    void DefineCompanion(const Outcome& owner, RXmlStyleRecord& record);
    void EndDefine(IRStyle& style) const;

    IRStyle* NoteLink(const RXmlStyleRecord& paragraph_style);
    void RelinkReusedParagraphStyle(IRStyle& style, const RXmlStyleRecord& record);
    void LinkCharacterStyle(IRStyle& style, StyleIndex link);

    RXmlStyleContext& styles_;
    IRStyleSheet* const sheet_;
    const IRAppStyleDefaults* const app_defaults_;
    const ImportFlags flags_;
    const bool redefine_;  // the file's definitions replace the host's
    bool closed_ = false;
    int32_t numbered_names_ = 0;
    // The names of the styles that this import created or took over are those of the styles that the sheet did not
    // have before, and these others. A document may define many thousands of styles.
    std::unordered_set<const IRStyle*> host_styles_;
    std::unordered_set<WStr, WStrHash, std::equal_to<>> other_claims_;
    std::map<StyleIndex, StyleIndex> links_;  // from paragraph styles
    StyleDefinitions paragraph_styles_;
    StyleDefinitions character_styles_;
};

}  // namespace wordml
