#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// Save files for tests: images with chosen valid slots, written to and read back from disk.
namespace fixtures {

// An 8192-byte image whose slots carry distinct byte patterns; slot s is marked valid when bit s of
// validSlots is set.
QByteArray makeImage(unsigned validSlots = 0xF);
// Sets the validity marker word of a slot.
void setMarker(QByteArray &image, int slot, quint16 marker);
// Writes bytes to dir/name and returns the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// The whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString &path);
// Writes the end-around-carry checksum of all four slots into image, computed apart from the
// editor's code so that tests compare whole files against it.
void writeChecksums(QByteArray &image);
// Image offset of a slot offset.
inline int imageOffset(int slot, int slotOffset)
{
    return slot * 0x700 + slotOffset;
}

} // namespace fixtures
