/*
 * Reads and writes each hero's fixed six-byte name field as raw character codes, padding or
 * cutting the codes on write.
 */
#include "save/name_fields.h"

#include "save/slot_layout.h"

namespace save {

namespace {
constexpr char kBlank = char(0xFF);
// Ties these constants to the slot layout, so a change to either one fails to compile.
static_assert(kNameFieldSize == layout::kHeroNameSize && kNameFieldCount == layout::kHeroCount);
} // namespace

QByteArray readNameField(const ConstSlot &slot, int hero)
{
    Q_ASSERT(hero >= 0 && hero < kNameFieldCount);
    return slot.bytes(layout::heroName(hero), kNameFieldSize);
}

void writeNameField(Slot slot, int hero, const QByteArray &codes)
{
    Q_ASSERT(hero >= 0 && hero < kNameFieldCount);
    QByteArray field = codes.left(kNameFieldSize);
    // Pads only when the codes are short: three codes get three 0xFF blanks, and an empty array
    // gets six.
    field.append(kNameFieldSize - field.size(), kBlank);
    slot.setBytes(layout::heroName(hero), field);
}

} // namespace save
