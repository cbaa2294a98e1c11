#pragma once

// tables/: the game's texts, compiled in from data/*.tsv (data_file.h; QtCore only). Each header
// says what it names; counts shared with the save format come from save/slot_layout.h.

// The game's fixed texts by index, split by what they name; counts that the save format also
// knows are taken from src/save/slot_layout.h, so they are defined once.
#include "tables/battle_texts.h" // jobs, learned abilities, spells
#include "tables/hero_names.h"   // heroes' default names
#include "tables/language.h"     // the language of every text
#include "tables/world_texts.h"  // key items, chests, destinations, world captions
