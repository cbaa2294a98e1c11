/*
 * Turns one save slot into a JSON document and back, driven entirely by the leaf table. Export
 * walks leaves(), builds each value's JSON form and inserts it at the leaf's path; shape() derives
 * the set of valid paths from the same leaves. Import takes out the schema, slot_hash and slot
 * keys, then collect() validates the rest and gathers assignments before anything is written. Next
 * comes the changed-since-export check, and only values that differ are written. diffSlots
 * compares decoded values, while unknownDifferences and differingBytes compare raw bytes, the
 * former ignoring every bit some leaf reads.
 */
#include "schema/slot_json.h"

#include "schema/document_reader.h"
#include "tables/character_codes.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>

namespace schema {

namespace {

using save::layout::Range;
namespace layout = save::layout;

// Top-level keys that are not leaf paths; importSlot takes them out of the document before the
// remainder is walked.
const QString kSchemaKey = QStringLiteral("schema");
const QString kSlotKey = QStringLiteral("slot");
const QString kSlotHashKey = QStringLiteral("slot_hash");
const QString kIdKey = QStringLiteral("id");
const QString kNameKey = QStringLiteral("name");
const QString kEnglishNameKey = QStringLiteral("name_en");

// The names an export writes: each key with the language of its text.
struct NameKey {
    QString key;
    tables::Language language;
};
QList<NameKey> nameKeys(ExportNames names)
{
    // "name" is always written, in Japanese; "name_en" is added only for JapaneseAndEnglish.
    QList<NameKey> keys{{kNameKey, tables::Language::Japanese}};
    if (names == ExportNames::JapaneseAndEnglish)
        keys.append({kEnglishNameKey, tables::Language::English});
    return keys;
}

// Names beside a value only tell what it is; import reads past them.
bool isNameKey(const QString &key)
{
    return key == kNameKey || key == kEnglishNameKey;
}

// One step of a path: an object key, or an array index when index >= 0.
struct Segment {
    QString key;
    int index = -1;
};

// Splits a leaf path into steps: "jobs[3].level" gives {key "jobs"}, {index 3} and {key "level"}.
// Dots only separate steps and produce none of their own.
QList<Segment> splitPath(const QString &path)
{
    QList<Segment> segments;
    int i = 0;
    while (i < path.size()) {
        if (path.at(i) == QLatin1Char('.')) {
            ++i;
        } else if (path.at(i) == QLatin1Char('[')) {
            const int close = path.indexOf(QLatin1Char(']'), i);
            segments.append({QString(), path.mid(i + 1, close - i - 1).toInt()});
            i = close + 1;
        } else {
            int end = i;
            while (end < path.size() && path.at(end) != QLatin1Char('.') && path.at(end) != QLatin1Char('['))
                ++end;
            segments.append({path.mid(i, end - i), -1});
            i = end;
        }
    }
    return segments;
}

QJsonValue insertAt(const QJsonValue &node, const QList<Segment> &segments, int at, const QJsonValue &value)
{
    // Past the last step the value itself is returned, replacing whatever stood at that place.
    if (at == segments.size())
        return value;
    const Segment &segment = segments.at(at);
    if (segment.index >= 0) {
        // A node that is not an array becomes an empty one, padded with nulls up to the index:
        // index 2 on an empty array gives three entries, two of them null until their own leaves
        // fill them.
        QJsonArray array = node.toArray();
        while (array.size() <= segment.index)
            array.append(QJsonValue());
        array[segment.index] = insertAt(array.at(segment.index), segments, at + 1, value);
        return array;
    }
    // A missing key reads as undefined, which becomes an empty object that the deeper steps then
    // fill.
    QJsonObject object = node.toObject();
    object[segment.key] = insertAt(object.value(segment.key), segments, at + 1, value);
    return object;
}

QJsonValue jsonValue(const Leaf &leaf, const Value &value, ExportNames names)
{
    switch (leaf.property->kind) {
    case Kind::Flag:
        return value.number != 0;
    case Kind::Identifier: {
        // An identifier is written as an object: its number under "id" plus its name in each
        // requested language.
        QJsonObject object{{kIdKey, qint64(value.number)}};
        for (const NameKey &name : nameKeys(names))
            object.insert(name.key, leaf.property->valueName(value.number, name.language));
        return object;
    }
    case Kind::Name: {
        // The text when it encodes back to the same codes, else the codes themselves.
        if (const std::optional<QString> text = nameText(value.codes))
            return *text;
        QJsonArray codes;
        // Each code goes through quint8 so it appears as 0-255 even where char is signed.
        for (char code : value.codes)
            codes.append(int(quint8(code)));
        return codes;
    }
    case Kind::Number:
        break;
    }
    return qint64(value.number);
}

// The element object of a leaf whose array holds objects ("jobs[3]" of "jobs[3].level"), or empty.
QString elementObjectPath(const Leaf &leaf)
{
    // Only array properties whose key has "[]." hold an object per element. The element path ends
    // at the leaf path's last ']', so "jobs[3].level" gives "jobs[3]".
    if (leaf.property->count == 0 || !QByteArray(leaf.property->key).contains("[]."))
        return {};
    const int close = leaf.path.lastIndexOf(QLatin1Char(']'));
    return leaf.path.left(close + 1);
}

// What the document may hold at a path that is not a leaf.
struct Container {
    // True for paths followed by '[' in some leaf path; length is then the highest index seen plus
    // one.
    bool array = false;
    int length = 0;
    bool named = false; // may carry a "name" (and "name_en") beside its values
};

struct Shape {
    QHash<QString, const Leaf *> leaves;
    QHash<QString, Container> containers;
};

// Built once on first use. For every leaf, each prefix of its path that ends before a '.' or '['
// becomes a container: "jobs[3].level" adds "jobs" as an array of at least 4 entries and "jobs[3]"
// as an object. The root, the empty path, is added explicitly because no prefix yields it.
const Shape &shape()
{
    static const Shape built = [] {
        Shape s;
        s.containers.insert(QString(), Container{});
        for (const Leaf &leaf : leaves()) {
            s.leaves.insert(leaf.path, &leaf);
            for (int i = 0; i < leaf.path.size(); ++i) {
                const QChar c = leaf.path.at(i);
                if (c != QLatin1Char('.') && c != QLatin1Char('['))
                    continue;
                Container &container = s.containers[leaf.path.left(i)];
                if (c == QLatin1Char('[')) {
                    container.array = true;
                    const int close = leaf.path.indexOf(QLatin1Char(']'), i);
                    container.length =
                        std::max(container.length, leaf.path.mid(i + 1, close - i - 1).toInt() + 1);
                }
            }
            // Element objects whose leaves have an element name are marked named, so import can
            // read past the names export wrote there.
            if (leaf.property->elementName) {
                const QString element = elementObjectPath(leaf);
                if (!element.isEmpty())
                    s.containers[element].named = true;
            }
        }
        return s;
    }();
    return built;
}

QString childPath(const QString &parent, const QString &key)
{
    // Keys at the root get no leading dot.
    return parent.isEmpty() ? key : parent + QLatin1Char('.') + key;
}

// A JSON number for a message, as the document wrote it where that can be told: an integer the parser
// kept exactly (2^53 + 1) digit for digit, anything else as the double it is (2.5, 1e+93), which no
// integer conversion may be asked to hold.
QString numberText(const QJsonValue &value)
{
    // The minimum serves as a marker because toInteger returns the default when the value is not a
    // whole number that fits in a qint64.
    constexpr qint64 kNoInteger = std::numeric_limits<qint64>::min();
    const qint64 integer = value.toInteger(kNoInteger);
    if (integer != kNoInteger)
        return QString::number(integer);
    // 17 significant digits are enough to show any double exactly as it is held.
    return QString::number(value.toDouble(), 'g', 17);
}

// An unsigned integer 0..maximum, or the problem with the value.
std::optional<quint32> parseInteger(const QJsonValue &value, quint32 maximum, const QString &path,
                                    QString &error)
{
    // Only JSON numbers are accepted; a string such as "5" is refused.
    if (!value.isDouble()) {
        error = QStringLiteral("%1: expected an integer 0-%2, got %3")
                    .arg(path, QString::number(maximum), jsonTypeName(value));
        return std::nullopt;
    }
    const double number = value.toDouble();
    // A fractional value is refused: for 2.5, floor gives 2, which differs.
    if (number != std::floor(number)) {
        error = QStringLiteral("%1: expected an integer 0-%2, got %3")
                    .arg(path, QString::number(maximum), numberText(value));
        return std::nullopt;
    }
    // The range is checked while the value is still a double, so the conversion below always fits:
    // with a maximum of 255, the value 256 is reported out of range.
    if (number < 0 || number > double(maximum)) {
        error = QStringLiteral("%1: %2 is out of range 0-%3")
                    .arg(path, numberText(value), QString::number(maximum));
        return std::nullopt;
    }
    return quint32(number);
}

std::optional<quint32> parseNumber(const Leaf &leaf, const QJsonValue &value, QString &error)
{
    const Property &property = *leaf.property;
    switch (property.kind) {
    case Kind::Flag:
        if (!value.isBool()) {
            error = QStringLiteral("%1: expected true or false, got %2").arg(leaf.path, jsonTypeName(value));
            return std::nullopt;
        }
        // Flags accept only true and false; 0 and 1 are refused.
        return value.toBool() ? 1u : 0u;
    case Kind::Identifier:
        // An identifier may come as a bare number or in the object form export writes. In that
        // form, only "id" and the name keys may appear, and the names are never read.
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it.key() != kIdKey && !isNameKey(it.key())) {
                    error = QStringLiteral("%1: unknown key \"%2\"").arg(leaf.path, it.key());
                    return std::nullopt;
                }
            }
            if (!object.contains(kIdKey)) {
                error = QStringLiteral("%1: the \"id\" is missing").arg(leaf.path);
                return std::nullopt;
            }
            // The path gets ".id" so a message points at the id inside the object.
            return parseInteger(object.value(kIdKey), property.maximum, leaf.path + QStringLiteral(".id"),
                                error);
        }
        return parseInteger(value, property.maximum, leaf.path, error);
    case Kind::Number:
    case Kind::Name:
        break;
    }
    // Reached by numbers; parseLeaf sends names to parseName before this function is called.
    return parseInteger(value, property.maximum, leaf.path, error);
}

std::optional<QByteArray> parseName(const Leaf &leaf, const QJsonValue &value, QString &error)
{
    // For a name, maximum is its length in character codes.
    const int length = int(leaf.property->maximum);
    if (value.isString()) {
        const QString text = value.toString();
        if (!tables::canEncodeName(text)) {
            error = QStringLiteral("%1: \"%2\" does not fit a name: at most %3 of the game's name characters")
                        .arg(leaf.path, text)
                        .arg(length);
            return std::nullopt;
        }
        return tables::encodeName(text);
    }
    // The array form must have exactly the name's length, and each entry must be 0-255, checked
    // under a path that carries the entry's index.
    if (value.isArray() && value.toArray().size() == length) {
        QByteArray codes;
        const QJsonArray array = value.toArray();
        for (int i = 0; i < length; ++i) {
            const std::optional<quint32> code =
                parseInteger(array.at(i), 0xFF, leaf.path + QStringLiteral("[%1]").arg(i), error);
            if (!code)
                return std::nullopt;
            codes.append(char(*code));
        }
        return codes;
    }
    // An array of the wrong size has its size reported; anything else is named by its type.
    error = QStringLiteral("%1: expected a name (a string) or an array of %2 character codes, got %3")
                .arg(leaf.path)
                .arg(length)
                .arg(value.isArray() ? QStringLiteral("an array of %1 entries").arg(value.toArray().size())
                                     : jsonTypeName(value));
    return std::nullopt;
}

std::optional<Value> parseLeaf(const Leaf &leaf, const QJsonValue &value, QString &error)
{
    const Property &property = *leaf.property;
    if (property.kind == Kind::Name) {
        const std::optional<QByteArray> codes = parseName(leaf, value, error);
        if (!codes)
            return std::nullopt;
        // Names carry their codes with number 0; numbers carry empty codes.
        return Value{0, *codes};
    }
    const std::optional<quint32> number = parseNumber(leaf, value, error);
    if (!number)
        return std::nullopt;
    return Value{*number, {}};
}
struct Assignment {
    const Leaf *leaf;
    Value value;
};

// Checks the value at path against the table and collects the values it assigns.
bool collect(const QString &path, const QJsonValue &value, QList<Assignment> &assignments, QString &error)
{
    // An exact leaf path is tried first; otherwise the path must be a container built by shape().
    const Shape &s = shape();
    if (const Leaf *leaf = s.leaves.value(path)) {
        const std::optional<Value> parsed = parseLeaf(*leaf, value, error);
        if (!parsed)
            return false;
        assignments.append({leaf, *parsed});
        return true;
    }
    const auto container = s.containers.constFind(path);
    if (container == s.containers.constEnd()) {
        // Any path that no leaf or container has is refused, so a misspelt key fails instead of
        // being ignored.
        error = QStringLiteral("unknown key: %1").arg(path);
        return false;
    }
    if (container->array) {
        if (!value.isArray()) {
            error = QStringLiteral("%1: expected an array of %2 entries, got %3")
                        .arg(path)
                        .arg(container->length)
                        .arg(jsonTypeName(value));
            return false;
        }
        const QJsonArray array = value.toArray();
        // Arrays must be complete, while objects may leave out keys, whose leaves are then simply
        // not assigned.
        if (array.size() != container->length) {
            error = QStringLiteral("%1: expected an array of %2 entries, got %3 entries")
                        .arg(path)
                        .arg(container->length)
                        .arg(array.size());
            return false;
        }
        for (int i = 0; i < array.size(); ++i) {
            if (!collect(path + QStringLiteral("[%1]").arg(i), array.at(i), assignments, error))
                return false;
        }
        return true;
    }
    if (!value.isObject()) {
        error = QStringLiteral("%1: expected an object, got %2").arg(path, jsonTypeName(value));
        return false;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Name keys are skipped only in named containers; anywhere else "name" must be a leaf or
        // it is unknown.
        if (container->named && isNameKey(it.key()))
            continue;
        // The first failure ends the walk, with the message set by the deepest call.
        if (!collect(childPath(path, it.key()), it.value(), assignments, error))
            return false;
    }
    return true;
}

} // namespace

// What the slot held, as an export records it: SHA-256 of its bytes in hexadecimal.
QString slotHash(const save::ConstSlot &slot)
{
    // The hash covers every byte of the slot, from offset 0 to kSlotSize.
    return QString::fromLatin1(
        QCryptographicHash::hash(slot.bytes(0, layout::kSlotSize), QCryptographicHash::Sha256).toHex());
}

QJsonObject exportSlot(const save::SaveImage &image, int slot, ExportNames names)
{
    const save::ConstSlot data = image.slot(slot);
    // The slot is written counting from 1.
    QJsonValue root =
        QJsonObject{{kSchemaKey, kSchemaVersion}, {kSlotKey, slot + 1}, {kSlotHashKey, slotHash(data)}};
    for (const Leaf &leaf : leaves()) {
        // Each leaf rebuilds the root along its path, so leaves sharing a prefix end up in one
        // nested object.
        root = insertAt(root, splitPath(leaf.path), 0, jsonValue(leaf, leaf.read(data), names));
        const QString element = elementObjectPath(leaf);
        if (element.isEmpty() || !leaf.property->elementName)
            continue;
        // Every leaf of a named element writes the element's names again, and the last write
        // stands.
        for (const NameKey &name : nameKeys(names)) {
            root = insertAt(root, splitPath(element + QLatin1Char('.') + name.key), 0,
                            leaf.elementName(name.language));
        }
    }
    return root.toObject();
}

ImportResult importSlot(save::SaveImage &image, int slot, const QJsonObject &document, bool force)
{
    ImportResult result;
    // A copy, so the special keys can be taken out and only leaf paths remain for collect.
    QJsonObject fields = document;
    if (fields.contains(kSchemaKey)) {
        const QJsonValue version = fields.take(kSchemaKey);
        // "schema" may be left out; when present it must be a number equal to kSchemaVersion.
        if (!version.isDouble() || version.toDouble() != kSchemaVersion) {
            result.ok = false;
            result.error =
                QStringLiteral("schema: version %1 is not supported (this program reads version %2)")
                    .arg(version.isDouble() ? QString::number(version.toDouble()) : jsonTypeName(version))
                    .arg(kSchemaVersion);
            return result;
        }
    }
    // A missing hash reads as undefined and is allowed; any other non-string value is refused.
    const QJsonValue recordedHash = fields.take(kSlotHashKey);
    if (!recordedHash.isUndefined() && !recordedHash.isString()) {
        result.ok = false;
        result.error =
            QStringLiteral("%1: expected a string, got %2").arg(kSlotHashKey, jsonTypeName(recordedHash));
        return result;
    }
    // Worked out before "slot" is taken. A missing key gives 0, which never equals slot + 1, so
    // the document is then never treated as coming from this slot.
    const bool fromThisSlot = fields.value(kSlotKey).toInteger() == slot + 1;
    if (fields.contains(kSlotKey)) {
        // Which slot the document came from; it may be applied to any slot.
        QString error;
        const QJsonValue slot = fields.take(kSlotKey);
        // parseInteger allows 0 through kSlotCount, and refusing 0 leaves 1 through kSlotCount:
        // with 4 slots, both 0 and 5 give "slot: ... is out of range 1-4".
        const std::optional<quint32> from = parseInteger(slot, save::SaveImage::kSlotCount, kSlotKey, error);
        if (!from || *from == 0) {
            // Slots are 1-4 here as on the command line, whatever the problem with the value.
            result.ok = false;
            result.error = slot.isDouble() ? QStringLiteral("slot: %1 is out of range 1-%2")
                                                 .arg(numberText(slot))
                                                 .arg(save::SaveImage::kSlotCount)
                                           : QStringLiteral("slot: expected an integer 1-%1, got %2")
                                                 .arg(save::SaveImage::kSlotCount)
                                                 .arg(jsonTypeName(slot));
            return result;
        }
        // Reported counting from 0, like the slot argument.
        result.fromSlot = int(*from) - 1;
    }

    QList<Assignment> assignments;
    // The whole document is checked before anything is written, so a refused document leaves the
    // slot untouched.
    if (!collect(QString(), fields, assignments, result.error)) {
        result.ok = false;
        return result;
    }
    save::Slot target = image.slot(slot);
    // An export of this very slot, which has changed since: what would be set back is named, not done.
    if (!force && fromThisSlot && recordedHash.isString() && recordedHash.toString() != slotHash(target)) {
        for (const Assignment &assignment : assignments) {
            if (assignment.leaf->read(target) != assignment.value)
                result.setBack << assignment.leaf->path;
        }
        if (!result.setBack.isEmpty()) {
            result.ok = false;
            result.slotChangedSinceExport = true;
            result.error = QStringLiteral("slot %1 has changed since this document was exported from it; "
                                          "importing it would set back %2 (--force imports anyway)")
                               .arg(QString::number(slot + 1), result.setBack.join(QStringLiteral(", ")));
            return result;
        }
    }
    // Only differing values are written, and changedValues counts them; equal values leave their
    // bytes as they are.
    for (const Assignment &assignment : assignments) {
        if (assignment.leaf->read(target) != assignment.value) {
            assignment.leaf->write(target, assignment.value);
            ++result.changedValues;
        }
    }
    return result;
}

QList<Difference> diffSlots(const save::ConstSlot &a, const save::ConstSlot &b)
{
    QList<Difference> differences;
    for (const Leaf &leaf : leaves()) {
        const Value valueA = leaf.read(a);
        const Value valueB = leaf.read(b);
        if (valueA != valueB)
            differences.append({&leaf, valueA, valueB});
    }
    return differences;
}

namespace {

// Runs of slot bytes that differ in bits outside ignored (per byte; none when null).
QList<Range> differingRuns(const save::ConstSlot &a, const save::ConstSlot &b, const QList<quint8> *ignored)
{
    // Bits set in ignored are masked off each byte. Adjacent differing bytes merge into one
    // half-open run: differences at 5, 6 and 9 give {5, 7} and {9, 10}.
    QList<Range> ranges;
    for (int offset = 0; offset < layout::kSlotSize; ++offset) {
        const quint8 mask = ignored ? quint8(~ignored->at(offset)) : quint8(0xFF);
        if (((a.u8(offset) ^ b.u8(offset)) & mask) == 0)
            continue;
        if (!ranges.isEmpty() && ranges.last().end == offset)
            ranges.last().end = offset + 1;
        else
            ranges.append({offset, offset + 1});
    }
    return ranges;
}

} // namespace

QList<Range> unknownDifferences(const save::ConstSlot &a, const save::ConstSlot &b)
{
    // The bits of each slot byte that some value is read from: flipping the bit alone in an empty
    // slot changes the value. Learned from the codecs, so bits that stand for nothing stay unknown.
    static const QList<quint8> known = [] {
        // For each byte a leaf covers, each bit is set alone (setU8 replaces the whole byte) and
        // the leaf's value is compared with the empty reading. The byte is reset to 0 before the
        // next byte.
        QList<quint8> owned(layout::kSlotSize, 0);
        save::SaveImage scratch;
        save::Slot slot = scratch.slot(0);
        for (const Leaf &leaf : leaves()) {
            const Value empty = leaf.read(slot);
            const Range range = leaf.bytes();
            for (int offset = range.begin; offset < range.end; ++offset) {
                for (int bit = 0; bit < 8; ++bit) {
                    slot.setU8(offset, quint8(1u << bit));
                    if (!(leaf.read(slot) == empty))
                        owned[offset] |= quint8(1u << bit);
                }
                slot.setU8(offset, 0);
            }
        }
        return owned;
    }();
    // Bits that some value is read from are ignored, leaving runs of differences no leaf accounts
    // for.
    return differingRuns(a, b, &known);
}

QList<Range> differingBytes(const save::ConstSlot &a, const save::ConstSlot &b)
{
    // With no mask, every differing bit counts.
    return differingRuns(a, b, nullptr);
}

} // namespace schema
