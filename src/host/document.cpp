/*
 * Builds the services of a document as members of one Parts object and hands them out by id. A
 * caller's id goes through QueryService, which returns a pointer into Parts; the document keeps
 * ownership, so the pointer is good only as long as the document. Several services share state:
 * the sections, fields, protection and math are all built on the text model or on its range
 * tables. The order in which the parts are declared is therefore also the order they need for
 * construction and destruction.
 */
#include "host/document.h"

#include "host/application.h"
#include "host/author_table.h"
#include "host/doc_protection.h"
#include "host/drawing/drawing.h"
#include "host/field_table.h"
#include "host/font_link.h"
#include "host/font_table.h"
#include "host/grid_metrics.h"
#include "host/list_table.h"
#include "host/math_builder.h"
#include "host/property_store.h"
#include "host/revision_tracking.h"
#include "host/style_sheet.h"
#include "host/text/section_table.h"
#include "host/text_update_switch.h"
#include "host/view.h"
#include "model/doc_settings.h"
#include "model/para_props.h"

namespace wordml::host {
namespace {

// One object may be several services, so the interface has to be named.
template <class Service>
IRBorrowed* As(std::type_identity_t<Service>& service) {
    // The parameter's type_identity_t blocks deduction, so a call that does not name the interface
    // fails to compile. The cast then fixes which service base the pointer goes through.
    return static_cast<IRService<Service::kId>*>(&service);
}

// The paragraph has the Normal style as its parent, so the style sheet has to exist before the
// text model is built.
BagPtr CreateGuardParagraph(const StyleSheet& styles) {
    BagPtr paragraph = PropBagCreate(GetParaPropSchema());
    PropBagSetParent(paragraph, styles.GetBuiltinStyle(sti::kNormal));
    return paragraph;
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. `text` has to follow `styles`,
// and whatever takes `text` or its range tables has to follow `text`; moving one of them up would
// hand it an object not yet built.
struct Document::Parts {
    // The document is still under construction and its `parts_` is not set yet, so the view may
    // keep the reference but not query services through it.
    explicit Parts(Document& document) : view(document) {}
    // A destructor's body runs before its members are destroyed, so the data goes while every
    // service still exists. Left to the text model, it would go after the services declared below
    // it.
    ~Parts() { text.GetRangeTables().ClearData(); }  // some of it lives in the services below

    Application application;
    View view;
    Settings settings{GetDocSettingsSchema()};
    PropertyStore properties;
    FontTable fonts;
    FontLink font_link;
    Drawing drawing;
    StyleSheet styles;
    ListTable lists;

    TextModel text{CreateGuardParagraph(styles)};
    SectionTable sections{text};
    RevisionTracking revision_tracking;
    TextUpdateSwitch update_switch;
    GridMetrics grid_metrics;

    AuthorTable authors;
    FieldTable fields{text.GetRangeTables()};
    DocProtection protection{text.GetRangeTables()};

    MathBuilder math{text.GetRangeTables()};
};

Document::Document() : parts_(std::make_unique<Parts>(*this)) {}

// Defaulted here, where Parts is complete, because the unique_ptr needs the full type to delete
// it.
Document::~Document() = default;

// Ids and objects do not match one to one: Text and DataNotifyRegistry are both the text model,
// and FontTable and DefaultFonts are both the font table. An id without a case gives null.
IRBorrowed* Document::QueryService(ServiceId id) {
    switch (id) {
        case ServiceId::Text: return As<IRReadIteratorFactory>(parts_->text);
        case ServiceId::TextStructure: return As<IRTextStructure>(parts_->sections);
        case ServiceId::RangeObjectTables: return &parts_->text.GetRangeTables();
        case ServiceId::DataNotifyRegistry: return As<IRDataNotifyRegistry>(parts_->text);
        case ServiceId::RevisionTracking: return &parts_->revision_tracking;
        case ServiceId::TextUpdateSwitch: return &parts_->update_switch;
        case ServiceId::GridMetrics: return &parts_->grid_metrics;

        case ServiceId::FontTable: return As<IRFontTable>(parts_->fonts);
        case ServiceId::DefaultFonts: return As<IRDefaultFonts>(parts_->fonts);
        case ServiceId::FontLink: return &parts_->font_link;
        case ServiceId::StyleSheet: return &parts_->styles;
        case ServiceId::ListTable: return &parts_->lists;

        case ServiceId::AuthorTable: return &parts_->authors;
        case ServiceId::FieldTable: return &parts_->fields;
        case ServiceId::DocProtection: return &parts_->protection;

        case ServiceId::Drawing: return &parts_->drawing;

        case ServiceId::Math: return &parts_->math;

        case ServiceId::Settings: return &parts_->settings;
        case ServiceId::PropertyStore: return &parts_->properties;
        default: return nullptr;
    }
}

IRApplication& Document::GetApplication() {
    return parts_->application;
}

IRDocView* Document::GetView() {
    return &parts_->view;
}

}  // namespace wordml::host
