#include "save/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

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
void (*beforeSaveTakesItsPlace)() = nullptr;
void (*folderSynced)(const QString &folder) = nullptr;
bool withoutExchange = false;
} // namespace testing

namespace {

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a save writes: the one path names, through any symbolic links, since the new file must take
// the old one's place (and be synced) in the old one's folder. A name that does not exist yet is
// resolved through its folder.
QByteArray resolvedPath(const QByteArray &path)
{
    if (char *real = ::realpath(path.constData(), nullptr)) {
        const QByteArray resolved(real);
        std::free(real);
        return resolved;
    }
    const qsizetype slash = path.lastIndexOf('/');
    if (char *real = ::realpath(folderOf(path).constData(), nullptr)) {
        const QByteArray resolved = QByteArray(real) + '/' + path.mid(slash + 1);
        std::free(real);
        return resolved;
    }
    return path;
}

// Makes a new or renamed name in folder last across a power cut.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
    if (testing::folderSynced)
        testing::folderSynced(QFile::decodeName(folder));
}

// A short name of our own in folder: the save's name plus a suffix could pass the file system's limit.
QByteArray shortTemporaryName(const QByteArray &folder)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + "/.aldervale-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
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

// Gives the file it names the owner and group of old, as far as this process may: a save made as root
// stays the player's, and one made by another member of a shared group keeps that group. False (with
// EPERM) when neither could be kept: the file would then belong to a user and group its owner is not,
// who could no longer read it. Owner first, as a change of owner clears the set-id bits; the mode after.
bool takeOwnerAndMode(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0 &&
        ::geteuid() != old.st_uid) {
        errno = EPERM;
        return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A new file in a folder, written while it has no name (O_TMPFILE), so that a process killed before
// it is whole leaves nothing behind; where the file system has no such files, it has a short random
// name from the start. Removed on destruction unless it was given its name.
class NewFile {
public:
    explicit NewFile(const QByteArray &folder) : m_folder(folder)
    {
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QByteArray name = shortTemporaryName(folder);
            m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0) {
                m_temporaryName = name;
                return;
            }
            if (errno != EEXIST)
                return;
        }
    }
    ~NewFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_temporaryName.isEmpty())
            ::unlink(m_temporaryName.constData());
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int handle() const { return m_fd; }

    bool write(const char *data, qint64 size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            size -= written;
        }
        return true;
    }

    bool sync() { return ::fsync(m_fd) == 0; }

    // Gives the file a short name of its own, unless it has one.
    bool giveTemporaryName()
    {
        for (int attempt = 0; m_temporaryName.isEmpty() && attempt < 10; ++attempt) {
            const QByteArray name = shortTemporaryName(m_folder);
            if (link(name))
                m_temporaryName = name;
            else if (errno != EEXIST)
                return false;
        }
        return !m_temporaryName.isEmpty();
    }

    // Closes the file, checked: a network file system may report a failed write only then. A file
    // without a name is gone with it.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

    // Gives the finished file the name target, which must not exist yet (EEXIST when it does).
    bool nameWithoutReplacing(const QByteArray &target)
    {
        const bool named =
            m_temporaryName.isEmpty() ? link(target) : save::nameWithoutReplacing(m_temporaryName, target);
        if (named)
            m_temporaryName.clear();
        return named;
    }
    // The file's name until it takes the save's place.
    const QByteArray &temporaryName() const { return m_temporaryName; }
    // The temporary name no longer leads to this file, or leads to a file that must stay.
    void keepTemporaryName() { m_temporaryName.clear(); }
    // Removes whatever the temporary name leads to now.
    void removeTemporaryName()
    {
        ::unlink(m_temporaryName.constData());
        m_temporaryName.clear();
    }

private:
    // Links the open file without a name to path.
    bool link(const QByteArray &path) const
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // Without /proc, as a process that may link any open file.
        return errno == ENOENT && ::linkat(m_fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0;
    }

    QByteArray m_folder;
    QByteArray m_temporaryName;
    int m_fd = -1;
};

// Copies source to a backup file that must not exist yet. The copy is written without a name and named
// only once it is whole and on disk, so that a save killed at any moment leaves a complete backup or
// none, never an empty one that later saves would skip past. A failure notes the system's reason in
// refusal.
enum class CopyOutcome { Done, NameTaken, Failed };
CopyOutcome copyToNewFile(QFile &source, const QString &target, WriteResult &refusal)
{
    const QByteArray nativeTarget = QFile::encodeName(target);
    const auto failed = [&](const QString &refused) {
        refusal.systemError = errno;
        refusal.refusedPath = refused;
        return CopyOutcome::Failed;
    };
    errno = 0;
    NewFile out(folderOf(nativeTarget));
    if (!out.isOpen())
        return failed(QFileInfo(target).absolutePath());
    struct stat old {};
    if (::fstat(source.handle(), &old) != 0)
        return failed(source.fileName());
    // The backup is the save's as much as the save is: its owner must be able to read it.
    if (!takeOwnerAndMode(out.handle(), old)) {
        refusal.ownerNotKept = errno == EPERM;
        return failed(target);
    }
    bool ok = source.seek(0);
    while (ok) {
        const QByteArray chunk = source.read(kChunkSize);
        if (chunk.isEmpty()) {
            ok = source.error() == QFileDevice::NoError;
            break;
        }
        ok = out.write(chunk.constData(), chunk.size());
    }
    if (!ok || !out.sync())
        return failed(target);
    if (testing::beforeBackupIsNamed)
        testing::beforeBackupIsNamed();
    if (!out.nameWithoutReplacing(nativeTarget))
        return errno == EEXIST ? CopyOutcome::NameTaken : failed(target);
    if (!out.close()) {
        const int error = errno;
        ::unlink(nativeTarget.constData());
        errno = error;
        return failed(target);
    }
    syncFolder(folderOf(resolvedPath(nativeTarget)));
    return CopyOutcome::Done;
}

bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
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
    const auto refuse = [&](WriteError error, int systemError = 0, const QString &refused = QString()) {
        // A backup belongs to a save that happened.
        if (!result.backupPath.isEmpty())
            QFile::remove(result.backupPath);
        result.backupPath.clear();
        result.error = error;
        result.failedPath = path;
        result.systemError = systemError;
        result.refusedPath = refused;
        return result;
    };
    const auto holdsWhatWasRead = [&](const QString &file) {
        return currentFingerprint(file).sameContents(*readAs);
    };
    if (readAs && !holdsWhatWasRead(path))
        return refuse(WriteError::ChangedMeanwhile);
    const QByteArray nativePath = QFile::encodeName(path);
    const QByteArray target = resolvedPath(nativePath);
    const QByteArray folder = folderOf(target);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    const bool replaces = exists && S_ISREG(old.st_mode);
    if (exists && !replaces)
        return refuse(WriteError::Write, S_ISDIR(old.st_mode) ? EISDIR : EEXIST, path);
    // A file its user may not write is not replaced just because its folder may be written. (A read-only
    // file system is found by the writes themselves, the backup's first.)
    if (replaces && ::access(target.constData(), W_OK) != 0 && errno == EACCES)
        return refuse(WriteError::Write, EACCES, path);
    if (backup) {
        result = makeBackup(path);
        if (!result.ok())
            return result;
    }

    errno = 0;
    NewFile file(folder);
    // The new contents go to a file in the save's folder: a refused open is the folder's refusal.
    if (!file.isOpen())
        return refuse(WriteError::Write, errno, QFile::decodeName(folder));
    if (replaces && !takeOwnerAndMode(file.handle(), old)) {
        result.ownerNotKept = errno == EPERM;
        return refuse(WriteError::Write, errno, path);
    }
    if (!file.write(contents.constData(), contents.size()) || !file.sync())
        return refuse(WriteError::Write, errno, path);
    if (testing::beforeSaveIsNamed)
        testing::beforeSaveIsNamed();

    if (!replaces) {
        // Nothing to exchange with: the name is taken only while it is still free. A file that appeared
        // meanwhile is another program's.
        if (!file.nameWithoutReplacing(target))
            return errno == EEXIST ? refuse(WriteError::ChangedMeanwhile)
                                   : refuse(WriteError::Write, errno, path);
        if (!file.close()) {
            const int error = errno;
            ::unlink(target.constData());
            return refuse(WriteError::Write, error, path);
        }
        syncFolder(folder);
        return result;
    }
    // The exchange needs a name for the new file: a short one, given at the last moment.
    if (!file.giveTemporaryName() || !file.close())
        return refuse(WriteError::Write, errno, path);

    const QByteArray &temporary = file.temporaryName();
    bool exchanged = false;
    if (testing::beforeSaveTakesItsPlace)
        testing::beforeSaveTakesItsPlace();
    if (readAs && !testing::withoutExchange) {
        // The new file takes the old one's place in one step, and the old one comes out under the
        // temporary name, where what it holds is compared with what was read: a change made after the
        // check above by a program that takes no lock is not lost but put back.
        exchanged =
            ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0;
        if (!exchanged && !unsupported(errno))
            return refuse(WriteError::Write, errno, path);
    }
    if (exchanged) {
        if (!holdsWhatWasRead(QFile::decodeName(temporary))) {
            if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) !=
                    0 &&
                ::rename(temporary.constData(), target.constData()) != 0) {
                // The other program's file stays under the temporary name rather than be removed.
                file.keepTemporaryName();
                return refuse(WriteError::ChangedMeanwhile, errno, path);
            }
            syncFolder(folder);
            return refuse(WriteError::ChangedMeanwhile);
        }
        // The old save, under the temporary name, goes before the folder is synced.
        file.removeTemporaryName();
    } else {
        // Where names cannot be exchanged, the last look comes right before the rename.
        if (readAs && !holdsWhatWasRead(path))
            return refuse(WriteError::ChangedMeanwhile);
        if (::rename(temporary.constData(), target.constData()) != 0)
            return refuse(WriteError::Write, errno, path);
        file.keepTemporaryName();
    }
    syncFolder(folder);
    return result;
}

} // namespace save
