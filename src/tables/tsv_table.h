#pragma once

#include "tables/language.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace tables {

// One line of a game-text file: its key (first column) and the remaining columns.
struct TsvRow {
    QString key;
    QStringList fields;
};

// Reads a UTF-8 tab-separated text file (normally from the resource ":/data/"); blank lines and
// lines starting with '#' are skipped. A missing file gives no rows.
QList<TsvRow> readTsv(const QString &path);

// A key written as decimal or with a "0x" prefix; -1 when it is neither.
int parseKey(const QString &key);

// The texts of a game-text file by index, in every language. Each line of such a file ends with
// its Japanese text and its English text: "0x8D<TAB>日本語<TAB>English", with any other columns
// (identifiers, a school, a list number) between the key and the two texts.
class GameTexts {
public:
    GameTexts() = default;
    // The lines keyed 0..count-1, each with `leading` columns before its two texts. Indexes the
    // file lacks, and lines too short for a text, read as the empty text.
    GameTexts(const QString &path, int count, int leading = 0);

    // The text at index; the empty text outside 0..count-1.
    QString text(int index, Language language) const;
    int size() const { return int(m_texts.front().size()); }

private:
    std::array<QStringList, kLanguageCount> m_texts;
};

// The column of a game-text line's text in the language, after `leading` other columns.
inline int textColumn(Language language, int leading = 0)
{
    return leading + (language == Language::English ? 1 : 0);
}

} // namespace tables
