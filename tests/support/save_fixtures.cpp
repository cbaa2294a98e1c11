/*
 * Builds synthetic save images and moves them to and from disk. makeImage fills the first 0x1FF0
 * bytes with a pattern, then setMarker writes each slot's marker word little-endian at 0x1FF8 + 2
 * * slot. writeChecksums sums the first 0x600 bytes of each 0x700-byte slot into words at 0x1FF0 +
 * 2 * slot.
 */
#include "support/save_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fixtures {

QByteArray makeImage(unsigned validSlots)
{
    QByteArray image(8192, '\0');
    for (int i = 0; i < 0x1FF0; ++i)
        image[i] = char((i * 7 + i / 0x700 * 13) & 0xFF);
    for (int s = 0; s < 4; ++s)
        setMarker(image, s, (validSlots >> s) & 1 ? 0xE41B : 0x0000);
    return image;
}

void setMarker(QByteArray &image, int slot, quint16 marker)
{
    image[0x1FF8 + 2 * slot] = char(marker & 0xFF);
    image[0x1FF8 + 2 * slot + 1] = char(marker >> 8);
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    // A failed open writes nothing and still returns the path.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void writeChecksums(QByteArray &image)
{
    for (int s = 0; s < 4; ++s) {
        quint32 sum = 0;
        for (int i = 0; i < 0x600; i += 2) {
            const int offset = imageOffset(s, i);
            sum += quint8(image[offset]) | quint32(quint8(image[offset + 1])) << 8;
            // End-around carry: 0xFFFF + 0x0002 gives 0x10001, which folds to 0x0001 + 1 = 0x0002.
            if (sum > 0xFFFF)
                sum = (sum & 0xFFFF) + 1;
        }
        image[0x1FF0 + 2 * s] = char(sum & 0xFF);
        image[0x1FF0 + 2 * s + 1] = char(sum >> 8);
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fixtures
