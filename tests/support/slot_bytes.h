#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reading and writing the bytes of one slot of a whole image, little-endian, at offsets that tests
// write out themselves. Slot 0 is the slot shown after opening.
namespace fixtures {

quint8 byteAt(const QByteArray &image, int slotOffset, int slot = 0);
void setByteAt(QByteArray &image, int slotOffset, int value, int slot = 0);
quint16 wordAt(const QByteArray &image, int slotOffset, int slot = 0);
void setWordAt(QByteArray &image, int slotOffset, int value, int slot = 0);
QByteArray bytesAt(const QByteArray &image, int slotOffset, int length, int slot = 0);
void setBytesAt(QByteArray &image, int slotOffset, const QByteArray &bytes, int slot = 0);

// The sample save shipped with the editor.
QByteArray sampleImage();

} // namespace fixtures
