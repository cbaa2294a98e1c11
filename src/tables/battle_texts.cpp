#include "tables/game_texts.h"

// Placeholder until the real texts land.
namespace tables {
QString jobName(int job) { return job >= 0 && job < kJobCount ? QStringLiteral("job %1").arg(job) : QString(); }
QString learnedAbilityCaption(int index) { return QStringLiteral("ab %1").arg(index); }
QString spellName(int index) { return QStringLiteral("spell %1").arg(index); }
} // namespace tables
