#pragma once

#include "save/slot.h"

#include <QtGlobal>

namespace save {

// How a number is laid out in the slot. U24 is the game's 24-bit counter: a 16-bit word followed by
// its high byte. HighNibble and LowNibble are half a byte; writing one keeps the other half.
enum class FieldWidth : quint8 { U8, U16, U24, U32, HighNibble, LowNibble };

// One numeric field of a slot, declared once: reads, writes and the largest storable value all come
// from it. Fields of a character record are declared relative to the record and placed with at().
struct Field {
    int offset = 0;
    FieldWidth width = FieldWidth::U8;

    // The largest value the field can hold.
    constexpr quint32 maximum() const
    {
        switch (width) {
        case FieldWidth::U8:
            return 0xFF;
        case FieldWidth::U16:
            return 0xFFFF;
        case FieldWidth::U24:
            return 0xFFFFFF;
        case FieldWidth::U32:
            break;
        case FieldWidth::HighNibble:
        case FieldWidth::LowNibble:
            return 0xF;
        }
        return 0xFFFFFFFF;
    }
    // Bytes the field touches.
    constexpr int size() const
    {
        switch (width) {
        case FieldWidth::U16:
            return 2;
        case FieldWidth::U24:
            return 3;
        case FieldWidth::U32:
            return 4;
        default:
            return 1;
        }
    }
    // The same field moved by base bytes (a record field placed in its record).
    constexpr Field at(int base) const { return {base + offset, width}; }
};

// The field's value in slot.
quint32 readField(const ConstSlot &slot, Field field);
// Writes value cut to the field's width.
void writeField(Slot slot, Field field, quint32 value);

} // namespace save
