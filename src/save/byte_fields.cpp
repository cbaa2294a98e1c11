/*
 * Implements little-endian and bit-run accessors on a QByteArray. Every byte access goes through
 * two helpers that assert the offset lies inside the buffer. Wider values are built from narrower
 * ones, so every byte is checked in debug builds and none is checked once Q_ASSERT is compiled
 * out.
 */
#include "save/byte_fields.h"

namespace save {

namespace {
quint8 at(const QByteArray &bytes, int offset)
{
    Q_ASSERT(offset >= 0 && offset < bytes.size());
    // The cast to unsigned keeps bytes above 0x7F from sign-extending when they are shifted and
    // ORed.
    return static_cast<quint8>(bytes[offset]);
}

void put(QByteArray &bytes, int offset, quint8 value)
{
    Q_ASSERT(offset >= 0 && offset < bytes.size());
    bytes[offset] = static_cast<char>(value);
}
} // namespace

quint8 readU8(const QByteArray &bytes, int offset)
{
    return at(bytes, offset);
}

quint16 readU16(const QByteArray &bytes, int offset)
{
    return static_cast<quint16>(at(bytes, offset) | (at(bytes, offset + 1) << 8));
}

quint32 readU24(const QByteArray &bytes, int offset)
{
    // Bytes 12 34 56 read as 0x563412.
    return readU16(bytes, offset) | (quint32(at(bytes, offset + 2)) << 16);
}

quint32 readU32(const QByteArray &bytes, int offset)
{
    return readU16(bytes, offset) | (quint32(readU16(bytes, offset + 2)) << 16);
}

void writeU8(QByteArray &bytes, int offset, quint8 value)
{
    put(bytes, offset, value);
}

void writeU16(QByteArray &bytes, int offset, quint16 value)
{
    put(bytes, offset, quint8(value & 0xFF));
    put(bytes, offset + 1, quint8(value >> 8));
}

void writeU24(QByteArray &bytes, int offset, quint32 value)
{
    writeU16(bytes, offset, quint16(value & 0xFFFF));
    put(bytes, offset + 2, quint8((value >> 16) & 0xFF));
}

void writeU32(QByteArray &bytes, int offset, quint32 value)
{
    writeU16(bytes, offset, quint16(value & 0xFFFF));
    writeU16(bytes, offset + 2, quint16(value >> 16));
}

bool readBitMsbFirst(const QByteArray &bytes, int offset, int index)
{
    // Index 10 reads byte offset+1 under mask 0x80 >> 2 = 0x20.
    return at(bytes, offset + index / 8) & (0x80 >> (index % 8));
}

void writeBitMsbFirst(QByteArray &bytes, int offset, int index, bool set)
{
    const int byteOffset = offset + index / 8;
    const quint8 mask = quint8(0x80 >> (index % 8));
    // Only the masked bit changes; the other seven bits of the byte are read back and kept.
    put(bytes, byteOffset, set ? (at(bytes, byteOffset) | mask) : (at(bytes, byteOffset) & ~mask));
}

bool readBitLsbFirst(const QByteArray &bytes, int offset, int index)
{
    // Here index 10 reads byte offset+1 under mask 1 << 2 = 0x04.
    return at(bytes, offset + index / 8) & (1 << (index % 8));
}

void writeBitLsbFirst(QByteArray &bytes, int offset, int index, bool set)
{
    const int byteOffset = offset + index / 8;
    const quint8 mask = quint8(1 << (index % 8));
    put(bytes, byteOffset, set ? (at(bytes, byteOffset) | mask) : (at(bytes, byteOffset) & ~mask));
}

} // namespace save
