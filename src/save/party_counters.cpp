#include "save/party_counters.h"

#include <algorithm>

namespace save {

PlayTime splitPlayTime(quint32 ticks)
{
    const quint32 totalMinutes = ticks / kTicksPerMinute;
    const quint32 hours = std::min(totalMinutes / 60, kMaxPlayHours);
    // The minutes left over beside the held hours, so a time beyond the limit shows as the limit.
    return {hours, std::min(totalMinutes - hours * 60, kMaxPlayMinutes)};
}

quint32 playTimeTicks(PlayTime time)
{
    const quint32 hours = std::min(time.hours, kMaxPlayHours);
    const quint32 minutes = std::min(time.minutes, kMaxPlayMinutes);
    return (hours * 60 + minutes) * kTicksPerMinute;
}

PlayTime readPlayTime(const ConstSlot &slot)
{
    return splitPlayTime(readField(slot, party::kPlayTime));
}

void writePlayTime(Slot slot, PlayTime time)
{
    writeField(slot, party::kPlayTime, playTimeTicks(time));
}

} // namespace save
