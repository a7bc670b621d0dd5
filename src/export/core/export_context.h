// The state of one export, which every writer is given.
#pragma once

#include <memory>
#include <optional>

#include "export/core/id_counters.h"
#include "export/core/xml_writer.h"
#include "hostapi/document.h"
#include "hostapi/read_iterator.h"

namespace wordml {

struct DocProperties;
class RXmlFieldState;
class RXmlFontList;
class RXmlGenkoExporter;
class RXmlListContext;
class RXmlPeripherals;
class RXmlRunRecordCache;
class RXmlShapeNames;
class RXmlStateStack;
class RXmlStyleCache;
class RXmlTableNesting;
struct RXmlTabSets;

namespace vml {
class RIOMediaPool;
}

// Nearly every file of the export includes this header, so each topic's state is a class of its own that is only
// declared here and held through a pointer.
class RXmlExportContext {
public:
    // Gathers nothing from the document yet.
    RXmlExportContext(RefPtr<IStream> output, IRDocument& document);
    ~RXmlExportContext();

    // Writes the whole document. A failure throws.
    void Run();

    IRDocument& GetDocument() const { return document_; }

    // Ask anew for each part: the middle of the document goes to another writer than its head.
    RXmlWriter& GetWriter() { return temporary_writer_ ? *temporary_writer_ : main_writer_; }

    // A light export writes one equation instead of the document.
    void SetHostOptions(uint32_t options) { host_options_ = options; }
    bool IsLightExport() const;

    // Gathers only what lies in the equation's range.
    void PrepareLight(Range equation);

    // The prolog and the start of w:wordDocument.
    void WriteRoot();

    RXmlIdCounters& GetIdCounters() { return id_counters_; }

    // Empty in a light export.
    const DocProperties& GetPropertyMap() const { return *property_map_; }

    // ---- Text

    // The main text for a position that lies in no story.
    StoryKind GetStoryTypeAt(Cp position) const;

    // Null when the range starts in no story.
    std::unique_ptr<IRReadIterator> CreateReadIterator(Range range) const;

    // At the position, and limited to the text that holds it: a whole story, or one header, comment or text box. Null
    // when there is none.
    std::unique_ptr<IRReadIterator> CreateStoryIterator(Cp position) const;

    int32_t GetCurrentSection() const { return current_section_; }
    void SetCurrentSection(int32_t section) { current_section_ = section; }

    RXmlStateStack& GetStateStack() { return *state_stack_; }
    RXmlFieldState& GetFieldState() { return *field_state_; }
    RXmlPeripherals& GetPeripherals() { return *peripherals_; }
    RXmlRunRecordCache& GetRunRecords() { return *run_records_; }
    RXmlGenkoExporter& GetGenkoExporter() { return *genko_exporter_; }

    // ---- Formatting

    const RXmlFontList& GetFontList() const { return *font_list_; }
    const RXmlStyleCache& GetStyleCache() const { return *style_cache_; }
    RXmlListContext& GetListContext() { return *list_context_; }
    RXmlTabSets& GetTabSets() { return *tab_sets_; }

    // ---- Tables

    RXmlTableNesting& GetTableNesting() { return *table_nesting_; }

    // ---- Drawings

    const RXmlShapeNames& GetShapeNames() const { return *shape_names_; }
    vml::RIOMediaPool& GetMediaPool() { return *media_pool_; }

private:
    struct Aside {
        RefPtr<IStream> stream;
        std::vector<RXmlAsidePart> parts;
    };

    void Prepare();
    void WriteMiddle();
    Aside WriteMiddleAside();
    void Append(Aside& middle);

    IRDocument& document_;
    RMsXml2003Writer main_writer_;
    std::optional<RMsXml2003Writer> temporary_writer_;
    uint32_t host_options_ = 0;
    RXmlIdCounters id_counters_;
    std::unique_ptr<DocProperties> property_map_;

    // Text
    int32_t current_section_ = 0;
    std::unique_ptr<RXmlStateStack> state_stack_;
    std::unique_ptr<RXmlFieldState> field_state_;
    std::unique_ptr<RXmlPeripherals> peripherals_;
    std::unique_ptr<RXmlRunRecordCache> run_records_;
    std::unique_ptr<RXmlGenkoExporter> genko_exporter_;

    // Formatting
    std::unique_ptr<RXmlFontList> font_list_;
    std::unique_ptr<RXmlStyleCache> style_cache_;
    std::unique_ptr<RXmlListContext> list_context_;
    std::unique_ptr<RXmlTabSets> tab_sets_;

    // Tables
    std::unique_ptr<RXmlTableNesting> table_nesting_;

    // Drawings
    std::unique_ptr<RXmlShapeNames> shape_names_;
    std::unique_ptr<vml::RIOMediaPool> media_pool_;
    bool embedded_objects_present_ = false;
    bool controls_present_ = false;
};

}  // namespace wordml
