#pragma once

#include <QString>

class QLabel;
class QListWidgetItem;
class QWidget;

// The game's tables name a few identifiers that stand for nothing a player can use ("アイテム００００",
// "だみい01"). They keep the table's text, but every list and label shows them greyed, with a tooltip
// saying so, so that choosing one is not mistaken for a real choice.

// "ゲームでは使われない項目" in the interface's language.
QString unusedEntryToolTip();

// Shows a list line as such an entry, or as an ordinary one again.
void showAsUnusedEntry(QListWidgetItem *item, bool unused);
// The same for a label that shows one name.
void showAsUnusedEntry(QLabel *label, bool unused);
// The same for a check box or button, whose style paints its text in the window text colour.
void showAsUnusedEntry(QWidget *button, bool unused);
