#include "tables/hero_names.h"

#include "tables/character_codes.h"
#include "tables/indexed_texts.h"

namespace tables {

QString heroDefaultName(int hero)
{
    return heroDefaultName(hero, currentLanguage());
}

QString heroDefaultName(int hero, Language language)
{
    static constexpr IndexedTexts names(data::heroes, kHeroCount);
    return names.text(hero, language);
}

QByteArray heroDefaultNameCodes(int hero)
{
    // The save holds the game's own kana, so an English name never reaches it.
    return encodeName(heroDefaultName(hero, Language::Japanese));
}

} // namespace tables
