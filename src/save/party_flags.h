#pragma once

#include "save/slot.h"
#include "save/slot_layout.h"

#include <QByteArray>

#include <array>

namespace save {

// The jobs the party has learned and the key items it holds, one flag each, kept most significant
// bit first. Bits that stand for no entry are ignored on reading and kept on writing.
inline constexpr int kLearnedJobCount = layout::kJobCount;
inline constexpr int kKeyItemCount = layout::kKeyItemCount;
using LearnedJobs = std::array<bool, kLearnedJobCount>;
using KeyItems = std::array<bool, kKeyItemCount>;

// Job j is bit 7 - j % 8 of byte j / 8; bits 1-0 of the third byte stand for no job.
LearnedJobs decodeLearnedJobs(const QByteArray &bytes);
// The three bytes rebuilt whole from the flags.
QByteArray encodeLearnedJobs(const LearnedJobs &jobs);
// The slot's learned jobs.
LearnedJobs readLearnedJobs(const ConstSlot &slot);
// Sets the job bits of the three bytes; bits 1-0 of the third keep their values.
void writeLearnedJobs(Slot slot, const LearnedJobs &jobs);

// Key items 0-2 are bits 7-5 of the first byte (bits 4-0 stand for none), 3-18 the next two bytes.
KeyItems decodeKeyItems(const QByteArray &bytes);
// The three bytes rebuilt whole from the flags.
QByteArray encodeKeyItems(const KeyItems &items);
// The slot's key items.
KeyItems readKeyItems(const ConstSlot &slot);
// Sets the key-item bits of the three bytes; bits 4-0 of the first keep their values.
void writeKeyItems(Slot slot, const KeyItems &items);

} // namespace save
