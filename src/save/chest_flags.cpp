/*
 * Converts the treasure-chest block between its bit form and an array of flags. Reads take the
 * block's bytes from the slot, while writes set one bit at a time so the unused bits keep their
 * values.
 */
#include "save/chest_flags.h"

#include "save/byte_fields.h"

#include <algorithm>

namespace save {

ChestFlags decodeChestFlags(const QByteArray &block)
{
    Q_ASSERT(block.size() >= layout::kChestFlagsSize);
    ChestFlags flags{};
    for (int chest = 0; chest < kChestCount; ++chest)
        flags[chest] = readBitLsbFirst(block, 0, chest);
    return flags;
}

QByteArray encodeChestFlags(const ChestFlags &flags)
{
    // The block starts all zero, which is why the bits that stand for no chest come out 0.
    QByteArray block(layout::kChestFlagsSize, '\0');
    for (int chest = 0; chest < kChestCount; ++chest)
        writeBitLsbFirst(block, 0, chest, flags[chest]);
    return block;
}

ChestFlags readChestFlags(const ConstSlot &slot)
{
    return decodeChestFlags(slot.bytes(layout::kChestFlags, layout::kChestFlagsSize));
}

void writeChestFlags(Slot slot, const ChestFlags &flags)
{
    for (int chest = 0; chest < kChestCount; ++chest)
        slot.setBitLsbFirst(layout::kChestFlags, chest, flags[chest]);
}

int countOpenedChests(const ChestFlags &flags)
{
    return int(std::count(flags.begin(), flags.end(), true));
}

int chestCollectionRate(int openedChests)
{
    // Whole numbers only: c * 100 / 252 truncates exactly where the game's c / 252.0 * 100.0 does.
    return std::clamp(openedChests, 0, kChestCount) * 100 / kChestCount;
}

} // namespace save
