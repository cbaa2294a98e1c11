#include "tables/name_tables.h"

#include "tables/tsv_table.h"

#include <QStringList>

#include <array>

namespace tables {

namespace {

constexpr int kIdentifierCount = 256;
constexpr int kCoveredPlaceIds = 510;

// Identifiers the file does not list read as the empty text.
const GameTexts &items()
{
    static const GameTexts texts(QStringLiteral(":/data/items.tsv"), kIdentifierCount);
    return texts;
}

const GameTexts &abilities()
{
    static const GameTexts texts(QStringLiteral(":/data/abilities.tsv"), kIdentifierCount);
    return texts;
}

struct PlaceTable {
    // Name number n at index n - 1, in each language.
    std::array<QStringList, kLanguageCount> names;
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
    // After the key: the place IDs, then the names.
    for (const TsvRow &row : readTsv(QStringLiteral(":/data/places.tsv"))) {
        if (row.fields.size() < 2)
            continue;
        for (const Language language : {Language::Japanese, Language::English})
            table.names[std::size_t(language)].append(row.fields.value(textColumn(language, 1)));
        assignIds(table, row.fields.at(0), int(table.names.front().size()));
    }
    return table;
}

} // namespace

QString itemName(quint8 id)
{
    return itemName(id, currentLanguage());
}

QString itemName(quint8 id, Language language)
{
    return items().text(id, language);
}

QString abilityName(quint8 id)
{
    return abilityName(id, currentLanguage());
}

QString abilityName(quint8 id, Language language)
{
    return abilities().text(id, language);
}

bool isNamedAbility(quint8 id)
{
    return !abilities().text(id, Language::Japanese).isEmpty();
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
    return placeName(id, currentLanguage());
}

QString placeName(quint16 id, Language language)
{
    static const PlaceTable table = loadPlaces();
    const int nameNumber = id < kCoveredPlaceIds ? table.nameOfId[id] : 0;
    if (nameNumber > 0)
        return table.names[std::size_t(language)].at(nameNumber - 1);
    return language == Language::English ? QStringLiteral("Unknown") : QStringLiteral("不明");
}

} // namespace tables
