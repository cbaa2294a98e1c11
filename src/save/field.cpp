/*
 * Reads and writes one numeric slot field by its declared width, passing byte access to the slot's
 * u8/u16/u24/u32 accessors. The two nibble widths share one byte with its other half.
 */
#include "save/field.h"

namespace save {

quint32 readField(const ConstSlot &slot, Field field)
{
    switch (field.width) {
    case FieldWidth::U8:
        return slot.u8(field.offset);
    case FieldWidth::U16:
        return slot.u16(field.offset);
    case FieldWidth::U24:
        return slot.u24(field.offset);
    case FieldWidth::U32:
        // U32, and any value outside the enum, fall through to the four-byte read after the
        // switch.
        break;
    case FieldWidth::HighNibble:
        return slot.u8(field.offset) >> 4;
    case FieldWidth::LowNibble:
        return slot.u8(field.offset) & 0x0F;
    }
    return slot.u32(field.offset);
}

void writeField(Slot slot, Field field, quint32 value)
{
    switch (field.width) {
    case FieldWidth::U8:
        slot.setU8(field.offset, quint8(value));
        return;
    case FieldWidth::U16:
        slot.setU16(field.offset, quint16(value));
        return;
    case FieldWidth::U24:
        slot.setU24(field.offset, value & 0xFFFFFF);
        return;
    case FieldWidth::U32:
        slot.setU32(field.offset, value);
        return;
    case FieldWidth::HighNibble:
        // The value goes to bits 7-4 and the low nibble is kept, so byte 0x3A written with 5
        // becomes 0x5A.
        slot.setU8(field.offset, quint8(((value & 0x0F) << 4) | (slot.u8(field.offset) & 0x0F)));
        return;
    case FieldWidth::LowNibble:
        // Bits 7-4 are kept and the value is cut to its low four bits, so byte 0x3A written with
        // 0x17 becomes 0x37.
        slot.setU8(field.offset, quint8((slot.u8(field.offset) & 0xF0) | (value & 0x0F)));
        return;
    }
}

} // namespace save
