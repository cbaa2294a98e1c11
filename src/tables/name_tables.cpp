#include "tables/name_tables.h"

// Placeholder until the real tables land.
namespace tables {
QString itemName(quint8 id) { return QStringLiteral("item %1").arg(id); }
QString abilityName(quint8 id) { return QStringLiteral("ability %1").arg(id); }
bool isNamedAbility(quint8 id) { return id <= 0x4D || (id >= 0x80 && id <= 0xA0); }
QString placeName(quint16 id) { return QStringLiteral("place %1").arg(id); }
} // namespace tables
