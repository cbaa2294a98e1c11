#pragma once

#include "save/character_record.h"

namespace save {

// The game's own maxima of job level and AP, which the fill-to-maximum buttons use. Jobs 0-20
// have them; the job-less base class (21) has none and gives zeros, as does any other code.
inline constexpr int kJobsWithMaxima = 21;
JobProgress jobMaxima(int job);

} // namespace save
