/*
 * Packs bool flags into byte runs and back, with one mask per byte saying which bits carry flags.
 * The slot versions read the raw bytes, or merge the encoded bytes over the old ones.
 */
#include "save/masked_bits.h"

namespace save {

void decodeMaskedBits(const QByteArray &bytes, std::span<const quint8> masks, std::span<bool> flags)
{
    // Only the first masks.size() bytes are used, so longer input is allowed.
    Q_ASSERT(bytes.size() >= qsizetype(masks.size()));
    std::size_t flag = 0;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const quint8 byte = quint8(bytes.at(qsizetype(i)));
        for (int bit = 7; bit >= 0; --bit) {
            // With mask 0xB7 (bits 7, 5, 4, 2, 1, 0), one byte yields six flags in that order.
            if (masks[i] & (1u << bit)) {
                Q_ASSERT(flag < flags.size());
                flags[flag++] = byte & (1u << bit);
            }
        }
    }
    // Every flag must be used: a mask bit count that differs from flags.size() trips this assert
    // or the one in the loop.
    Q_ASSERT(flag == flags.size());
}

QByteArray encodeMaskedBits(std::span<const bool> flags, std::span<const quint8> masks)
{
    QByteArray bytes(qsizetype(masks.size()), '\0');
    std::size_t flag = 0;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        quint8 byte = 0;
        for (int bit = 7; bit >= 0; --bit) {
            if (masks[i] & (1u << bit)) {
                Q_ASSERT(flag < flags.size());
                if (flags[flag++])
                    byte |= quint8(1u << bit);
            }
        }
        bytes[qsizetype(i)] = char(byte);
    }
    Q_ASSERT(flag == flags.size());
    return bytes;
}

void readMaskedBits(const ConstSlot &slot, int offset, std::span<const quint8> masks, std::span<bool> flags)
{
    decodeMaskedBits(slot.bytes(offset, int(masks.size())), masks, flags);
}

void writeMaskedBits(Slot slot, int offset, std::span<const quint8> masks, std::span<const bool> flags)
{
    const QByteArray entries = encodeMaskedBits(flags, masks);
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const int at = offset + int(i);
        // Old bits outside the mask survive, and the masked bits come from the encoded byte, which
        // holds 0 outside the mask. For example, old 0xFF with mask 0x0F and encoded 0x05 gives
        // 0xF5.
        slot.setU8(at, quint8((slot.u8(at) & ~masks[i]) | quint8(entries.at(qsizetype(i)))));
    }
}

} // namespace save
