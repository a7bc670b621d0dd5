// What the import knows of the document's styles, by the identifiers with which the document names them.
#pragma once

#include <memory>

#include "hostapi/style_sheet.h"
#include "import/text/styles/style_index.h"
#include "runtime/wstr.h"

namespace wordml {

class RXmlImportContext;
class RXmlParaStyleRegistry;
class RXmlStyleDefiner;

// A style that was defined, with the references that only the end of w:styles can resolve.
struct StyleRecord {
    IRStyle* style = nullptr;
    StyleIndex base = kNoStyle;
    StyleIndex next = kNoStyle;
};

// Every lookup takes any index, and gives null for one without a style of that kind.
class RXmlStyleContext {
public:
    explicit RXmlStyleContext(RXmlImportContext& context);
    ~RXmlStyleContext();

    // ---- Reading

    // kNoStyle for an identifier that has not been met.
    StyleIndex FindStyleIndex(WStrView id) const;
    StyleIndex GetStyleCount() const { return static_cast<StyleIndex>(slots_.size()); }

    const StyleRecord& GetRecord(StyleIndex index, StyleType type) const;
    IRStyle* GetParaStyle(StyleIndex index) const { return GetRecord(index, StyleType::Paragraph).style; }
    IRStyle* GetCharStyle(StyleIndex index) const { return GetRecord(index, StyleType::Character).style; }
    IRStyle* GetTableStyle(StyleIndex index) const { return GetRecord(index, StyleType::Table).style; }

    // Null for a style without a frame.
    const BagPtr& GetFrameProps(StyleIndex index) const { return GetSlot(index).frame; }

    // Makes the default paragraph style the bag's parent.
    void SetDefaultParent(BagPtr& paragraph) const;

    // The style of the paragraph that is being read: kNoStyle unless it names one.
    void SetCurrentParaStyle(StyleIndex index) { current_para_style_ = index; }
    // The paragraph style that the paragraph being read inherits from: the one it names, or else the default one.
    IRStyle* GetCurrentParaParent() const;
    // The parent of every paragraph that names no style: the last paragraph style that the document makes the default,
    // or else the host's Normal, whichever style the document defines first.
    IRStyle* GetDefaultParaStyle() const;

    // ---- Defining

    // The identifier's index, which is a new one at its first mention.
    StyleIndex AddStyleId(WStrView id);

    // Of two registrations under one index the first stays.
    void RegisterStyle(StyleIndex index, StyleType type, StyleRecord record);
    void SetDefaultParaStyle(StyleIndex index) { default_para_style_ = index; }
    void RegisterFrameProps(StyleIndex index, StyleIndex base, BagPtr frame);

    RXmlStyleDefiner& GetDefiner() { return *definer_; }
    RXmlParaStyleRegistry& GetStyleRegistry() { return *registry_; }

    // Resolves what the styles inherit and refer to. No style can be defined afterwards.
    void EndStyles();

private:
    struct Slot {
        StyleRecord paragraph;
        StyleRecord character;
        StyleRecord table;
        StyleRecord list;
        BagPtr frame;
        bool has_frame_entry = false;
    };

    const Slot& GetSlot(StyleIndex index) const;
    static StyleRecord Slot::*RecordOf(StyleType type);
    // Where the index of this identifier is, or the free place where it would go.
    size_t FindPlace(WStrView id) const;
    void Grow();

    IRStyleSheet* style_sheet_;
    std::vector<WStr> ids_;  // by index
    // An open table of the indexes by identifier, at most half full: a document may name many thousands of styles,
    // and a node for each would cost nearly twice as much.
    std::vector<StyleIndex> by_id_;
    std::vector<Slot> slots_;
    std::unique_ptr<RXmlStyleDefiner> definer_;
    std::unique_ptr<RXmlParaStyleRegistry> registry_;
    StyleIndex current_para_style_ = kNoStyle;
    StyleIndex default_para_style_ = kNoStyle;
};

}  // namespace wordml
