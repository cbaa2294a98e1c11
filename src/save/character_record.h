#pragma once

#include "save/slot.h"

#include <QtGlobal>

#include <array>

// Typed reads and writes of the fields of a character record and of the per-character job table.
// Every function addresses character c (0-3) of the given slot.
namespace save {

// The identity byte of a party row.
struct CharacterRow {
    quint8 hero = 0; // 0-7 as stored; the game knows 0-4
    bool present = true;
    bool backRow = false;
};

// The row as its byte says: hero in bits 2-0, absence in bit 6, back row in bit 7.
CharacterRow decodeCharacterRow(quint8 byte);
// The byte of a row; bits 5-3 are always 0.
quint8 encodeCharacterRow(const CharacterRow &row);
// The row byte of character c, read and written whole.
CharacterRow readCharacterRow(const ConstSlot &slot, int character);
void writeCharacterRow(Slot slot, int character, const CharacterRow &row);

inline constexpr int kConditionCount = 8;
inline constexpr int kMagicSchoolCount = 5;
inline constexpr int kAttributeCount = 4;

// The fields the character page keeps in its controls until the record is stored.
struct CharacterStatus {
    quint8 job = 0;
    quint8 level = 0;
    quint32 experience = 0; // 24 bits
    quint16 hp = 0;
    quint16 maxHp = 0;
    quint16 mp = 0;
    quint16 maxMp = 0;
    std::array<bool, kConditionCount> conditions{};   // entry i is bit i of the condition byte
    std::array<quint8, kAttributeCount> attributes{}; // strength, agility, vitality, magic power
    quint8 jobLevel = 0;
    quint16 ap = 0;
    std::array<quint8, kMagicSchoolCount> magicLevels{}; // one nibble each, high nibble first
};

// Reads every status field of the record; magic levels come back as the raw nibbles (0-15).
CharacterStatus readCharacterStatus(const ConstSlot &slot, int character);
// Writes every status field; values wider than their field are cut to it, and the unused low
// nibble of the last magic byte becomes 0. Equipment, commands and the captured monster are left alone.
void writeCharacterStatus(Slot slot, int character, const CharacterStatus &status);

// The five equipment slots in the order of their buttons.
enum class EquipmentSlot { RightHand, LeftHand, Head, Body, Accessory };
inline constexpr int kEquipmentSlotCount = 5;

// Record offset of an equipment slot.
int equipmentOffset(EquipmentSlot slot);
// The item identifier worn in an equipment slot.
quint8 readEquipment(const ConstSlot &slot, int character, EquipmentSlot equipment);
void writeEquipment(Slot slot, int character, EquipmentSlot equipment, quint8 item);

// The ability identifier of battle command 0-3.
quint8 readCommand(const ConstSlot &slot, int character, int command);
void writeCommand(Slot slot, int character, int command, quint8 ability);

// The captured monster; kNoMonster when the character holds none.
inline constexpr quint8 kNoMonster = 0xFF;
quint8 readCapturedMonster(const ConstSlot &slot, int character);
void writeCapturedMonster(Slot slot, int character, quint8 monster);

// Level and AP of one job as the job table keeps them: level in bits 15-12, AP in bits 11-0.
struct JobProgress {
    quint8 level = 0;
    quint16 ap = 0;
};
inline constexpr int kMaxJobLevel = 0xF;
inline constexpr int kMaxJobAp = 0xFFF;

// Level (bits 15-12) and AP (bits 11-0) of a job-table word.
JobProgress decodeJobProgress(quint16 word);
// The word of a job's progress; level and AP are cut to 4 and 12 bits.
quint16 encodeJobProgress(const JobProgress &progress);
// Job 0-21 of character c in the job table.
JobProgress readJobProgress(const ConstSlot &slot, int character, int job);
// Rewrites the job's word whole.
void writeJobProgress(Slot slot, int character, int job, const JobProgress &progress);

} // namespace save
