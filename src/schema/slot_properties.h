#pragma once

#include "save/slot.h"
#include "save/slot_layout.h"
#include "tables/language.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <span>

// Every field of a slot, declared once: its JSON key, kind, the range it can store, how it is read
// from a slot and written back through the save codecs, the bytes it lives in, the names beside it,
// the range and label the editor gives it, and its line in docs/json-schema.md. The editor's fields,
// export, import, diff, the command-line summary and the key tables of the document all walk this
// one table.
namespace schema {

inline constexpr int kSchemaVersion = 1;

enum class Scope { Slot, Character };
// Number: an unsigned integer 0..maximum. Flag: true or false. Identifier: 0..maximum with a name.
// Name: `maximum` character codes of the game's name encoding.
enum class Kind { Number, Flag, Identifier, Name };
// The editor page a field belongs to, which is also its table in docs/json-schema.md.
enum class Group { Character, Party, World };

// A name from the game's tables for a value or an array element: called with a language, or without
// one for the current language.
template <typename Key> class GameName {
public:
    using Lookup = QString (*)(Key key, tables::Language language);

    constexpr GameName() = default;
    constexpr GameName(std::nullptr_t) {}
    constexpr GameName(Lookup lookup) : m_lookup(lookup) {}

    QString operator()(Key key) const { return m_lookup(key, tables::currentLanguage()); }
    QString operator()(Key key, tables::Language language) const { return m_lookup(key, language); }
    constexpr explicit operator bool() const { return m_lookup != nullptr; }

private:
    Lookup m_lookup = nullptr;
};

// A value as the slot holds it: a number, or the codes of a Name.
struct Value {
    quint32 number = 0;
    QByteArray codes;
    bool operator==(const Value &other) const = default;
};

// One key of the document and everything the editor and the tool need to know about it.
struct Property {
    using Read = quint32 (*)(const save::ConstSlot &slot, int character, int element);
    using Write = void (*)(save::Slot slot, int character, int element, quint32 value);
    using ReadCodes = QByteArray (*)(const save::ConstSlot &slot, int character, int element);
    using WriteCodes = void (*)(save::Slot slot, int character, int element, const QByteArray &codes);
    using Bytes = save::layout::Range (*)(int character, int element);
    using ValueName = GameName<quint32>;
    using ElementName = GameName<int>;
    using Text = QString (*)(tables::Language language);
    using ElementMaximum = quint32 (*)(int element);

    // Path below its scope; one segment may end in "[]" for an array of `count` elements, e.g.
    // "equipment.right_hand", "commands[]", "jobs[].level".
    const char *key = nullptr;
    Scope scope = Scope::Slot;
    Group group = Group::Party;
    Kind kind = Kind::Number;
    int count = 0;         // elements of the "[]" segment; 0 without one
    quint32 maximum = 0;   // largest value the field stores and import accepts (1 for a Flag, the code
                           // count of a Name)
    Read read = nullptr;   // every kind but Name
    Write write = nullptr; // writes the field's own bits and nothing else
    Bytes bytes = nullptr; // slot offsets the value lives in
    ValueName valueName = nullptr;     // Identifier: the name of the value
    ElementName elementName = nullptr; // optional: the name of an array element
    // Optional, for arrays the game names no element of: what the editor calls element n (the vehicles,
    // as the world page titles their groups). Not part of the document.
    ElementName elementLabel = nullptr;
    ReadCodes readCodes = nullptr; // Name only
    WriteCodes writeCodes = nullptr;

    // The editor.
    quint32 typedMaximum = 0; // the largest value a player may type, when below `maximum`
    quint32 gameMaximum = 0;  // what the fill buttons put in; 0 when they leave the field alone
    // Instead of the two above, where they differ from element to element (the job table).
    ElementMaximum typedMaximumAt = nullptr;
    ElementMaximum gameMaximumAt = nullptr;
    const char *label = nullptr; // what the editor calls the field
    Text gameLabel = nullptr;    // instead of label, where the name is game text

    // docs/json-schema.md: a note after the kind, one after the range, and where the value is stored.
    const char *kindNote = nullptr;
    const char *rangeNote = nullptr;
    const char *storedAt = nullptr;

    // The largest value the editor lets a player type.
    quint32 editorMaximum(int element = 0) const
    {
        if (typedMaximumAt)
            return typedMaximumAt(element);
        return typedMaximum ? typedMaximum : maximum;
    }
    // What the fill buttons put into the element; 0 when they leave it alone.
    quint32 fillValue(int element = 0) const { return gameMaximumAt ? gameMaximumAt(element) : gameMaximum; }
    // The field's name in the editor; empty when it has none. A name that is game text comes in the
    // current language, or in the one asked for; the others in the language of the installed translation
    // (Japanese without one).
    QString caption() const;
    QString caption(tables::Language language) const;
};

// The table: the character keys in the order of the character page, then the party and world keys.
std::span<const Property> properties();
// The property with that key and scope, or nullptr.
const Property *findProperty(Scope scope, const char *key);
// The property with that key, which the editor knows to exist (keys are unique across scopes).
const Property &property(const char *key);

// One value of one property: a property placed at a character and an array element.
struct Leaf {
    const Property *property = nullptr;
    int character = 0; // 0-3; 0 for slot-wide properties
    int element = 0;   // 0 without an array
    QString path;      // jq-style path in the JSON document, e.g. "characters[2].commands[0]"

    Value read(const save::ConstSlot &slot) const;
    void write(save::Slot slot, const Value &value) const;
    save::layout::Range bytes() const { return property->bytes(character, element); }
    // The element's name when the property names its elements, else empty; in the current language
    // or in the one asked for.
    QString elementName() const;
    QString elementName(tables::Language language) const;
    // The element's name in the editor: its name, else its label; empty when it has neither.
    QString elementCaption() const;
};

// Every leaf of a slot: the slot-wide ones, then those of characters 0-3; diff prints them in this order.
const QList<Leaf> &leaves();

// The value as text for people: "141 (name)" for identifiers, "true"/"false" for flags, a name in quotes
// (or its codes in hexadecimal when they are not all characters). Names of identifiers come in the current
// language, or in the one asked for.
QString formatValue(const Leaf &leaf, const Value &value);
QString formatValue(const Leaf &leaf, const Value &value, tables::Language language);

// The text of a name's codes when it encodes back to exactly those codes (every code a character,
// blank-padded), else nothing.
std::optional<QString> nameText(const QByteArray &codes);

} // namespace schema
