/*
 * Gives read and write access to one kSlotSize-byte slot inside a larger image array, with every
 * offset counted from the slot's start. Each accessor turns the slot offset into an image offset
 * through imageOffset and passes it to the byte-field helpers. Slot keeps a second, non-const
 * pointer to the same array, so its writes land directly in the caller's image. Neither class owns
 * the image, which must outlive any view of it.
 */
#include "save/slot.h"

#include "save/byte_fields.h"
#include "save/slot_layout.h"

namespace save {

ConstSlot::ConstSlot(const QByteArray &image, int index) : m_image(&image), m_index(index)
{
    // The whole slot must fit in the image: index 2 needs at least 3 * 0x700 = 0x1500 bytes. This
    // is checked only here, and only in builds where Q_ASSERT is active.
    Q_ASSERT(index >= 0 && (index + 1) * layout::kSlotSize <= image.size());
}

int ConstSlot::imageOffset(int offset) const
{
    Q_ASSERT(offset >= 0 && offset < layout::kSlotSize);
    // Slot 1, offset 0x10 gives image byte 0x700 + 0x10 = 0x710.
    return m_index * layout::kSlotSize + offset;
}

quint8 ConstSlot::u8(int offset) const
{
    return readU8(*m_image, imageOffset(offset));
}
quint16 ConstSlot::u16(int offset) const
{
    return readU16(*m_image, imageOffset(offset));
}
quint32 ConstSlot::u24(int offset) const
{
    return readU24(*m_image, imageOffset(offset));
}
quint32 ConstSlot::u32(int offset) const
{
    return readU32(*m_image, imageOffset(offset));
}

bool ConstSlot::bitMsbFirst(int offset, int index) const
{
    return readBitMsbFirst(*m_image, imageOffset(offset), index);
}

bool ConstSlot::bitLsbFirst(int offset, int index) const
{
    return readBitLsbFirst(*m_image, imageOffset(offset), index);
}

QByteArray ConstSlot::bytes(int offset, int length) const
{
    // Unlike imageOffset, this check covers the end of the run, not just its first byte.
    Q_ASSERT(offset + length <= layout::kSlotSize);
    return m_image->mid(imageOffset(offset), length);
}

// m_mutableImage points at the same array as m_image and is only used for writes.
Slot::Slot(QByteArray &image, int index) : ConstSlot(image, index), m_mutableImage(&image) {}

void Slot::setU8(int offset, quint8 value)
{
    writeU8(*m_mutableImage, imageOffset(offset), value);
}
void Slot::setU16(int offset, quint16 value)
{
    writeU16(*m_mutableImage, imageOffset(offset), value);
}
void Slot::setU24(int offset, quint32 value)
{
    writeU24(*m_mutableImage, imageOffset(offset), value);
}
void Slot::setU32(int offset, quint32 value)
{
    writeU32(*m_mutableImage, imageOffset(offset), value);
}

void Slot::setBitMsbFirst(int offset, int index, bool set)
{
    writeBitMsbFirst(*m_mutableImage, imageOffset(offset), index, set);
}

void Slot::setBitLsbFirst(int offset, int index, bool set)
{
    writeBitLsbFirst(*m_mutableImage, imageOffset(offset), index, set);
}

void Slot::setBytes(int offset, const QByteArray &bytes)
{
    Q_ASSERT(offset + bytes.size() <= layout::kSlotSize);
    // The replacement has the same length as the bytes it covers, so the image never changes size.
    m_mutableImage->replace(imageOffset(offset), bytes.size(), bytes);
}

} // namespace save
