#pragma once

#include "tables/language.h"

#include <QString>
#include <QtGlobal>

// Names of the identifiers stored in a save. Every lookup is total: it never fails. Each gives the
// name in the current language, or in the one named.
namespace tables {

// Item name of an identifier; "（空白）" / "(empty)" for 0x00 and 0x80, "アイテム００００" /
// "Item 0000" for the placeholders.
QString itemName(quint8 id);
QString itemName(quint8 id, Language language);
// Whether an item identifier is a placeholder: the game's table gives it a stand-in name
// ("アイテム００００") but it stands for no item a player can use.
bool isPlaceholderItem(quint8 id);
// Ability (battle command) name; empty for unnamed identifiers.
QString abilityName(quint8 id);
QString abilityName(quint8 id, Language language);
// Whether an ability identifier has a name (the 111 entries of the ability list).
bool isNamedAbility(quint8 id);
// Whether an ability identifier is a placeholder ("だみい01", "だみい02"): named, but standing for
// nothing the game uses.
bool isPlaceholderAbility(quint8 id);
// The ability list's rows: 0-77 hold identifiers 0x00-0x4D, 78-110 hold 0x80-0xA0.
inline constexpr int kAbilityRowCount = 111;
inline constexpr int kFirstPassiveAbilityRow = 78;
inline constexpr int kPassiveAbilityOffset = 0x80 - kFirstPassiveAbilityRow;
// The ability identifier shown in row 0-110 of the ability list.
int abilityIdentifierOfRow(int row);
// The row of an ability identifier; -1 for identifiers without one (0x4E-0x7F, 0xA1-0xFF).
int abilityRowOfIdentifier(int identifier);
// Monster name; "（空白）" / "(empty)" for 0xFF.
QString monsterName(quint8 id);
QString monsterName(quint8 id, Language language);
// Place name of a place ID; "不明" / "Unknown" for unnamed and uncovered IDs.
QString placeName(quint16 id);
QString placeName(quint16 id, Language language);

} // namespace tables
