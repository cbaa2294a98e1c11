#include "tables/world_texts.h"

#include "tables/tsv_table.h"

#include <QHash>

namespace tables {

namespace {

QStringList readWorldTexts(const char *fileName, int count)
{
    return readIndexedTexts(QStringLiteral(":/data/") + QLatin1String(fileName), count, kLastColumn);
}

struct WorldTexts {
    QStringList keyItems = readWorldTexts("key_items.tsv", kKeyItemCount);
    QStringList chestPlaces = readWorldTexts("chest_places.tsv", kChestPlaceCount);
    // Lines carry the chest number, the list that shows the chest, and the content.
    QStringList chests = readWorldTexts("chests.tsv", kChestCount);
    QStringList destinations = readWorldTexts("destinations.tsv", kDestinationCount);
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
