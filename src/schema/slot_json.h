#pragma once

#include "save/save_image.h"
#include "save/slot_layout.h"
#include "schema/slot_properties.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A slot as a JSON document of the property table, and back; and what differs between two slots.
namespace schema {

// The names an export writes beside identifiers and named array elements: the game's Japanese "name"
// alone, or with the English one beside it as "name_en". "name" is Japanese either way, so a reader of
// it never depends on the language of the export.
enum class ExportNames { Japanese, JapaneseAndEnglish };

// Every field of slot (0-3) as a document: {"schema": 1, "slot": 1-4, ...}, identifiers as
// {"id": n, "name": "..."} (and "name_en"), each value exactly as stored.
QJsonObject exportSlot(const save::SaveImage &image, int slot, ExportNames names = ExportNames::Japanese);

// Outcome of applying a document: the first problem found (naming the key), or how many values changed.
struct ImportResult {
    bool ok = true;
    QString error;
    int changedValues = 0;
    // Refused because the slot is no longer what the document was exported from: the keys whose values
    // the import would set back (every key whose value differs from the slot's).
    bool slotChangedSinceExport = false;
    QStringList setBack;
    // The slot (0-3) the document says it was exported from, when it says.
    std::optional<int> fromSlot;
};

// Checks the whole document first, then writes each value that differs from the slot's through its
// codec; keys that are absent, and "name" and "name_en" beside identifiers, leave the slot alone. On an error
// the image is untouched. Checksums are not updated here. An export records a hash of the slot it was taken
// from ("slot_hash"); imported into that same slot after the slot has changed, it would set the change back,
// so it is refused unless force is set.
ImportResult importSlot(save::SaveImage &image, int slot, const QJsonObject &document, bool force = false);

// A value that differs between two slots.
struct Difference {
    const Leaf *leaf = nullptr;
    Value a;
    Value b;
};
// The leaves whose values differ, in export order.
QList<Difference> diffSlots(const save::ConstSlot &a, const save::ConstSlot &b);

// Runs of slot bytes, [begin, end), that differ between the slots in bits that belong to no property.
QList<save::layout::Range> unknownDifferences(const save::ConstSlot &a, const save::ConstSlot &b);
// Runs of slot bytes, [begin, end), that differ at all.
QList<save::layout::Range> differingBytes(const save::ConstSlot &a, const save::ConstSlot &b);

} // namespace schema
