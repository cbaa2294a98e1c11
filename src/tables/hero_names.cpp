#include "tables/game_texts.h"

// Placeholder until the real texts land.
namespace tables {
QString heroDefaultName(int hero)
{
    return hero >= 0 && hero < kHeroCount ? QStringLiteral("hero %1").arg(hero) : QString();
}
} // namespace tables
