#include "tables/game_texts.h"

#include "tables/tsv_table.h"

#include <QStringList>

namespace tables {

namespace {

// Texts of a file keyed by list index 0..count-1, taken from the given column; gaps stay empty.
QStringList loadIndexedTexts(const QString &path, int count, int column)
{
    QStringList texts(count);
    for (const TsvRow &row : readTsv(path)) {
        const int index = parseKey(row.key);
        if (index >= 0 && index < count && row.fields.size() > column)
            texts[index] = row.fields.at(column);
    }
    return texts;
}

QString textAt(const QStringList &texts, int index)
{
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

} // namespace

QString jobName(int job)
{
    static const QStringList names = loadIndexedTexts(QStringLiteral(":/data/jobs.tsv"), kJobCount, 0);
    return textAt(names, job);
}

QString learnedAbilityCaption(int index)
{
    // Columns: ability identifier, caption.
    static const QStringList captions =
        loadIndexedTexts(QStringLiteral(":/data/learned_abilities.tsv"), kLearnedAbilityCount, 1);
    return textAt(captions, index);
}

QString spellName(int index)
{
    static const QStringList names = loadIndexedTexts(QStringLiteral(":/data/spells.tsv"), kSpellCount, 0);
    return textAt(names, index);
}

} // namespace tables
