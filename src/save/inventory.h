#pragma once

#include "save/slot.h"

#include <QList>
#include <QtGlobal>

namespace save {

// The party's inventory: 256 positions, each an item identifier and a count kept in two parallel
// arrays. Positions are not sorted and may have gaps; identifier 0x00 marks an empty position.
inline constexpr int kInventoryPositions = 256;
inline constexpr quint8 kEmptyItem = 0x00;

struct InventoryEntry {
    quint8 item = kEmptyItem;
    quint8 count = 0;

    friend bool operator==(const InventoryEntry &, const InventoryEntry &) = default;
};

// Whether the entry's line shows a count: every identifier but the empty one does, 0x80 included.
constexpr bool showsCount(const InventoryEntry &entry)
{
    return entry.item != kEmptyItem;
}

// Whether tidying always clears an entry of this item: the empty and placeholder identifiers, the
// unarmed entry 0x01 and the last entry 0xFF.
bool isUnobtainableItem(quint8 item);

// Position 0-255 of the slot's inventory.
InventoryEntry readInventoryEntry(const ConstSlot &slot, int position);
// Writes both bytes of one position.
void writeInventoryEntry(Slot slot, int position, const InventoryEntry &entry);

// Every item once, position i holding identifier i, all with the count. A count of 0 changes
// nothing and gives false.
bool fillInventory(Slot slot, quint8 count);
// Clears, in place, every entry whose item is unobtainable or whose count is 0; the others keep
// their positions. The cleared positions in ascending order.
QList<int> tidyInventory(Slot slot);
// Both arrays, 512 bytes, copied from the reference slot.
void revertInventory(Slot slot, const ConstSlot &reference);

} // namespace save
