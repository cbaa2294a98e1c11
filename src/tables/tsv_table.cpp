/*
 * Reads tab-separated game-text files into rows keyed by their first column, and turns such keys
 * into non-negative numbers.
 */
#include "tables/tsv_table.h"

#include <QFile>

namespace tables {

QList<TsvRow> readTsv(const QString &path)
{
    QList<TsvRow> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        QString line = rawLine;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList columns = line.split(QLatin1Char('\t'));
        TsvRow row;
        // split always yields at least one column, so takeFirst has a key; a line with no tab
        // gives an empty field list.
        row.key = columns.takeFirst();
        row.fields = columns;
        rows.append(row);
    }
    return rows;
}

int parseKey(QStringView key)
{
    bool ok = false;
    const int value = key.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? key.mid(2).toInt(&ok, 16)
                                                                               : key.toInt(&ok, 10);
    // "0x1F" gives 31 and "12" gives 12, while "-3", "0x" and "abc" all give -1.
    return ok && value >= 0 ? value : -1;
}

} // namespace tables
