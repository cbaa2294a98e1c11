/*
 * Reads a text by index: a range check, then the keyed line, then the language's column.
 */
#include "tables/indexed_texts.h"

namespace tables {

QString IndexedTexts::text(int index, Language language) const
{
    if (index < 0 || index >= m_count)
        return {};
    const DataLine *line = m_file->lineOf(index);
    return line ? line->field(textColumn(language, m_leading)) : QString();
}

} // namespace tables
