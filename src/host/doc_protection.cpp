/*
 * Records who may edit a range despite the protection, as an object in the EditPermission table
 * with the editor as its data.
 */
#include "host/doc_protection.h"

namespace wordml::host {
namespace {

class PermissionData final : public IRPermissionData {
public:
    explicit PermissionData(Editor editor) : editor_(editor) {}

    Editor GetEditor() const override { return editor_; }

private:
    Editor editor_;
};

}  // namespace

void DocProtection::AddEditException(Editor editor, Range range) {
    // When the table gives no object, nothing is recorded.
    if (IRRangeObject* object = tables_.GetTable(RangeKind::EditPermission).CreateObject(range)) {
        object->SetData(MakeRef<PermissionData>(editor));
    }
}

}  // namespace wordml::host
