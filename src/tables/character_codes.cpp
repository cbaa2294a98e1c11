#include "tables/character_codes.h"

namespace tables {
QString characterText(quint8 code) { return QString::number(code); }
QString characterCaption(quint8 code) { return QString::number(code); }
QByteArray encodeName(const QString &) { return QByteArray(6, char(0xFF)); }
} // namespace tables
