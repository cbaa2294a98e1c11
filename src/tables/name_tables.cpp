/*
 * Names items, abilities and places by identifier from the compiled game-text files, in the
 * current language or a named one. Items and abilities are direct index lookups; places go through
 * an ID table built on first use, because each place line lists a set of IDs and ranges, not one
 * key.
 */
#include "tables/name_tables.h"

#include "tables/indexed_texts.h"
#include "tables/tsv_table.h"

#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <span>

namespace tables {

namespace {

// One entry per possible quint8 identifier, so the range check never rejects an ID.
constexpr int kIdentifierCount = 256;
constexpr int kCoveredPlaceIds = 510;

// Identifiers the file does not list read as the empty text.
constexpr IndexedTexts kItems(data::items, kIdentifierCount);
constexpr IndexedTexts kAbilities(data::abilities, kIdentifierCount);

// The placeholders of the item and ability tables: identifiers the game fills with a stand-in text.
struct IdentifierRun {
    int first;
    int last; // inclusive
};
constexpr IdentifierRun kPlaceholderItems[] = {{0x6F, 0x7F}, {0xD1, 0xDF}};
constexpr IdentifierRun kPlaceholderAbilities[] = {{0x24, 0x24}, {0x27, 0x27}};

constexpr bool isIn(std::span<const IdentifierRun> runs, int id)
{
    return std::any_of(runs.begin(), runs.end(),
                       [id](const IdentifierRun &run) { return id >= run.first && id <= run.last; });
}

// After the key: the place IDs, then the names.
constexpr int kPlaceTextsLeading = 1;

// The line of data::places naming each covered place ID; -1 where none does.
using PlaceIndex = std::array<qint16, kCoveredPlaceIds>;

// Marks every ID of a set like "72-89, 372" with the line; malformed parts are skipped.
void assignIds(PlaceIndex &index, QStringView idSet, qint16 line)
{
    for (const QStringView rawPart : idSet.tokenize(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringView part = rawPart.trimmed();
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        // A part with two dashes, such as "1-2-3", is skipped.
        if (dash >= 0 && part.indexOf(QLatin1Char('-'), dash + 1) >= 0)
            continue;
        // " 372" trims to 372, giving first = last = 372; "72-89" splits at its dash into 72 and
        // 89.
        const int first = parseKey(dash < 0 ? part : part.first(dash));
        const int last = dash < 0 ? first : parseKey(part.sliced(dash + 1));
        // A negative first key, a reversed range such as "9-3", or an ID of 510 or more drops the
        // part.
        if (first < 0 || last < first || last >= kCoveredPlaceIds)
            continue;
        // Lines go in file order, so when two lines claim an ID, the later one wins.
        for (int id = first; id <= last; ++id)
            index[id] = line;
    }
}

PlaceIndex indexPlaces()
{
    PlaceIndex index;
    index.fill(-1);
    const std::span<const DataLine> lines = data::places.lines;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // Needs the ID set and one text; a line with only those gives the null text for English.
        if (lines[line].fields.size() >= 2)
            assignIds(index, lines[line].fields[0], qint16(line));
    }
    return index;
}

} // namespace

QString itemName(quint8 id)
{
    return itemName(id, currentLanguage());
}

QString itemName(quint8 id, Language language)
{
    return kItems.text(id, language);
}

bool isPlaceholderItem(quint8 id)
{
    return isIn(kPlaceholderItems, id);
}

QString abilityName(quint8 id)
{
    return abilityName(id, currentLanguage());
}

QString abilityName(quint8 id, Language language)
{
    return kAbilities.text(id, language);
}

bool isNamedAbility(quint8 id)
{
    // Judged by the Japanese column, so the answer never depends on the current language.
    return !kAbilities.text(id, Language::Japanese).isEmpty();
}

bool isPlaceholderAbility(quint8 id)
{
    return isIn(kPlaceholderAbilities, id);
}

int abilityIdentifierOfRow(int row)
{
    return row >= kFirstPassiveAbilityRow ? row + kPassiveAbilityOffset : row;
}

// Inverse of abilityIdentifierOfRow: identifiers below the passive row stay as they are, the
// others shift back, and any that land outside the passive rows give -1.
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
    static const PlaceIndex index = indexPlaces();
    const int line = id < kCoveredPlaceIds ? index[id] : -1;
    if (line >= 0)
        return data::places.lines[std::size_t(line)].field(textColumn(language, kPlaceTextsLeading));
    return language == Language::English ? QStringLiteral("Unknown") : QStringLiteral("不明");
}

} // namespace tables
