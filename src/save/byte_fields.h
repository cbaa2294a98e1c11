#pragma once

#include <QByteArray>
#include <QtGlobal>

// Little-endian reads and writes on a byte buffer, and the bit orders the save uses.
// Callers stay inside the buffer; offsets are not checked beyond Q_ASSERT.
namespace save {

quint8 readU8(const QByteArray &bytes, int offset);
quint16 readU16(const QByteArray &bytes, int offset);
// A 24-bit counter: a 16-bit word followed by its high byte.
quint32 readU24(const QByteArray &bytes, int offset);
quint32 readU32(const QByteArray &bytes, int offset);

void writeU8(QByteArray &bytes, int offset, quint8 value);
void writeU16(QByteArray &bytes, int offset, quint16 value);
// Writes the low 24 bits of value.
void writeU24(QByteArray &bytes, int offset, quint32 value);
void writeU32(QByteArray &bytes, int offset, quint32 value);

// Bit runs: entry i of a run starting at offset. Most significant first puts entry 0 in bit 7 of the
// first byte; least significant first puts it in bit 0.
bool readBitMsbFirst(const QByteArray &bytes, int offset, int index);
void writeBitMsbFirst(QByteArray &bytes, int offset, int index, bool set);
bool readBitLsbFirst(const QByteArray &bytes, int offset, int index);
void writeBitLsbFirst(QByteArray &bytes, int offset, int index, bool set);

} // namespace save
