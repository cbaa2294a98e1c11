#pragma once

#include "save/slot.h"

#include <QByteArray>

#include <array>

namespace save {

// The spells the party has learned: 125 flags, most significant bit first. Spells 0-94 are the
// first 95 bits of the 12 bytes at 0x450 (bit 0 of the last byte stands for none); spells 95-124
// are the last 30 bits of the 4 bytes at 0x460 (bits 7-6 of the first byte stand for none).
inline constexpr int kLearnedSpellCount = 125;
inline constexpr int kLowSpellCount = 95; // spells kept in the first run
using LearnedMagic = std::array<bool, kLearnedSpellCount>;

// Reads the flags from the 12 bytes of the first run and the 4 bytes of the second.
LearnedMagic decodeLearnedMagic(const QByteArray &low, const QByteArray &high);
// The 12 bytes of the first run, rebuilt whole.
QByteArray encodeLearnedMagicLow(const LearnedMagic &magic);
// The 4 bytes of the second run, rebuilt whole.
QByteArray encodeLearnedMagicHigh(const LearnedMagic &magic);

// The slot's learned spells.
LearnedMagic readLearnedMagic(const ConstSlot &slot);
// Sets the spell bits of both runs; the bits that stand for no spell and the four bytes between the
// runs keep their values.
void writeLearnedMagic(Slot slot, const LearnedMagic &magic);

} // namespace save
