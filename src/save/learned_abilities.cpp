#include "save/learned_abilities.h"

#include "save/masked_bits.h"
#include "save/slot_layout.h"

namespace save {

namespace {
// The bits of bytes 0-17 that stand for an ability. Bytes 6-11 are one magic school each, level 1
// in bit 7.
constexpr quint8 kAbilityBits[kLearnedAbilityFlagBytes] = {
    0xB7,                   // 0x01-0x08 but 0x02 and 0x05
    0xFF, 0xFF, 0xFF, 0xFF, // 0x09-0x28
    0xE0,                   // 0x2B, 0x2A, 0x29
    0xFC, 0xFC, 0xFC, 0xFC, // four schools of six levels
    0xF8,                   // a school of five
    0xE0,                   // a school of three
    0xC0,                   // 0x4C, 0x4D
    0xFF, 0xFF, 0xFF, 0xFF, // 0x80-0x9F
    0x80,                   // 0xA0
};
} // namespace

LearnedAbilities decodeLearnedAbilities(const QByteArray &bytes)
{
    LearnedAbilities abilities{};
    decodeMaskedBits(bytes, kAbilityBits, abilities);
    return abilities;
}

QByteArray encodeLearnedAbilities(const LearnedAbilities &abilities)
{
    return encodeMaskedBits(abilities, kAbilityBits);
}

LearnedAbilities readLearnedAbilities(const ConstSlot &slot, int character)
{
    LearnedAbilities abilities{};
    readMaskedBits(slot, layout::learnedAbilities(character), kAbilityBits, abilities);
    return abilities;
}

void writeLearnedAbilities(Slot slot, int character, const LearnedAbilities &abilities)
{
    writeMaskedBits(slot, layout::learnedAbilities(character), kAbilityBits, abilities);
}

quint8 readLearnedAbilityCount(const ConstSlot &slot, int character)
{
    return slot.u8(layout::kLearnedAbilityCounts + character);
}

void writeLearnedAbilityCount(Slot slot, int character, quint8 count)
{
    slot.setU8(layout::kLearnedAbilityCounts + character, count);
}

} // namespace save
