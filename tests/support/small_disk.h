#pragma once

#include <QString>

// A tiny tmpfs mounted on a folder for the length of a test, to run out of room for real. Mounting needs
// root (or a mount namespace); where it is refused, isMounted() is false and why() says so.
class SmallDisk {
public:
    // Mounts a tmpfs of sizeBytes on folder (created if missing).
    SmallDisk(const QString &folder, qint64 sizeBytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_folder; }

    // Fills the disk with a filler file until nothing more fits, then frees freeBytes (whole pages) of it.
    bool fillLeaving(qint64 freeBytes);
    // Makes the whole file system read-only.
    bool remountReadOnly();

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};
