/*
 * Loads the table once; if that throws, the next call tries again.
 */
#include "runtime/qt_core.h"

#include "runtime/on_demand.h"

namespace wordml {

const QtCoreEntries& QtCore() {
    static const QtCoreEntries& entries = LoadOnDemand<QtCoreEntries>("libwordml_qtcore.so", "wordml_qt_core");
    return entries;
}

}  // namespace wordml
