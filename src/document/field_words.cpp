/*
 * Turns schema leaves and their values into the player's words for the change list and for undo
 * step names. A field reads as its caption, falling back to the property key, followed by its
 * element. A value reads according to its kind. changedLeaves finds the leaves overlapping an
 * edited byte range whose values differ. stepName then uses placeOf to say where each change lives
 * and joins the changes into one line.
 */
#include "document/field_words.h"

#include "save/character_record.h"
#include "save/inventory.h"
#include "save/name_fields.h"
#include "save/party_counters.h"
#include "tables/character_codes.h"
#include "tables/name_tables.h"

#include <QCoreApplication>

#include <vector>

namespace {

// Exists only to give tr() a translation context for the strings here.
struct FieldWords {
    Q_DECLARE_TR_FUNCTIONS(FieldWords)
};

using schema::Leaf;
using schema::Property;

// Integer division: any remainder of kTicksPerMinute over 60 is lost.
constexpr quint32 kTicksPerSecond = save::kTicksPerMinute / 60;

QString captionOf(const Property &property)
{
    const QString caption = property.caption();
    return caption.isEmpty() ? QString::fromUtf8(property.key) : caption;
}

bool isInventory(const Property &property)
{
    // Looked up once and compared by address, so only these exact table entries count as
    // inventory.
    static const Property *const item = &schema::property("inventory[].item");
    static const Property *const count = &schema::property("inventory[].count");
    return &property == item || &property == count;
}

// Hours and minutes as the party page shows them, and the seconds when there are any.
QString playTimeWords(quint32 ticks)
{
    // Ticks short of a whole second drop out. 43505 seconds gives "12:05:05" and 43500 gives
    // "12:05"; hours are not wrapped, so 360000 seconds reads "100:00".
    const quint32 seconds = ticks / kTicksPerSecond;
    QString text =
        QStringLiteral("%1:%2").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    if (seconds % 60 != 0)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString slotWords(int slot)
{
    // Slot indexes are shown from 1.
    return FieldWords::tr("セーブデータ%1").arg(slot + 1);
}

QString memberWords(int character)
{
    return FieldWords::tr("%1人目").arg(character + 1);
}

// The party member by the name the save gives its hero, or by its place in the party where the save
// gives none.
QString memberName(const save::ConstSlot &slot, int character)
{
    const save::CharacterRow row = save::readCharacterRow(slot, character);
    // An index at or beyond kNameFieldCount, or a name that trims to nothing, falls back to the
    // member's place in the party.
    if (row.hero < save::kNameFieldCount) {
        const QString name = tables::decodeName(save::readNameField(slot, row.hero)).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return memberWords(character);
}

// What a step changed and where it lives. A leaf whose element is a place (an inventory position, a
// vehicle) has the element as its where.
struct Place {
    QString what;
    QString where;
};

// Checked in order: character fields, inventory fields, fields with an element label, then
// everything else, which lives in the slot.
Place placeOf(const Leaf &leaf, int slot, const save::ConstSlot &before, const save::ConstSlot &after)
{
    const Property &property = *leaf.property;
    static const Property *const hero = &schema::property("hero");
    if (property.scope == schema::Scope::Character) {
        // Which hero a member is changes its name: the member is its place in the party.
        return {fieldWords(leaf),
                &property == hero ? memberWords(leaf.character) : memberName(before, leaf.character)};
    }
    if (isInventory(property)) {
        const QString item = inventoryItemWords(leaf, before, after);
        // With no item common to both slots, the position is shown numbered from 1, as "3番目".
        return {captionOf(property), item.isEmpty() ? FieldWords::tr("%1番目").arg(leaf.element + 1) : item};
    }
    if (property.elementLabel)
        return {captionOf(property), leaf.elementCaption()};
    return {fieldWords(leaf), slotWords(slot)};
}

} // namespace

QString fieldWords(const Leaf &leaf)
{
    QString text = captionOf(*leaf.property);
    // Fields with elements append the element's caption, or the position numbered from 1 when that
    // caption is blank.
    if (leaf.property->count > 0) {
        const QString element = leaf.elementCaption();
        text += QLatin1Char(' ') +
                (element.trimmed().isEmpty() ? FieldWords::tr("%1番目").arg(leaf.element + 1) : element);
    }
    return text;
}

QString valueWords(const Leaf &leaf, const schema::Value &value)
{
    static const Property *const playTime = &schema::property("play_time");
    switch (leaf.property->kind) {
    case schema::Kind::Flag:
        return value.number ? FieldWords::tr("あり") : FieldWords::tr("なし");
    case schema::Kind::Identifier: {
        const QString name = leaf.property->valueName(value.number);
        // An identifier without a name shows its number.
        return name.trimmed().isEmpty() ? QString::number(value.number) : name;
    }
    case schema::Kind::Name: {
        const std::optional<QString> text = schema::nameText(value.codes);
        // A name that cannot be decoded shows its codes as uppercase hex bytes separated by
        // spaces.
        return text ? FieldWords::tr("「%1」").arg(*text)
                    : QString::fromLatin1(value.codes.toHex(' ').toUpper());
    }
    case schema::Kind::Number:
        break;
    }
    // Only Number fields reach here; play time is formatted and every other number is printed in
    // decimal.
    if (leaf.property == playTime)
        return playTimeWords(value.number);
    return QString::number(value.number);
}

QString changeWords(const Leaf &leaf, const schema::Value &from, const schema::Value &to)
{
    QString a = valueWords(leaf, from);
    QString b = valueWords(leaf, to);
    // Two play times less than a second apart both read "12:05", so each side gets its raw number
    // added after "#". Name fields are left as they are.
    if (a == b && leaf.property->kind != schema::Kind::Name) {
        a = QStringLiteral("%1 #%2").arg(a).arg(from.number);
        b = QStringLiteral("%1 #%2").arg(b).arg(to.number);
    }
    return QStringLiteral("%1 → %2").arg(a, b);
}

QString inventoryItemWords(const Leaf &leaf, const save::ConstSlot &before, const save::ConstSlot &after)
{
    if (!isInventory(*leaf.property))
        return QString();
    const quint8 item = save::readInventoryEntry(before, leaf.element).item;
    // Item 0 is the empty position. An item that differs between the two slots names neither.
    if (item == 0 || save::readInventoryEntry(after, leaf.element).item != item)
        return QString();
    return tables::itemName(item);
}

QList<const Leaf *> changedLeaves(const save::ConstSlot &before, const save::ConstSlot &after, int begin,
                                  int end)
{
    // Where each leaf lives, looked up once: a keystroke asks for the few leaves of its bytes.
    static const std::vector<save::layout::Range> ranges = [] {
        std::vector<save::layout::Range> all;
        for (const Leaf &leaf : schema::leaves())
            all.push_back(leaf.bytes());
        return all;
    }();
    const QList<Leaf> &leaves = schema::leaves();
    QList<const Leaf *> changed;
    for (qsizetype i = 0; i < leaves.size(); ++i) {
        const save::layout::Range &range = ranges[size_t(i)];
        // Half-open overlap: an edit of [11,13) meets a leaf at [10,12) but not one at [13,15).
        // Leaves that overlap but read the same are not changes.
        if (range.begin < end && begin < range.end && !(leaves[i].read(before) == leaves[i].read(after)))
            changed.append(&leaves[i]);
    }
    return changed;
}

QString stepName(const QString &action, int slot, const save::ConstSlot &before, const save::ConstSlot &after,
                 int begin, int end)
{
    const QList<const Leaf *> changed = changedLeaves(before, after, begin, end);
    // An empty action gives an empty name here.
    if (changed.isEmpty())
        return action;
    const Leaf &first = *changed.first();
    const Place place = placeOf(first, slot, before, after);
    const QString firstChange = changeWords(first, first.read(before), first.read(after));
    if (changed.size() == 1)
        return FieldWords::tr("%1（%2）: %3").arg(place.what, place.where, firstChange);

    // When any changed leaf lives elsewhere, the common where widens to the whole slot.
    QString where = place.where;
    for (const Leaf *leaf : changed) {
        if (placeOf(*leaf, slot, before, after).where != where) {
            where = slotWords(slot);
            break;
        }
    }
    const QString head = action.isEmpty() ? place.what : action;
    // A value in the list: the field's words, less what the head already says, with its own where when
    // that is not the step's.
    const auto listed = [&](const Leaf &leaf, const QString &change) {
        const Place at = placeOf(leaf, slot, before, after);
        const QString caption = captionOf(*leaf.property);
        // Both kinds of what begin with the caption, so cutting its length leaves the element:
        // with head "アイテム", "アイテム 3番目" becomes "3番目".
        QString what = head.contains(caption) ? at.what.mid(caption.size()).trimmed() : at.what;
        if (at.where != where)
            what = what.isEmpty() ? at.where : FieldWords::tr("%1（%2）").arg(what, at.where);
        return what.isEmpty() ? change : QStringLiteral("%1 %2").arg(what, change);
    };
    QString values = listed(first, firstChange);
    if (changed.size() == 2) {
        const Leaf &second = *changed.at(1);
        values = FieldWords::tr("%1、%2").arg(
            values, listed(second, changeWords(second, second.read(before), second.read(after))));
    } else {
        // Three or more changes show only the first, then a count of the rest: five changes read
        // "… ほか4項目".
        values = FieldWords::tr("%1 ほか%2項目").arg(values, QString::number(changed.size() - 1));
    }
    return FieldWords::tr("%1（%2）: %3").arg(head, where, values);
}
