/*
 * Splits the party's 125 spell flags across two separate masked byte runs, each handled through a
 * span over part of the one array. The first 95 flags use the first run's masks and the rest use
 * the second's.
 */
#include "save/learned_magic.h"

#include "save/masked_bits.h"
#include "save/slot_layout.h"

#include <span>

namespace save {

namespace {
// 11 full bytes and 0xFE give 88 + 7 = 95 bits, matching kLowSpellCount.
constexpr quint8 kLowBits[layout::kLearnedMagicLowSize] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
// 0x3F and three full bytes give 6 + 24 = 30 bits, the spells left after the first 95.
constexpr quint8 kHighBits[layout::kLearnedMagicHighSize] = {0x3F, 0xFF, 0xFF, 0xFF};
constexpr int kHighSpellCount = kLearnedSpellCount - kLowSpellCount;
} // namespace

LearnedMagic decodeLearnedMagic(const QByteArray &low, const QByteArray &high)
{
    LearnedMagic magic{};
    decodeMaskedBits(low, kLowBits, std::span<bool>(magic).first(kLowSpellCount));
    // last() takes flags 95-124, so spell 95 is bit 5 of the second run's first byte.
    decodeMaskedBits(high, kHighBits, std::span<bool>(magic).last(kHighSpellCount));
    return magic;
}

QByteArray encodeLearnedMagicLow(const LearnedMagic &magic)
{
    return encodeMaskedBits(std::span<const bool>(magic).first(kLowSpellCount), kLowBits);
}

QByteArray encodeLearnedMagicHigh(const LearnedMagic &magic)
{
    return encodeMaskedBits(std::span<const bool>(magic).last(kHighSpellCount), kHighBits);
}

LearnedMagic readLearnedMagic(const ConstSlot &slot)
{
    return decodeLearnedMagic(slot.bytes(layout::kLearnedMagicLow, layout::kLearnedMagicLowSize),
                              slot.bytes(layout::kLearnedMagicHigh, layout::kLearnedMagicHighSize));
}

void writeLearnedMagic(Slot slot, const LearnedMagic &magic)
{
    // Each run is merged into the slot on its own, so the bytes between the runs are never
    // touched.
    writeMaskedBits(slot, layout::kLearnedMagicLow, kLowBits,
                    std::span<const bool>(magic).first(kLowSpellCount));
    writeMaskedBits(slot, layout::kLearnedMagicHigh, kHighBits,
                    std::span<const bool>(magic).last(kHighSpellCount));
}

} // namespace save
