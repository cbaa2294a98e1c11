/*
 * Starts from makeImage and, in each of the four slots, sets a play time and clears the same bits
 * expectedAfterStore clears at 0x342 and 0x54B.
 */
#include "support/page_images.h"

#include "support/save_fixtures.h"

namespace fixtures {

QByteArray makePartyPageImage()
{
    QByteArray image = makeImage();
    for (int slot = 0; slot < 4; ++slot) {
        const int base = imageOffset(slot, 0);
        image.replace(base + 0x44A, 4, QByteArray("\x00\xA7\x76\x00", 4)); // 36 hours
        image[base + 0x342] = char(quint8(image[base + 0x342]) & 0xFC);
        image[base + 0x54B] = char(quint8(image[base + 0x54B]) & 0xE0);
    }
    return image;
}

} // namespace fixtures
