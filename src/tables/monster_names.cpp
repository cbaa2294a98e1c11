#include "tables/name_tables.h"

#include "tables/tsv_table.h"

#include <QStringList>

namespace tables {

QString monsterName(quint8 id)
{
    // Read once from the bundled data; an identifier the file lacks stays empty.
    static const QStringList names = readIndexedTexts(QStringLiteral(":/data/monsters.tsv"), 256);
    return names.at(id);
}

} // namespace tables
