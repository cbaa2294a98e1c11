#include "tables/hero_names.h"

#include "tables/tsv_table.h"

#include <QStringList>

namespace tables {

QString heroDefaultName(int hero)
{
    static const QStringList names = readIndexedTexts(QStringLiteral(":/data/heroes.tsv"), kHeroCount);
    return textAt(names, hero);
}

} // namespace tables
