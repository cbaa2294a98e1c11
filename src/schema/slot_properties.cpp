#include "schema/slot_properties.h"

#include "save/character_record.h"
#include "save/equippable_types.h"
#include "save/field.h"
#include "save/learned_abilities.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"

#include <QList>

#include <cstring>
#include <limits>
#include <type_traits>

namespace schema {

namespace {

using save::ConstSlot;
using save::Slot;
using save::layout::Range;
namespace layout = save::layout;
namespace record = save::layout::record;

// Bytes of a record field of character c.
constexpr Range recordBytes(int character, int offset, int size)
{
    const int begin = layout::characterRecord(character) + offset;
    return {begin, begin + size};
}

template <int Offset, int Size> Range recordRange(int character, int)
{
    return recordBytes(character, Offset, Size);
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

// --- Status: one member of the status codec, the others rewritten as read ---
template <auto Member> quint32 readStatus(const ConstSlot &slot, int character, int)
{
    return quint32(save::readCharacterStatus(slot, character).*Member);
}

template <auto Member> void writeStatus(Slot slot, int character, int, quint32 value)
{
    save::CharacterStatus status = save::readCharacterStatus(slot, character);
    status.*Member = std::remove_reference_t<decltype(status.*Member)>(value);
    save::writeCharacterStatus(slot, character, status);
}

// An entry of an array member of the status (conditions, attributes, magic levels).
template <auto Member, int Index> quint32 readStatusEntry(const ConstSlot &slot, int character, int)
{
    return quint32((save::readCharacterStatus(slot, character).*Member)[Index]);
}

template <auto Member, int Index> void writeStatusEntry(Slot slot, int character, int, quint32 value)
{
    save::CharacterStatus status = save::readCharacterStatus(slot, character);
    auto &entry = (status.*Member)[Index];
    entry = std::remove_reference_t<decltype(entry)>(value);
    save::writeCharacterStatus(slot, character, status);
}

template <typename T> constexpr quint32 maximumOf()
{
    return std::numeric_limits<T>::max();
}

constexpr quint32 kU24Maximum = save::Field{0, save::FieldWidth::U24}.maximum();
constexpr quint32 kNibbleMaximum = 0x0F;

// --- Equipment, commands, captured monster ---
template <save::EquipmentSlot Which> quint32 readEquipment(const ConstSlot &slot, int character, int)
{
    return save::readEquipment(slot, character, Which);
}

template <save::EquipmentSlot Which> void writeEquipment(Slot slot, int character, int, quint32 value)
{
    save::writeEquipment(slot, character, Which, quint8(value));
}

template <save::EquipmentSlot Which> Range equipmentRange(int character, int)
{
    return recordBytes(character, save::equipmentOffset(Which), 1);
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

using save::CharacterRow;
using save::CharacterStatus;

// Rows of one status member: key, member, maximum, record offset and size.
#define STATUS_NUMBER(key, member, maximum, offset, size)                                                    \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, Kind::Number, 0, maximum, readStatus<&CharacterStatus::member>,               \
            writeStatus<&CharacterStatus::member>, recordRange<offset, size>, nullptr, nullptr               \
    }
#define STATUS_ENTRY(key, kind, member, index, maximum, offset)                                              \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, kind, 0, maximum, readStatusEntry<&CharacterStatus::member, index>,           \
            writeStatusEntry<&CharacterStatus::member, index>, recordRange<offset, 1>, nullptr, nullptr      \
    }
#define EQUIPMENT(key, which)                                                                                \
    Property                                                                                                 \
    {                                                                                                        \
        key, Scope::Character, Kind::Identifier, 0, 0xFF, readEquipment<which>, writeEquipment<which>,       \
            equipmentRange<which>, itemName, nullptr                                                         \
    }

using save::EquipmentSlot;

const Property kProperties[] = {
    // The party row of each character.
    {"hero", Scope::Character, Kind::Identifier, 0, 0x07, readRow<&CharacterRow::hero>,
     writeRow<&CharacterRow::hero>, recordRange<record::kRow, 1>, heroName, nullptr},
    {"present", Scope::Character, Kind::Flag, 0, 1, readRow<&CharacterRow::present>,
     writeRow<&CharacterRow::present>, recordRange<record::kRow, 1>, nullptr, nullptr},
    {"back_row", Scope::Character, Kind::Flag, 0, 1, readRow<&CharacterRow::backRow>,
     writeRow<&CharacterRow::backRow>, recordRange<record::kRow, 1>, nullptr, nullptr},

    // Status.
    {"job", Scope::Character, Kind::Identifier, 0, maximumOf<quint8>(), readStatus<&CharacterStatus::job>,
     writeStatus<&CharacterStatus::job>, recordRange<record::kJob, 1>, jobName, nullptr},
    STATUS_NUMBER("level", level, maximumOf<quint8>(), record::kLevel, 1),
    STATUS_NUMBER("experience", experience, kU24Maximum, record::kExperience, 3),
    STATUS_NUMBER("hp", hp, maximumOf<quint16>(), record::kHp, 2),
    STATUS_NUMBER("max_hp", maxHp, maximumOf<quint16>(), record::kMaxHp, 2),
    STATUS_NUMBER("mp", mp, maximumOf<quint16>(), record::kMp, 2),
    STATUS_NUMBER("max_mp", maxMp, maximumOf<quint16>(), record::kMaxMp, 2),
    STATUS_ENTRY("conditions.blind", Kind::Flag, conditions, 0, 1, record::kConditions),
    STATUS_ENTRY("conditions.zombie", Kind::Flag, conditions, 1, 1, record::kConditions),
    STATUS_ENTRY("conditions.poison", Kind::Flag, conditions, 2, 1, record::kConditions),
    STATUS_ENTRY("conditions.float", Kind::Flag, conditions, 3, 1, record::kConditions),
    STATUS_ENTRY("conditions.mini", Kind::Flag, conditions, 4, 1, record::kConditions),
    STATUS_ENTRY("conditions.toad", Kind::Flag, conditions, 5, 1, record::kConditions),
    STATUS_ENTRY("conditions.stone", Kind::Flag, conditions, 6, 1, record::kConditions),
    STATUS_ENTRY("conditions.knocked_out", Kind::Flag, conditions, 7, 1, record::kConditions),
    STATUS_ENTRY("strength", Kind::Number, attributes, 0, maximumOf<quint8>(), record::kStrength),
    STATUS_ENTRY("agility", Kind::Number, attributes, 1, maximumOf<quint8>(), record::kAgility),
    STATUS_ENTRY("vitality", Kind::Number, attributes, 2, maximumOf<quint8>(), record::kVitality),
    STATUS_ENTRY("magic_power", Kind::Number, attributes, 3, maximumOf<quint8>(), record::kMagicPower),
    STATUS_NUMBER("job_level", jobLevel, maximumOf<quint8>(), record::kJobLevel, 1),
    STATUS_NUMBER("ap", ap, maximumOf<quint16>(), record::kAp, 2),
    // Magic levels as the nibbles hold them; the editor shows at most 6 (5 for summoning).
    STATUS_ENTRY("magic_levels.blade", Kind::Number, magicLevels, 0, kNibbleMaximum, record::kMagicLevels),
    STATUS_ENTRY("magic_levels.white", Kind::Number, magicLevels, 1, kNibbleMaximum, record::kMagicLevels),
    STATUS_ENTRY("magic_levels.black", Kind::Number, magicLevels, 2, kNibbleMaximum,
                 record::kMagicLevels + 1),
    STATUS_ENTRY("magic_levels.time_space", Kind::Number, magicLevels, 3, kNibbleMaximum,
                 record::kMagicLevels + 1),
    STATUS_ENTRY("magic_levels.summoning", Kind::Number, magicLevels, 4, kNibbleMaximum,
                 record::kMagicLevels + 2),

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
     recordRange<record::kEquippableTypes, record::kEquippableTypesSize>, nullptr, nullptr},

    // Battle commands and learned abilities.
    {"commands[]", Scope::Character, Kind::Identifier, record::kCommandCount, 0xFF,
     [](const ConstSlot &slot, int character, int element) -> quint32 {
         return save::readCommand(slot, character, element);
     },
     [](Slot slot, int character, int element, quint32 value) {
         save::writeCommand(slot, character, element, quint8(value));
     },
     [](int character, int element) { return recordBytes(character, record::kCommands + element, 1); },
     abilityName, nullptr},
    {"learned_ability_count", Scope::Character, Kind::Number, 0, maximumOf<quint8>(),
     [](const ConstSlot &slot, int character, int) -> quint32 {
         return save::readLearnedAbilityCount(slot, character);
     },
     [](Slot slot, int character, int, quint32 value) {
         save::writeLearnedAbilityCount(slot, character, quint8(value));
     },
     [](int character, int) {
         return Range{layout::kLearnedAbilityCounts + character,
                      layout::kLearnedAbilityCounts + character + 1};
     },
     nullptr, nullptr},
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
    {"captured_monster", Scope::Character, Kind::Identifier, 0, 0xFF,
     [](const ConstSlot &slot, int character, int) -> quint32 {
         return save::readCapturedMonster(slot, character);
     },
     [](Slot slot, int character, int, quint32 value) {
         save::writeCapturedMonster(slot, character, quint8(value));
     },
     recordRange<record::kCapturedMonster, 1>, monsterName, nullptr},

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
};

#undef STATUS_NUMBER
#undef STATUS_ENTRY
#undef EQUIPMENT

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
