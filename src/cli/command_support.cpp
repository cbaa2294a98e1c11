/*
 * Shared steps of the commands: loading a save file with a message for each failure, locking a
 * file before a change, writing it back and wording the outcome on the output streams. load maps
 * each save::LoadError to a message and kFileError. loadForWriting takes the lock first and keeps
 * it inside the Loaded it returns. writeSave passes the fingerprint taken at load to the writer so
 * that a change made by another program in between is refused. Every message to the error stream
 * goes through complain, which escapes and shortens it.
 */
#include "cli/command_support.h"

#include "save/escaped_text.h"
#include "save/save_file.h"
#include "save/save_lock.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include <cerrno>

#include <sys/stat.h>

namespace cli {

using save::SaveImage;

namespace {

const QString kProgram = QStringLiteral("aldervale-srm");

// Messages quote keys and values from the user's documents: control characters (which a terminal would
// act on) and bidirectional overrides are shown escaped, and a huge text is cut in the middle.
QString terminalSafe(const QString &message)
{
    // A message longer than 380 characters keeps its first 300 and last 80 with " … " between:
    // 1000 characters come out as about 383 before escaping. The reserve is only a hint, since
    // escaping can lengthen the text.
    constexpr qsizetype kHead = 300;
    constexpr qsizetype kTail = 80;
    QString safe;
    safe.reserve(std::min(message.size(), kHead + kTail) + 8);
    const auto append = [&safe](QStringView part) { safe += save::escapeControls(part); };
    if (message.size() <= kHead + kTail) {
        append(message);
    } else {
        append(QStringView(message).first(kHead));
        safe += QStringLiteral(" … ");
        append(QStringView(message).last(kTail));
    }
    return safe;
}

// Why a path that exists gave no save: a save is a regular file, and other kinds are named.
QString unreadableWhy(const QString &path, int systemError)
{
    // Links that lead round in a circle end nowhere: said as the system says it, not as a missing file.
    if (systemError == ELOOP)
        return QStringLiteral("too many levels of symbolic links");
    // stat follows links, so a link to a folder is named as a folder; when stat fails or the kind
    // is not listed, the file just "cannot be read".
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return QStringLiteral("is a folder, not a save file");
        if (S_ISFIFO(status.st_mode))
            return QStringLiteral("is a pipe, not a save file");
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            return QStringLiteral("is a device, not a save file");
        if (S_ISSOCK(status.st_mode))
            return QStringLiteral("is a socket, not a save file");
    }
    return QStringLiteral("cannot be read");
}

} // namespace

// Each complaint is one line with the program's name in front, flushed by Qt::endl.
void complain(Output io, const QString &message)
{
    io.err << kProgram << ": " << terminalSafe(message) << Qt::endl;
}

// Always at least four upper-case digits: 0x1a gives "0x001A".
QString hex16(quint16 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Pads to three digits only, without cutting longer values: 5 gives "0x005" and 0x1234 gives
// "0x1234".
QString hexOffset(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(3, QLatin1Char('0'));
}

Loaded load(const QString &path)
{
    Loaded loaded;
    const save::LoadResult result = save::loadSaveFile(path);
    switch (result.error) {
    case save::LoadError::None:
        loaded.image = result.image;
        loaded.fingerprint = result.fingerprint;
        // The size counts the image and its tail, the bytes kept beyond the save's fixed part.
        loaded.size = result.image.bytes().size() + result.image.tail().size();
        return loaded;
    case save::LoadError::Missing:
        loaded.problem = QStringLiteral("%1: no such file").arg(path);
        break;
    case save::LoadError::Unreadable:
        loaded.problem = QStringLiteral("%1: %2").arg(path, unreadableWhy(path, result.systemError));
        break;
    case save::LoadError::TooLarge:
        // Both size refusals quote the actual byte count, so a user can see how far off the file
        // is.
        loaded.problem = QStringLiteral("%1: %2 bytes; larger than any save file (at most %3)")
                             // One arg() call: a path holding "%2" comes out as it is.
                             .arg(path, QString::number(result.size), QString::number(save::kMaxFileSize));
        break;
    case save::LoadError::TooShort:
        loaded.problem = QStringLiteral("%1: %2 bytes; a save file holds at least %3")
                             // One arg() call: a path holding "%2" comes out as it is.
                             .arg(path, QString::number(result.size), QString::number(SaveImage::kSize));
        break;
    }
    // Every failure above reaches this point; only a successful load returns early without an exit
    // code.
    loaded.exitCode = kFileError;
    return loaded;
}

Loaded loadForWriting(const QString &path)
{
    // The lock is taken before reading, and the returned Loaded holds it through a shared pointer,
    // so it stays held until the last copy of that Loaded is gone, which includes the later write.
    auto lock = std::make_shared<save::SaveLock>(path);
    if (lock->busy()) {
        Loaded busy;
        busy.exitCode = kChangedMeanwhile;
        busy.problem =
            QStringLiteral("another program is writing %1; nothing was written, run the command again")
                .arg(path);
        return busy;
    }
    Loaded loaded = load(path);
    loaded.lock = std::move(lock);
    return loaded;
}

// Error 0 gives an empty string so that callers can append the result without checking it; any
// other value appends the system's own wording, such as ": No such file or directory", in the
// locale's encoding.
QString systemReason(int error)
{
    return error == 0 ? QString() : QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

// slot is an index from 0; messages show it plus one, the way the command line numbers slots.
bool holdsSave(const Loaded &loaded, const QString &path, int slot, bool writing, Output io)
{
    if (loaded.image.isSlotValid(slot))
        return true;
    // One arg() call: a path holding "%2" comes out as it is.
    complain(io, QStringLiteral("%1: slot %2 holds no save%3")
                     .arg(path, QString::number(slot + 1),
                          writing ? QStringLiteral("; nothing was written") : QString()));
    return false;
}

namespace {
// Why a save or its backup was refused, with the system's words.
QString ownerReason(const save::WriteResult &result)
{
    // A refusal to keep the owner is explained on its own, since there is then no system error
    // worth quoting.
    if (result.ownerNotKept)
        return QStringLiteral(": neither its owner nor its group could be kept, and its owner could no "
                              "longer read it");
    return systemReason(result.systemError);
}
} // namespace

// The fingerprint from load lets the writer notice that the file changed after it was read; the
// write is then refused rather than overwriting the other program's changes.
int writeSave(const Loaded &loaded, const QString &path, const SaveImage &image, bool backup, Output io)
{
    const save::WriteResult result =
        save::writeSaveFile(path, image.fileContents(), backup, &loaded.fingerprint);
    switch (result.error) {
    case save::WriteError::None:
        // A backup path is printed only when one was made, on the output stream, so scripts can
        // find it.
        if (!result.backupPath.isEmpty())
            io.out << "backup: " << result.backupPath << Qt::endl;
        return kSuccess;
    case save::WriteError::Backup:
        complain(io, QStringLiteral("%1: no backup could be made%2; nothing was written")
                         .arg(path, ownerReason(result)));
        return kWriteFailed;
    // Write leaves the switch, and so does any value not listed, sharing the general message
    // below.
    case save::WriteError::Write:
        break;
    case save::WriteError::ChangedMeanwhile:
        complain(io,
                 QStringLiteral("%1: another program wrote the file meanwhile; nothing was written, run the "
                                "command again")
                     .arg(path));
        return kChangedMeanwhile;
    case save::WriteError::Busy:
        complain(io,
                 QStringLiteral("another program is writing %1; nothing was written, run the command again")
                     .arg(path));
        return kChangedMeanwhile;
    }
    complain(io,
             QStringLiteral("%1: cannot be written%2; the file is unchanged").arg(path, ownerReason(result)));
    return kWriteFailed;
}

// Lists each slot whose stored checksum changed, as old -> new; skippedSlot, an index from 0, is
// left out of the report even when its checksum changed.
void reportChecksums(const QString &path, const save::SaveImage &before, const save::SaveImage &after,
                     Output io, int skippedSlot)
{
    for (int slot = 0; slot < save::SaveImage::kSlotCount; ++slot) {
        if (slot == skippedSlot || before.storedChecksum(slot) == after.storedChecksum(slot))
            continue;
        io.out << path << ": slot " << (slot + 1) << " checksum " << hex16(before.storedChecksum(slot))
               << " -> " << hex16(after.storedChecksum(slot)) << Qt::endl;
    }
}

} // namespace cli
