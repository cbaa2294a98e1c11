#include "support/store_model.h"

#include <algorithm>

namespace fixtures {

namespace {

constexpr int kSlotSize = 0x700;
constexpr int kRecordSize = 0x50;

quint32 readLe(const QByteArray &image, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(image[offset + i]);
    return value;
}

void writeLe(QByteArray &image, int offset, int size, quint32 value)
{
    for (int i = 0; i < size; ++i)
        image[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// A number shown in a control with this maximum: larger values come back as the maximum.
void clamp(QByteArray &image, int offset, int size, quint32 maximum)
{
    writeLe(image, offset, size, std::min(readLe(image, offset, size), maximum));
}

void keepBits(QByteArray &image, int offset, quint8 mask)
{
    image[offset] = char(quint8(image[offset]) & mask);
}

// One of the three magic-level bytes: each nibble held to its school's maximum.
void clampNibbles(QByteArray &image, int offset, int highMaximum, int lowMaximum)
{
    const int byte = quint8(image[offset]);
    image[offset] = char(std::min(byte >> 4, highMaximum) << 4 | std::min(byte & 0xF, lowMaximum));
}

} // namespace

QByteArray expectedAfterStore(QByteArray image, int slot, const QList<int> &characters)
{
    const int base = slot * kSlotSize;

    // Row bytes of all four members: hero in bits 2-0, absent bit 6, back row bit 7; bits 5-3 unused.
    for (int c = 0; c < 4; ++c)
        keepBits(image, base + kRecordSize * c, 0xC7);

    for (int c : characters) {
        const int record = base + kRecordSize * c;
        // Magic levels: sword/white, black/time, summon and an unused low nibble written 0.
        clampNibbles(image, record + 0x3D, 6, 6);
        clampNibbles(image, record + 0x3E, 6, 6);
        clampNibbles(image, record + 0x3F, 5, 0);
        // Job, level, experience, HP, MP, conditions, attributes, job level and AP have controls as
        // wide as their fields and take any stored value.
    }

    keepBits(image, base + 0x342, 0xFC); // learned jobs: bits 1-0 of the third byte name no job

    // Play time in 1/60 s: whole minutes survive, the seconds are dropped, and counts past
    // 19883 hours 59 minutes come back as that.
    const quint32 minutes = std::min(readLe(image, base + 0x44A, 4) / 3600, 19883u * 60 + 59);
    writeLe(image, base + 0x44A, 4, minutes * 3600);
    // Money, monsters defeated, escapes, battles and times saved have controls as wide as their fields.

    keepBits(image, base + 0x54B, 0xE0); // key items: bits 4-0 of the first byte name no item

    // Place ID held to 1023 and written to its copy too; X and Y as they are.
    clamp(image, base + 0x5D6, 2, 1023);
    image[base + 0x5D4] = image[base + 0x5D6];
    image[base + 0x5D5] = image[base + 0x5D7];

    // Vehicle records: the world in bits 7-5, the kind number 1-6 in bits 4-2, bits 1-0 clear, then 0x00
    // (owned) or 0x80, X and Y.
    for (int v = 0; v < 6; ++v) {
        const int record = base + 0x5DD + 4 * v;
        image[record] = char((quint8(image[record]) & 0xE0) | (v + 1) << 2);
        image[record + 1] = char(quint8(image[record + 1]) & 0x80);
    }
    // World flags keep the other bits of their bytes; the timer takes any value.
    return image;
}

void writeChecksums(QByteArray &image)
{
    for (int s = 0; s < 4; ++s) {
        quint32 sum = 0;
        for (int i = 0; i < 0x600; i += 2) {
            sum += readLe(image, s * kSlotSize + i, 2);
            if (sum > 0xFFFF)
                sum = (sum & 0xFFFF) + 1;
        }
        writeLe(image, 0x1FF0 + 2 * s, 2, sum);
    }
}

bool isPendingField(int imageOffset)
{
    if (imageOffset < 0 || imageOffset >= 4 * kSlotSize)
        return false;
    const int offset = imageOffset % kSlotSize;
    if (offset < 4 * kRecordSize) {
        const int field = offset % kRecordSize;
        return field <= 0x0D || field == 0x1A || (field >= 0x24 && field <= 0x27) ||
               (field >= 0x3A && field <= 0x3F);
    }
    struct Span {
        int begin;
        int end;
    };
    static constexpr Span kSpans[] = {{0x340, 0x343}, {0x447, 0x450}, {0x4B5, 0x4B8}, {0x4C0, 0x4C4},
                                      {0x54B, 0x54E}, {0x553, 0x554}, {0x561, 0x562}, {0x5D4, 0x5DA},
                                      {0x5DD, 0x5F5}, {0x5FC, 0x5FD}};
    return std::any_of(std::begin(kSpans), std::end(kSpans),
                       [offset](const Span &span) { return offset >= span.begin && offset < span.end; });
}

} // namespace fixtures
