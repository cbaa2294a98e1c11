#pragma once

#include <QFontMetrics>
#include <QString>

// The width of cells full-width characters, the widest any character of the editor gets. Fields,
// lists and selectors are sized from it rather than by measuring the texts they will show: measuring
// loads the outline of every character in them, which start-up pays for in milliseconds.
inline int fullWidthCells(const QFontMetrics &metrics, qsizetype cells)
{
    return metrics.horizontalAdvance(QString(cells, QChar(0x3000)));
}

// Kana, kanji or full-width forms: CJK radicals onwards.
inline bool hasJapaneseCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80)
            return true;
    }
    return false;
}

// The width text needs: full-width cells, as above, for a text with characters of the Japanese scripts;
// a text without them (an English name) is measured, as cells would make it twice as wide as it is and
// its few glyphs load fast.
inline int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return hasJapaneseCharacters(text) ? fullWidthCells(metrics, text.size())
                                       : metrics.horizontalAdvance(text);
}
