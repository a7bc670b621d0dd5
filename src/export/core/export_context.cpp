/*
 * Takes one export from start to finish and owns the state that the writers share. The head goes
 * straight to the main writer, while the middle goes to a temporary writer whose stream is
 * appended once the lists are out. GetWriter hands out the temporary writer for as long as it
 * exists, so the same writer classes serve both targets. Preparation has to come before the root,
 * whose attributes depend on what it finds.
 */
#include "export/core/export_context.h"

#include "export/content/drawing/background_exporter.h"
#include "export/content/drawing/doc_ole_data.h"
#include "export/content/drawing/shape_defaults.h"
#include "export/content/drawing/shape_names.h"
#include "export/content/genko/genko_exporter.h"
#include "export/content/peripherals/peripherals.h"
#include "export/content/tables/table_nesting.h"
#include "export/content/text/run_record_cache.h"
#include "export/core/field_state.h"
#include "export/core/fonts/font_list.h"
#include "export/core/fonts/fonts_writer.h"
#include "export/core/lists/list_context.h"
#include "export/core/lists/list_exporter.h"
#include "export/core/sections/body_exporter.h"
#include "export/core/settings/doc_pr_writer.h"
#include "export/core/settings/doc_props_writer.h"
#include "export/core/state_stack.h"
#include "export/core/styles/style_cache.h"
#include "export/core/styles/styles_writer.h"
#include "hostapi/filter_host.h"
#include "hostapi/property_store.h"
#include "hostapi/range_objects.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "vml/media_pool.h"
#include "xmlfx/token.h"

namespace wordml {
namespace {

constexpr std::string_view kProlog =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<?mso-application progid=\"Word.Document\"?>\r\n";

struct NamespaceDeclaration {
    std::string_view attribute;
    WStrView uri;
};

// Names are written with their prefix as literals, such as "w:macrosPresent", so a prefix in use
// has to be declared on the root.
constexpr NamespaceDeclaration kNamespaces[] = {
    {"xmlns:w", tok::w::kUri},   {"xmlns:v", tok::v::kUri},     {"xmlns:w10", tok::w10::kUri},
    {"xmlns:sl", tok::sl::kUri}, {"xmlns:aml", tok::aml::kUri}, {"xmlns:wx", tok::wx::kUri},
    {"xmlns:o", tok::o::kUri},   {"xmlns:dt", tok::dt::kUri},
};

constexpr NamespaceDeclaration kEquationNamespaces[] = {
    {"xmlns:mc", u"http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"xmlns:m", tok::m::kUri},
};

constexpr std::string_view kTemporaryPrefix = "zor";

constexpr std::string_view YesOrNo(bool value) {
    return value ? "yes" : "no";
}

// The table whose objects are the separate texts of a story.
constexpr RangeKind GetTextObjectKind(StoryKind story) {
    // Both text box stories share one table. A story without a case of its own, the main text
    // included, counts as a single text and is looked up in the table of stories.
    switch (story) {
        case StoryKind::HeadersFooters: return RangeKind::HeaderFooter;
        case StoryKind::Comments: return RangeKind::CommentText;
        case StoryKind::TextBoxes:
        case StoryKind::HeaderTextBoxes: return RangeKind::TextBoxText;
        default: return RangeKind::Story;
    }
}

}  // namespace

// Several members are given this context while those declared after them are still null. Their
// constructors may keep the reference, but must not reach through it for a later member.
RXmlExportContext::RXmlExportContext(RefPtr<IStream> output, IRDocument& document)
    : document_(document),
      main_writer_(std::move(output)),
      property_map_(std::make_unique<DocProperties>()),
      state_stack_(std::make_unique<RXmlStateStack>()),
      field_state_(std::make_unique<RXmlFieldState>(document)),
      peripherals_(std::make_unique<RXmlPeripherals>()),
      run_records_(std::make_unique<RXmlRunRecordCache>(*this)),
      genko_exporter_(std::make_unique<RXmlGenkoExporter>(*this)),
      font_list_(std::make_unique<RXmlFontList>()),
      style_cache_(std::make_unique<RXmlStyleCache>(*this)),
      list_context_(std::make_unique<RXmlListContext>(*this)),
      tab_sets_(std::make_unique<RXmlTabSets>()),
      table_nesting_(std::make_unique<RXmlTableNesting>()),
      shape_names_(std::make_unique<RXmlShapeNames>()),
      media_pool_(std::make_unique<vml::RIOMediaPool>()) {}

// Defined here because the header only declares the held classes, and a unique_ptr needs the
// complete type to delete its object.
RXmlExportContext::~RXmlExportContext() = default;

// The lists must stand before the styles and the body, but are known only once those have been walked.
void RXmlExportContext::Run() {
    Prepare();
    WriteRoot();
    RXmlDocPropsWriter(*this).WriteDocumentProperties();
    RXmlDocPropsWriter(*this).WriteCustomDocumentProperties();
    RXmlFontsWriter(*this).Write();
    Aside middle = WriteMiddleAside();
    // The temporary writer is gone by now, so the lists go to the main writer, ahead of the middle
    // that was written before them.
    RXmlListExporter(*this).Write();
    Append(middle);
    main_writer_.EndElement("w:wordDocument");
    main_writer_.Close();
}

void RXmlExportContext::Prepare() {
    shape_names_->NameShapes(document_);
    if (const auto* store = Query<IRPropertyStore>(document_)) *property_map_ = store->SaveProperties();
    font_list_->Fill(document_);
    style_cache_->Fill(document_);
    list_context_->LoadLists(document_);
    peripherals_->Init(*this);
    style_cache_->BuildRecords();

    // Both flags must be set before WriteRoot, which puts them into attributes. The first also
    // decides whether WriteMiddle writes the OLE data.
    const EmbeddedObjectsPresent present = ScanEmbeddedObjects(document_);
    embedded_objects_present_ = present.objects;
    controls_present_ = present.controls;
}

// Fonts, styles, lists, shape names and document properties are not filled here, so a light export
// cannot count on them.
void RXmlExportContext::PrepareLight(Range equation) {
    peripherals_->InitLight(*this, equation);
    const EmbeddedObjectsPresent present = ScanEmbeddedObjects(document_, equation);
    embedded_objects_present_ = present.objects;
    controls_present_ = present.controls;
}

// Leaves w:wordDocument open. Run ends it after the middle, and another caller has to end it too.
void RXmlExportContext::WriteRoot() {
    main_writer_.WriteProlog(kProlog);
    main_writer_.StartElement("w:wordDocument");
    for (const auto& [attribute, uri] : kNamespaces) main_writer_.WriteStringAttr(attribute, uri);
    // The run records keep their math only in a light export, so a whole document does without
    // these prefixes.
    if (IsLightExport()) {
        for (const auto& [attribute, uri] : kEquationNamespaces) main_writer_.WriteStringAttr(attribute, uri);
    }
    main_writer_.WriteNarrowAttr("w:macrosPresent", "no");
    main_writer_.WriteNarrowAttr("w:embeddedObjPresent", YesOrNo(embedded_objects_present_));
    main_writer_.WriteNarrowAttr("w:ocxPresent", YesOrNo(controls_present_));
    main_writer_.WriteNarrowAttr("xml:space", "preserve");
}

// All that follows the lists, in the schema's order: styles, OLE data, shape defaults, background, settings and body.
void RXmlExportContext::WriteMiddle() {
    RXmlStylesWriter(*this).Write();
    if (embedded_objects_present_) RXmlDocOleDataExporter(*this).Write();
    ExportShapeDefaults(*this);
    RXmlBackgroundExporter(*this).Write();
    RXmlDocPrWriter(*this).Write();
    RXmlBodyExporter(*this).Write();
}

// The binary parts' base64, which is most of a document with pictures, goes straight to the output instead.
RXmlExportContext::Aside RXmlExportContext::WriteMiddleAside() {
    // Getting no temporary stream is not an error: the middle is then collected in memory.
    RefPtr<IStream> middle = CreateTemporaryStream(kTemporaryPrefix);
    const bool on_disk = middle != nullptr;
    if (!on_disk) middle = MakeRef<MemoryStream>();

    // From here on GetWriter returns this writer. A reference to the main writer that was fetched
    // earlier would still write to the head.
    temporary_writer_.emplace(middle, RXmlWriter::Parts::Aside);
    try {
        WriteMiddle();
        temporary_writer_->Close();
    } catch (const XrbException& failure) {
        // The output is not to blame, and its name alone would send the user to the wrong disk.
        if (!on_disk) throw;
        // The type changes as well: a handler for XrbException does not see this failure, and the
        // result code survives only as text.
        throw std::runtime_error(std::string(DescribeResult(failure.GetResult())) + " in the temporary folder " +
                                 GetTemporaryFolder());
    }
    // The parts are taken before the reset destroys the writer that holds them. The stream lives
    // on through the aside's own reference.
    Aside aside{middle, temporary_writer_->TakeAsideParts()};
    temporary_writer_.reset();
    return aside;
}

void RXmlExportContext::Append(Aside& middle) {
    // Writing left the position at the stream's end, so without the rewind there would be nothing
    // to copy.
    if (const Result result = middle.stream->Seek(0); Failed(result)) ThrowDiskIoError(result);
    main_writer_.WriteRawStream(*middle.stream, middle.parts);
}

bool RXmlExportContext::IsLightExport() const {
    return (host_options_ & kExportSingleObject) != 0;
}

StoryKind RXmlExportContext::GetStoryTypeAt(Cp position) const {
    return Require<IRTextStructure>(document_).GetStoryTable().GetStoryAt(position).value_or(StoryKind::Main);
}

std::unique_ptr<IRReadIterator> RXmlExportContext::CreateReadIterator(Range range) const {
    return Require<IRReadIteratorFactory>(document_).CreateReadIterator(range);
}

std::unique_ptr<IRReadIterator> RXmlExportContext::CreateStoryIterator(Cp position) const {
    const RangeKind kind = GetTextObjectKind(GetStoryTypeAt(position));
    const IRRangeObject* text = Require<IRRangeObjectTables>(document_).GetTable(kind).LookupObjectAt(position);
    if (!text) return nullptr;

    Range range = text->GetRange();
    // A story of 100 characters is read as 99. Headers, comments and text boxes keep their full
    // length.
    if (kind == RangeKind::Story) --range.length;  // the guard mark
    auto iterator = CreateReadIterator(range);
    if (iterator) iterator->MoveTo(position);
    return iterator;
}

}  // namespace wordml
