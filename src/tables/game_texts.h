#pragma once

#include <QString>

// The game's other fixed texts, by index. Out-of-range indexes give an empty text.
namespace tables {

// --- Jobs, abilities and magic ---
inline constexpr int kJobCount = 22;
// Job name of a job code 0-21 (21 is the job-less base class).
QString jobName(int job);
inline constexpr int kLearnedAbilityCount = 108;
// Caption of learned-ability check box 0-107.
QString learnedAbilityCaption(int index);
inline constexpr int kSpellCount = 125;
// Spell name of learned-magic check box 0-124.
QString spellName(int index);

// --- Heroes ---
inline constexpr int kHeroCount = 5;
// Default name of hero 0-4.
QString heroDefaultName(int hero);

// --- Party and world ---
inline constexpr int kKeyItemCount = 19;
// Key item 0-18 (entries 3 and 4 share one text).
QString keyItemName(int index);
inline constexpr int kChestPlaceCount = 37;
// Label above chest list 0-36.
QString chestPlaceLabel(int list);
inline constexpr int kChestCount = 252;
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
