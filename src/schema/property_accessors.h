/*
 * Adapts the save codecs to the function shapes the slot table keeps for each key. A reader takes
 * (slot, character, element) and returns a quint32. A writer takes the same arguments plus a
 * value. A byte range takes (character, element) and returns a half-open {begin, end}. Keys that
 * cover only part of a larger row, record, bit list or byte are read-modify-write: the whole unit
 * is read through its codec, one member or flag is changed, and the unit is written back so its
 * neighbours survive. Party-wide accessors ignore the character argument, and name helpers turn a
 * stored value or an element index into text in one language.
 */
#pragma once

// How each key of the slot table reaches its bytes: small readers, writers and byte ranges over the
// save codecs, shaped to the table's function pointers (slot, character, element). Only the
// table includes this.

#include "save/character_record.h"
#include "save/chest_flags.h"
#include "save/equippable_types.h"
#include "save/field.h"
#include "save/inventory.h"
#include "save/learned_abilities.h"
#include "save/learned_magic.h"
#include "save/name_fields.h"
#include "save/party_counters.h"
#include "save/party_flags.h"
#include "save/world_flags.h"
#include "save/world_position.h"
#include "schema/slot_properties.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include <QList>
#include <cstring>
#include <type_traits>

namespace schema::accessors {

using save::ConstSlot;
using save::Slot;
using save::layout::Range;
namespace layout = save::layout;
namespace record = save::layout::record;

// Bytes of a record area of character c.
template <int Offset, int Size> Range recordRange(int character, int)
{
    // Offset is relative to the character's record, and the range is half-open: Offset 4 and Size
    // 2 give {base + 4, base + 6}.
    const int begin = save::recordBase(character) + Offset;
    return {begin, begin + Size};
}

// --- Row byte: hero, presence, back row ---
template <auto Member> quint32 readRow(const ConstSlot &slot, int character, int)
{
    // Member is a pointer to a member of the character row; whatever its type, the value widens to
    // quint32.
    return quint32(save::readCharacterRow(slot, character).*Member);
}

template <auto Member> void writeRow(Slot slot, int character, int, quint32 value)
{
    // The whole row is read and written back so the row's other members keep their values. The
    // value is converted to the member's own type with a plain cast, so a wider value is narrowed
    // by that conversion.
    save::CharacterRow row = save::readCharacterRow(slot, character);
    row.*Member = std::remove_reference_t<decltype(row.*Member)>(value);
    save::writeCharacterRow(slot, character, row);
}

// --- Numeric record fields, each placed in character c's record ---
template <save::Field F> quint32 readRecordField(const ConstSlot &slot, int character, int)
{
    // F's position is relative to a record; at() moves it to the character's record base before
    // reading.
    return save::readField(slot, F.at(save::recordBase(character)));
}

template <save::Field F> void writeRecordField(Slot slot, int character, int, quint32 value)
{
    save::writeField(slot, F.at(save::recordBase(character)), value);
}

inline Range fieldRange(save::Field field)
{
    // Half-open, like every Range here: a field at 0x20 with a size of 2 gives {0x20, 0x22}.
    return {field.offset, field.offset + field.size()};
}

template <save::Field F> Range recordFieldRange(int character, int)
{
    return fieldRange(F.at(save::recordBase(character)));
}

// One condition of the condition byte, the others kept.
template <int Index> quint32 readCondition(const ConstSlot &slot, int character, int)
{
    // The condition byte is decoded into one bool per condition, and Index picks one of them.
    const save::Field field = save::recordField::kConditions.at(save::recordBase(character));
    return save::decodeConditions(quint8(save::readField(slot, field)))[Index];
}

template <int Index> void writeCondition(Slot slot, int character, int, quint32 value)
{
    const save::Field field = save::recordField::kConditions.at(save::recordBase(character));
    // Decoding, changing one entry and encoding again leaves every other condition in the byte as
    // it was.
    std::array<bool, save::kConditionCount> conditions =
        save::decodeConditions(quint8(save::readField(slot, field)));
    // Any nonzero value sets the condition; only 0 clears it.
    conditions[Index] = value != 0;
    save::writeField(slot, field, save::encodeConditions(conditions));
}

// --- Equipment ---
template <save::EquipmentSlot Which> quint32 readEquipment(const ConstSlot &slot, int character, int)
{
    return save::readField(slot, save::equipmentField(Which).at(save::recordBase(character)));
}

template <save::EquipmentSlot Which> void writeEquipment(Slot slot, int character, int, quint32 value)
{
    save::writeField(slot, save::equipmentField(Which).at(save::recordBase(character)), value);
}

template <save::EquipmentSlot Which> Range equipmentRange(int character, int)
{
    return fieldRange(save::equipmentField(Which).at(save::recordBase(character)));
}

// --- Battle commands, learned abilities and the job table ---
inline quint32 readCommand(const ConstSlot &slot, int character, int command)
{
    // Here the element argument is the command's index within the character's record.
    return save::readField(slot, save::recordField::command(command).at(save::recordBase(character)));
}

inline void writeCommand(Slot slot, int character, int command, quint32 value)
{
    save::writeField(slot, save::recordField::command(command).at(save::recordBase(character)), value);
}

inline Range commandRange(int character, int command)
{
    return fieldRange(save::recordField::command(command).at(save::recordBase(character)));
}

inline quint32 readAbilityCount(const ConstSlot &slot, int character, int)
{
    return save::readLearnedAbilityCount(slot, character);
}

inline void writeAbilityCount(Slot slot, int character, int, quint32 value)
{
    // Only the low byte of the value reaches the codec.
    save::writeLearnedAbilityCount(slot, character, quint8(value));
}

inline Range abilityCountRange(int character, int)
{
    // One count byte per character, laid out consecutively from kLearnedAbilityCounts.
    const int offset = layout::kLearnedAbilityCounts + character;
    return {offset, offset + 1};
}

inline Range learnedAbilitiesRange(int character, int)
{
    const int begin = layout::learnedAbilities(character);
    // The range spans the character's whole learned-ability bit block, since any one ability is a
    // bit inside it.
    return {begin, begin + save::kLearnedAbilityFlagBytes};
}

template <auto Member> quint32 readJob(const ConstSlot &slot, int character, int job)
{
    // The element argument is the job, and Member picks one field of that job's progress.
    return quint32(save::readJobProgress(slot, character, job).*Member);
}

template <auto Member> void writeJob(Slot slot, int character, int job, quint32 value)
{
    // The job's progress is read and written whole, so changing one field keeps the others.
    save::JobProgress progress = save::readJobProgress(slot, character, job);
    progress.*Member = std::remove_reference_t<decltype(progress.*Member)>(value);
    save::writeJobProgress(slot, character, job, progress);
}

inline Range jobRange(int character, int job)
{
    const int begin = layout::jobTableEntry(character, job);
    // Each job table entry spans two bytes.
    return {begin, begin + 2};
}

// --- Names ---
inline QString heroName(quint32 value, tables::Language language)
{
    return tables::heroDefaultName(int(value), language);
}
inline QString jobName(quint32 value, tables::Language language)
{
    return tables::jobName(int(value), language);
}
inline QString itemName(quint32 value, tables::Language language)
{
    // Item, ability and monster values are cut to a byte before lookup; hero and job values go
    // through int.
    return tables::itemName(quint8(value), language);
}
inline QString abilityName(quint32 value, tables::Language language)
{
    return tables::abilityName(quint8(value), language);
}
inline QString monsterName(quint32 value, tables::Language language)
{
    return tables::monsterName(quint8(value), language);
}
inline QString jobElementName(int job, tables::Language language)
{
    // Unlike jobName above, this names an array element (the job index) rather than a stored
    // value.
    return tables::jobName(job, language);
}

// --- Party-wide values ---
template <save::Field Counter> quint32 readCounter(const ConstSlot &slot, int, int)
{
    // A party-wide field at a fixed offset, so the character and element arguments are unused.
    return save::readField(slot, Counter);
}

template <save::Field Counter> void writeCounter(Slot slot, int, int, quint32 value)
{
    save::writeField(slot, Counter, value);
}

template <save::Field Counter> Range counterRange(int, int)
{
    return fieldRange(Counter);
}

// --- Inventory ---
template <auto Member> quint32 readInventory(const ConstSlot &slot, int, int position)
{
    return quint32(save::readInventoryEntry(slot, position).*Member);
}

template <auto Member> void writeInventory(Slot slot, int, int position, quint32 value)
{
    save::InventoryEntry entry = save::readInventoryEntry(slot, position);
    // Every inventory member is stored as one byte, so only the value's low byte is kept.
    entry.*Member = quint8(value);
    save::writeInventoryEntry(slot, position, entry);
}

template <int Array> Range inventoryRange(int, int position)
{
    // Array is the offset of an array with one byte per position: Array 0x100 at position 3 gives
    // {0x103, 0x104}.
    return {Array + position, Array + position + 1};
}

inline Range learnedMagicRange(int, int spell)
{
    // Spells below kLowSpellCount live in the low block and the rest in the high block. The whole
    // block is reported because one spell is a single bit inside it.
    return spell < save::kLowSpellCount
               ? Range{layout::kLearnedMagicLow, layout::kLearnedMagicLow + layout::kLearnedMagicLowSize}
               : Range{layout::kLearnedMagicHigh, layout::kLearnedMagicHigh + layout::kLearnedMagicHighSize};
}

inline QByteArray readName(const ConstSlot &slot, int, int hero)
{
    // For names, the element argument is the hero.
    return save::readNameField(slot, hero);
}

inline void writeName(Slot slot, int, int hero, const QByteArray &codes)
{
    save::writeNameField(slot, hero, codes);
}

inline Range nameRange(int, int hero)
{
    return {layout::heroName(hero), layout::heroName(hero) + save::kNameFieldSize};
}

// Flag entry of one of the party's bit lists, read and written whole through its codec.
template <typename Flags, Flags (*Read)(const ConstSlot &), void (*Write)(Slot, const Flags &)>
inline quint32 readListFlag(const ConstSlot &slot, int, int element)
{
    // Flags is read whole through Read and indexed by the element; Read and Write are template
    // arguments so each list has its own accessor.
    return Read(slot)[std::size_t(element)];
}

template <typename Flags, Flags (*Read)(const ConstSlot &), void (*Write)(Slot, const Flags &)>
inline void writeListFlag(Slot slot, int, int element, quint32 value)
{
    // The whole list is written back, so setting one flag keeps every other flag in the list.
    Flags flags = Read(slot);
    flags[std::size_t(element)] = value != 0;
    Write(slot, flags);
}

// Flag entry of one of a character's bit lists, read and written through its codec.
template <typename Flags, Flags (*Read)(const ConstSlot &, int), void (*Write)(Slot, int, const Flags &)>
inline quint32 readCharacterFlag(const ConstSlot &slot, int character, int element)
{
    return Read(slot, character)[std::size_t(element)];
}

template <typename Flags, Flags (*Read)(const ConstSlot &, int), void (*Write)(Slot, int, const Flags &)>
inline void writeCharacterFlag(Slot slot, int character, int element, quint32 value)
{
    // The same read-modify-write as the party list, scoped to one character's list.
    Flags flags = Read(slot, character);
    flags[std::size_t(element)] = value != 0;
    Write(slot, character, flags);
}

template <int Offset, int Size> Range slotRange(int, int)
{
    // A fixed range inside the slot, independent of character and element.
    return {Offset, Offset + Size};
}

inline QString keyItemElementName(int index, tables::Language language)
{
    return tables::keyItemName(index, language);
}
inline QString spellElementName(int index, tables::Language language)
{
    return tables::spellName(index, language);
}
inline QString chestElementName(int chest, tables::Language language)
{
    return tables::chestContent(chest, language);
}
inline QString heroElementName(int hero, tables::Language language)
{
    return tables::heroDefaultName(hero, language);
}
inline QString placeName(quint32 value, tables::Language language)
{
    return tables::placeName(quint16(value), language);
}
// The world maps are the first three destinations.
inline QString worldName(quint32 value, tables::Language language)
{
    // Values of kWorldMapCount and above have no world name and give an empty string.
    return value < quint32(save::kWorldMapCount) ? tables::destinationName(int(value), language) : QString();
}

// --- World position and vehicles ---
inline quint32 readPlace(const ConstSlot &slot, int, int)
{
    return save::readField(slot, save::kPlaceIdField);
}

// The place goes to its copy too, as the game reads both.
inline void writePlace(Slot slot, int, int, quint32 value)
{
    save::writePlaceId(slot, quint16(value));
}

template <auto Member> quint32 readVehicle(const ConstSlot &slot, int, int vehicle)
{
    // Vehicle records are read whole and Member selects one field of them.
    return quint32(save::readVehicle(slot, vehicle).*Member);
}

template <auto Member> void writeVehicle(Slot slot, int, int vehicle, quint32 value)
{
    // The whole vehicle record is written back so its other fields are kept.
    save::VehicleRecord record = save::readVehicle(slot, vehicle);
    record.*Member = std::remove_reference_t<decltype(record.*Member)>(value);
    save::writeVehicle(slot, vehicle, record);
}

inline Range vehicleRange(int, int vehicle)
{
    const int begin = save::vehicleRecord(vehicle);
    return {begin, begin + layout::kVehicleRecordSize};
}

template <int Index> quint32 readWorldFlag(const ConstSlot &slot, int, int)
{
    // Index selects one bit of the world flags that the codec decodes together.
    return save::readWorldFlags(slot)[Index];
}

template <int Index> void writeWorldFlag(Slot slot, int, int, quint32 value)
{
    // All world flags are decoded, one is changed and all are encoded again, so the others
    // survive.
    save::WorldFlags flags = save::readWorldFlags(slot);
    flags[Index] = value != 0;
    save::writeWorldFlags(slot, flags);
}

template <int Index> Range worldFlagRange(int, int)
{
    // Only the single byte that holds this flag's bit is reported.
    return {save::kWorldFlagBits[Index].offset, save::kWorldFlagBits[Index].offset + 1};
}

} // namespace schema::accessors
