#pragma once

#include "cli/commands.h"
#include "save/save_file.h"
#include "save/save_image.h"

#include <QString>

#include <memory>

class QTextStream;

namespace save {
class SaveLock;
}

// What every command of aldervale-srm shares: messages, number forms, loading a save and writing
// one back through the editor's save routine.
namespace cli {

// Writes "aldervale-srm: message" to the error stream.
void complain(Output io, const QString &message);
// 0x1A2B / 0x5D4: a checksum and a slot offset as the messages show them.
QString hex16(quint16 value);
QString hexOffset(int value);

// The save at path, or the exit code and a message naming the file.
struct Loaded {
    int exitCode = kSuccess;
    QString problem;
    save::SaveImage image;
    save::FileFingerprint fingerprint; // what the file held when it was read
    qint64 size = 0;
    // Held from before the read until the write is done (loadForWriting).
    std::shared_ptr<save::SaveLock> lock;
};
Loaded load(const QString &path);
// The same for a command that will write the save: the save is locked first, so that writers which
// lock it too never interleave; when another one keeps it locked for the whole wait, the exit code
// is kChangedMeanwhile.
Loaded loadForWriting(const QString &path);

// The system's reason for errno error, as a message's end: ": No space left on device".
QString systemReason(int error);

// Whether slot (0-3) of a loaded file holds a save; if not, says so, naming the file, and, for a command
// that writes, that nothing was written.
bool holdsSave(const Loaded &loaded, const QString &path, int slot, bool writing, Output io);

// Writes the image back through the editor's save routine (atomic, optional numbered backup) over the
// file as it was loaded, and reports the outcome; returns the exit code. A file another program has
// written since it was loaded is left as that program wrote it.
int writeSave(const Loaded &loaded, const QString &path, const save::SaveImage &image, bool backup,
              Output io);

// Says "path: slot N checksum 0x1234 -> 0x3172" for each slot, but skippedSlot (0-3, or -1 for none),
// whose stored checksum differs between the images: a checksum rewritten is the only trace left of the
// bytes it did not match.
void reportChecksums(const QString &path, const save::SaveImage &before, const save::SaveImage &after,
                     Output io, int skippedSlot = -1);

} // namespace cli
