/*
 * Maps a character's four-byte equippable-category field to 27 flags and back through the
 * masked-bit helpers. Decode and encode work on detached bytes, while read and write work on the
 * field inside a slot.
 */
#include "save/equippable_types.h"

#include "save/masked_bits.h"
#include "save/slot_layout.h"

namespace save {

namespace {
// The bits of each byte that stand for a category.
constexpr quint8 kCategoryBits[layout::record::kEquippableTypesSize] = {0xFF, 0x7B, 0xFF, 0x1F};

// The slot offset of the field is the character record's start plus the field's place inside that
// record.
int fieldOffset(int character)
{
    return layout::characterRecord(character) + layout::record::kEquippableTypes;
}
} // namespace

EquippableTypes decodeEquippableTypes(const QByteArray &field)
{
    EquippableTypes types{};
    // The masks give 8 + 6 + 8 + 5 bits, which is exactly the 27 flags the decoder checks for.
    decodeMaskedBits(field, kCategoryBits, types);
    return types;
}

QByteArray encodeEquippableTypes(const EquippableTypes &types)
{
    return encodeMaskedBits(types, kCategoryBits);
}

EquippableTypes readEquippableTypes(const ConstSlot &slot, int character)
{
    EquippableTypes types{};
    readMaskedBits(slot, fieldOffset(character), kCategoryBits, types);
    return types;
}

void writeEquippableTypes(Slot slot, int character, const EquippableTypes &types)
{
    writeMaskedBits(slot, fieldOffset(character), kCategoryBits, types);
}

} // namespace save
