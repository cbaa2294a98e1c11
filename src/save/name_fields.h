#pragma once

#include "save/slot.h"

#include <QByteArray>

namespace save {

// The five heroes' name fields: six character codes each, hero 0 first, short names padded with the
// blank code. Turning codes into text belongs to the character code table.
inline constexpr int kNameFieldCount = 5;
inline constexpr int kNameFieldSize = 6;

// The six codes of a hero's name field (hero 0-4).
QByteArray readNameField(const ConstSlot &slot, int hero);
// Writes exactly six codes: a shorter array is padded with the blank 0xFF, a longer one cut.
void writeNameField(Slot slot, int hero, const QByteArray &codes);

} // namespace save
