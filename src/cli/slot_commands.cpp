#include "cli/command_support.h"
#include "cli/commands.h"

#include "save/save_file.h"
#include "schema/document_reader.h"
#include "schema/slot_json.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace cli {

using save::SaveImage;
using schema::Scope;
namespace layout = save::layout;

namespace {
// Where the export goes: a regular file (or a new one) is replaced atomically; a device, a pipe or a
// socket is written into as a shell redirection would, never renamed over. Returns the errno of a
// refusal, or 0.
int writeOutput(const QString &path, const QByteArray &contents)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile() || info.isDir()) {
        const save::WriteResult result = save::writeSaveFile(path, contents, false);
        return result.ok() ? 0 : result.systemError ? result.systemError : EIO;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t written = ::write(fd, contents.constData() + done, size_t(contents.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return error;
        }
        done += written;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

// Names of standard output as it is: opened anew, /dev/stdout would truncate a file the shell opened to
// append to.
bool namesStandardOutput(const QString &output)
{
    return output.isEmpty() || output == QLatin1String("-") || output == QLatin1String("/dev/stdout") ||
           output == QLatin1String("/dev/fd/1");
}

// A JSON document is capped as a save is: what goes beyond it (an endless /dev/zero) is refused
// instead of read until memory runs out.
constexpr qint64 kMaxJsonSize = save::kMaxFileSize;

enum class ReadOutcome { Read, TooLarge, Failed };

ReadOutcome readCapped(QIODevice &device, QByteArray &text)
{
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = device.read(buffer, sizeof buffer);
        if (got < 0)
            return ReadOutcome::Failed;
        if (got == 0)
            return ReadOutcome::Read;
        if (text.size() + got > kMaxJsonSize)
            return ReadOutcome::TooLarge;
        text.append(buffer, got);
    }
}

bool isSameFile(const QString &a, const QString &b)
{
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    if (infoA.exists() && infoB.exists())
        return infoA.canonicalFilePath() == infoB.canonicalFilePath();
    return infoA.absoluteFilePath() == infoB.absoluteFilePath();
}

QString bytesText(const QByteArray &bytes)
{
    constexpr int kShownBytes = 16;
    if (bytes.size() > kShownBytes)
        return QStringLiteral("%1 bytes").arg(bytes.size());
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// One line per run of slot bytes that differ: "bytes 0x466-0x467: 00 01 -> 5A 5B".
int printByteRanges(const save::ConstSlot &a, const save::ConstSlot &b, const QList<layout::Range> &ranges,
                    const QString &prefix, Output io)
{
    for (const layout::Range &range : ranges) {
        const int length = range.end - range.begin;
        io.out << prefix << "bytes " << hexOffset(range.begin);
        if (length > 1)
            io.out << '-' << hexOffset(range.end - 1);
        io.out << ": " << bytesText(a.bytes(range.begin, length)) << " -> "
               << bytesText(b.bytes(range.begin, length)) << Qt::endl;
    }
    return int(ranges.size());
}

// One line per differing value and per run of unknown bytes; returns how many lines were written.
int printSlotDifferences(const save::ConstSlot &a, const save::ConstSlot &b, const QString &prefix,
                         tables::Language language, Output io)
{
    int lines = 0;
    for (const schema::Difference &difference : schema::diffSlots(a, b)) {
        const QString element = difference.leaf->elementName(language);
        io.out << prefix << difference.leaf->path;
        if (!element.isEmpty())
            io.out << " (" << element << ')';
        io.out << ": " << schema::formatValue(*difference.leaf, difference.a, language) << " -> "
               << schema::formatValue(*difference.leaf, difference.b, language) << Qt::endl;
        ++lines;
    }
    return lines + printByteRanges(a, b, schema::unknownDifferences(a, b), prefix, io);
}

} // namespace

int exportSlot(const QString &path, int slot, const QString &output, Output io, tables::Language language)
{
    const bool toStandardOutput = namesStandardOutput(output);
    if (!toStandardOutput && isSameFile(path, output)) {
        complain(io, QStringLiteral("%1: the export would overwrite the save itself; choose another --output")
                         .arg(output));
        return kUsage;
    }
    const Loaded loaded = load(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    if (!holdsSave(loaded, path, slot, false, io))
        return kNoSave;
    const schema::ExportNames names = language == tables::Language::English
                                          ? schema::ExportNames::JapaneseAndEnglish
                                          : schema::ExportNames::Japanese;
    const QByteArray json =
        QJsonDocument(schema::exportSlot(loaded.image, slot, names)).toJson(QJsonDocument::Indented);
    if (toStandardOutput) {
        io.out << QString::fromUtf8(json);
        io.out.flush();
        return kSuccess;
    }
    if (const int error = writeOutput(output, json); error != 0) {
        complain(io, QStringLiteral("%1: cannot be written%2").arg(output, systemReason(error)));
        return kWriteFailed;
    }
    return kSuccess;
}

int importSlot(const QString &path, int slot, const QString &json, bool backup, Output io, bool force)
{
    QByteArray text;
    const QString source = json == QLatin1String("-") ? QStringLiteral("standard input") : json;
    QFile input;
    if (json == QLatin1String("-")) {
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            complain(io, QStringLiteral("standard input cannot be read"));
            return kFileError;
        }
    } else {
        if (!QFileInfo::exists(json)) {
            complain(io, QStringLiteral("%1: no such file").arg(json));
            return kFileError;
        }
        // Pipes and process substitutions are fine; a folder is not. Opened without waiting, so that a
        // named pipe nobody writes to reads as empty instead of holding the command forever; the reads
        // then wait for a writer that is there.
        const int fd = QFileInfo(json).isDir()
                           ? -1
                           : ::open(QFile::encodeName(json).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
            !input.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            complain(io, QStringLiteral("%1: cannot be read").arg(json));
            return kFileError;
        }
    }
    switch (readCapped(input, text)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::TooLarge:
        // One arg() call, here and below: a name holding "%2" comes out as it is.
        complain(io,
                 QStringLiteral("%1: larger than %2 MiB, more than any slot's document; nothing was written")
                     .arg(source, QString::number(kMaxJsonSize / (1024 * 1024))));
        return kBadJson;
    case ReadOutcome::Failed:
        complain(io, QStringLiteral("%1: cannot be read").arg(source));
        return kFileError;
    }
    // The document is read whole before the save is: JSON as the standard has it, an object, and
    // nothing an import would have to guess at.
    const schema::ReadDocument document = schema::readDocument(text);
    if (!document.ok()) {
        complain(io, QStringLiteral("%1: %2; nothing was written").arg(source, document.error));
        return kBadJson;
    }

    // The save is read after the document, as late as it can be, and the write checks that it still
    // holds what was read: a change another program makes meanwhile is refused, never overwritten.
    const Loaded loaded = loadForWriting(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    if (!holdsSave(loaded, path, slot, true, io))
        return kNoSave;

    SaveImage image = loaded.image;
    const schema::ImportResult result = schema::importSlot(image, slot, document.document, force);
    if (!result.ok) {
        complain(io, QStringLiteral("%1: %2; nothing was written").arg(source, result.error));
        return result.slotChangedSinceExport ? kSlotChangedSinceExport : kBadJson;
    }
    // Taking a slot's values into another is allowed, and often meant; said all the same.
    if (result.fromSlot && *result.fromSlot != slot)
        io.err << "note: document from slot " << (*result.fromSlot + 1) << ", written to slot " << (slot + 1)
               << Qt::endl;
    if (result.changedValues == 0) {
        io.out << path << ": slot " << (slot + 1) << " already holds these values; nothing written"
               << Qt::endl;
        return kSuccess;
    }
    image.updateChecksums();
    const int exitCode = writeSave(loaded, path, image, backup, io);
    if (exitCode == kSuccess) {
        io.out << path << ": slot " << (slot + 1) << ": " << result.changedValues
               << (result.changedValues == 1 ? " value" : " values") << " changed" << Qt::endl;
        // The save writes every slot's checksum; one that did not match its slot is named, not mended
        // silently.
        reportChecksums(path, loaded.image, image, io, slot);
    }
    return exitCode;
}

int diff(const QString &pathA, const QString &pathB, std::optional<int> slotA, std::optional<int> slotB,
         Output io, tables::Language language)
{
    const Loaded a = load(pathA);
    if (a.exitCode != kSuccess) {
        complain(io, a.problem);
        return a.exitCode;
    }
    const Loaded b = load(pathB);
    if (b.exitCode != kSuccess) {
        complain(io, b.problem);
        return b.exitCode;
    }

    if (slotA) {
        const int sa = *slotA;
        const int sb = slotB.value_or(sa);
        if (!holdsSave(a, pathA, sa, false, io) || !holdsSave(b, pathB, sb, false, io))
            return kNoSave;
        const int lines = printSlotDifferences(a.image.slot(sa), b.image.slot(sb), QString(), language, io);
        return lines == 0 ? kSuccess : kDifferent;
    }

    int lines = 0;
    for (int slot = 0; slot < SaveImage::kSlotCount; ++slot) {
        const QString prefix = QStringLiteral("slot %1: ").arg(slot + 1);
        const bool validA = a.image.isSlotValid(slot);
        const bool validB = b.image.isSlotValid(slot);
        if (validA != validB) {
            io.out << prefix << (validA ? "save in A only" : "save in B only") << Qt::endl;
            ++lines;
        } else if (a.image.marker(slot) != b.image.marker(slot)) {
            io.out << prefix << "marker " << hex16(a.image.marker(slot)) << " -> "
                   << hex16(b.image.marker(slot)) << Qt::endl;
            ++lines;
        }
        if (validA && validB) {
            lines += printSlotDifferences(a.image.slot(slot), b.image.slot(slot), prefix, language, io);
        } else {
            // A slot without a save keeps the bytes of the one cleared there, which restore brings
            // back: each byte counts, known field or not.
            lines +=
                printByteRanges(a.image.slot(slot), b.image.slot(slot),
                                schema::differingBytes(a.image.slot(slot), b.image.slot(slot)), prefix, io);
        }
        if (a.image.storedChecksum(slot) != b.image.storedChecksum(slot)) {
            io.out << prefix << "checksum " << hex16(a.image.storedChecksum(slot)) << " -> "
                   << hex16(b.image.storedChecksum(slot)) << Qt::endl;
            ++lines;
        }
    }
    // The image beyond the slots, up to the checksums, and the tail of a longer file.
    const int rest = SaveImage::kSlotCount * layout::kSlotSize;
    for (int offset = rest; offset < SaveImage::kChecksumOffset; ++offset) {
        if (a.image.bytes().at(offset) == b.image.bytes().at(offset))
            continue;
        int end = offset + 1;
        while (end < SaveImage::kChecksumOffset && a.image.bytes().at(end) != b.image.bytes().at(end))
            ++end;
        io.out << "image bytes " << hexOffset(offset);
        if (end - offset > 1)
            io.out << '-' << hexOffset(end - 1);
        io.out << ": " << bytesText(a.image.bytes().mid(offset, end - offset)) << " -> "
               << bytesText(b.image.bytes().mid(offset, end - offset)) << Qt::endl;
        ++lines;
        offset = end;
    }
    if (a.size != b.size) {
        const bool aLonger = a.size > b.size;
        io.out << "size: " << a.size << " -> " << b.size << " bytes, " << (aLonger ? "A" : "B")
               << " is longer by " << (aLonger ? a.size - b.size : b.size - a.size) << " bytes" << Qt::endl;
        ++lines;
    } else if (a.image.tail() != b.image.tail()) {
        io.out << "bytes beyond the image: " << a.image.tail().size() << " -> " << b.image.tail().size()
               << " bytes, contents differ" << Qt::endl;
        ++lines;
    }
    return lines == 0 ? kSuccess : kDifferent;
}

} // namespace cli
