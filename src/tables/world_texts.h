#pragma once

#include "save/slot_layout.h"
#include "tables/language.h"

#include <QString>

// Texts of the party's and the world's progress, by index. Out-of-range indexes give an empty text.
// Each lookup gives the text in the current language, or in the one named.
namespace tables {

inline constexpr int kKeyItemCount = save::layout::kKeyItemCount;
// Key item 0-18 (entries 3 and 4 share one text).
QString keyItemName(int index);
QString keyItemName(int index, Language language);
inline constexpr int kChestPlaceCount = 37;
// Label above chest list 0-36.
QString chestPlaceLabel(int list);
QString chestPlaceLabel(int list, Language language);
inline constexpr int kChestCount = save::layout::kChestCount;
// Content of chest number 0-251 (an item or spell, or an amount of money with the currency).
QString chestContent(int chest);
QString chestContent(int chest, Language language);
inline constexpr int kDestinationCount = 62;
// Destination 0-61 of the position presets.
QString destinationName(int destination);
QString destinationName(int destination, Language language);
// The game's currency.
QString currencyName();
QString currencyName(Language language);
// The riding bird creature.
QString ridingBirdName();
QString ridingBirdName(Language language);
// Caption of the world flag that opens the way to the ruins ("<place>遺跡へ行ける", "<place> Ruins open").
QString ruinsAccessCaption();
QString ruinsAccessCaption(Language language);
// Caption of the world flag for the defeated monster ("<monster>を倒した", "<monster> defeated").
QString monsterDefeatedCaption();
QString monsterDefeatedCaption(Language language);
// Caption of the castle countdown ("<castle>城：残り時間", "<castle> Castle timer").
QString castleTimerCaption();
QString castleTimerCaption(Language language);

} // namespace tables
