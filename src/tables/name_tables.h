#pragma once

#include <QString>
#include <QtGlobal>

// Names of the identifiers stored in a save. Every lookup is total: it never fails.
namespace tables {

// Item name of an identifier; "（空白）" for 0x00 and 0x80, "アイテム００００" for the placeholders.
QString itemName(quint8 id);
// Ability (battle command) name; empty for unnamed identifiers.
QString abilityName(quint8 id);
// Whether an ability identifier has a name (the 111 entries of the ability list).
bool isNamedAbility(quint8 id);
// Monster name; "（空白）" for 0xFF.
QString monsterName(quint8 id);
// Place name of a place ID; "不明" for unnamed and uncovered IDs.
QString placeName(quint16 id);

} // namespace tables
