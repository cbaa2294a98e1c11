/*
 * Implements SaveImage as two byte arrays: the kSize image, and a tail that keeps any extra bytes
 * of a longer file. Slot commands copy whole ranges at slot * layout::kSlotSize and set or clear
 * the slot's marker word. No command recomputes checksums; only updateChecksum and updateChecksums
 * do. So a caller that edits or moves slots must update checksums before the image is saved.
 */
#include "save/save_image.h"

#include "save/byte_fields.h"
#include "save/slot_layout.h"

#include <algorithm>

namespace save {

quint16 endAroundCarrySum(const QByteArray &data)
{
    // Raw bytes: this runs over 6 KiB on every save.
    // Carries are folded back once at the end: an end-around carry sum does not depend on when
    // they are added in, and 64 bits cannot overflow on any image.
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    quint64 sum = 0;
    // A trailing odd byte is never summed: for bytes 01 02 03 only the word 0x0201 is added.
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        sum += quint32(bytes[i]) | quint32(bytes[i + 1]) << 8;
    // Folding can carry again, hence a loop: 0x1FFFF folds to 0xFFFF + 1 = 0x10000, then to 0 + 1
    // = 1.
    while (sum > 0xFFFF)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(sum);
}

SaveImage::SaveImage() : m_bytes(kSize, '\0') {}

SaveImage SaveImage::fromFileContents(const QByteArray &data)
{
    Q_ASSERT(data.size() >= kSize);
    SaveImage image;
    // Bytes past kSize become the tail, so fileContents gives back exactly the bytes read.
    image.m_bytes = data.left(kSize);
    image.m_tail = data.mid(kSize);
    return image;
}

QByteArray SaveImage::fileContents() const
{
    return m_bytes + m_tail;
}

quint16 SaveImage::marker(int slot) const
{
    return readU16(m_bytes, kMarkerOffset + 2 * slot);
}

quint16 SaveImage::storedChecksum(int slot) const
{
    return readU16(m_bytes, kChecksumOffset + 2 * slot);
}

quint16 SaveImage::computeChecksum(int slot) const
{
    // fromRawData wraps the slot's bytes without copying them; only the first kChecksummedSize
    // bytes of the slot are covered.
    return endAroundCarrySum(
        QByteArray::fromRawData(m_bytes.constData() + slot * layout::kSlotSize, layout::kChecksummedSize));
}

void SaveImage::updateChecksums()
{
    for (int s = 0; s < kSlotCount; ++s)
        writeU16(m_bytes, kChecksumOffset + 2 * s, computeChecksum(s));
}

void SaveImage::updateChecksum(int slot)
{
    writeU16(m_bytes, kChecksumOffset + 2 * slot, computeChecksum(slot));
}

void SaveImage::copySlot(const SaveImage &source, int from, int to)
{
    m_bytes.replace(to * layout::kSlotSize, layout::kSlotSize,
                    source.m_bytes.constData() + from * layout::kSlotSize, layout::kSlotSize);
    // The destination is marked valid whatever the source slot's marker was.
    writeU16(m_bytes, kMarkerOffset + 2 * to, kValidMarker);
}

void SaveImage::swapSlots(int a, int b)
{
    // The snapshot keeps slot a's bytes and both markers readable after the first replace
    // overwrites a.
    const SaveImage before = *this;
    m_bytes.replace(a * layout::kSlotSize, layout::kSlotSize,
                    before.m_bytes.constData() + b * layout::kSlotSize, layout::kSlotSize);
    m_bytes.replace(b * layout::kSlotSize, layout::kSlotSize,
                    before.m_bytes.constData() + a * layout::kSlotSize, layout::kSlotSize);
    writeU16(m_bytes, kMarkerOffset + 2 * a, before.marker(b));
    writeU16(m_bytes, kMarkerOffset + 2 * b, before.marker(a));
}

void SaveImage::clearSlot(int slot)
{
    // The bytes and stored checksum stay, so restoreSlot can undo this and holdsClearedSave can
    // still recognise the save.
    writeU16(m_bytes, kMarkerOffset + 2 * slot, 0);
}

void SaveImage::restoreSlot(int slot)
{
    writeU16(m_bytes, kMarkerOffset + 2 * slot, kValidMarker);
}

void SaveImage::copySlotRange(const SaveImage &from, int slot, int begin, int end)
{
    Q_ASSERT(0 <= begin && begin <= end && end <= layout::kSlotSize);
    const int base = slot * layout::kSlotSize;
    m_bytes.replace(base + begin, end - begin, from.m_bytes.mid(base + begin, end - begin));
}

void SaveImage::writeBytes(int offset, QByteArrayView bytes)
{
    Q_ASSERT(0 <= offset && offset + bytes.size() <= kSize);
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + offset);
}

void SaveImage::writeSlotBytes(int slot, int begin, QByteArrayView bytes)
{
    Q_ASSERT(0 <= begin && begin + bytes.size() <= layout::kSlotSize);
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + slot * layout::kSlotSize + begin);
}

void SaveImage::clear()
{
    m_bytes.fill('\0');
    m_tail.clear();
}

int SaveImage::firstSaveSlot() const
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (isSlotValid(slot))
            return slot;
    }
    // No slot's marker equals kValidMarker.
    return -1;
}

bool SaveImage::holdsClearedSave(int slot) const
{
    if (isSlotValid(slot) || storedChecksum(slot) != computeChecksum(slot))
        return false;
    const QByteArrayView covered(m_bytes.constData() + slot * layout::kSlotSize, layout::kChecksummedSize);
    // All-zero bytes also sum to a zero checksum, so they would match a slot that never held a
    // save; they are excluded here.
    return std::any_of(covered.begin(), covered.end(), [](char byte) { return byte != '\0'; });
}

} // namespace save
