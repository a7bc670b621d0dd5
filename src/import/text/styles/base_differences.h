// A pasted style should look as it did, also where its base is now the target document's style of that name.
#pragma once

#include "import/text/styles/style_definer.h"

namespace wordml {

// Each new style on such a base is given what the file's chain of bases and the host's disagree on.
void TransferBaseDifferences(StyleType type, const StyleDefinitions& definitions, const RXmlStyleContext& styles,
                             IRStyleSheet& sheet, ImportFlags flags);

}  // namespace wordml
