#include "tables/battle_texts.h"

#include "save/learned_abilities.h"
#include "tables/tsv_table.h"

namespace tables {

// One caption per learned-ability flag of the save.
static_assert(kLearnedAbilityCount == save::kLearnedAbilityFlagCount);

QString jobName(int job)
{
    return jobName(job, currentLanguage());
}

QString jobName(int job, Language language)
{
    static const GameTexts names(QStringLiteral(":/data/jobs.tsv"), kJobCount);
    return names.text(job, language);
}

QString learnedAbilityCaption(int index)
{
    return learnedAbilityCaption(index, currentLanguage());
}

QString learnedAbilityCaption(int index, Language language)
{
    // After the key: the ability identifier, then the captions.
    static const GameTexts captions(QStringLiteral(":/data/learned_abilities.tsv"), kLearnedAbilityCount, 1);
    return captions.text(index, language);
}

QString spellName(int index)
{
    return spellName(index, currentLanguage());
}

QString spellName(int index, Language language)
{
    // After the key: the school, then the names.
    static const GameTexts names(QStringLiteral(":/data/spells.tsv"), kSpellCount, 1);
    return names.text(index, language);
}

} // namespace tables
