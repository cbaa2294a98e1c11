#include "tables/game_texts.h"

// Placeholder until the real texts land.
namespace tables {
QString keyItemName(int index) { return QStringLiteral("key %1").arg(index); }
QString chestPlaceLabel(int list) { return QStringLiteral("place %1").arg(list); }
QString chestContent(int chest) { return QStringLiteral("chest %1").arg(chest); }
QString destinationName(int destination) { return QStringLiteral("dest %1").arg(destination); }
QString currencyName() { return QStringLiteral("coin"); }
QString ridingBirdName() { return QStringLiteral("bird"); }
} // namespace tables
