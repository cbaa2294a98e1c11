#pragma once

#include "save/field.h"
#include "save/slot_layout.h"

namespace save {

// The party-wide counters of a slot.
namespace party {
inline constexpr Field kMoney{layout::kMoney, FieldWidth::U24};
inline constexpr Field kPlayTime{layout::kPlayTime, FieldWidth::U32}; // 1/60 s
inline constexpr Field kMonstersDefeated{layout::kMonstersDefeated, FieldWidth::U16};
inline constexpr Field kEscapes{layout::kEscapes, FieldWidth::U24};
inline constexpr Field kBattlesFought{layout::kBattlesFought, FieldWidth::U16};
inline constexpr Field kTimesSaved{layout::kTimesSaved, FieldWidth::U16};
} // namespace party

// Play time as the editor shows it: whole hours and minutes, the seconds dropped.
inline constexpr quint32 kTicksPerMinute = 3600;
// The most hours for which hours and 59 minutes still fit the 32-bit field.
inline constexpr quint32 kMaxPlayHours = 19883;
inline constexpr quint32 kMaxPlayMinutes = 59;

struct PlayTime {
    quint32 hours = 0;
    quint32 minutes = 0;

    friend bool operator==(const PlayTime &, const PlayTime &) = default;
};

// The hours and minutes of a tick count, each held to its limit: counts of 19884 hours or more show
// as 19883 hours 59 minutes.
PlayTime splitPlayTime(quint32 ticks);
// The tick count of whole hours and minutes, each first held to its limit, so it always fits.
quint32 playTimeTicks(PlayTime time);

// The slot's play time, split.
PlayTime readPlayTime(const ConstSlot &slot);
// Stores the hours and minutes as ticks; the seconds the slot held are gone.
void writePlayTime(Slot slot, PlayTime time);

} // namespace save
