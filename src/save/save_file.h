#pragma once

#include "save/save_image.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace save {

// Files larger than this are refused before they are read: a save is 8 KiB, padded dumps a few
// hundred KiB.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// What a file on disk looked like: enough to tell whether another program has written it since.
struct FileFingerprint {
    bool exists = false;
    qint64 size = -1;
    QByteArray hash; // 128-bit hash of the contents (fast, not cryptographic)

    // Same existence, size and contents; a new time stamp on the same bytes counts as the same file.
    bool sameContents(const FileFingerprint &other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};

// The fingerprint of contents just read from or written to a file.
FileFingerprint fingerprintOf(const QByteArray &contents);
// Reads the file at path (up to kMaxFileSize + 1 bytes) and fingerprints it; a missing or unreadable
// file gives exists == false.
FileFingerprint currentFingerprint(const QString &path);

enum class LoadError { None, Missing, Unreadable, TooShort, TooLarge };

// Outcome of reading a save file: the image, or why there is none. The callers word the error, so it
// carries what their messages name.
struct LoadResult {
    LoadError error = LoadError::None;
    QString path;     // the file (or the device's name) that was read
    qint64 size = -1; // bytes found when TooShort or TooLarge (TooLarge read from a device: at least)
    SaveImage image;
    FileFingerprint fingerprint; // of the file as read, when it came from a path
    // Why the system refused the file (Missing, Unreadable): the errno of the call that failed, or 0.
    int systemError = 0;
    bool notRegularFile = false; // Unreadable: the path names a folder, device, pipe or socket
    bool ok() const { return error == LoadError::None; }
};

// Reads a whole save from a device that is open for reading, refusing more than kMaxFileSize bytes;
// name stands for the device in the result's path.
LoadResult readSaveImage(QIODevice &device, const QString &name);
// Reads the save file at path; a file over kMaxFileSize is refused before any byte is read.
LoadResult loadSaveFile(const QString &path);

enum class WriteError { None, Backup, Write, ChangedMeanwhile, Busy };

// Outcome of writing a save file; on failure the file on disk is as it was.
struct WriteResult {
    WriteError error = WriteError::None;
    QString
        failedPath; // what could not be written: the backup (Backup) or the save (Write, ChangedMeanwhile)
    QString backupPath; // the backup made, if any
    // Why the system refused the write: the errno of the call that failed and the path it was refused
    // for (the save, the backup or their folder); 0 and empty when no call failed (ChangedMeanwhile,
    // every backup name taken).
    int systemError = 0;
    QString refusedPath;
    // Write or Backup: the new file could keep neither the old one's owner nor its group, which would
    // have locked its owner out (systemError is then EPERM).
    bool ownerNotKept = false;
    bool ok() const { return error == WriteError::None; }
};

// The first free numbered backup name of path (path.bak1, path.bak2, ...), or an empty string when
// every name up to kMaxBackupNumber is taken.
inline constexpr int kMaxBackupNumber = 9999;
QString nextBackupPath(const QString &path);

// Copies the file at path to its next free backup name, with the file's owner, group and mode; never
// overwrites an existing file.
WriteResult makeBackup(const QString &path);

// Writes all of contents to a device open for writing, checking every write; false when any part
// was refused.
bool writeAll(QIODevice &device, const QByteArray &contents);

// Writes contents to path atomically, after a numbered backup of the old file when asked for. Any
// refused write (a full disk) cancels the save and leaves the file exactly as it was; a backup that
// cannot be written whole is removed. The new contents are written to a file without a name, which
// takes the save's name in one step: exchanged with the old file, and with readAs the contents that
// came out are compared with what was read, and exchanged back (ChangedMeanwhile) when another
// program wrote the file meanwhile. With readAs the file is also checked before anything is written;
// readAs of a file that did not exist names the new file only where no file has appeared. Callers
// that read, change and write take a SaveLock first, so that writers which take it never race.
WriteResult writeSaveFile(const QString &path, const QByteArray &contents, bool backup,
                          const FileFingerprint *readAs = nullptr);

namespace testing {
// Called, when set, between writing a backup and giving it its name: crash tests kill the process there.
extern void (*beforeBackupIsNamed)();
// Called, when set, after the new contents are written and before the save's last look at the file.
extern void (*beforeSaveIsNamed)();
// Called, when set, at the last instant: right before the names are exchanged (where they cannot be,
// before the last look and the rename).
extern void (*beforeSaveTakesItsPlace)();
// Called, when set, with each folder synced after a file took its name there.
extern void (*folderSynced)(const QString &folder);
// When set, the file system is taken not to exchange two names in one step (as some cannot).
extern bool withoutExchange;
} // namespace testing

} // namespace save
