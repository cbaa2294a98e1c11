#include "save/character_record.h"

#include "save/slot_layout.h"

namespace save {

namespace {

namespace record = layout::record;

constexpr quint8 kHeroMask = 0x07;
constexpr quint8 kAbsentBit = 0x40;
constexpr quint8 kBackRowBit = 0x80;

constexpr int kAttributeOffsets[kAttributeCount] = {record::kStrength, record::kAgility, record::kVitality,
                                                    record::kMagicPower};

constexpr int kEquipmentOffsets[kEquipmentSlotCount] = {record::kEquipRightHand, record::kEquipLeftHand,
                                                        record::kEquipHead, record::kEquipBody,
                                                        record::kEquipAccessory};

// Magic level i lives in byte i / 2 of the magic bytes, the even ones in the high nibble.
constexpr int kMagicBytes = 3;

int field(int character, int offset)
{
    Q_ASSERT(character >= 0 && character < layout::kCharacterCount);
    return layout::characterRecord(character) + offset;
}

} // namespace

CharacterRow decodeCharacterRow(quint8 byte)
{
    CharacterRow row;
    row.hero = byte & kHeroMask;
    row.present = !(byte & kAbsentBit);
    row.backRow = byte & kBackRowBit;
    return row;
}

quint8 encodeCharacterRow(const CharacterRow &row)
{
    return quint8((row.backRow ? kBackRowBit : 0) | (row.present ? 0 : kAbsentBit) | (row.hero & kHeroMask));
}

CharacterRow readCharacterRow(const ConstSlot &slot, int character)
{
    return decodeCharacterRow(slot.u8(field(character, record::kRow)));
}

void writeCharacterRow(Slot slot, int character, const CharacterRow &row)
{
    slot.setU8(field(character, record::kRow), encodeCharacterRow(row));
}

CharacterStatus readCharacterStatus(const ConstSlot &slot, int character)
{
    CharacterStatus status;
    status.job = slot.u8(field(character, record::kJob));
    status.level = slot.u8(field(character, record::kLevel));
    status.experience = slot.u24(field(character, record::kExperience));
    status.hp = slot.u16(field(character, record::kHp));
    status.maxHp = slot.u16(field(character, record::kMaxHp));
    status.mp = slot.u16(field(character, record::kMp));
    status.maxMp = slot.u16(field(character, record::kMaxMp));
    for (int i = 0; i < kConditionCount; ++i)
        status.conditions[i] = slot.bitLsbFirst(field(character, record::kConditions), i);
    for (int i = 0; i < kAttributeCount; ++i)
        status.attributes[i] = slot.u8(field(character, kAttributeOffsets[i]));
    status.jobLevel = slot.u8(field(character, record::kJobLevel));
    status.ap = slot.u16(field(character, record::kAp));
    for (int i = 0; i < kMagicSchoolCount; ++i) {
        const quint8 byte = slot.u8(field(character, record::kMagicLevels + i / 2));
        status.magicLevels[i] = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
    }
    return status;
}

void writeCharacterStatus(Slot slot, int character, const CharacterStatus &status)
{
    slot.setU8(field(character, record::kJob), status.job);
    slot.setU8(field(character, record::kLevel), status.level);
    slot.setU24(field(character, record::kExperience), status.experience);
    slot.setU16(field(character, record::kHp), status.hp);
    slot.setU16(field(character, record::kMaxHp), status.maxHp);
    slot.setU16(field(character, record::kMp), status.mp);
    slot.setU16(field(character, record::kMaxMp), status.maxMp);
    quint8 conditions = 0;
    for (int i = 0; i < kConditionCount; ++i)
        conditions |= quint8(status.conditions[i] ? 1u << i : 0u);
    slot.setU8(field(character, record::kConditions), conditions);
    for (int i = 0; i < kAttributeCount; ++i)
        slot.setU8(field(character, kAttributeOffsets[i]), status.attributes[i]);
    slot.setU8(field(character, record::kJobLevel), status.jobLevel);
    slot.setU16(field(character, record::kAp), status.ap);
    // Levels pair up high nibble first; a byte without a partner keeps 0 in its low nibble.
    for (int byte = 0; byte < kMagicBytes; ++byte) {
        const int high = 2 * byte;
        const int low = high + 1;
        const quint8 value = quint8(((status.magicLevels[high] & 0x0F) << 4) |
                                    (low < kMagicSchoolCount ? status.magicLevels[low] & 0x0F : 0));
        slot.setU8(field(character, record::kMagicLevels + byte), value);
    }
}

int equipmentOffset(EquipmentSlot slot)
{
    return kEquipmentOffsets[static_cast<int>(slot)];
}

quint8 readEquipment(const ConstSlot &slot, int character, EquipmentSlot equipment)
{
    return slot.u8(field(character, equipmentOffset(equipment)));
}

void writeEquipment(Slot slot, int character, EquipmentSlot equipment, quint8 item)
{
    slot.setU8(field(character, equipmentOffset(equipment)), item);
}

quint8 readCommand(const ConstSlot &slot, int character, int command)
{
    Q_ASSERT(command >= 0 && command < record::kCommandCount);
    return slot.u8(field(character, record::kCommands + command));
}

void writeCommand(Slot slot, int character, int command, quint8 ability)
{
    Q_ASSERT(command >= 0 && command < record::kCommandCount);
    slot.setU8(field(character, record::kCommands + command), ability);
}

quint8 readCapturedMonster(const ConstSlot &slot, int character)
{
    return slot.u8(field(character, record::kCapturedMonster));
}

void writeCapturedMonster(Slot slot, int character, quint8 monster)
{
    slot.setU8(field(character, record::kCapturedMonster), monster);
}

JobProgress decodeJobProgress(quint16 word)
{
    return {quint8(word >> 12), quint16(word & kMaxJobAp)};
}

quint16 encodeJobProgress(const JobProgress &progress)
{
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
