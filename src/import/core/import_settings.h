// What w:docPr says that is no setting of the host, but is needed later in the import.
#pragma once

#include "hostapi/doc_protection.h"
#include "model/sect_props.h"

namespace wordml {

// w:documentProtection. It is applied last, since it would hinder the writing.
struct RXmlDocProtection {
    EditMode edit_mode = EditMode::None;
    uint32_t password_hash = 0;
    bool enforcement = false;
    bool formatting = false;

    void ApplyTo(IRDocProtection& protection) const;
};

struct RXmlImportSettings {
    bool even_and_odd_headers = false;
    bool mirror_margins = false;
    bool book_fold_rev_printing = false;
    bool book_fold_printing = false;
    bool print_two_on_one = false;
    bool dont_grow_autofit = false;

    RXmlDocProtection protection;

    // The host keeps the page layout and the endnote position in each section. Every section takes both, also one
    // whose w:sectPr is empty or missing; the position goes in again with each simple child of w:sectPr.
    BagPtr section_props = PropBagCreate(GetSectPropSchema());
    // How notes are placed and numbered, as w:docPr says for every section; the section's own w:sectPr may differ.
    BagPtr note_props = PropBagCreate(GetSectPropSchema());
    void StampSection(BagPtr& section) const;
};

}  // namespace wordml
