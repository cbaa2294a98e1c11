/*
 * Maps the five world-page flags to booleans through kWorldFlagBits, and passes the countdown
 * timer through the generic field helpers. A Slot taken by value still writes into the caller's
 * image.
 */
#include "save/world_flags.h"

namespace save {

WorldFlags readWorldFlags(const ConstSlot &slot)
{
    WorldFlags flags{};
    for (int i = 0; i < kWorldFlagCount; ++i) {
        const WorldFlagBit &flag = kWorldFlagBits[i];
        const bool set = slot.u8(flag.offset) & (1u << flag.bit);
        // Ticked means the bit equals tickedWhenSet, so for the inverted flag a clear bit reads as
        // ticked.
        flags[std::size_t(i)] = set == flag.tickedWhenSet;
    }
    return flags;
}

void writeWorldFlags(Slot slot, const WorldFlags &flags)
{
    for (int i = 0; i < kWorldFlagCount; ++i) {
        const WorldFlagBit &flag = kWorldFlagBits[i];
        const quint8 mask = quint8(1u << flag.bit);
        // Four flags share the byte at kWorldFlagsA. Reading it again on each pass keeps the bits
        // already written in earlier passes.
        const quint8 byte = slot.u8(flag.offset);
        const bool set = flags[std::size_t(i)] == flag.tickedWhenSet;
        slot.setU8(flag.offset, set ? quint8(byte | mask) : quint8(byte & ~mask));
    }
}

quint8 readCountdownTimer(const ConstSlot &slot)
{
    return quint8(readField(slot, kCountdownTimerField));
}

void writeCountdownTimer(Slot slot, quint8 timer)
{
    writeField(slot, kCountdownTimerField, timer);
}

} // namespace save
