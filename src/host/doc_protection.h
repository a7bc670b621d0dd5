// The protection of the in-memory document. It is kept, not enforced: this host has no editing to restrict.
#pragma once

#include "hostapi/doc_protection.h"
#include "hostapi/range_objects.h"

namespace wordml::host {

// The settings are independent values that read back as they were set; none of the setters changes
// another. Edit exceptions are not kept here but in the range object tables of the document.
class DocProtection final : public IRDocProtection {
public:
    // Only the reference is kept, so the tables have to outlive this object.
    explicit DocProtection(IRRangeObjectTables& tables) : tables_(tables) {}

    void SetLoadState(LoadState state) override { load_state_ = state; }
    LoadState GetLoadState() const override { return load_state_; }

    void SetEditMode(EditMode mode) override { edit_mode_ = mode; }
    EditMode GetEditMode() const override { return edit_mode_; }

    // Stored as given: no password is hashed or compared here.
    void SetPasswordHash(uint32_t hash) override { password_hash_ = hash; }
    uint32_t GetPasswordHash() const override { return password_hash_; }

    void SetEditRestricted(bool restricted) override { edit_restricted_ = restricted; }
    bool IsEditRestricted() const override { return edit_restricted_; }

    void SetEnforced(bool enforced) override { enforced_ = enforced; }
    bool IsEnforced() const override { return enforced_; }

    void SetFormattingRestricted(bool restricted) override { formatting_restricted_ = restricted; }
    bool IsFormattingRestricted() const override { return formatting_restricted_; }

    void SetFormattingEnforced(bool enforced) override { formatting_enforced_ = enforced; }
    // Reads back what SetFormattingEnforced stored. IsEnforced answers from a separate flag, so
    // the two can differ.
    bool IsProtected() const override { return formatting_enforced_; }

    void AddEditException(Editor editor, Range range) override;

private:
    IRRangeObjectTables& tables_;
    // A document whose load state was not set counts as loaded.
    LoadState load_state_ = LoadState::Loaded;
    EditMode edit_mode_ = EditMode::None;
    uint32_t password_hash_ = 0;
    bool edit_restricted_ = false;
    bool enforced_ = false;
    bool formatting_restricted_ = false;
    bool formatting_enforced_ = false;
};

}  // namespace wordml::host
