/*
 * Packs and unpacks a character's row byte, condition byte and job-table words, and places record
 * fields at each character's base offset. The decode and encode pairs are pure. The read and write
 * functions add the slot offset, and a row write merges its bits into the bits it does not own.
 */
#include "save/character_record.h"

#include "save/slot_layout.h"

namespace save {

namespace {

namespace record = layout::record;

constexpr quint8 kHeroMask = 0x07;
constexpr quint8 kAbsentBit = 0x40;
constexpr quint8 kBackRowBit = 0x80;
// 0x07, 0x40 and 0x80 together make 0xC7, the part of the byte a row write may change.
constexpr quint8 kRowBits = kHeroMask | kAbsentBit | kBackRowBit;

constexpr Field kEquipmentFields[kEquipmentSlotCount] = {
    {record::kEquipRightHand, FieldWidth::U8}, {record::kEquipLeftHand, FieldWidth::U8},
    {record::kEquipHead, FieldWidth::U8},      {record::kEquipBody, FieldWidth::U8},
    {record::kEquipAccessory, FieldWidth::U8},
};

} // namespace

CharacterRow decodeCharacterRow(quint8 byte)
{
    CharacterRow row;
    row.hero = byte & kHeroMask;
    // A clear bit 6 means present, so byte 0x00 decodes to hero 0, present, in the front row.
    row.present = !(byte & kAbsentBit);
    row.backRow = byte & kBackRowBit;
    return row;
}

quint8 encodeCharacterRow(const CharacterRow &row)
{
    return quint8((row.backRow ? kBackRowBit : 0) | (row.present ? 0 : kAbsentBit) | (row.hero & kHeroMask));
}

int recordBase(int character)
{
    Q_ASSERT(character >= 0 && character < layout::kCharacterCount);
    return layout::characterRecord(character);
}

CharacterRow readCharacterRow(const ConstSlot &slot, int character)
{
    return decodeCharacterRow(slot.u8(recordBase(character) + record::kRow));
}

void writeCharacterRow(Slot slot, int character, const CharacterRow &row)
{
    const int offset = recordBase(character) + record::kRow;
    // For example, old byte 0x38 written with hero 2, present, front row gives (0x38 & 0x38) |
    // 0x02 = 0x3A.
    slot.setU8(offset, quint8((slot.u8(offset) & ~kRowBits) | encodeCharacterRow(row)));
}

std::array<bool, kConditionCount> decodeConditions(quint8 byte)
{
    std::array<bool, kConditionCount> conditions{};
    for (int i = 0; i < kConditionCount; ++i)
        conditions[size_t(i)] = byte & (1u << i);
    return conditions;
}

quint8 encodeConditions(std::span<const bool, kConditionCount> conditions)
{
    quint8 byte = 0;
    for (int i = 0; i < kConditionCount; ++i)
        byte |= quint8(conditions[size_t(i)] ? 1u << i : 0u);
    return byte;
}

Field equipmentField(EquipmentSlot slot)
{
    return kEquipmentFields[static_cast<int>(slot)];
}

quint8 readEquipment(const ConstSlot &slot, int character, EquipmentSlot equipment)
{
    return quint8(readField(slot, equipmentField(equipment).at(recordBase(character))));
}

JobProgress decodeJobProgress(quint16 word)
{
    // Word 0x3064 gives level 3 and AP 0x064 = 100; the shift of a 16-bit word leaves only four
    // bits, so the level needs no mask.
    return {quint8(word >> 12), quint16(word & kMaxJobAp)};
}

quint16 encodeJobProgress(const JobProgress &progress)
{
    // Level 17 (0x11) would be stored as 1, since the mask keeps only its low four bits.
    return quint16(((progress.level & kMaxJobLevel) << 12) | (progress.ap & kMaxJobAp));
}

JobProgress readJobProgress(const ConstSlot &slot, int character, int job)
{
    Q_ASSERT(character >= 0 && character < layout::kCharacterCount);
    Q_ASSERT(job >= 0 && job < layout::kJobCount);
    return decodeJobProgress(slot.u16(layout::jobTableEntry(character, job)));
}

void writeJobProgress(Slot slot, int character, int job, const JobProgress &progress)
{
    Q_ASSERT(character >= 0 && character < layout::kCharacterCount);
    Q_ASSERT(job >= 0 && job < layout::kJobCount);
    slot.setU16(layout::jobTableEntry(character, job), encodeJobProgress(progress));
}

} // namespace save
