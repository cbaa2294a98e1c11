/*
 * Looks up the texts for the world's progress. Key items, chest-place labels, chest contents and
 * destinations come from indexed lists through IndexedTexts. Single texts are found by key among
 * the world-text lines. Each function without a language passes the current language to its twin.
 * Each caption fills a per-language pattern with a named text looked up in that same language.
 */
#include "tables/world_texts.h"

#include "tables/indexed_texts.h"

namespace tables {

namespace {

constexpr IndexedTexts kKeyItems(data::keyItems, kKeyItemCount);
constexpr IndexedTexts kChestPlaces(data::chestPlaces, kChestPlaceCount);
// Lines carry the chest number and the list that shows the chest before the content.
constexpr IndexedTexts kChests(data::chests, kChestCount, 1);
constexpr IndexedTexts kDestinations(data::destinations, kDestinationCount);

// The world's single texts are keyed by name; the handful of lines is searched as it stands.
QString namedText(const char *key, Language language)
{
    // The first line whose key matches wins; a key with no line gives an empty text.
    for (const DataLine &line : data::worldTexts.lines) {
        if (line.key == QLatin1String(key))
            return line.field(textColumn(language));
    }
    return {};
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
    // Any language other than English takes the Japanese pattern.
    const char *text = language == Language::English ? pattern.english : pattern.japanese;
    // For English with the "ruins" text in %1 this reads "<text> Ruins open"; if namedText finds
    // no line, %1 becomes empty and the caption starts with a space.
    return QString::fromUtf8(text).arg(namedText(pattern.key, language));
}

} // namespace

QString keyItemName(int index)
{
    return keyItemName(index, currentLanguage());
}

QString keyItemName(int index, Language language)
{
    return kKeyItems.text(index, language);
}

QString chestPlaceLabel(int list)
{
    return chestPlaceLabel(list, currentLanguage());
}

QString chestPlaceLabel(int list, Language language)
{
    return kChestPlaces.text(list, language);
}

QString chestContent(int chest)
{
    return chestContent(chest, currentLanguage());
}

QString chestContent(int chest, Language language)
{
    return kChests.text(chest, language);
}

QString destinationName(int destination)
{
    return destinationName(destination, currentLanguage());
}

QString destinationName(int destination, Language language)
{
    return kDestinations.text(destination, language);
}

QString currencyName()
{
    return currencyName(currentLanguage());
}

QString currencyName(Language language)
{
    // These keys must match the world-text lines exactly; a mismatch gives an empty name, not an
    // error.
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
