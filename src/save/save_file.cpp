#include "save/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save {

namespace {
constexpr qint64 kChunkSize = 64 * 1024;

// Reads to the end in chunks, stopping once more than limit bytes have come; false on a read error.
bool readUpTo(QIODevice &device, qint64 limit, QByteArray &data)
{
    for (;;) {
        const QByteArray chunk = device.read(kChunkSize);
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > limit)
            break;
    }
    const auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->error() == QFileDevice::NoError;
}
// Fingerprints tell the bytes this editor last saw from bytes another program wrote, and an attacker
// gains nothing by fooling them; two seeded 64-bit hashes do that in well under a microsecond, where
// SHA-256 took longer than writing the save on a fast disk.
QByteArray contentHash(const QByteArray &contents)
{
    const quint64 halves[2] = {
        quint64(qHashBits(contents.constData(), size_t(contents.size()), 0x9E3779B97F4A7C15u)),
        quint64(qHashBits(contents.constData(), size_t(contents.size()), 0xC2B2AE3D27D4EB4Fu))};
    return QByteArray(reinterpret_cast<const char *>(halves), sizeof halves);
}
} // namespace

FileFingerprint fingerprintOf(const QByteArray &contents)
{
    FileFingerprint print;
    print.exists = true;
    print.size = contents.size();
    print.hash = contentHash(contents);
    return print;
}

FileFingerprint currentFingerprint(const QString &path)
{
    QFile file(path);
    QByteArray contents;
    // Unbuffered: the chunks go straight into contents, with no copy through QFile's buffer.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !readUpTo(file, kMaxFileSize, contents))
        return {};
    return fingerprintOf(contents);
}

LoadResult readSaveImage(QIODevice &device, const QString &name)
{
    LoadResult result;
    result.path = name;
    QByteArray data;
    errno = 0;
    if (!readUpTo(device, kMaxFileSize, data)) {
        result.error = LoadError::Unreadable;
        result.systemError = errno;
        return result;
    }
    if (data.size() > kMaxFileSize)
        result.error = LoadError::TooLarge;
    else if (data.size() < SaveImage::kSize)
        result.error = LoadError::TooShort;
    if (!result.ok()) {
        result.size = data.size();
        return result;
    }
    result.image = SaveImage::fromFileContents(data);
    return result;
}

LoadResult loadSaveFile(const QString &path)
{
    LoadResult result;
    result.path = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        // A folder on the way that may not be searched hides the file as well.
        struct stat status {};
        result.systemError =
            path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) == 0 ? ENOENT : errno;
        // Links that lead round in a circle are there, but lead to no file that could be read.
        result.error = result.systemError == ELOOP ? LoadError::Unreadable : LoadError::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.error = LoadError::Unreadable;
        result.notRegularFile = true;
        result.systemError = info.isDir() ? EISDIR : 0;
        return result;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = LoadError::Unreadable;
        result.systemError = errno;
        return result;
    }
    if (file.size() > kMaxFileSize) {
        result.error = LoadError::TooLarge;
        result.size = file.size();
        return result;
    }
    result = readSaveImage(file, path);
    if (result.ok())
        result.fingerprint = fingerprintOf(result.image.fileContents());
    return result;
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

bool writeAll(QIODevice &device, const QByteArray &contents)
{
    qint64 done = 0;
    while (done < contents.size()) {
        const qint64 written = device.write(contents.constData() + done, contents.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

namespace testing {
void (*beforeBackupIsNamed)() = nullptr;
void (*beforeSaveIsNamed)() = nullptr;
} // namespace testing

namespace {

// Makes a new or renamed name in the folder of path last across a power cut.
void syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// Gives the file at from the name to, which must not exist yet: EEXIST when it does.
bool nameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: a hard link refuses a taken name just as well.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Copies source to a backup file that must not exist yet. The copy is written under a temporary name
// and given the backup's name only once it is whole and on disk, so that a save killed at any moment
// leaves a complete backup or none, never an empty one that later saves would skip past. A failure
// notes the system's reason in refusal.
enum class CopyOutcome { Done, NameTaken, Failed };
CopyOutcome copyToNewFile(QFile &source, const QString &target, WriteResult &refusal)
{
    const QFileInfo targetInfo(target);
    QTemporaryFile out(targetInfo.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(targetInfo.fileName())));
    const auto failed = [&](const QString &refused) {
        refusal.systemError = errno;
        refusal.refusedPath = refused;
        return CopyOutcome::Failed;
    };
    errno = 0;
    if (!out.open())
        return failed(targetInfo.absolutePath());
    bool ok = source.seek(0);
    while (ok) {
        const QByteArray chunk = source.read(kChunkSize);
        if (chunk.isEmpty()) {
            ok = source.error() == QFileDevice::NoError;
            break;
        }
        ok = writeAll(out, chunk);
    }
    ok = ok && out.setPermissions(source.permissions()) && out.flush() && ::fsync(out.handle()) == 0 &&
         out.error() == QFileDevice::NoError;
    if (!ok)
        return failed(target);
    if (testing::beforeBackupIsNamed)
        testing::beforeBackupIsNamed();
    if (!nameWithoutReplacing(QFile::encodeName(out.fileName()), QFile::encodeName(target)))
        return errno == EEXIST ? CopyOutcome::NameTaken : failed(target);
    out.setAutoRemove(false); // the temporary name is gone with the rename
    syncFolder(target);
    return CopyOutcome::Done;
}
} // namespace

WriteResult makeBackup(const QString &path)
{
    WriteResult result;
    QString backup = nextBackupPath(path);
    QFile source(path);
    if (!backup.isEmpty() && QFileInfo(path).isFile() && source.open(QIODevice::ReadOnly)) {
        // Another program may take a name between the look and the copy; the copy then fails rather
        // than overwrite, and the next free name is tried.
        for (int attempt = 0; attempt < 3 && !backup.isEmpty(); ++attempt) {
            const CopyOutcome outcome = copyToNewFile(source, backup, result);
            if (outcome == CopyOutcome::Done) {
                result.backupPath = backup;
                return result;
            }
            if (outcome == CopyOutcome::Failed)
                break;
            backup = nextBackupPath(path);
        }
    }
    if (backup.isEmpty())
        backup = path + QStringLiteral(".bak") + QString::number(kMaxBackupNumber + 1);
    result.error = WriteError::Backup;
    result.failedPath = backup;
    return result;
}

WriteResult writeSaveFile(const QString &path, const QByteArray &contents, bool backup,
                          const FileFingerprint *readAs)
{
    WriteResult result;
    const auto changedMeanwhile = [&] { return readAs && !currentFingerprint(path).sameContents(*readAs); };
    if (changedMeanwhile()) {
        result.error = WriteError::ChangedMeanwhile;
        result.failedPath = path;
        return result;
    }
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat old {};
    const bool replaces = ::stat(nativePath.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // A file its user may not write is not replaced just because its folder may be written. (A read-only
    // file system is found by the writes themselves, the backup's first.)
    if (replaces && ::access(nativePath.constData(), W_OK) != 0 && errno == EACCES) {
        result.error = WriteError::Write;
        result.failedPath = path;
        result.systemError = EACCES;
        result.refusedPath = path;
        return result;
    }
    if (backup) {
        result = makeBackup(path);
        if (!result.ok())
            return result;
    }
    // QSaveFile would still rename a temporary file cut short by a full disk over the save, so every
    // write is checked and any failure cancels the commit.
    QSaveFile file(path);
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // The new contents go to a temporary file in the folder: a refused open is the folder's refusal.
    int refusal = written ? 0 : errno;
    QString refused = QFileInfo(path).absolutePath();
    if (written && replaces) {
        // The new file takes the old one's owner, group and mode, as far as this process may give them:
        // a save made as root stays readable by the player it belongs to. Owner first, as a change of
        // owner clears the set-id bits.
        if (::fchown(file.handle(), old.st_uid, old.st_gid) != 0) {
            // Not ours to give away: the file stays ours.
        }
        written = ::fchmod(file.handle(), old.st_mode & 07777) == 0;
    }
    written = written && writeAll(file, contents) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written && refusal == 0) {
        refusal = errno;
        refused = path;
    }
    if (written && testing::beforeSaveIsNamed)
        testing::beforeSaveIsNamed();
    const bool changed = written && changedMeanwhile();
    if (!written || changed)
        file.cancelWriting();
    const bool committed = written && !changed && file.commit();
    if (written && !changed && !committed) {
        refusal = errno;
        refused = path;
    }
    if (committed) {
        syncFolder(path);
    } else {
        result.error = changed ? WriteError::ChangedMeanwhile : WriteError::Write;
        result.failedPath = path;
        if (!changed) {
            result.systemError = refusal;
            result.refusedPath = refused;
        }
        // A backup belongs to a save that happened.
        if (!result.backupPath.isEmpty()) {
            QFile::remove(result.backupPath);
            result.backupPath.clear();
        }
    }
    return result;
}

} // namespace save
