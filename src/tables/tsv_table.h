#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// The column that readIndexedTexts takes when asked for the last one of each line.
inline constexpr int kLastColumn = -1;
// The texts of a file keyed by index 0..count-1, taken from one column of each line (kLastColumn:
// the last). Indexes the file lacks, and lines without that column, read as the empty text.
QStringList readIndexedTexts(const QString &path, int count, int column = 0);
// The text at index; the empty text outside the list.
QString textAt(const QStringList &texts, int index);

} // namespace tables
