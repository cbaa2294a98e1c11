#pragma once

#include "save/slot_layout.h"
#include "tables/language.h"

#include <QByteArray>
#include <QString>

namespace tables {

inline constexpr int kHeroCount = save::layout::kHeroCount;
// Default name of hero 0-4 in the current language, or in the one named; empty outside that range.
// Only the Japanese one is written in the game's characters.
QString heroDefaultName(int hero);
QString heroDefaultName(int hero, Language language);
// The six character codes the game gives hero 0-4 as its name, whatever the language; six blanks
// outside that range.
QByteArray heroDefaultNameCodes(int hero);

} // namespace tables
