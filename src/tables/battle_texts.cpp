#include "tables/battle_texts.h"

#include "save/learned_abilities.h"
#include "tables/tsv_table.h"

#include <QStringList>

namespace tables {

// One caption per learned-ability flag of the save.
static_assert(kLearnedAbilityCount == save::kLearnedAbilityFlagCount);

QString jobName(int job)
{
    static const QStringList names = readIndexedTexts(QStringLiteral(":/data/jobs.tsv"), kJobCount, 0);
    return textAt(names, job);
}

QString learnedAbilityCaption(int index)
{
    // Columns: ability identifier, caption.
    static const QStringList captions =
        readIndexedTexts(QStringLiteral(":/data/learned_abilities.tsv"), kLearnedAbilityCount, 1);
    return textAt(captions, index);
}

QString spellName(int index)
{
    static const QStringList names = readIndexedTexts(QStringLiteral(":/data/spells.tsv"), kSpellCount, 0);
    return textAt(names, index);
}

} // namespace tables
