#pragma once

#include "save/slot.h"
#include "save/slot_layout.h"

#include <QString>
#include <QtGlobal>

#include <span>

// Every field of a slot that the editor shows, declared once: its JSON key, kind, range, how it is read
// from a slot and written back through the save codecs, the bytes it lives in, and the names beside it.
// Export, import, diff and the command-line summary all walk this one table.
namespace schema {

inline constexpr int kSchemaVersion = 1;

enum class Scope { Slot, Character };
// Number: an unsigned integer 0..maximum. Flag: true or false. Identifier: 0..maximum with a name.
enum class Kind { Number, Flag, Identifier };

struct Property {
    // Path below its scope; one segment may end in "[]" for an array of `count` elements, e.g.
    // "equipment.right_hand", "commands[]", "jobs[].level".
    const char *key;
    Scope scope;
    Kind kind;
    int count;       // elements of the "[]" segment; 0 without one
    quint32 maximum; // largest value a Number or Identifier accepts (1 for a Flag)
    quint32 (*read)(const save::ConstSlot &slot, int character, int element);
    void (*write)(save::Slot slot, int character, int element, quint32 value);
    save::layout::Range (*bytes)(int character, int element); // slot offsets the value lives in
    QString (*valueName)(quint32 value);                      // Identifier: the name of the value
    QString (*elementName)(int element);                      // optional: the name of array element
};

// The table, in export order.
std::span<const Property> properties();
// The property with that key and scope, or nullptr.
const Property *findProperty(Scope scope, const char *key);

// One value of one property: a property placed at a character and an array element.
struct Leaf {
    const Property *property = nullptr;
    int character = 0; // 0-3; 0 for slot-wide properties
    int element = 0;   // 0 without an array
    QString path;      // jq-style path in the JSON document, e.g. "characters[2].commands[0]"

    quint32 read(const save::ConstSlot &slot) const { return property->read(slot, character, element); }
    void write(save::Slot slot, quint32 value) const { property->write(slot, character, element, value); }
    save::layout::Range bytes() const { return property->bytes(character, element); }
    // The element's name when the property names its elements, else empty.
    QString elementName() const;
};

// Every leaf of a slot, in export order.
const QList<Leaf> &leaves();

// The value as text for people: "141 (name)" for identifiers, "true"/"false" for flags.
QString formatValue(const Leaf &leaf, quint32 value);

} // namespace schema
