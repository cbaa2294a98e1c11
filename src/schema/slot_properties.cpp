/*
 * Declares every editable value of a save slot as one table of properties. Each property pairs a
 * dotted key with the accessors that read and write it, the slot bytes it covers, its kind, its
 * limits and its captions. Small builder functions fill the key, accessors and byte range for each
 * family of fields, and Declaration's chained methods copy the result and set one more member.
 * leaves() then expands the table into one Leaf per character and array element, slot-wide
 * properties first. Leaf reads, writes and formats a value through its property, switching to the
 * byte-code accessors for names.
 */
#include "schema/slot_properties.h"

#include "save/job_maxima.h"
#include "schema/property_accessors.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <cstring>
#include <tuple>
#include <type_traits>

namespace schema {

namespace {

using namespace accessors;
using save::CharacterRow;
using save::EquipmentSlot;
namespace field = save::recordField;

// The first job's AP: the editor takes no more than the game ever gives it.
constexpr quint32 kFirstJobApLimit = 350;

// Per-element typing limit for "jobs[].ap": job 0 gets kFirstJobApLimit and every other job the
// shared save::kMaxJobAp. For example job 0 gives 350, and job 3 gives kMaxJobAp.
quint32 jobApTypedMaximum(int job)
{
    return job == 0 ? kFirstJobApLimit : quint32(save::kMaxJobAp);
}
// Per-element fill value for "jobs[].level", taken from the save::jobMaxima table for that job.
quint32 jobLevelMaximum(int job)
{
    return save::jobMaxima(job).level;
}
// Per-element fill value for "jobs[].ap"; it comes from the same jobMaxima entry as the level, so
// the two fill values stay in step per job.
quint32 jobApMaximum(int job)
{
    return save::jobMaxima(job).ap;
}

// A declaration being built: the shapes below fill key, codec and bytes, and these add the rest.
struct Declaration : Property {
    // Each builder returns a modified copy and leaves the receiver as it was, so chains such as
    // .called(...).filledWith(...) compose. Declaration adds no data members, so storing one in
    // the Property array loses nothing.
    constexpr Declaration called(const char *text) const { return with<&Property::label>(text); }
    constexpr Declaration calledByGame(Text text) const { return with<&Property::gameLabel>(text); }
    // A single limit shared by every element. Passing an integer picks this overload, while
    // passing a per-element function such as jobApTypedMaximum picks the ElementMaximum one below
    // and sets typedMaximumAt instead.
    constexpr Declaration typedUpTo(quint32 maximum) const { return with<&Property::typedMaximum>(maximum); }
    // The value a fill puts in, as opposed to the typing limit set by typedUpTo. The table's own
    // comments tie these to the game's maxima.
    constexpr Declaration filledWith(quint32 maximum) const { return with<&Property::gameMaximum>(maximum); }
    constexpr Declaration typedUpTo(ElementMaximum maximum) const
    {
        return with<&Property::typedMaximumAt>(maximum);
    }
    // Per-element fill value; "jobs[].level" and "jobs[].ap" use it with jobLevelMaximum and
    // jobApMaximum.
    constexpr Declaration filledWith(ElementMaximum maximum) const
    {
        return with<&Property::gameMaximumAt>(maximum);
    }
    constexpr Declaration withKindNote(const char *note) const { return with<&Property::kindNote>(note); }
    constexpr Declaration withRangeNote(const char *note) const { return with<&Property::rangeNote>(note); }
    // Names a stored value, as formatValue shows it beside an identifier.
    constexpr Declaration withValueNames(ValueName name) const { return with<&Property::valueName>(name); }
    // Names an element by its index, for example a job or a spell. elementCaption prefers this
    // over elementLabel.
    constexpr Declaration withElementNames(ElementName name) const
    {
        return with<&Property::elementName>(name);
    }
    // Captions an element without giving it a language-aware name; the vehicles use it through
    // vehicleLabel.
    constexpr Declaration withElementLabels(ElementName label) const
    {
        return with<&Property::elementLabel>(label);
    }

private:
    // Member is a pointer to a Property member, such as &Property::label. Because Declaration
    // derives from Property, d.*Member reaches the copied field directly.
    template <auto Member, typename Value> constexpr Declaration with(Value value) const
    {
        Declaration d = *this;
        d.*Member = value;
        return d;
    }
};

// The vehicles in record order, as the world page titles their groups; "{bird}" stands for the riding
// bird's name.
constexpr const char *kVehicleLabels[save::kVehicleCount] = {
    "{bird}",
    QT_TRANSLATE_NOOP("Field", "黒{bird}"),
    QT_TRANSLATE_NOOP("Field", "飛竜"),
    QT_TRANSLATE_NOOP("Field", "潜水艦"),
    QT_TRANSLATE_NOOP("Field", "船"),
    QT_TRANSLATE_NOOP("Field", "飛空挺"),
};

// Gives an empty string for an index outside the vehicle records, so callers need no range check
// of their own.
QString vehicleLabel(int vehicle, tables::Language language)
{
    if (vehicle < 0 || vehicle >= save::kVehicleCount)
        return QString();
    // The placeholder is substituted after translation, so a translation can put "{bird}" wherever
    // its grammar needs it. Entry 0 is not marked for translation and comes back unchanged, which
    // leaves it as the bird's name alone.
    return QCoreApplication::translate("Field", kVehicleLabels[vehicle])
        .replace(QStringLiteral("{bird}"), tables::ridingBirdName(language));
}

// A number (or an identifier) of character c's record.
template <save::Field F>
constexpr Declaration recordNumber(const char *key, const char *storedAt, Kind kind = Kind::Number)
{
    // Limit, reader, writer and byte range all come from the one save::Field F, so these four
    // cannot disagree about where the number lives.
    return {{.key = key,
             .scope = Scope::Character,
             .group = Group::Character,
             .kind = kind,
             .maximum = F.maximum(),
             .read = readRecordField<F>,
             .write = writeRecordField<F>,
             .bytes = recordFieldRange<F>,
             .storedAt = storedAt}};
}

// One of the row byte's three values.
template <auto Member>
constexpr Declaration rowValue(const char *key, Kind kind, quint32 maximum, const char *storedAt)
{
    // The hero, present and back-row values all sit in the single row byte, so each declares the
    // same one-byte range. A change to any of the three shows as a difference in that byte.
    return {{.key = key,
             .scope = Scope::Character,
             .group = Group::Character,
             .kind = kind,
             .maximum = maximum,
             .read = readRow<Member>,
             .write = writeRow<Member>,
             .bytes = recordRange<layout::record::kRow, 1>,
             .storedAt = storedAt}};
}

// All eight conditions share the kConditions byte range and differ only in the bit that Index
// selects. The braced Declaration is built explicitly because a member function cannot be called
// on a bare initializer list.
template <int Index> constexpr Declaration condition(const char *key, const char *label, const char *storedAt)
{
    return Declaration{{.key = key,
                        .scope = Scope::Character,
                        .group = Group::Character,
                        .kind = Kind::Flag,
                        .maximum = 1,
                        .read = readCondition<Index>,
                        .write = writeCondition<Index>,
                        .bytes = recordFieldRange<field::kConditions>,
                        .storedAt = storedAt}}
        .called(label);
}

// An equipped item, stored as one byte from 0 to 0xFF and named through itemName.
template <EquipmentSlot Which> constexpr Declaration equipment(const char *key, const char *storedAt)
{
    return {{.key = key,
             .scope = Scope::Character,
             .group = Group::Character,
             .kind = Kind::Identifier,
             .maximum = 0xFF,
             .read = readEquipment<Which>,
             .write = writeEquipment<Which>,
             .bytes = equipmentRange<Which>,
             .valueName = itemName,
             .kindNote = "item",
             .storedAt = storedAt}};
}

// A number of the slot that one save::Field declares.
template <save::Field F> constexpr Declaration slotNumber(const char *key, Group group, const char *storedAt)
{
    // A slot-wide number, read and written through the counter accessors. Its limit comes from F,
    // just as in recordNumber.
    return {{.key = key,
             .scope = Scope::Slot,
             .group = group,
             .kind = Kind::Number,
             .maximum = F.maximum(),
             .read = readCounter<F>,
             .write = writeCounter<F>,
             .bytes = counterRange<F>,
             .storedAt = storedAt}};
}

// Entries of one of the party's bit lists.
template <typename Flags, Flags (*Read)(const save::ConstSlot &), void (*Write)(save::Slot, const Flags &)>
constexpr Declaration partyFlags(const char *key, Property::Bytes bytes, const char *storedAt)
{
    // The element count is the tuple size of Flags, so the property always has exactly one leaf
    // per entry of the list type. Read and Write are passed as template arguments so that
    // readListFlag and writeListFlag can load the whole list, change one entry and store it back.
    return {{.key = key,
             .scope = Scope::Slot,
             .group = Group::Party,
             .kind = Kind::Flag,
             .count = int(std::tuple_size_v<Flags>),
             .maximum = 1,
             .read = readListFlag<Flags, Read, Write>,
             .write = writeListFlag<Flags, Read, Write>,
             .bytes = bytes,
             .storedAt = storedAt}};
}

// One element per vehicle record. The elements get captions through vehicleLabel but no element
// names.
template <auto Member>
constexpr Declaration vehicleValue(const char *key, Kind kind, quint32 maximum, const char *storedAt)
{
    return {{.key = key,
             .scope = Scope::Slot,
             .group = Group::World,
             .kind = kind,
             .count = save::kVehicleCount,
             .maximum = maximum,
             .read = readVehicle<Member>,
             .write = writeVehicle<Member>,
             .bytes = vehicleRange,
             .elementLabel = vehicleLabel,
             .storedAt = storedAt}};
}

// One flag of the world state. Index selects both the accessor and the byte range, so a table
// entry's index and its storedAt note must agree.
template <int Index> constexpr Declaration worldFlag(const char *key, const char *storedAt)
{
    return {{.key = key,
             .scope = Scope::Slot,
             .group = Group::World,
             .kind = Kind::Flag,
             .maximum = 1,
             .read = readWorldFlag<Index>,
             .write = writeWorldFlag<Index>,
             .bytes = worldFlagRange<Index>,
             .storedAt = storedAt}};
}

// clang-format off
const Property kProperties[] = {
    // The party row of each character.
    rowValue<&CharacterRow::hero>("hero", Kind::Identifier, 0x07, "record 0x00, bits 2-0")
        .called(QT_TRANSLATE_NOOP("Field", "キャラクタ")).withValueNames(heroName).withKindNote("hero's default name").withRangeNote("the game knows 0-4"),
    rowValue<&CharacterRow::present>("present", Kind::Flag, 1, "record 0x00, bit 6 clear").called(QT_TRANSLATE_NOOP("Field", "存在")),
    rowValue<&CharacterRow::backRow>("back_row", Kind::Flag, 1, "record 0x00, bit 7").called(QT_TRANSLATE_NOOP("Field", "後列")),

    // Status. The fill values are the game's own maxima, which "最強" puts in.
    recordNumber<field::kJob>("job", "record 0x01", Kind::Identifier)
        .called(QT_TRANSLATE_NOOP("Field", "ジョブ")).withValueNames(jobName).withKindNote("job name").withRangeNote("the game knows 0-21"),
    recordNumber<field::kLevel>("level", "record 0x02").called(QT_TRANSLATE_NOOP("Field", "レベル")).filledWith(99),
    recordNumber<field::kExperience>("experience", "record 0x03-0x05 (24 bits)").called(QT_TRANSLATE_NOOP("Field", "経験値")).filledWith(9999999),
    recordNumber<field::kHp>("hp", "record 0x06").called(QT_TRANSLATE_NOOP("Field", "HP")).filledWith(9999),
    recordNumber<field::kMaxHp>("max_hp", "record 0x08").called(QT_TRANSLATE_NOOP("Field", "最大HP")).filledWith(9999),
    recordNumber<field::kMp>("mp", "record 0x0A").called(QT_TRANSLATE_NOOP("Field", "MP")).filledWith(999),
    recordNumber<field::kMaxMp>("max_mp", "record 0x0C").called(QT_TRANSLATE_NOOP("Field", "最大MP")).filledWith(999),
    condition<0>("conditions.blind", QT_TRANSLATE_NOOP("Field", "暗闇"), "record 0x1A, bit 0"),
    condition<1>("conditions.zombie", QT_TRANSLATE_NOOP("Field", "ゾンビ"), "record 0x1A, bit 1"),
    condition<2>("conditions.poison", QT_TRANSLATE_NOOP("Field", "毒"), "record 0x1A, bit 2"),
    condition<3>("conditions.float", QT_TRANSLATE_NOOP("Field", "レビテト"), "record 0x1A, bit 3"),
    condition<4>("conditions.mini", QT_TRANSLATE_NOOP("Field", "ミニマム"), "record 0x1A, bit 4"),
    condition<5>("conditions.toad", QT_TRANSLATE_NOOP("Field", "カエル"), "record 0x1A, bit 5"),
    condition<6>("conditions.stone", QT_TRANSLATE_NOOP("Field", "石化"), "record 0x1A, bit 6"),
    condition<7>("conditions.knocked_out", QT_TRANSLATE_NOOP("Field", "戦闘不能"), "record 0x1A, bit 7"),
    recordNumber<field::kStrength>("strength", "record 0x24").called(QT_TRANSLATE_NOOP("Field", "力")).filledWith(99),
    recordNumber<field::kAgility>("agility", "record 0x25").called(QT_TRANSLATE_NOOP("Field", "素早さ")).filledWith(99),
    recordNumber<field::kVitality>("vitality", "record 0x26").called(QT_TRANSLATE_NOOP("Field", "体力")).filledWith(99),
    recordNumber<field::kMagicPower>("magic_power", "record 0x27").called(QT_TRANSLATE_NOOP("Field", "魔力")).filledWith(99),
    recordNumber<field::kJobLevel>("job_level", "record 0x3A (the current job's level)").called(QT_TRANSLATE_NOOP("Field", "現在のジョブレベル")),
    recordNumber<field::kAp>("ap", "record 0x3B (the current job's AP)").called(QT_TRANSLATE_NOOP("Field", "現在のAP")),
    // The editor holds the magic levels to the levels the game has; "全て" fills those.
    recordNumber<field::kMagicLevels[0]>("magic_levels.blade", "record 0x3D, high nibble")
        .called(QT_TRANSLATE_NOOP("Field", "魔法剣Lv")).typedUpTo(6).filledWith(6),
    recordNumber<field::kMagicLevels[1]>("magic_levels.white", "record 0x3D, low nibble")
        .called(QT_TRANSLATE_NOOP("Field", "白魔法Lv")).typedUpTo(6).filledWith(6),
    recordNumber<field::kMagicLevels[2]>("magic_levels.black", "record 0x3E, high nibble")
        .called(QT_TRANSLATE_NOOP("Field", "黒魔法Lv")).typedUpTo(6).filledWith(6),
    recordNumber<field::kMagicLevels[3]>("magic_levels.time_space", "record 0x3E, low nibble")
        .called(QT_TRANSLATE_NOOP("Field", "時空Lv")).typedUpTo(6).filledWith(6),
    recordNumber<field::kMagicLevels[4]>("magic_levels.summoning", "record 0x3F, high nibble")
        .called(QT_TRANSLATE_NOOP("Field", "召喚Lv")).typedUpTo(5).filledWith(5),

    // Equipment and what the character may wear.
    equipment<EquipmentSlot::RightHand>("equipment.right_hand", "record 0x13").called(QT_TRANSLATE_NOOP("Field", "右手")),
    equipment<EquipmentSlot::LeftHand>("equipment.left_hand", "record 0x14").called(QT_TRANSLATE_NOOP("Field", "左手")),
    equipment<EquipmentSlot::Head>("equipment.head", "record 0x0E").called(QT_TRANSLATE_NOOP("Field", "頭")),
    equipment<EquipmentSlot::Body>("equipment.body", "record 0x0F").called(QT_TRANSLATE_NOOP("Field", "体")),
    equipment<EquipmentSlot::Accessory>("equipment.accessory", "record 0x10").called(QT_TRANSLATE_NOOP("Field", "アクセサリ")),
    Declaration{{.key = "equippable_types[]", .scope = Scope::Character, .group = Group::Character,
                 .kind = Kind::Flag, .count = save::kEquippableTypeCount, .maximum = 1,
                 .read = readCharacterFlag<save::EquippableTypes, save::readEquippableTypes,
                                           save::writeEquippableTypes>,
                 .write = writeCharacterFlag<save::EquippableTypes, save::readEquippableTypes,
                                             save::writeEquippableTypes>,
                 .bytes = recordRange<layout::record::kEquippableTypes, layout::record::kEquippableTypesSize>,
                 .storedAt = "record 0x40-0x43; entry k is the k-th bit that stands for a category, bit 7 "
                             "of 0x40 first (the editor's \"装備可能\" boxes in order)"}}
        .called(QT_TRANSLATE_NOOP("Field", "装備可能")),

    // Battle commands and learned abilities.
    Declaration{{.key = "commands[]", .scope = Scope::Character, .group = Group::Character,
                 .kind = Kind::Identifier, .count = save::kCommandCount, .maximum = 0xFF,
                 .read = readCommand, .write = writeCommand, .bytes = commandRange,
                 .valueName = abilityName, .kindNote = "ability", .storedAt = "record 0x16-0x19"}}
        .called(QT_TRANSLATE_NOOP("Field", "コマンド")),
    Declaration{{.key = "learned_ability_count", .scope = Scope::Character, .group = Group::Character,
                 .maximum = 0xFF, .read = readAbilityCount, .write = writeAbilityCount,
                 .bytes = abilityCountRange,
                 .storedAt = "slot 0x3F3 + character (kept apart from the flags, as the save does)"}}
        .called(QT_TRANSLATE_NOOP("Field", "アビリティの数")),
    Declaration{{.key = "learned_abilities[]", .scope = Scope::Character, .group = Group::Character,
                 .kind = Kind::Flag, .count = save::kLearnedAbilityFlagCount, .maximum = 1,
                 .read = readCharacterFlag<save::LearnedAbilities, save::readLearnedAbilities,
                                           save::writeLearnedAbilities>,
                 .write = writeCharacterFlag<save::LearnedAbilities, save::readLearnedAbilities,
                                             save::writeLearnedAbilities>,
                 .bytes = learnedAbilitiesRange, .elementName = tables::learnedAbilityCaption,
                 .storedAt = "slot 0x3F7 + 0x14 × character, bytes 0-17; entry k is the editor's "
                             "learned-ability box k + 1 (`diff` prints its caption)"}}
        .called(QT_TRANSLATE_NOOP("Field", "覚えているアビリティ")),

    // The captured monster.
    recordNumber<field::kCapturedMonster>("captured_monster", "record 0x15", Kind::Identifier)
        .called(QT_TRANSLATE_NOOP("Field", "捕らえているモンスター")).withValueNames(monsterName).withKindNote("monster").withRangeNote("255: none"),

    // Level and AP of every job, as the job table keeps them.
    Declaration{{.key = "jobs[].level", .scope = Scope::Character, .group = Group::Character,
                 .count = layout::kJobCount, .maximum = save::kMaxJobLevel,
                 .read = readJob<&save::JobProgress::level>, .write = writeJob<&save::JobProgress::level>,
                 .bytes = jobRange, .elementName = jobElementName,
                 .storedAt = "slot 0x343 + 0x2C × character + 2 × job, bits 15-12"}}
        .called(QT_TRANSLATE_NOOP("Field", "ジョブレベル")).filledWith(jobLevelMaximum),
    Declaration{{.key = "jobs[].ap", .scope = Scope::Character, .group = Group::Character,
                 .count = layout::kJobCount, .maximum = save::kMaxJobAp,
                 .read = readJob<&save::JobProgress::ap>, .write = writeJob<&save::JobProgress::ap>,
                 .bytes = jobRange, .elementName = jobElementName,
                 .storedAt = "the same word, bits 11-0"}}
        .called(QT_TRANSLATE_NOOP("Field", "AP")).typedUpTo(jobApTypedMaximum).filledWith(jobApMaximum)
        .withRangeNote("the editor takes at most 350 for job 0"),

    // The party: inventory, counters, learned jobs and key items, magic, chests, names.
    Declaration{{.key = "inventory[].item", .kind = Kind::Identifier, .count = save::kInventoryPositions,
                 .maximum = 0xFF, .read = readInventory<&save::InventoryEntry::item>,
                 .write = writeInventory<&save::InventoryEntry::item>,
                 .bytes = inventoryRange<layout::kInventoryItems>, .valueName = itemName,
                 .kindNote = "item", .rangeNote = "0: empty position", .storedAt = "0x140 + position"}}
        .called(QT_TRANSLATE_NOOP("Field", "アイテム")),
    Declaration{{.key = "inventory[].count", .count = save::kInventoryPositions, .maximum = 0xFF,
                 .read = readInventory<&save::InventoryEntry::count>,
                 .write = writeInventory<&save::InventoryEntry::count>,
                 .bytes = inventoryRange<layout::kInventoryCounts>, .storedAt = "0x240 + position"}}
        .called(QT_TRANSLATE_NOOP("Field", "個数")),
    // The money's fill value is the game's most; the field takes what its 24 bits hold.
    slotNumber<save::party::kMoney>("money", Group::Party, "0x447-0x449 (24 bits)")
        .called(QT_TRANSLATE_NOOP("Field", "所持金")).filledWith(9999999),
    slotNumber<save::party::kPlayTime>("play_time", Group::Party, "0x44A (u32)")
        .called(QT_TRANSLATE_NOOP("Field", "プレイ時間")).withKindNote("in 1/60 s as stored, 216000 per hour"),
    slotNumber<save::party::kMonstersDefeated>("monsters_defeated", Group::Party, "0x44E")
        .called(QT_TRANSLATE_NOOP("Field", "倒したモンスターの数")).filledWith(65535),
    slotNumber<save::party::kEscapes>("escapes", Group::Party, "0x4B5-0x4B7 (24 bits)")
        .called(QT_TRANSLATE_NOOP("Field", "逃げた回数")).filledWith(16777215),
    slotNumber<save::party::kBattlesFought>("battles_fought", Group::Party, "0x4C0")
        .called(QT_TRANSLATE_NOOP("Field", "戦闘回数")).filledWith(65535),
    slotNumber<save::party::kTimesSaved>("times_saved", Group::Party, "0x4C2")
        .called(QT_TRANSLATE_NOOP("Field", "セーブ回数")).filledWith(65535),
    partyFlags<save::LearnedJobs, save::readLearnedJobs, save::writeLearnedJobs>(
        "learned_jobs[]", slotRange<layout::kLearnedJobs, layout::kLearnedJobsSize>, "0x340-0x342")
        .called(QT_TRANSLATE_NOOP("Field", "習得ジョブ")).withElementNames(jobElementName).withKindNote("entry j for job code j"),
    partyFlags<save::KeyItems, save::readKeyItems, save::writeKeyItems>(
        "key_items[]", slotRange<layout::kKeyItems, layout::kKeyItemsSize>, "0x54B-0x54D")
        .called(QT_TRANSLATE_NOOP("Field", "大事なもの")).withElementNames(keyItemElementName).withKindNote("the editor's key-item list in order"),
    partyFlags<save::LearnedMagic, save::readLearnedMagic, save::writeLearnedMagic>(
        "learned_magic[]", learnedMagicRange, "0x450-0x45B and 0x460-0x463")
        .called(QT_TRANSLATE_NOOP("Field", "習得魔法")).withElementNames(spellElementName).withKindNote("the editor's spell boxes in order"),
    partyFlags<save::ChestFlags, save::readChestFlags, save::writeChestFlags>(
        "chest_flags[]", slotRange<layout::kChestFlags, layout::kChestFlagsSize>, "0x4D4-0x4F3")
        .called(QT_TRANSLATE_NOOP("Field", "宝箱")).withElementNames(chestElementName).withKindNote("entry n for chest n (opened)"),
    Declaration{{.key = "hero_names[]", .kind = Kind::Name, .count = save::kNameFieldCount,
                 .maximum = save::kNameFieldSize, .bytes = nameRange, .elementName = heroElementName,
                 .readCodes = readName, .writeCodes = writeName, .kindNote = "entry h for hero h",
                 .storedAt = "0x490 + 6 × hero"}}
        .called(QT_TRANSLATE_NOOP("Field", "名前")),

    // The world: position, vehicles, flags and the castle timer.
    Declaration{{.key = "position.place", .group = Group::World, .kind = Kind::Identifier,
                 .maximum = save::kPlaceIdField.maximum(), .read = readPlace, .write = writePlace,
                 .bytes = counterRange<save::kPlaceIdField>, .valueName = placeName,
                 .kindNote = "place name", .storedAt = "0x5D6; written with its copy at 0x5D4"}}
        .called(QT_TRANSLATE_NOOP("Field", "場所")).typedUpTo(save::kMaxPlaceId),
    slotNumber<save::kPartyXField>("position.x", Group::World, "0x5D8").called(QT_TRANSLATE_NOOP("Field", "X座標")),
    slotNumber<save::kPartyYField>("position.y", Group::World, "0x5D9").called(QT_TRANSLATE_NOOP("Field", "Y座標")),
    vehicleValue<&save::VehicleRecord::owned>("vehicles[].owned", Kind::Flag, 1, "record byte 1, bit 7 clear")
        .called(QT_TRANSLATE_NOOP("Field", "所持")),
    vehicleValue<&save::VehicleRecord::world>("vehicles[].world", Kind::Identifier, 7, "record byte 0, bits 7-5")
        .called(QT_TRANSLATE_NOOP("Field", "世界")).withValueNames(worldName).withKindNote("world map name for 0-2").withRangeNote("the game knows 0-2"),
    vehicleValue<&save::VehicleRecord::x>("vehicles[].x", Kind::Number, 0xFF, "record byte 2").called(QT_TRANSLATE_NOOP("Field", "X座標")),
    vehicleValue<&save::VehicleRecord::y>("vehicles[].y", Kind::Number, 0xFF, "record byte 3").called(QT_TRANSLATE_NOOP("Field", "Y座標")),
    worldFlag<0>("world_flags.map_opens", "0x553, bit 3").called(QT_TRANSLATE_NOOP("Field", "地図開ける")),
    worldFlag<1>("world_flags.warp_marks", "0x553, bit 0").called(QT_TRANSLATE_NOOP("Field", "地図にワープの印")),
    worldFlag<2>("world_flags.airship_dives", "0x553, bit 1").called(QT_TRANSLATE_NOOP("Field", "飛空挺潜水可能")),
    worldFlag<3>("world_flags.ruins_open", "0x553, bit 2").calledByGame(tables::ruinsAccessCaption),
    worldFlag<4>("world_flags.monster_defeated", "0x561, bit 5 clear").calledByGame(tables::monsterDefeatedCaption),
    slotNumber<save::kCountdownTimerField>("countdown_timer", Group::World, "0x5FC")
        .calledByGame(tables::castleTimerCaption).withKindNote("the raw byte"),
};
// clang-format on

QString expandKey(const char *key, int element)
{
    // Every "[]" becomes the element's index, for example "jobs[].level" with element 5 gives
    // "jobs[5].level". A key without brackets comes back unchanged.
    QString path = QString::fromLatin1(key);
    return path.replace(QStringLiteral("[]"), QStringLiteral("[%1]").arg(element));
}

} // namespace

// The table in declaration order. leaves() and every lookup below walk it in this same order.
std::span<const Property> properties()
{
    return kProperties;
}

// A linear search that needs both the scope and the unexpanded key to match, for example
// "hero_names[]" and not "hero_names[2]". It returns null when nothing matches.
const Property *findProperty(Scope scope, const char *key)
{
    for (const Property &property : kProperties) {
        if (property.scope == scope && std::strcmp(property.key, key) == 0)
            return &property;
    }
    return nullptr;
}

// Ignores scope and returns the first match. An undeclared key is a programming error: qFatal
// stops the program rather than returning a reference to nothing.
const Property &property(const char *key)
{
    for (const Property &candidate : kProperties) {
        if (std::strcmp(candidate.key, key) == 0)
            return candidate;
    }
    qFatal("no field has the key %s", key);
}

// Uses the language currently selected in tables.
QString Property::caption() const
{
    return caption(tables::currentLanguage());
}

QString Property::caption(tables::Language language) const
{
    // Translated when shown: the table is built before any translation is installed, and without one
    // the caption stays the Japanese text the command line and the schema document use.
    if (gameLabel)
        return gameLabel(language);
    return label ? QCoreApplication::translate("Field", label) : QString();
}

// Name properties carry their value as byte codes with the number set to 0. All other properties
// carry a number with empty codes.
Value Leaf::read(const save::ConstSlot &slot) const
{
    if (property->kind == Kind::Name)
        return {0, property->readCodes(slot, character, element)};
    return {property->read(slot, character, element), {}};
}

// The kind decides which accessor pair is used. "hero_names[]" declares only readCodes and
// writeCodes, so it must never reach the numeric writer.
void Leaf::write(save::Slot slot, const Value &value) const
{
    if (property->kind == Kind::Name)
        property->writeCodes(slot, character, element, value.codes);
    else
        property->write(slot, character, element, value.number);
}

QString Leaf::elementName() const
{
    return elementName(tables::currentLanguage());
}

// Empty for properties that declare no element names, including scalars and the vehicles.
QString Leaf::elementName(tables::Language language) const
{
    return property->elementName ? property->elementName(element, language) : QString();
}

// Prefers the language-aware element name in the current language, then falls back to the plain
// element label. A property with neither gets an empty caption.
QString Leaf::elementCaption() const
{
    if (property->elementName)
        return elementName();
    return property->elementLabel ? property->elementLabel(element) : QString();
}

const QList<Leaf> &leaves()
{
    // Built once, on the first call, and kept for the life of the program. Each Leaf points into
    // kProperties, which is a static array, so these pointers never dangle.
    static const QList<Leaf> all = [] {
        QList<Leaf> list;
        auto add = [&list](const Property &property, int character, const QString &prefix) {
            // A count of 0 marks a scalar, which still gets one leaf with element 0. For example
            // "jobs[].level" yields kJobCount leaves per character, while "level" yields one.
            const int elements = property.count > 0 ? property.count : 1;
            for (int element = 0; element < elements; ++element)
                list.append({&property, character, element, prefix + expandKey(property.key, element)});
        };
        // Slot-wide properties come first, with character 0 and no key prefix. Their character
        // index is unused, because slot accessors take the slot alone.
        for (const Property &property : kProperties) {
            if (property.scope == Scope::Slot)
                add(property, 0, QString());
        }
        // Then, for each character, every character property is added in table order. For example
        // character 2, job 5 gives the key "characters[2].jobs[5].level".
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
    return formatValue(leaf, value, tables::currentLanguage());
}

// Flags print as true or false, whatever nonzero value the number holds.
QString formatValue(const Leaf &leaf, const Value &value, tables::Language language)
{
    switch (leaf.property->kind) {
    case Kind::Flag:
        return value.number ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Identifier: {
        // Every Identifier declaration in the table sets valueName, and this calls it without a
        // check. An empty name prints the bare number; otherwise, for example, 5 with a name N
        // prints "5 (N)".
        const QString name = leaf.property->valueName(value.number, language);
        return name.isEmpty() ? QString::number(value.number)
                              : QStringLiteral("%1 (%2)").arg(value.number).arg(name);
    }
    case Kind::Name: {
        const std::optional<QString> text = nameText(value.codes);
        // Codes that do not round-trip as text print as uppercase hex bytes separated by spaces,
        // for example "8A FF". A quoted string is therefore always text that encodes back to the
        // same bytes.
        return text ? QLatin1Char('"') + *text + QLatin1Char('"')
                    : QString::fromLatin1(value.codes.toHex(' ').toUpper());
    }
    case Kind::Number:
        break;
    }
    // Plain numbers, and any kind not handled above, print as decimal.
    return QString::number(value.number);
}

std::optional<QString> nameText(const QByteArray &codes)
{
    // Trailing blanks are the padding encodeName adds back.
    const QString text = tables::decodeName(codes);
    // Finds the end of the text once trailing whitespace is dropped. The trimmed form is tried
    // first so that the padding does not show up in the output.
    int end = int(text.size());
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    // Whichever candidate re-encodes to exactly the stored codes is returned, so writing the
    // returned text back cannot change the bytes. If the decoded text already has no trailing
    // blanks, both candidates are the same string.
    for (const QString &candidate : {text.left(end), text}) {
        if (tables::encodeName(candidate) == codes)
            return candidate;
    }
    // Neither form reproduces the codes, for instance bytes that the name table cannot decode. The
    // caller then falls back to hex.
    return std::nullopt;
}

} // namespace schema
