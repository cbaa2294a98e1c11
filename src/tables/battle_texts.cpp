#include "tables/battle_texts.h"

#include "save/learned_abilities.h"
#include "tables/indexed_texts.h"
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
    static constexpr IndexedTexts names(data::jobs, kJobCount);
    return names.text(job, language);
}

QString learnedAbilityCaption(int index)
{
    return learnedAbilityCaption(index, currentLanguage());
}

QString learnedAbilityCaption(int index, Language language)
{
    // After the key: the ability identifier, then the captions.
    static constexpr IndexedTexts captions(data::learnedAbilities, kLearnedAbilityCount, 1);
    return captions.text(index, language);
}

int learnedAbilityIdentifier(int index)
{
    const DataLine *line = index < kLearnedAbilityCount ? data::learnedAbilities.lineOf(index) : nullptr;
    return line && !line->fields.empty() ? parseKey(line->fields[0]) : -1;
}

QString spellName(int index)
{
    return spellName(index, currentLanguage());
}

QString spellName(int index, Language language)
{
    // After the key: the school, then the names.
    static constexpr IndexedTexts names(data::spells, kSpellCount, 1);
    return names.text(index, language);
}

} // namespace tables
