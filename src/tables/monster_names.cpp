#include "tables/name_tables.h"

#include "tables/indexed_texts.h"

namespace tables {

QString monsterName(quint8 id)
{
    return monsterName(id, currentLanguage());
}

QString monsterName(quint8 id, Language language)
{
    // An identifier the file lacks stays empty.
    static constexpr IndexedTexts names(data::monsters, 256);
    return names.text(id, language);
}

} // namespace tables
