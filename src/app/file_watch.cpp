#include "app/file_watch.h"

#include "document/save_document.h"
#include "save/save_file.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

FileWatch::FileWatch(const SaveDocument *document, QObject *parent)
    : QObject(parent), m_document(document), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::check);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::check);
}

void FileWatch::watch(const QString &path)
{
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    // The file's watch always starts again: a save replaces the file, and the old watch went with it.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    // Watching a folder makes the kernel mark every entry it holds, which takes milliseconds in a
    // folder of many saves: the folder's watch stays while the file stays in it.
    const QStringList folders = m_watcher->directories();
    if (!folders.isEmpty() && folders != QStringList{folder})
        m_watcher->removePaths(folders);
    m_path = path;
    m_reported.clear();
    if (path.isEmpty() || m_startPending)
        return;
    // The watch starts once the event loop runs, so the window shows first; a change in between is
    // caught by the check the start makes.
    m_startPending = true;
    QTimer::singleShot(0, this, &FileWatch::start);
}

void FileWatch::start()
{
    m_startPending = false;
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (!m_watcher->files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    check();
}

void FileWatch::check()
{
    if (m_path.isEmpty())
        return;
    // A file replaced by a rename is a new file to the watcher.
    if (!m_watcher->files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    const save::FileFingerprint now = save::currentFingerprint(m_path);
    if (!now.exists || now.sameContents(m_document->fingerprint()) || now.hash == m_reported)
        return;
    m_reported = now.hash;
    emit changedOnDisk(m_path);
}
