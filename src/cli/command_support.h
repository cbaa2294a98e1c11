#pragma once

#include "cli/commands.h"
#include "save/save_file.h"
#include "save/save_image.h"

#include <QString>

class QTextStream;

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
};
Loaded load(const QString &path);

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
