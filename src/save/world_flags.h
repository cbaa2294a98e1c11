#pragma once

#include "save/field.h"
#include "save/slot.h"
#include "save/slot_layout.h"

#include <QtGlobal>

#include <array>

// The world page's single progress flags and the castle countdown.
namespace save {

// One world flag: a single bit of a byte shared with flags the editor does not show.
struct WorldFlagBit {
    int offset;
    int bit;
    bool tickedWhenSet; // false for the flag the game keeps inverted
};

inline constexpr int kWorldFlagCount = 5;
// In the order of the page's boxes: map opens, warp marks on the map, airship dives, way to the
// ruins, monster defeated.
inline constexpr WorldFlagBit kWorldFlagBits[kWorldFlagCount] = {
    {layout::kWorldFlagsA, 3, true}, {layout::kWorldFlagsA, 0, true},  {layout::kWorldFlagsA, 1, true},
    {layout::kWorldFlagsA, 2, true}, {layout::kWorldFlagsB, 5, false},
};
using WorldFlags = std::array<bool, kWorldFlagCount>;

// Whether each flag is on, the inverted bit already turned round.
WorldFlags readWorldFlags(const ConstSlot &slot);
// Sets or clears each flag's bit in place; every other bit of those bytes keeps its value.
void writeWorldFlags(Slot slot, const WorldFlags &flags);

// The castle countdown as the raw byte the game keeps.
inline constexpr Field kCountdownTimerField{layout::kCountdownTimer, FieldWidth::U8};
quint8 readCountdownTimer(const ConstSlot &slot);
void writeCountdownTimer(Slot slot, quint8 timer);

} // namespace save
