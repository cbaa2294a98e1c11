/*
 * Exposes the learned-jobs and key-item bytes as bool arrays through the masked-bit helpers, with
 * the same decode, encode, read and write shape for each.
 */
#include "save/party_flags.h"

#include "save/masked_bits.h"

namespace save {

namespace {
// 16 + 6 bits, so LearnedJobs must hold 22 flags to pass the decoder's count check.
constexpr quint8 kJobBits[layout::kLearnedJobsSize] = {0xFF, 0xFF, 0xFC};
// 3 + 16 bits, one for each key item 0-18.
constexpr quint8 kKeyItemBits[layout::kKeyItemsSize] = {0xE0, 0xFF, 0xFF};
} // namespace

LearnedJobs decodeLearnedJobs(const QByteArray &bytes)
{
    LearnedJobs jobs{};
    decodeMaskedBits(bytes, kJobBits, jobs);
    return jobs;
}

QByteArray encodeLearnedJobs(const LearnedJobs &jobs)
{
    return encodeMaskedBits(jobs, kJobBits);
}

LearnedJobs readLearnedJobs(const ConstSlot &slot)
{
    // Reads need no merge, because decoding ignores the bits outside the masks.
    return decodeLearnedJobs(slot.bytes(layout::kLearnedJobs, layout::kLearnedJobsSize));
}

void writeLearnedJobs(Slot slot, const LearnedJobs &jobs)
{
    writeMaskedBits(slot, layout::kLearnedJobs, kJobBits, jobs);
}

KeyItems decodeKeyItems(const QByteArray &bytes)
{
    KeyItems items{};
    decodeMaskedBits(bytes, kKeyItemBits, items);
    return items;
}

QByteArray encodeKeyItems(const KeyItems &items)
{
    return encodeMaskedBits(items, kKeyItemBits);
}

KeyItems readKeyItems(const ConstSlot &slot)
{
    return decodeKeyItems(slot.bytes(layout::kKeyItems, layout::kKeyItemsSize));
}

void writeKeyItems(Slot slot, const KeyItems &items)
{
    writeMaskedBits(slot, layout::kKeyItems, kKeyItemBits, items);
}

} // namespace save
