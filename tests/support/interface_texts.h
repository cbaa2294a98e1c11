#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// What a player reads on a window, and whether it shows whole: for the suites that run the editor in
// English.
namespace support {

// Whether text has a character of the Japanese scripts (kana, kanji, full-width forms, Japanese
// punctuation).
bool hasJapanese(const QString &text);

// Every text root shows a player, as "where: text": window titles, tooltips, captions of labels,
// buttons and group boxes, tab titles, entries of combo boxes, lists and menus, the texts of a
// message box. Hidden widgets count too (a page not shown, a list not opened), except where
// skip(widget) says so.
QStringList shownTexts(const QWidget *root, bool (*skip)(const QWidget *widget) = nullptr);

// The texts of shownTexts that have Japanese in them.
QStringList japaneseTexts(const QWidget *root, bool (*skip)(const QWidget *widget) = nullptr);

// Visible controls below root whose text does not fit them (a button, label, check box, group box
// title, tab or combo box entry narrower than its text), and visible controls that overlap another
// one, as "objectName or text: what is wrong". The revert-all button lies over the pages by design
// and is left out.
QStringList cutOrOverlappingTexts(const QWidget *root);

// The first entry of combo that its closed box is too narrow to show whole; empty when all fit.
QString cutComboEntry(const QComboBox *combo);

} // namespace support
