#include "tables/name_tables.h"

#include "tables/tsv_table.h"

namespace tables {

QString monsterName(quint8 id)
{
    return monsterName(id, currentLanguage());
}

QString monsterName(quint8 id, Language language)
{
    // Read once from the bundled data; an identifier the file lacks stays empty.
    static const GameTexts names(QStringLiteral(":/data/monsters.tsv"), 256);
    return names.text(id, language);
}

} // namespace tables
