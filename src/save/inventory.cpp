/*
 * Reads, writes and bulk-edits the 256 inventory positions, each split across the item array and
 * the count array at the same index. Tidying and filling go entry by entry through
 * writeInventoryEntry, while reverting copies the raw bytes of both arrays at once.
 */
#include "save/inventory.h"

#include "save/slot_layout.h"

namespace save {

namespace {
// An inclusive range of item identifiers.
struct ItemRange {
    quint8 first;
    quint8 last;
};
// Fixed, not derived from the name table: the game can never hand these out.
constexpr ItemRange kUnobtainable[] = {{0x00, 0x01}, {0x6F, 0x80}, {0xD1, 0xDF}, {0xFF, 0xFF}};

// The bytes from the first item byte to the end of the count array, so one copy covers both arrays
// and anything between them.
constexpr int kInventoryBytes = layout::kInventoryCounts + layout::kInventorySize - layout::kInventoryItems;
} // namespace

bool isUnobtainableItem(quint8 item)
{
    for (const ItemRange &range : kUnobtainable) {
        // Both ends are inclusive, so 0x6F, 0x75 and 0x80 all match the second range.
        if (item >= range.first && item <= range.last)
            return true;
    }
    return false;
}

InventoryEntry readInventoryEntry(const ConstSlot &slot, int position)
{
    Q_ASSERT(position >= 0 && position < kInventoryPositions);
    return {slot.u8(layout::kInventoryItems + position), slot.u8(layout::kInventoryCounts + position)};
}

void writeInventoryEntry(Slot slot, int position, const InventoryEntry &entry)
{
    Q_ASSERT(position >= 0 && position < kInventoryPositions);
    slot.setU8(layout::kInventoryItems + position, entry.item);
    slot.setU8(layout::kInventoryCounts + position, entry.count);
}

bool fillInventory(Slot slot, quint8 count)
{
    // This is checked before any write, so a zero count leaves the slot untouched.
    if (count == 0)
        return false;
    for (int position = 0; position < kInventoryPositions; ++position)
        writeInventoryEntry(slot, position, {quint8(position), count});
    return true;
}

QList<int> tidyInventory(Slot slot)
{
    QList<int> cleared;
    for (int position = 0; position < kInventoryPositions; ++position) {
        const InventoryEntry entry = readInventoryEntry(slot, position);
        // A zero count clears the entry even when its item is obtainable.
        if (isUnobtainableItem(entry.item) || entry.count == 0) {
            // {} is the empty identifier with a count of 0.
            writeInventoryEntry(slot, position, {});
            cleared.append(position);
        }
    }
    return cleared;
}

void revertInventory(Slot slot, const ConstSlot &reference)
{
    slot.setBytes(layout::kInventoryItems, reference.bytes(layout::kInventoryItems, kInventoryBytes));
}

} // namespace save
