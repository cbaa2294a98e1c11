#include "app/file_watch.h"

#include "document/save_document.h"
#include "save/save_file.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

FileWatch::FileWatch(const SaveDocument *document, QObject *parent)
    : QObject(parent), m_document(document), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::check);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::check);
}

void FileWatch::watch(const QString &path)
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_path = path;
    m_reported.clear();
    if (path.isEmpty())
        return;
    m_watcher->addPath(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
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
