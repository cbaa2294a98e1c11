#pragma once

#include "save/slot.h"
#include "save/slot_layout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

// Every field of a slot that the editor shows, declared once: its JSON key, kind, range, how it is read
// from a slot and written back through the save codecs, the bytes it lives in, and the names beside it.
// Export, import, diff and the command-line summary all walk this one table.
namespace schema {

inline constexpr int kSchemaVersion = 1;

enum class Scope { Slot, Character };
// Number: an unsigned integer 0..maximum. Flag: true or false. Identifier: 0..maximum with a name.
// Name: `maximum` character codes of the game's name encoding.
enum class Kind { Number, Flag, Identifier, Name };

// A value as the slot holds it: a number, or the codes of a Name.
struct Value {
    quint32 number = 0;
    QByteArray codes;
    bool operator==(const Value &other) const = default;
};

// One key of the document and everything the tool needs to know about it.
struct Property {
    using Read = quint32 (*)(const save::ConstSlot &slot, int character, int element);
    using Write = void (*)(save::Slot slot, int character, int element, quint32 value);
    using ReadCodes = QByteArray (*)(const save::ConstSlot &slot, int character, int element);
    using WriteCodes = void (*)(save::Slot slot, int character, int element, const QByteArray &codes);
    using Bytes = save::layout::Range (*)(int character, int element);
    using ValueName = QString (*)(quint32 value);
    using ElementName = QString (*)(int element);

    constexpr Property(const char *key, Scope scope, Kind kind, int count, quint32 maximum, Read read,
                       Write write, Bytes bytes, ValueName valueName = nullptr,
                       ElementName elementName = nullptr, ReadCodes readCodes = nullptr,
                       WriteCodes writeCodes = nullptr)
        : key(key), scope(scope), kind(kind), count(count), maximum(maximum), read(read), write(write),
          bytes(bytes), valueName(valueName), elementName(elementName), readCodes(readCodes),
          writeCodes(writeCodes)
    {
    }

    // Path below its scope; one segment may end in "[]" for an array of `count` elements, e.g.
    // "equipment.right_hand", "commands[]", "jobs[].level".
    const char *key;
    Scope scope;
    Kind kind;
    int count;       // elements of the "[]" segment; 0 without one
    quint32 maximum; // largest value a Number or Identifier accepts (1 for a Flag, the code count of a Name)
    Read read;       // every kind but Name
    Write write;
    Bytes bytes;             // slot offsets the value lives in
    ValueName valueName;     // Identifier: the name of the value
    ElementName elementName; // optional: the name of an array element
    ReadCodes readCodes;     // Name only
    WriteCodes writeCodes;
};

// The table: the character keys in the order of the character page, then the party and world keys.
std::span<const Property> properties();
// The property with that key and scope, or nullptr.
const Property *findProperty(Scope scope, const char *key);

// One value of one property: a property placed at a character and an array element.
struct Leaf {
    const Property *property = nullptr;
    int character = 0; // 0-3; 0 for slot-wide properties
    int element = 0;   // 0 without an array
    QString path;      // jq-style path in the JSON document, e.g. "characters[2].commands[0]"

    Value read(const save::ConstSlot &slot) const;
    void write(save::Slot slot, const Value &value) const;
    save::layout::Range bytes() const { return property->bytes(character, element); }
    // The element's name when the property names its elements, else empty.
    QString elementName() const;
};

// Every leaf of a slot: the slot-wide ones, then those of characters 0-3; diff prints them in this order.
const QList<Leaf> &leaves();

// The value as text for people: "141 (name)" for identifiers, "true"/"false" for flags, a name in quotes
// (or its codes in hexadecimal when they are not all characters).
QString formatValue(const Leaf &leaf, const Value &value);

// The text of a name's codes when it encodes back to exactly those codes (every code a character,
// blank-padded), else nothing.
std::optional<QString> nameText(const QByteArray &codes);

} // namespace schema
