#pragma once

#include "save/slot.h"

#include <QByteArray>

#include <array>

namespace save {

// The abilities a character has learned: 108 flags in the first 18 of the character's 20 bytes,
// each run most significant bit first, with bits that stand for no ability. The last two bytes
// are not ours and are never touched.
inline constexpr int kLearnedAbilityFlagCount = 108;
inline constexpr int kLearnedAbilityFlagBytes = 18;
using LearnedAbilities = std::array<bool, kLearnedAbilityFlagCount>;

// Reads the flags from the first 18 bytes given.
LearnedAbilities decodeLearnedAbilities(const QByteArray &bytes);
// The 18 bytes rebuilt from the flags, the bits without an ability written 0.
QByteArray encodeLearnedAbilities(const LearnedAbilities &abilities);

// The character's learned-ability flags in a slot.
LearnedAbilities readLearnedAbilities(const ConstSlot &slot, int character);
// Sets the ability bits of the character's first 18 bytes; every other bit, and bytes 18-19, keep
// their values.
void writeLearnedAbilities(Slot slot, int character, const LearnedAbilities &abilities);

// The number of learned abilities as the save records it, independent of the flags.
quint8 readLearnedAbilityCount(const ConstSlot &slot, int character);
// Stores the count byte alone.
void writeLearnedAbilityCount(Slot slot, int character, quint8 count);

} // namespace save
