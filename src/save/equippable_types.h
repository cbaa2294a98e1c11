#pragma once

#include "save/slot.h"

#include <QByteArray>

#include <array>

namespace save {

// The equipment categories a character may wear, four bytes in the character record. Category k
// (0-26) is the k-th bit that stands for a category, bit 7 first; the five other bits mean nothing.
inline constexpr int kEquippableTypeCount = 27;
using EquippableTypes = std::array<bool, kEquippableTypeCount>;

// Reads the categories from the four bytes of the field.
EquippableTypes decodeEquippableTypes(const QByteArray &field);
// The four bytes of the field, the bits without a category written 0.
QByteArray encodeEquippableTypes(const EquippableTypes &types);

// The field of a character record in a slot.
EquippableTypes readEquippableTypes(const ConstSlot &slot, int character);
// Sets the category bits of the character's four bytes; the five other bits keep their values.
void writeEquippableTypes(Slot slot, int character, const EquippableTypes &types);

} // namespace save
