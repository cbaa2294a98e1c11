#pragma once

#include "save/slot.h"
#include "save/slot_layout.h"

#include <QByteArray>

#include <array>

namespace save {

// One opened flag per treasure chest, least significant bit first: chest n is bit n % 8 of byte
// n / 8 of the 32-byte block. Bits 4-7 of the last byte stand for no chest.
inline constexpr int kChestCount = layout::kChestCount;
using ChestFlags = std::array<bool, kChestCount>;

// Reads the flags from the 32 bytes of the block, ignoring the bits of no chest.
ChestFlags decodeChestFlags(const QByteArray &block);
// The 32 bytes rebuilt whole from the flags, bits 4-7 of the last byte 0.
QByteArray encodeChestFlags(const ChestFlags &flags);

// The slot's chest flags.
ChestFlags readChestFlags(const ConstSlot &slot);
// Sets the 252 chest bits of the block; bits 4-7 of the last byte keep their values.
void writeChestFlags(Slot slot, const ChestFlags &flags);

// The number of opened chests, 0-252.
int countOpenedChests(const ChestFlags &flags);
// The share of opened chests in whole percent, truncated: 251 chests give 99, only 252 give 100.
int chestCollectionRate(int openedChests);

} // namespace save
