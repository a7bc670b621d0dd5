#include "model/doc_settings.h"

namespace wordml {

const PropBagSchema& GetDocSettingsSchema() {
    static constexpr PropBagSchema kSchema{206, {}};
    return kSchema;
}

}  // namespace wordml
