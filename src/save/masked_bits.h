#pragma once

#include "save/slot.h"

#include <QByteArray>
#include <QtGlobal>

#include <span>

namespace save {

// Flags kept most significant bit first in a run of bytes where only the bits of each byte's mask
// carry one: flag k is the k-th masked bit, counting bit 7 to bit 0 and the bytes in order.
// Decoding ignores the other bits; flags must hold exactly as many entries as the masks have bits.
void decodeMaskedBits(const QByteArray &bytes, std::span<const quint8> masks, std::span<bool> flags);
// The bytes rebuilt whole from the flags, every bit outside the masks 0.
QByteArray encodeMaskedBits(std::span<const bool> flags, std::span<const quint8> masks);

// The same for the masks.size() bytes of a slot from offset on.
void readMaskedBits(const ConstSlot &slot, int offset, std::span<const quint8> masks, std::span<bool> flags);
// Sets the masked bits of those bytes from the flags; every bit outside the masks keeps its value.
void writeMaskedBits(Slot slot, int offset, std::span<const quint8> masks, std::span<const bool> flags);

} // namespace save
