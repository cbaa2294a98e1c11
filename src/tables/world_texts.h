#pragma once

#include "save/slot_layout.h"

#include <QString>

// Texts of the party's and the world's progress, by index. Out-of-range indexes give an empty text.
namespace tables {

inline constexpr int kKeyItemCount = save::layout::kKeyItemCount;
// Key item 0-18 (entries 3 and 4 share one text).
QString keyItemName(int index);
inline constexpr int kChestPlaceCount = 37;
// Label above chest list 0-36.
QString chestPlaceLabel(int list);
inline constexpr int kChestCount = save::layout::kChestCount;
// Content of chest number 0-251 (an item or spell, or an amount of money with the currency).
QString chestContent(int chest);
inline constexpr int kDestinationCount = 62;
// Destination 0-61 of the position presets.
QString destinationName(int destination);
// The game's currency.
QString currencyName();
// The riding bird creature.
QString ridingBirdName();
// Caption of the world flag that opens the way to the ruins ("<place>遺跡へ行ける").
QString ruinsAccessCaption();
// Caption of the world flag for the defeated monster ("<monster>を倒した").
QString monsterDefeatedCaption();
// Caption of the castle countdown ("<castle>城：残り時間").
QString castleTimerCaption();

} // namespace tables
