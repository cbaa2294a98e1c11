#pragma once

#include "tables/data_file.h"
#include "tables/language.h"

#include <QString>

namespace tables {

// The texts of a game-text file by index, in every language. Each line of such a file ends with
// its Japanese text and its English text: "0x8D<TAB>日本語<TAB>English", with any other columns
// (identifiers, a school, a list number) between the key and the two texts. A view of the compiled
// file: making one costs nothing, and a lookup is an array index.
class IndexedTexts {
public:
    // The lines keyed 0..count-1, each with `leading` columns before its two texts. Indexes the
    // file lacks, and lines too short for a text, read as the empty text.
    constexpr IndexedTexts(const DataFile &file, int count, int leading = 0)
        : m_file(&file), m_count(count), m_leading(leading)
    {
    }

    // The text at index; the empty text outside 0..count-1.
    QString text(int index, Language language) const;
    int size() const { return m_count; }

private:
    const DataFile *m_file;
    int m_count;
    int m_leading;
};

// The column of a game-text line's text in the language, after `leading` other columns.
inline int textColumn(Language language, int leading = 0)
{
    return leading + (language == Language::English ? 1 : 0);
}

} // namespace tables
