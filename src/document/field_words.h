#pragma once

#include "save/slot.h"
#include "schema/slot_properties.h"

#include <QList>
#include <QString>

// The player's words for the fields of a slot, from the one field table: what the change list and the
// names of the history's steps say. A field is its caption with its element ("大事なもの 落星のかけら",
// "所持 飛竜", "アイテム 3番目"), a value reads as the pages show it ("あり", "剣士", "「ハル」", play time
// "12:05"), and a field lives with a party member (by the name the save gives that hero), at an inventory
// position (by its item), in a vehicle, or in the slot.

// The field and its element, without the party member.
QString fieldWords(const schema::Leaf &leaf);

// The value as the pages show it.
QString valueWords(const schema::Leaf &leaf, const schema::Value &value);

// "old → new". Two values that read alike (two unnamed items, play times a second apart in frames) add
// their numbers, so a change never reads as none.
QString changeWords(const schema::Leaf &leaf, const schema::Value &from, const schema::Value &to);

// For a leaf of an inventory position: the name of the item there when both slots hold the same one
// (not the empty one); else, and for every other leaf, nothing.
QString inventoryItemWords(const schema::Leaf &leaf, const save::ConstSlot &before,
                           const save::ConstSlot &after);

// The leaves that bytes [begin, end) of a slot hold and whose values differ between the two slots, in the
// table's order.
QList<const schema::Leaf *> changedLeaves(const save::ConstSlot &before, const save::ConstSlot &after,
                                          int begin, int end);

// The name of a step that changed slot `slot` (0-3) from before to after within bytes [begin, end):
// one field reads "what（where）: old → new"; several read as action (the field's own words when
// action is empty) with where they have in common, the first values and how many more. A step that
// changed no field's value is called action.
QString stepName(const QString &action, int slot, const save::ConstSlot &before, const save::ConstSlot &after,
                 int begin, int end);
