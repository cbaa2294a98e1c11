#include "tables/name_tables.h"

// Placeholder until the real table lands.
namespace tables {
QString monsterName(quint8 id) { return QStringLiteral("monster %1").arg(id); }
} // namespace tables
