#pragma once

// save/: the file format and nothing else (QtCore only, no editor state, no widgets). slot_layout.h
// names every offset, field.h declares numeric fields once, the *_record / *_types / masked_bits
// codecs turn bytes into typed values, save_file.h loads and writes files atomically.

#include "save/slot.h"

#include <QByteArray>

namespace save {

// The 8192-byte save memory: four slots, their checksums and validity markers, and any bytes a
// longer file carries beyond the image, kept so that saving writes them back unchanged.
class SaveImage {
public:
    static constexpr int kSize = 8192;
    static constexpr int kSlotCount = 4;
    static constexpr int kChecksumOffset = 0x1FF0;
    static constexpr int kMarkerOffset = 0x1FF8;
    static constexpr quint16 kValidMarker = 0xE41B;

    // An image of zero bytes with no tail.
    SaveImage();
    // The first kSize bytes are the image, the rest the tail; data must hold at least kSize bytes.
    static SaveImage fromFileContents(const QByteArray &data);

    // The image followed by its tail: what a save writes to disk.
    QByteArray fileContents() const;
    const QByteArray &bytes() const { return m_bytes; }
    const QByteArray &tail() const { return m_tail; }

    Slot slot(int index) { return Slot(m_bytes, index); }
    ConstSlot slot(int index) const { return ConstSlot(m_bytes, index); }

    quint16 marker(int slot) const;
    bool isSlotValid(int slot) const { return marker(slot) == kValidMarker; }
    // The first slot holding a save, -1 when none does.
    int firstSaveSlot() const;
    // The slot holds no save, but its bytes are still one that was cleared: they match the stored
    // checksum, and the bytes it covers are not all zero (a slot that never held a save matches its
    // checksum of zero too).
    bool holdsClearedSave(int slot) const;
    quint16 storedChecksum(int slot) const;
    // The checksum the slot's covered bytes add up to now.
    quint16 computeChecksum(int slot) const;
    // Writes the fresh checksum of all four slots, valid or not; markers are left alone.
    void updateChecksums();
    // Writes the fresh checksum of one slot.
    void updateChecksum(int slot);

    // Slot commands. Each moves a slot's bytes with its validity marker; checksums are left to the save.
    // The slot `from` of source becomes slot `to` of this image, a save there now.
    void copySlot(const SaveImage &source, int from, int to);
    // The two slots exchange their bytes and markers.
    void swapSlots(int a, int b);
    // The slot no longer holds a save: its marker is cleared, its bytes stay.
    void clearSlot(int slot);
    // The slot holds a save again: its marker is set, its bytes stay.
    void restoreSlot(int slot);

    // Copies [begin, end) of a slot from another image over this one.
    void copySlotRange(const SaveImage &from, int slot, int begin, int end);
    // Writes bytes over the image from offset on.
    void writeBytes(int offset, QByteArrayView bytes);
    // Writes bytes over a slot from its offset begin on.
    void writeSlotBytes(int slot, int begin, QByteArrayView bytes);
    // Back to zero bytes and no tail.
    void clear();

    bool operator==(const SaveImage &other) const = default;

private:
    QByteArray m_bytes;
    QByteArray m_tail;
};

// End-around-carry sum of little-endian 16-bit words over data.
quint16 endAroundCarrySum(const QByteArray &data);

} // namespace save
