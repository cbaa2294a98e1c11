#pragma once

#include "save/save_image.h"

#include <QString>

class QIODevice;

namespace save {

enum class LoadError { None, Missing, Unreadable, TooShort };

// Outcome of reading a save file: the image, or why there is none and the message to show.
struct LoadResult {
    LoadError error = LoadError::None;
    QString message;
    SaveImage image;
    bool ok() const { return error == LoadError::None; }
};

// Reads a whole save from a device that is open for reading; name fills the messages.
LoadResult readSaveImage(QIODevice &device, const QString &name);
// Reads the save file at path.
LoadResult loadSaveFile(const QString &path);

enum class WriteError { None, Backup, Write };

// Outcome of writing a save file; on failure the file on disk is as it was.
struct WriteResult {
    WriteError error = WriteError::None;
    QString message;
    QString backupPath; // the backup made, if any
    bool ok() const { return error == WriteError::None; }
};

// The first free numbered backup name of path (path.bak1, path.bak2, ...), or an empty string when
// every name up to kMaxBackupNumber is taken.
inline constexpr int kMaxBackupNumber = 9999;
QString nextBackupPath(const QString &path);

// Copies the file at path to its next free backup name; never overwrites an existing file.
WriteResult makeBackup(const QString &path);

// Writes contents to path atomically, after a numbered backup of the old file when asked for.
WriteResult writeSaveFile(const QString &path, const QByteArray &contents, bool backup);

// The fixed messages of the file routines.
namespace messages {
inline const char *const kMissingFile = "前回開いたファイルが存在しません";
inline const char *const kNoSave = "セーブデータがありません";
inline const char *const kCannotOpenThat = "そのファイルは開けません";
inline const char *const kNoFileOpen = "現在ファイルを開いていません";
inline const char *const kTooShort = "ファイルのサイズが8192バイトに足りません";
QString cannotOpen(const QString &path);
QString cannotCreate(const QString &path);
QString cannotBackUp(const QString &backupPath);
} // namespace messages

} // namespace save
