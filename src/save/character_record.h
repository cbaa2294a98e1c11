#pragma once

#include "save/field.h"
#include "save/slot.h"
#include "save/slot_layout.h"

#include <QtGlobal>

#include <array>
#include <span>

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
// The row byte of character c. Writing keeps bits 5-3, which stand for nothing the editor knows.
CharacterRow readCharacterRow(const ConstSlot &slot, int character);
void writeCharacterRow(Slot slot, int character, const CharacterRow &row);

inline constexpr int kConditionCount = 8;
inline constexpr int kMagicSchoolCount = 5;
inline constexpr int kAttributeCount = 4;
inline constexpr int kEquipmentSlotCount = 5;
inline constexpr int kCommandCount = layout::record::kCommandCount;

// Where character c's record starts: record fields are placed with field.at(recordBase(c)).
int recordBase(int character);

// The numeric fields of a character record, relative to the record. Each is declared here once;
// the pages list them in their field tables and tests write the offsets out independently.
namespace recordField {
namespace r = layout::record;
inline constexpr Field kJob{r::kJob, FieldWidth::U8};
inline constexpr Field kLevel{r::kLevel, FieldWidth::U8};
inline constexpr Field kExperience{r::kExperience, FieldWidth::U24};
inline constexpr Field kHp{r::kHp, FieldWidth::U16};
inline constexpr Field kMaxHp{r::kMaxHp, FieldWidth::U16};
inline constexpr Field kMp{r::kMp, FieldWidth::U16};
inline constexpr Field kMaxMp{r::kMaxMp, FieldWidth::U16};
inline constexpr Field kConditions{r::kConditions, FieldWidth::U8}; // bit i is condition i
inline constexpr Field kStrength{r::kStrength, FieldWidth::U8};
inline constexpr Field kAgility{r::kAgility, FieldWidth::U8};
inline constexpr Field kVitality{r::kVitality, FieldWidth::U8};
inline constexpr Field kMagicPower{r::kMagicPower, FieldWidth::U8};
inline constexpr Field kJobLevel{r::kJobLevel, FieldWidth::U8};
inline constexpr Field kAp{r::kAp, FieldWidth::U16};
// Magic levels pair up in bytes, high nibble first; the last byte's low nibble stands for nothing.
inline constexpr Field kMagicLevels[kMagicSchoolCount] = {
    {r::kMagicLevels, FieldWidth::HighNibble},     {r::kMagicLevels, FieldWidth::LowNibble},
    {r::kMagicLevels + 1, FieldWidth::HighNibble}, {r::kMagicLevels + 1, FieldWidth::LowNibble},
    {r::kMagicLevels + 2, FieldWidth::HighNibble},
};
inline constexpr Field kCapturedMonster{r::kCapturedMonster, FieldWidth::U8};
// The ability identifier of battle command 0-3.
constexpr Field command(int command)
{
    return {r::kCommands + command, FieldWidth::U8};
}
} // namespace recordField

// The conditions as flags, entry i for bit i of the condition byte.
std::array<bool, kConditionCount> decodeConditions(quint8 byte);
quint8 encodeConditions(std::span<const bool, kConditionCount> conditions);

// The five equipment slots in the order of their buttons.
enum class EquipmentSlot { RightHand, LeftHand, Head, Body, Accessory };
// The record field of an equipment slot (an item identifier).
Field equipmentField(EquipmentSlot slot);
// The item identifier worn in an equipment slot.
quint8 readEquipment(const ConstSlot &slot, int character, EquipmentSlot equipment);

// The captured monster byte when the character holds none.
inline constexpr quint8 kNoMonster = 0xFF;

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
