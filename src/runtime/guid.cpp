#include "runtime/guid.h"

#include <QUuid>
#include <algorithm>

namespace wordml {
namespace {

Guid FromQt(const QUuid& uuid) {
    Guid guid;
    std::copy_n(uuid.toRfc4122().constData(), guid.size(), guid.begin());
    return guid;
}

}  // namespace

std::optional<Guid> ParseGuid(WStrView text) {
    const QStringView view(text.data(), static_cast<qsizetype>(text.size()));
    const QUuid uuid = QUuid::fromString(view);
    // Qt gives the null GUID for a text that it cannot read.
    if (uuid.isNull() && !view.contains(uuid.toString(QUuid::WithoutBraces))) return std::nullopt;
    return FromQt(uuid);
}

std::string FormatGuid(const Guid& guid) {
    return QUuid::fromRfc4122(QByteArrayView(guid.data(), guid.size())).toString().toStdString();
}

Guid CreateGuid() {
    return FromQt(QUuid::createUuid());
}

}  // namespace wordml
