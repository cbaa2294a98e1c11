#include "tables/name_tables.h"

#include "tables/tsv_table.h"

#include <QStringList>

#include <array>

namespace tables {

namespace {

constexpr int kIdentifierCount = 256;
constexpr int kCoveredPlaceIds = 510;

// Identifiers the file does not list read as the empty text.
const QStringList &items()
{
    static const QStringList texts = readIndexedTexts(QStringLiteral(":/data/items.tsv"), kIdentifierCount);
    return texts;
}

const QStringList &abilities()
{
    static const QStringList texts =
        readIndexedTexts(QStringLiteral(":/data/abilities.tsv"), kIdentifierCount);
    return texts;
}

struct PlaceTable {
    QStringList names;                            // name number n at index n - 1
    std::array<int, kCoveredPlaceIds> nameOfId{}; // name number per ID, 0 = unnamed
};

// Marks every ID of a set like "72-89, 372" with the name number; malformed parts are skipped.
void assignIds(PlaceTable &table, const QString &idSet, int nameNumber)
{
    for (const QString &part : idSet.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList bounds = part.trimmed().split(QLatin1Char('-'));
        const int first = parseKey(bounds.first());
        const int last = bounds.size() == 2 ? parseKey(bounds.last()) : first;
        if (bounds.size() > 2 || first < 0 || last < first || last >= kCoveredPlaceIds)
            continue;
        for (int id = first; id <= last; ++id)
            table.nameOfId[id] = nameNumber;
    }
}

PlaceTable loadPlaces()
{
    PlaceTable table;
    for (const TsvRow &row : readTsv(QStringLiteral(":/data/places.tsv"))) {
        if (row.fields.size() < 2)
            continue;
        table.names.append(row.fields.at(1));
        assignIds(table, row.fields.at(0), int(table.names.size()));
    }
    return table;
}

} // namespace

QString itemName(quint8 id)
{
    return items().at(id);
}

QString abilityName(quint8 id)
{
    return abilities().at(id);
}

bool isNamedAbility(quint8 id)
{
    return !abilities().at(id).isEmpty();
}

int abilityIdentifierOfRow(int row)
{
    return row >= kFirstPassiveAbilityRow ? row + kPassiveAbilityOffset : row;
}

int abilityRowOfIdentifier(int identifier)
{
    if (identifier >= 0 && identifier < kFirstPassiveAbilityRow)
        return identifier;
    const int row = identifier - kPassiveAbilityOffset;
    if (row >= kFirstPassiveAbilityRow && row < kAbilityRowCount)
        return row;
    return -1;
}

QString placeName(quint16 id)
{
    static const PlaceTable table = loadPlaces();
    const int nameNumber = id < kCoveredPlaceIds ? table.nameOfId[id] : 0;
    return nameNumber > 0 ? table.names.at(nameNumber - 1) : QStringLiteral("不明");
}

} // namespace tables
