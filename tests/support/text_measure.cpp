/*
 * Counts Shift-JIS bytes with Qt's encoder when the build has that codec, and otherwise estimates
 * them from character ranges.
 */
#include "support/text_measure.h"

#include <QStringEncoder>

namespace support {

int shiftJisBytes(const QString &text)
{
    QStringEncoder encoder("Shift_JIS");
    if (encoder.isValid()) {
        const QByteArray encoded = encoder.encode(text);
        return encoder.hasError() ? -1 : int(encoded.size());
    }
    int bytes = 0;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 1 : 2;
    return bytes;
}

} // namespace support
