#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class SaveDocument;

// Watches the open file for writes by other programs. Emulators and editors often replace a file by
// a rename, which ends a watch on the file itself, so its folder is watched too and the file is
// watched again once it is back. Each new foreign contents is reported once.
class FileWatch : public QObject {
    Q_OBJECT

public:
    FileWatch(const SaveDocument *document, QObject *parent);

    // Watches path (the document's file, as last loaded or saved) from the next turn of the event
    // loop on; an empty path stops watching.
    void watch(const QString &path);

signals:
    // The file now holds contents that the editor neither loaded nor saved nor reported before.
    void changedOnDisk(const QString &path);

private:
    void start();
    void check();

    const SaveDocument *m_document;
    QFileSystemWatcher *m_watcher;
    QString m_path;
    QByteArray m_reported; // hash of the foreign contents already reported
    bool m_startPending = false;
};
