#pragma once

#include "save/slot_layout.h"

#include <QString>

namespace tables {

inline constexpr int kHeroCount = save::layout::kHeroCount;
// Default name of hero 0-4; empty outside that range.
QString heroDefaultName(int hero);

} // namespace tables
