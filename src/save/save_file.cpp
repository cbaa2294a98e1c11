#include "save/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace save {

namespace messages {
QString cannotOpen(const QString &path)
{
    return QStringLiteral("ファイル %1 は開けません").arg(path);
}
QString cannotCreate(const QString &path)
{
    return QStringLiteral("ファイル %1 を作成できません").arg(path);
}
QString cannotBackUp(const QString &backupPath)
{
    return QStringLiteral("バックアップファイル %1 を作成できません").arg(backupPath);
}
} // namespace messages

LoadResult readSaveImage(QIODevice &device, const QString &name)
{
    LoadResult result;
    const QByteArray data = device.readAll();
    if (data.size() < SaveImage::kSize) {
        // A read error and a short file look alike here; only a short file is worth its own message.
        const auto *file = qobject_cast<QFileDevice *>(&device);
        if (file && file->error() != QFileDevice::NoError) {
            result.error = LoadError::Unreadable;
            result.message = messages::cannotOpen(name);
        } else {
            result.error = LoadError::TooShort;
            result.message = QString::fromUtf8(messages::kTooShort);
        }
        return result;
    }
    result.image = SaveImage::fromFileContents(data);
    return result;
}

LoadResult loadSaveFile(const QString &path)
{
    LoadResult result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        result.error = LoadError::Missing;
        result.message = QString::fromUtf8(messages::kMissingFile);
        return result;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        result.error = LoadError::Unreadable;
        result.message = messages::cannotOpen(path);
        return result;
    }
    return readSaveImage(file, path);
}

QString nextBackupPath(const QString &path)
{
    for (int n = 1; n <= kMaxBackupNumber; ++n) {
        const QString candidate = path + QStringLiteral(".bak") + QString::number(n);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return {};
}

WriteResult makeBackup(const QString &path)
{
    WriteResult result;
    QString backup;
    // Another program may take a name between the look and the copy; QFile::copy then fails
    // rather than overwrite, and the next free name is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        backup = nextBackupPath(path);
        if (backup.isEmpty()) {
            backup = path + QStringLiteral(".bak") + QString::number(kMaxBackupNumber + 1);
            break;
        }
        if (QFile::copy(path, backup)) {
            result.backupPath = backup;
            return result;
        }
        if (!QFileInfo::exists(backup))
            break;
    }
    result.error = WriteError::Backup;
    result.message = messages::cannotBackUp(backup);
    return result;
}

WriteResult writeSaveFile(const QString &path, const QByteArray &contents, bool backup)
{
    WriteResult result;
    if (backup) {
        result = makeBackup(path);
        if (!result.ok())
            return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        file.cancelWriting();
        result.error = WriteError::Write;
        result.message = messages::cannotCreate(path);
    }
    return result;
}

} // namespace save
