#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The game's one-byte character encoding of hero names.
//
// Codes 0x20-0xF5 and the blank 0xFF are characters; every other code is not and shows as "*".
// Each character has two text forms: its caption on the name-entry button and its display text on
// the party page. They are the same except for a few codes (0xC7, 0xC9, 0xEE, 0xF0 and the blank).
//
// Encoding text into codes reads the name from the left and takes, at each position, the longest
// text form of any code that matches there: the display text, the button caption and the name-entry
// preview's full-width space all encode to their code, so decodeName and the preview round-trip.
// Full-width ASCII (１, Ｍ, ？...) counts as its single-byte form.
// M, H and P, which exist twice, encode to their forms in the letter row (0xDA-0xDC).
// A character that has no code (ー, kanji, lower-case letters...) is skipped, so a name never gains
// stray codes; canEncodeName tells beforehand whether anything would be dropped. Codes beyond the
// sixth are dropped too, so the result is always exactly six codes, padded with blanks.
namespace tables {

inline constexpr int kNameLength = 6; // codes per name field
inline constexpr quint8 kBlankCode = 0xFF;
// Name-entry button tags hold the code minus this offset, so the blank's tag is 0xDF.
inline constexpr quint8 kButtonTagOffset = 0x20;

// Whether the code is a character (0x20-0xF5 and the blank 0xFF).
bool isCharacterCode(quint8 code);
// Display text of a code on the party page; "*" for codes that are no character.
QString characterText(quint8 code);
// Caption of the code's button in the name-entry dialog; empty where the code has no button.
QString characterCaption(quint8 code);
// Text the name-entry preview shows for an entered code: the caption, a full-width space for the blank.
QString namePreviewText(quint8 code);

// The display texts of the codes in order, as the party page shows a name field (blanks as spaces).
QString decodeName(const QByteArray &codes);
// Exactly six codes for a name, blank-padded; see above for characters without a code.
QByteArray encodeName(const QString &name);
// Whether every character of the name has a code and the name fits in six codes.
bool canEncodeName(const QString &name);

// Where one button sits in the name-entry dialog's character chart, counted in button cells.
struct NameEntryButton {
    quint8 code;
    int row;    // 0-11 from the top of the chart
    int column; // 0-19 from the left edge; the voiced half starts at column 10
    int rowSpan = 1;
    int columnSpan = 1;
};
inline constexpr int kNameEntryRows = 12;
inline constexpr int kNameEntryColumns = 20;
// The 215 buttons of the chart: one per character code 0x20-0xF5 and the wide blank button.
const QList<NameEntryButton> &nameEntryChart();

} // namespace tables
