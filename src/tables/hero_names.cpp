#include "tables/game_texts.h"

#include "tables/tsv_table.h"

#include <array>

namespace tables {

namespace {

std::array<QString, kHeroCount> loadHeroNames()
{
    std::array<QString, kHeroCount> names;
    for (const TsvRow &row : readTsv(QStringLiteral(":/data/heroes.tsv"))) {
        const int hero = parseKey(row.key);
        if (hero >= 0 && hero < kHeroCount && !row.fields.isEmpty())
            names[hero] = row.fields.at(0);
    }
    return names;
}

} // namespace

QString heroDefaultName(int hero)
{
    static const std::array<QString, kHeroCount> names = loadHeroNames();
    return hero >= 0 && hero < kHeroCount ? names[hero] : QString();
}

} // namespace tables
