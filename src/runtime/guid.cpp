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

Guid CreateGuidFromName(WStrView name) {
    // The space of this library's names, so that they meet no GUID that another made from the same name.
    static const QUuid kNameSpace(0x6d1c2a5e, 0x93b4, 0x4f07, 0xa8, 0x1e, 0x52, 0xc0, 0x7d, 0x44, 0x9b, 0x31);
    return FromQt(
        QUuid::createUuidV5(kNameSpace, QStringView(name.data(), static_cast<qsizetype>(name.size())).toString()));
}

}  // namespace wordml
