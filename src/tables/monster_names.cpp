#include "tables/name_tables.h"

#include "tables/tsv_table.h"

#include <array>

namespace tables {

namespace {

constexpr int kMonsterIdCount = 256;

// Read once from the bundled data; an identifier the file lacks stays empty.
const std::array<QString, kMonsterIdCount> &monsterTable()
{
    static const std::array<QString, kMonsterIdCount> table = [] {
        std::array<QString, kMonsterIdCount> names;
        for (const TsvRow &row : readTsv(QStringLiteral(":/data/monsters.tsv"))) {
            const int id = parseKey(row.key);
            if (id >= 0 && id < kMonsterIdCount && !row.fields.isEmpty())
                names[static_cast<std::size_t>(id)] = row.fields.first();
        }
        return names;
    }();
    return table;
}

} // namespace

QString monsterName(quint8 id)
{
    return monsterTable()[id];
}

} // namespace tables
