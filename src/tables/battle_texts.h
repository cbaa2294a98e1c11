#pragma once

#include "save/slot_layout.h"
#include "tables/language.h"

#include <QString>

// Texts of jobs, learned abilities and spells, by index. Out-of-range indexes give an empty text.
// Each lookup gives the text in the current language, or in the one named.
namespace tables {

inline constexpr int kJobCount = save::layout::kJobCount;
// Job name of a job code 0-21 (21 is the job-less base class).
QString jobName(int job);
QString jobName(int job, Language language);
inline constexpr int kLearnedAbilityCount = 108;
// Caption of learned-ability check box 0-107.
QString learnedAbilityCaption(int index);
QString learnedAbilityCaption(int index, Language language);
// The ability identifier learned-ability check box 0-107 stands for; -1 outside 0-107.
int learnedAbilityIdentifier(int index);
inline constexpr int kSpellCount = 125;
// Spell name of learned-magic check box 0-124.
QString spellName(int index);
QString spellName(int index, Language language);

} // namespace tables
