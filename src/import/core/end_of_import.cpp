#include "import/core/import_context.h"

namespace wordml {

Result RXmlImportContext::Finish() {
    document_ = nullptr;
    return Result::Ok;
}

}  // namespace wordml
