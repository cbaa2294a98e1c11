#include "tables/game_texts.h"

#include "tables/tsv_table.h"

#include <QHash>

namespace tables {

namespace {

// Texts of a file keyed by index 0..count-1; the text is the last column. Missing entries stay empty.
QStringList readIndexedTexts(const QString &fileName, int count)
{
    QStringList texts(count);
    for (const TsvRow &row : readTsv(QStringLiteral(":/data/") + fileName)) {
        const int index = parseKey(row.key);
        if (index >= 0 && index < count && !row.fields.isEmpty())
            texts[index] = row.fields.last();
    }
    return texts;
}

struct WorldTexts {
    QStringList keyItems = readIndexedTexts(QStringLiteral("key_items.tsv"), kKeyItemCount);
    QStringList chestPlaces = readIndexedTexts(QStringLiteral("chest_places.tsv"), kChestPlaceCount);
    // Lines carry the chest number, the list that shows the chest, and the content.
    QStringList chests = readIndexedTexts(QStringLiteral("chests.tsv"), kChestCount);
    QStringList destinations = readIndexedTexts(QStringLiteral("destinations.tsv"), kDestinationCount);
    QHash<QString, QString> named;

    WorldTexts()
    {
        for (const TsvRow &row : readTsv(QStringLiteral(":/data/world_texts.tsv"))) {
            if (!row.fields.isEmpty())
                named.insert(row.key, row.fields.first());
        }
    }
};

const WorldTexts &worldTexts()
{
    static const WorldTexts texts;
    return texts;
}

QString textAt(const QStringList &texts, int index)
{
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

QString namedText(const char *key)
{
    return worldTexts().named.value(QLatin1String(key));
}

} // namespace

QString keyItemName(int index)
{
    return textAt(worldTexts().keyItems, index);
}

QString chestPlaceLabel(int list)
{
    return textAt(worldTexts().chestPlaces, list);
}

QString chestContent(int chest)
{
    return textAt(worldTexts().chests, chest);
}

QString destinationName(int destination)
{
    return textAt(worldTexts().destinations, destination);
}

QString currencyName()
{
    return namedText("currency");
}

QString ridingBirdName()
{
    return namedText("riding_bird");
}

QString ruinsAccessCaption()
{
    return namedText("ruins") + QStringLiteral("遺跡へ行ける");
}

QString monsterDefeatedCaption()
{
    return namedText("defeated_monster") + QStringLiteral("を倒した");
}

QString castleTimerCaption()
{
    return namedText("timer_castle") + QStringLiteral("城：残り時間");
}

} // namespace tables
