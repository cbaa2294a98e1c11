/*
 * Gives tests byte, little-endian word and run access to one slot, mapping each slot offset
 * through imageOffset so that slot s starts at s * 0x700. sampleImage reads the file whose path is
 * given by the ALDERVALE_SAMPLE_SAVE compile definition.
 */
#include "support/slot_bytes.h"

#include "support/save_fixtures.h"

namespace fixtures {

quint8 byteAt(const QByteArray &image, int slotOffset, int slot)
{
    return quint8(image[imageOffset(slot, slotOffset)]);
}

void setByteAt(QByteArray &image, int slotOffset, int value, int slot)
{
    image[imageOffset(slot, slotOffset)] = char(value & 0xFF);
}

quint16 wordAt(const QByteArray &image, int slotOffset, int slot)
{
    // Low byte first: bytes 0x34 then 0x12 read as 0x1234.
    return quint16(byteAt(image, slotOffset, slot) | byteAt(image, slotOffset + 1, slot) << 8);
}

void setWordAt(QByteArray &image, int slotOffset, int value, int slot)
{
    setByteAt(image, slotOffset, value & 0xFF, slot);
    setByteAt(image, slotOffset + 1, (value >> 8) & 0xFF, slot);
}

QByteArray bytesAt(const QByteArray &image, int slotOffset, int length, int slot)
{
    return image.mid(imageOffset(slot, slotOffset), length);
}

void setBytesAt(QByteArray &image, int slotOffset, const QByteArray &bytes, int slot)
{
    // The replaced length equals bytes.size(), so the run is overwritten in place and the image
    // size stays the same.
    image.replace(imageOffset(slot, slotOffset), bytes.size(), bytes);
}

QByteArray sampleImage()
{
    return readFile(QStringLiteral(ALDERVALE_SAMPLE_SAVE));
}

} // namespace fixtures
