#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tables {

// One line of a game-text file: its key (first column) and the remaining columns.
struct TsvRow {
    QString key;
    QStringList fields;
};

// Reads a UTF-8 tab-separated text file; blank lines and lines starting with '#' are skipped. A
// missing file gives no rows. The program has the files compiled in (data_file.h); this reads them
// as they stand, for the tests and tools that check them.
QList<TsvRow> readTsv(const QString &path);

// A key written as decimal or with a "0x" prefix; -1 when it is neither.
int parseKey(QStringView key);

} // namespace tables
