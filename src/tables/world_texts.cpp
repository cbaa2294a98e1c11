#include "tables/world_texts.h"

#include "tables/tsv_table.h"

#include <QHash>

#include <array>

namespace tables {

namespace {

GameTexts readWorldTexts(const char *fileName, int count, int leading = 0)
{
    return GameTexts(QStringLiteral(":/data/") + QLatin1String(fileName), count, leading);
}

struct WorldTexts {
    GameTexts keyItems = readWorldTexts("key_items.tsv", kKeyItemCount);
    GameTexts chestPlaces = readWorldTexts("chest_places.tsv", kChestPlaceCount);
    // Lines carry the chest number and the list that shows the chest before the content.
    GameTexts chests = readWorldTexts("chests.tsv", kChestCount, 1);
    GameTexts destinations = readWorldTexts("destinations.tsv", kDestinationCount);
    std::array<QHash<QString, QString>, kLanguageCount> named;

    WorldTexts()
    {
        for (const TsvRow &row : readTsv(QStringLiteral(":/data/world_texts.tsv"))) {
            for (const Language language : {Language::Japanese, Language::English})
                named[std::size_t(language)].insert(row.key, row.fields.value(textColumn(language)));
        }
    }
};

const WorldTexts &worldTexts()
{
    static const WorldTexts texts;
    return texts;
}

QString namedText(const char *key, Language language)
{
    return worldTexts().named[std::size_t(language)].value(QLatin1String(key));
}

// A caption around one of the named texts, as each language words it.
struct CaptionPattern {
    const char *key;
    const char *japanese;
    const char *english;
};
constexpr CaptionPattern kRuinsAccess{"ruins", "%1遺跡へ行ける", "%1 Ruins open"};
constexpr CaptionPattern kMonsterDefeated{"defeated_monster", "%1を倒した", "%1 defeated"};
constexpr CaptionPattern kCastleTimer{"timer_castle", "%1城：残り時間", "%1 Castle timer"};

QString caption(const CaptionPattern &pattern, Language language)
{
    const char *text = language == Language::English ? pattern.english : pattern.japanese;
    return QString::fromUtf8(text).arg(namedText(pattern.key, language));
}

} // namespace

QString keyItemName(int index)
{
    return keyItemName(index, currentLanguage());
}

QString keyItemName(int index, Language language)
{
    return worldTexts().keyItems.text(index, language);
}

QString chestPlaceLabel(int list)
{
    return chestPlaceLabel(list, currentLanguage());
}

QString chestPlaceLabel(int list, Language language)
{
    return worldTexts().chestPlaces.text(list, language);
}

QString chestContent(int chest)
{
    return chestContent(chest, currentLanguage());
}

QString chestContent(int chest, Language language)
{
    return worldTexts().chests.text(chest, language);
}

QString destinationName(int destination)
{
    return destinationName(destination, currentLanguage());
}

QString destinationName(int destination, Language language)
{
    return worldTexts().destinations.text(destination, language);
}

QString currencyName()
{
    return currencyName(currentLanguage());
}

QString currencyName(Language language)
{
    return namedText("currency", language);
}

QString ridingBirdName()
{
    return ridingBirdName(currentLanguage());
}

QString ridingBirdName(Language language)
{
    return namedText("riding_bird", language);
}

QString ruinsAccessCaption()
{
    return ruinsAccessCaption(currentLanguage());
}

QString ruinsAccessCaption(Language language)
{
    return caption(kRuinsAccess, language);
}

QString monsterDefeatedCaption()
{
    return monsterDefeatedCaption(currentLanguage());
}

QString monsterDefeatedCaption(Language language)
{
    return caption(kMonsterDefeated, language);
}

QString castleTimerCaption()
{
    return castleTimerCaption(currentLanguage());
}

QString castleTimerCaption(Language language)
{
    return caption(kCastleTimer, language);
}

} // namespace tables
