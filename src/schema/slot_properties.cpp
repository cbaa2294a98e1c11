#include "schema/slot_properties.h"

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
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"

#include <QList>

#include <cstring>
#include <type_traits>

namespace schema {

namespace {

using save::ConstSlot;
using save::Slot;
using save::layout::Range;
namespace layout = save::layout;
namespace record = save::layout::record;

// Bytes of a record area of character c.
template <int Offset, int Size> Range recordRange(int character, int)
{
    const int begin = save::recordBase(character) + Offset;
    return {begin, begin + Size};
}

// --- Row byte: hero, presence, back row ---
template <auto Member> quint32 readRow(const ConstSlot &slot, int character, int)
{
    return quint32(save::readCharacterRow(slot, character).*Member);
}

template <auto Member> void writeRow(Slot slot, int character, int, quint32 value)
{
    save::CharacterRow row = save::readCharacterRow(slot, character);
    row.*Member = std::remove_reference_t<decltype(row.*Member)>(value);
    save::writeCharacterRow(slot, character, row);
}

// --- Numeric record fields, each placed in character c's record ---
template <save::Field F> quint32 readRecordField(const ConstSlot &slot, int character, int)
{
    return save::readField(slot, F.at(save::recordBase(character)));
}

template <save::Field F> void writeRecordField(Slot slot, int character, int, quint32 value)
{
    save::writeField(slot, F.at(save::recordBase(character)), value);
}

Range fieldRange(save::Field field)
{
    return {field.offset, field.offset + field.size()};
}

template <save::Field F> Range recordFieldRange(int character, int)
{
    return fieldRange(F.at(save::recordBase(character)));
}

// Magic levels are stored as the editor's magic group stores them: the padding nibble becomes 0.
template <int School> void writeMagicLevel(Slot slot, int character, int, quint32 value)
{
    const int base = save::recordBase(character);
    save::writeField(slot, save::recordField::kMagicLevels[School].at(base), value);
    save::writeField(slot, save::recordField::kMagicPadding.at(base), 0);
}

template <int School> quint32 readMagicLevel(const ConstSlot &slot, int character, int)
{
    return save::readField(slot, save::recordField::kMagicLevels[School].at(save::recordBase(character)));
}

template <int School> Range magicLevelRange(int character, int)
{
    return fieldRange(save::recordField::kMagicLevels[School].at(save::recordBase(character)));
}

// One condition of the condition byte, the others kept.
template <int Index> quint32 readCondition(const ConstSlot &slot, int character, int)
{
    const save::Field field = save::recordField::kConditions.at(save::recordBase(character));
    return save::decodeConditions(quint8(save::readField(slot, field)))[Index];
}

template <int Index> void writeCondition(Slot slot, int character, int, quint32 value)
{
    const save::Field field = save::recordField::kConditions.at(save::recordBase(character));
    std::array<bool, save::kConditionCount> conditions =
        save::decodeConditions(quint8(save::readField(slot, field)));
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

// --- Names ---
QString heroName(quint32 value)
{
    return tables::heroDefaultName(int(value));
}
QString jobName(quint32 value)
{
    return tables::jobName(int(value));
}
QString itemName(quint32 value)
{
    return tables::itemName(quint8(value));
}
QString abilityName(quint32 value)
{
    return tables::abilityName(quint8(value));
}
QString monsterName(quint32 value)
{
    return tables::monsterName(quint8(value));
}
QString jobElementName(int job)
{
    return tables::jobName(job);
}

// --- Party-wide values ---
template <save::Field Counter> quint32 readCounter(const ConstSlot &slot, int, int)
{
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

// Flag entry of one of the party's bit lists, read and written whole through its codec.
template <typename Flags, Flags (*Read)(const ConstSlot &), void (*Write)(Slot, const Flags &)>
quint32 readListFlag(const ConstSlot &slot, int, int element)
{
    return Read(slot)[std::size_t(element)];
}

template <typename Flags, Flags (*Read)(const ConstSlot &), void (*Write)(Slot, const Flags &)>
void writeListFlag(Slot slot, int, int element, quint32 value)
{
    Flags flags = Read(slot);
    flags[std::size_t(element)] = value != 0;
    Write(slot, flags);
}

template <int Offset, int Size> Range slotRange(int, int)
{
    return {Offset, Offset + Size};
}

QString keyItemElementName(int index)
{
    return tables::keyItemName(index);
}
QString spellElementName(int index)
{
    return tables::spellName(index);
}
QString chestElementName(int chest)
{
    return tables::chestContent(chest);
}
QString heroElementName(int hero)
{
    return tables::heroDefaultName(hero);
}
QString placeName(quint32 value)
{
    return tables::placeName(quint16(value));
}
// The world maps are the first three destinations.
QString worldName(quint32 value)
{
    return value < quint32(save::kWorldMapCount) ? tables::destinationName(int(value)) : QString();
}

// --- World position and vehicles ---
template <auto Member> quint32 readPosition(const ConstSlot &slot, int, int)
{
    return quint32(save::readPartyPosition(slot).*Member);
}

template <auto Member> void writePosition(Slot slot, int, int, quint32 value)
{
    save::PartyPosition position = save::readPartyPosition(slot);
    position.*Member = std::remove_reference_t<decltype(position.*Member)>(value);
    save::writePartyPosition(slot, position);
}

template <auto Member> quint32 readVehicle(const ConstSlot &slot, int, int vehicle)
{
    return quint32(save::readVehicle(slot, vehicle).*Member);
}

template <auto Member> void writeVehicle(Slot slot, int, int vehicle, quint32 value)
{
    save::VehicleRecord record = save::readVehicle(slot, vehicle);
    record.*Member = std::remove_reference_t<decltype(record.*Member)>(value);
    save::writeVehicle(slot, vehicle, record);
}

Range vehicleRange(int, int vehicle)
{
    const int begin = save::vehicleRecord(vehicle);
    return {begin, begin + layout::kVehicleRecordSize};
}

template <int Index> quint32 readWorldFlag(const ConstSlot &slot, int, int)
{
    return save::readWorldFlags(slot)[Index];
}

template <int Index> void writeWorldFlag(Slot slot, int, int, quint32 value)
{
    save::WorldFlags flags = save::readWorldFlags(slot);
    flags[Index] = value != 0;
    save::writeWorldFlags(slot, flags);
}

template <int Index> Range worldFlagRange(int, int)
{
    return {save::kWorldFlagBits[Index].offset, save::kWorldFlagBits[Index].offset + 1};
}

#define COUNTER(key, field)                                                                                  \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Slot, Kind::Number, 0, field.maximum(), readCounter<field>, writeCounter<field>,         \
            counterRange<field>                                                                              \
    }
#define WORLD_FLAG(key, index)                                                                               \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Slot, Kind::Flag, 0, 1, readWorldFlag<index>, writeWorldFlag<index>,                     \
            worldFlagRange<index>                                                                            \
    }

using save::CharacterRow;
using save::EquipmentSlot;
namespace field = save::recordField;

#define RECORD_NUMBER(key, kind, field, valueName)                                                           \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, kind, 0, field.maximum(), readRecordField<field>, writeRecordField<field>,    \
            recordFieldRange<field>, valueName                                                               \
    }
#define CONDITION(key, index)                                                                                \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, Kind::Flag, 0, 1, readCondition<index>, writeCondition<index>,                \
            recordFieldRange<field::kConditions>                                                             \
    }
#define MAGIC_LEVEL(key, school)                                                                             \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, Kind::Number, 0, field::kMagicLevels[school].maximum(),                       \
            readMagicLevel<school>, writeMagicLevel<school>, magicLevelRange<school>                         \
    }
#define EQUIPMENT(key, which)                                                                                \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, Kind::Identifier, 0, 0xFF, readEquipment<which>, writeEquipment<which>,       \
            equipmentRange<which>, itemName                                                                  \
    }

// clang-format off
const Property kProperties[] = {
    // The party row of each character.
    {"hero", Scope::Character, Kind::Identifier, 0, 0x07, readRow<&CharacterRow::hero>,
     writeRow<&CharacterRow::hero>, recordRange<record::kRow, 1>, heroName},
    {"present", Scope::Character, Kind::Flag, 0, 1, readRow<&CharacterRow::present>,
     writeRow<&CharacterRow::present>, recordRange<record::kRow, 1>},
    {"back_row", Scope::Character, Kind::Flag, 0, 1, readRow<&CharacterRow::backRow>,
     writeRow<&CharacterRow::backRow>, recordRange<record::kRow, 1>},

    // Status.
    RECORD_NUMBER("job", Kind::Identifier, field::kJob, jobName),
    RECORD_NUMBER("level", Kind::Number, field::kLevel, nullptr),
    RECORD_NUMBER("experience", Kind::Number, field::kExperience, nullptr),
    RECORD_NUMBER("hp", Kind::Number, field::kHp, nullptr),
    RECORD_NUMBER("max_hp", Kind::Number, field::kMaxHp, nullptr),
    RECORD_NUMBER("mp", Kind::Number, field::kMp, nullptr),
    RECORD_NUMBER("max_mp", Kind::Number, field::kMaxMp, nullptr),
    CONDITION("conditions.blind", 0),
    CONDITION("conditions.zombie", 1),
    CONDITION("conditions.poison", 2),
    CONDITION("conditions.float", 3),
    CONDITION("conditions.mini", 4),
    CONDITION("conditions.toad", 5),
    CONDITION("conditions.stone", 6),
    CONDITION("conditions.knocked_out", 7),
    RECORD_NUMBER("strength", Kind::Number, field::kStrength, nullptr),
    RECORD_NUMBER("agility", Kind::Number, field::kAgility, nullptr),
    RECORD_NUMBER("vitality", Kind::Number, field::kVitality, nullptr),
    RECORD_NUMBER("magic_power", Kind::Number, field::kMagicPower, nullptr),
    RECORD_NUMBER("job_level", Kind::Number, field::kJobLevel, nullptr),
    RECORD_NUMBER("ap", Kind::Number, field::kAp, nullptr),
    // Magic levels as the nibbles hold them; the editor shows at most 6 (5 for summoning).
    MAGIC_LEVEL("magic_levels.blade", 0),
    MAGIC_LEVEL("magic_levels.white", 1),
    MAGIC_LEVEL("magic_levels.black", 2),
    MAGIC_LEVEL("magic_levels.time_space", 3),
    MAGIC_LEVEL("magic_levels.summoning", 4),

    // Equipment and what the character may wear.
    EQUIPMENT("equipment.right_hand", EquipmentSlot::RightHand),
    EQUIPMENT("equipment.left_hand", EquipmentSlot::LeftHand),
    EQUIPMENT("equipment.head", EquipmentSlot::Head),
    EQUIPMENT("equipment.body", EquipmentSlot::Body),
    EQUIPMENT("equipment.accessory", EquipmentSlot::Accessory),
    {"equippable_types[]", Scope::Character, Kind::Flag, save::kEquippableTypeCount, 1,
     [](const ConstSlot &slot, int character, int element) -> quint32 {
         return save::readEquippableTypes(slot, character)[element];
     },
     [](Slot slot, int character, int element, quint32 value) {
         save::EquippableTypes types = save::readEquippableTypes(slot, character);
         types[element] = value != 0;
         save::writeEquippableTypes(slot, character, types);
     },
     recordRange<record::kEquippableTypes, record::kEquippableTypesSize>},

    // Battle commands and learned abilities.
    {"commands[]", Scope::Character, Kind::Identifier, save::kCommandCount, 0xFF,
     [](const ConstSlot &slot, int character, int command) -> quint32 {
         return save::readField(slot, field::command(command).at(save::recordBase(character)));
     },
     [](Slot slot, int character, int command, quint32 value) {
         save::writeField(slot, field::command(command).at(save::recordBase(character)), value);
     },
     [](int character, int command) {
         return fieldRange(field::command(command).at(save::recordBase(character)));
     },
     abilityName},
    {"learned_ability_count", Scope::Character, Kind::Number, 0, 0xFF,
     [](const ConstSlot &slot, int character, int) -> quint32 {
         return save::readLearnedAbilityCount(slot, character);
     },
     [](Slot slot, int character, int, quint32 value) {
         save::writeLearnedAbilityCount(slot, character, quint8(value));
     },
     [](int character, int) {
         const int offset = layout::kLearnedAbilityCounts + character;
         return Range{offset, offset + 1};
     }},
    {"learned_abilities[]", Scope::Character, Kind::Flag, save::kLearnedAbilityFlagCount, 1,
     [](const ConstSlot &slot, int character, int element) -> quint32 {
         return save::readLearnedAbilities(slot, character)[element];
     },
     [](Slot slot, int character, int element, quint32 value) {
         save::LearnedAbilities abilities = save::readLearnedAbilities(slot, character);
         abilities[element] = value != 0;
         save::writeLearnedAbilities(slot, character, abilities);
     },
     [](int character, int) {
         const int begin = layout::learnedAbilities(character);
         return Range{begin, begin + save::kLearnedAbilityFlagBytes};
     },
     nullptr, tables::learnedAbilityCaption},

    // The captured monster.
    RECORD_NUMBER("captured_monster", Kind::Identifier, field::kCapturedMonster, monsterName),

    // Level and AP of every job, as the job table keeps them.
    {"jobs[].level", Scope::Character, Kind::Number, layout::kJobCount, save::kMaxJobLevel,
     [](const ConstSlot &slot, int character, int job) -> quint32 {
         return save::readJobProgress(slot, character, job).level;
     },
     [](Slot slot, int character, int job, quint32 value) {
         save::JobProgress progress = save::readJobProgress(slot, character, job);
         progress.level = quint8(value);
         save::writeJobProgress(slot, character, job, progress);
     },
     [](int character, int job) {
         const int begin = layout::jobTableEntry(character, job);
         return Range{begin, begin + 2};
     },
     nullptr, jobElementName},
    {"jobs[].ap", Scope::Character, Kind::Number, layout::kJobCount, save::kMaxJobAp,
     [](const ConstSlot &slot, int character, int job) -> quint32 {
         return save::readJobProgress(slot, character, job).ap;
     },
     [](Slot slot, int character, int job, quint32 value) {
         save::JobProgress progress = save::readJobProgress(slot, character, job);
         progress.ap = quint16(value);
         save::writeJobProgress(slot, character, job, progress);
     },
     [](int character, int job) {
         const int begin = layout::jobTableEntry(character, job);
         return Range{begin, begin + 2};
     },
     nullptr, jobElementName},

        // The party: inventory, counters, learned jobs and key items, magic, chests, names.
        {"inventory[].item", Scope::Slot, Kind::Identifier, save::kInventoryPositions, 0xFF,
         [](const ConstSlot &slot, int, int position) -> quint32 {
             return save::readInventoryEntry(slot, position).item;
         },
         [](Slot slot, int, int position, quint32 value) {
             save::InventoryEntry entry = save::readInventoryEntry(slot, position);
             entry.item = quint8(value);
             save::writeInventoryEntry(slot, position, entry);
         },
         [](int, int position) {
             return Range{layout::kInventoryItems + position, layout::kInventoryItems + position + 1};
         },
         itemName},
        {"inventory[].count", Scope::Slot, Kind::Number, save::kInventoryPositions, 0xFF,
         [](const ConstSlot &slot, int, int position) -> quint32 {
             return save::readInventoryEntry(slot, position).count;
         },
         [](Slot slot, int, int position, quint32 value) {
             save::InventoryEntry entry = save::readInventoryEntry(slot, position);
             entry.count = quint8(value);
             save::writeInventoryEntry(slot, position, entry);
         },
         [](int, int position) {
             return Range{layout::kInventoryCounts + position, layout::kInventoryCounts + position + 1};
         }},
        COUNTER("money", save::party::kMoney),
        COUNTER("play_time", save::party::kPlayTime),
        COUNTER("monsters_defeated", save::party::kMonstersDefeated),
        COUNTER("escapes", save::party::kEscapes),
        COUNTER("battles_fought", save::party::kBattlesFought),
        COUNTER("times_saved", save::party::kTimesSaved),
        {"learned_jobs[]", Scope::Slot, Kind::Flag, save::kLearnedJobCount, 1,
         readListFlag<save::LearnedJobs, save::readLearnedJobs, save::writeLearnedJobs>,
         writeListFlag<save::LearnedJobs, save::readLearnedJobs, save::writeLearnedJobs>,
         slotRange<layout::kLearnedJobs, layout::kLearnedJobsSize>, nullptr, jobElementName},
        {"key_items[]", Scope::Slot, Kind::Flag, save::kKeyItemCount, 1,
         readListFlag<save::KeyItems, save::readKeyItems, save::writeKeyItems>,
         writeListFlag<save::KeyItems, save::readKeyItems, save::writeKeyItems>,
         slotRange<layout::kKeyItems, layout::kKeyItemsSize>, nullptr, keyItemElementName},
        {"learned_magic[]", Scope::Slot, Kind::Flag, save::kLearnedSpellCount, 1,
         readListFlag<save::LearnedMagic, save::readLearnedMagic, save::writeLearnedMagic>,
         writeListFlag<save::LearnedMagic, save::readLearnedMagic, save::writeLearnedMagic>,
         [](int, int spell) {
             return spell < save::kLowSpellCount
                        ? Range{layout::kLearnedMagicLow,
                                layout::kLearnedMagicLow + layout::kLearnedMagicLowSize}
                        : Range{layout::kLearnedMagicHigh,
                                layout::kLearnedMagicHigh + layout::kLearnedMagicHighSize};
         },
         nullptr, spellElementName},
        {"chest_flags[]", Scope::Slot, Kind::Flag, save::kChestCount, 1,
         readListFlag<save::ChestFlags, save::readChestFlags, save::writeChestFlags>,
         writeListFlag<save::ChestFlags, save::readChestFlags, save::writeChestFlags>,
         slotRange<layout::kChestFlags, layout::kChestFlagsSize>, nullptr, chestElementName},
        {"hero_names[]", Scope::Slot, Kind::Name, save::kNameFieldCount, save::kNameFieldSize, nullptr,
         nullptr,
         [](int, int hero) {
             return Range{layout::heroName(hero), layout::heroName(hero) + save::kNameFieldSize};
         },
         nullptr, heroElementName,
         [](const ConstSlot &slot, int, int hero) { return save::readNameField(slot, hero); },
         [](Slot slot, int, int hero, const QByteArray &codes) { save::writeNameField(slot, hero, codes); }},

        // The world: position, vehicles, flags and the castle timer.
        {"position.place", Scope::Slot, Kind::Identifier, 0, save::kPlaceIdField.maximum(),
         readPosition<&save::PartyPosition::place>, writePosition<&save::PartyPosition::place>,
         counterRange<save::kPlaceIdField>, placeName},
        {"position.x", Scope::Slot, Kind::Number, 0, save::kPartyXField.maximum(),
         readPosition<&save::PartyPosition::x>, writePosition<&save::PartyPosition::x>,
         counterRange<save::kPartyXField>},
        {"position.y", Scope::Slot, Kind::Number, 0, save::kPartyYField.maximum(),
         readPosition<&save::PartyPosition::y>, writePosition<&save::PartyPosition::y>,
         counterRange<save::kPartyYField>},
        {"vehicles[].owned", Scope::Slot, Kind::Flag, save::kVehicleCount, 1,
         readVehicle<&save::VehicleRecord::owned>, writeVehicle<&save::VehicleRecord::owned>, vehicleRange},
        {"vehicles[].world", Scope::Slot, Kind::Identifier, save::kVehicleCount, 7,
         readVehicle<&save::VehicleRecord::world>, writeVehicle<&save::VehicleRecord::world>, vehicleRange,
         worldName},
        {"vehicles[].x", Scope::Slot, Kind::Number, save::kVehicleCount, 0xFF,
         readVehicle<&save::VehicleRecord::x>, writeVehicle<&save::VehicleRecord::x>, vehicleRange},
        {"vehicles[].y", Scope::Slot, Kind::Number, save::kVehicleCount, 0xFF,
         readVehicle<&save::VehicleRecord::y>, writeVehicle<&save::VehicleRecord::y>, vehicleRange},
        WORLD_FLAG("world_flags.map_opens", 0),
        WORLD_FLAG("world_flags.warp_marks", 1),
        WORLD_FLAG("world_flags.airship_dives", 2),
        WORLD_FLAG("world_flags.ruins_open", 3),
        WORLD_FLAG("world_flags.monster_defeated", 4),
        COUNTER("countdown_timer", save::kCountdownTimerField),
};
// clang-format on

#undef RECORD_NUMBER
#undef CONDITION
#undef MAGIC_LEVEL
#undef EQUIPMENT
#undef COUNTER
#undef WORLD_FLAG

QString expandKey(const char *key, int element)
{
    QString path = QString::fromLatin1(key);
    return path.replace(QStringLiteral("[]"), QStringLiteral("[%1]").arg(element));
}

} // namespace

std::span<const Property> properties()
{
    return kProperties;
}

const Property *findProperty(Scope scope, const char *key)
{
    for (const Property &property : kProperties) {
        if (property.scope == scope && std::strcmp(property.key, key) == 0)
            return &property;
    }
    return nullptr;
}

Value Leaf::read(const save::ConstSlot &slot) const
{
    if (property->kind == Kind::Name)
        return {0, property->readCodes(slot, character, element)};
    return {property->read(slot, character, element), {}};
}

void Leaf::write(save::Slot slot, const Value &value) const
{
    if (property->kind == Kind::Name)
        property->writeCodes(slot, character, element, value.codes);
    else
        property->write(slot, character, element, value.number);
}

QString Leaf::elementName() const
{
    return property->elementName ? property->elementName(element) : QString();
}

const QList<Leaf> &leaves()
{
    static const QList<Leaf> all = [] {
        QList<Leaf> list;
        auto add = [&list](const Property &property, int character, const QString &prefix) {
            const int elements = property.count > 0 ? property.count : 1;
            for (int element = 0; element < elements; ++element)
                list.append({&property, character, element, prefix + expandKey(property.key, element)});
        };
        for (const Property &property : kProperties) {
            if (property.scope == Scope::Slot)
                add(property, 0, QString());
        }
        for (int character = 0; character < layout::kCharacterCount; ++character) {
            const QString prefix = QStringLiteral("characters[%1].").arg(character);
            for (const Property &property : kProperties) {
                if (property.scope == Scope::Character)
                    add(property, character, prefix);
            }
        }
        return list;
    }();
    return all;
}

QString formatValue(const Leaf &leaf, const Value &value)
{
    switch (leaf.property->kind) {
    case Kind::Flag:
        return value.number ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Identifier: {
        const QString name = leaf.property->valueName(value.number);
        return name.isEmpty() ? QString::number(value.number)
                              : QStringLiteral("%1 (%2)").arg(value.number).arg(name);
    }
    case Kind::Name: {
        const std::optional<QString> text = nameText(value.codes);
        return text ? QLatin1Char('"') + *text + QLatin1Char('"')
                    : QString::fromLatin1(value.codes.toHex(' ').toUpper());
    }
    case Kind::Number:
        break;
    }
    return QString::number(value.number);
}

std::optional<QString> nameText(const QByteArray &codes)
{
    // Trailing blanks are the padding encodeName adds back.
    const QString text = tables::decodeName(codes);
    int end = int(text.size());
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    for (const QString &candidate : {text.left(end), text}) {
        if (tables::encodeName(candidate) == codes)
            return candidate;
    }
    return std::nullopt;
}

} // namespace schema
