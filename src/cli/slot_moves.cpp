// copy, swap, clear and restore: whole slots moved as the editor's slot commands move them, each written slot
// with its validity marker and a fresh checksum; the other slots stay byte for byte.

#include "cli/command_support.h"
#include "cli/commands.h"

#include <QFileInfo>
#include <QTextStream>

namespace cli {

namespace {

using save::SaveImage;

// Refreshes the checksum of each listed slot, then compares the result with the image as loaded.
// An unchanged image is reported and counted as success without touching the file. Otherwise the
// exit code of writeSave is returned, and the done message is printed only when that code is
// kSuccess. Clear and restore pass an empty list, so no checksum is recomputed for them.
int writeMoved(const Loaded &loaded, const QString &path, SaveImage &image,
               std::initializer_list<int> written, bool backup, const QString &done, Output io)
{
    // Checksums are refreshed before the comparison, so the unchanged test sees the bytes exactly
    // as they would be written.
    for (int slot : written)
        image.updateChecksum(slot);
    if (image == loaded.image) {
        io.out << path << ": " << done << " already; nothing written" << Qt::endl;
        return kSuccess;
    }
    const int exitCode = writeSave(loaded, path, image, backup, io);
    if (exitCode == kSuccess)
        io.out << path << ": " << done << Qt::endl;
    return exitCode;
}

} // namespace

int copySlot(const QString &path, int slot, int to, const QString &from, bool backup, Output io)
{
    // An empty --from, or a path that QFileInfo finds to be the same file under another spelling,
    // means a copy within one file.
    const bool fromItself = from.isEmpty() || QFileInfo(from) == QFileInfo(path);
    // Rejected before any file is read, so a usage error never depends on the file's contents.
    if (fromItself && slot == to) {
        // One arg() call, here and below: a path holding "%2" comes out as it is.
        complain(io, QStringLiteral("%1: slot %2 onto itself; choose another --to")
                         .arg(path, QString::number(slot + 1)));
        return kUsage;
    }
    const Loaded loaded = loadForWriting(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    // Within one file the source is the loaded destination itself, not a second read of it.
    const Loaded source = fromItself ? loaded : load(from);
    if (source.exitCode != kSuccess) {
        complain(io, source.problem);
        return source.exitCode;
    }
    const QString sourceName = fromItself ? path : from;
    // Only the source slot must hold a save; the destination is overwritten whatever it holds.
    if (!holdsSave(source, sourceName, slot, true, io))
        return kNoSave;
    SaveImage image = loaded.image;
    image.copySlot(source.image, slot, to);
    // Slots are shown numbered from 1: slot 0 copied to index 2 reads "slot 1 copied to slot 3".
    // The second message passes all three values to one arg() call, so a source path holding "%3"
    // is printed as it is.
    const QString done = fromItself ? QStringLiteral("slot %1 copied to slot %2").arg(slot + 1).arg(to + 1)
                                    : QStringLiteral("slot %1 of %2 copied to slot %3")
                                          .arg(QString::number(slot + 1), from, QString::number(to + 1));
    // Only the destination slot changed, so only its checksum is refreshed.
    return writeMoved(loaded, path, image, {to}, backup, done, io);
}

int swapSlots(const QString &path, int slot, int with, bool backup, Output io)
{
    if (slot == with) {
        complain(io, QStringLiteral("%1: slot %2 with itself; choose another --with")
                         .arg(path, QString::number(slot + 1)));
        return kUsage;
    }
    const Loaded loaded = loadForWriting(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    SaveImage image = loaded.image;
    image.swapSlots(slot, with);
    // Both slots moved, so both checksums are refreshed.
    return writeMoved(loaded, path, image, {slot, with}, backup,
                      QStringLiteral("slots %1 and %2 exchanged").arg(slot + 1).arg(with + 1), io);
}

int clearSlot(const QString &path, int slot, bool backup, Output io)
{
    const Loaded loaded = loadForWriting(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    // Clearing a slot that holds no save is an error that returns kNoSave.
    if (!holdsSave(loaded, path, slot, true, io))
        return kNoSave;
    SaveImage image = loaded.image;
    image.clearSlot(slot);
    // Only the marker goes: the bytes stay, so the save can be made valid again.
    return writeMoved(loaded, path, image, {}, backup, QStringLiteral("slot %1 cleared").arg(slot + 1), io);
}

int restoreSlot(const QString &path, int slot, bool backup, Output io)
{
    const Loaded loaded = loadForWriting(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    const SaveImage &image = loaded.image;
    // The reason is chosen in order: the slot is still valid; otherwise its bytes fail their
    // stored checksum; otherwise the message says the bytes are all zero.
    if (!image.holdsClearedSave(slot)) {
        QString why;
        if (image.isSlotValid(slot))
            why = QStringLiteral("holds a save already");
        else if (image.storedChecksum(slot) != image.computeChecksum(slot))
            why = QStringLiteral("no longer matches its checksum (stored %1, computed %2): its bytes are not "
                                 "the save that was cleared")
                      .arg(hex16(image.storedChecksum(slot)), hex16(image.computeChecksum(slot)));
        else
            why = QStringLiteral("has no save to restore: its bytes are all zero");
        // One arg() call: a path holding "%2" comes out as it is.
        complain(
            io,
            QStringLiteral("%1: slot %2 %3; nothing was written").arg(path, QString::number(slot + 1), why));
        return kNoSave;
    }
    // A copy is needed: image refers to loaded.image, which writeMoved compares against.
    SaveImage restored = image;
    restored.restoreSlot(slot);
    return writeMoved(loaded, path, restored, {}, backup, QStringLiteral("slot %1 restored").arg(slot + 1),
                      io);
}

} // namespace cli
