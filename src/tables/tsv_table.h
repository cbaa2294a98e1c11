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

} // namespace tables
