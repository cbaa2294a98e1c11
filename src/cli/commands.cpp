/*
 * Implements the bodies of the info, check, fix, export, import and diff commands. Each one loads
 * its file through load, which turns the save library's load errors into kFileError with a message
 * naming the file, and on failure complains and returns that code. Commands that change a save
 * work on a copy of the loaded image and recompute its checksums. They compare the copy with the
 * loaded image to skip a write that would change nothing, then write through save, which calls the
 * library's writeSaveFile with an optional backup. Reports go to io.out, and error messages go
 * through complain to io.err.
 */
#include "cli/commands.h"

#include "save/chest_flags.h"
#include "save/party_counters.h"
#include "save/save_file.h"
#include "save/save_image.h"
#include "save/slot_layout.h"
#include "schema/slot_json.h"
#include "schema/slot_properties.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QTextStream>

namespace cli {

namespace {

using save::SaveImage;
using schema::Scope;
namespace layout = save::layout;

const QString kProgram = QStringLiteral("aldervale-srm");

// Prefixes the message with the program name; Qt::endl also flushes io.err.
void complain(Output io, const QString &message)
{
    io.err << kProgram << ": " << message << Qt::endl;
}

// Upper-case hex padded to four digits: 0x1a2b gives "0x1A2B", 5 gives "0x0005".
QString hex16(quint16 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// Padded to three digits: 0x2a gives "0x02A". A longer value keeps all its digits, because
// rightJustified does not truncate by default.
QString hexOffset(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(3, QLatin1Char('0'));
}

// The save at path, or the exit code and a message naming the file.
struct Loaded {
    int exitCode = kSuccess;
    QString problem;
    SaveImage image;
    qint64 size = 0;
};

// Only LoadError::None returns early, with the image and a size counting the image bytes plus the
// tail kept beyond them. Every other case sets a message and falls through to kFileError. The two
// size messages take the byte count from a fresh QFileInfo of the path.
Loaded load(const QString &path)
{
    Loaded loaded;
    const save::LoadResult result = save::loadSaveFile(path);
    switch (result.error) {
    case save::LoadError::None:
        loaded.image = result.image;
        loaded.size = result.image.bytes().size() + result.image.tail().size();
        return loaded;
    case save::LoadError::Missing:
        loaded.problem = QStringLiteral("%1: no such file").arg(path);
        break;
    case save::LoadError::Unreadable:
        loaded.problem = QStringLiteral("%1: cannot be read").arg(path);
        break;
    case save::LoadError::TooLarge:
        loaded.problem = QStringLiteral("%1: %2 bytes; larger than any save file (at most %3)")
                             .arg(path)
                             .arg(QFileInfo(path).size())
                             .arg(save::kMaxFileSize);
        break;
    case save::LoadError::TooShort:
        loaded.problem = QStringLiteral("%1: %2 bytes; a save file holds at least %3")
                             .arg(path)
                             .arg(QFileInfo(path).size())
                             .arg(SaveImage::kSize);
        break;
    }
    loaded.exitCode = kFileError;
    return loaded;
}

// Stored 0x1A2B and computed 0x1A2C give "checksum 0x1A2B (computed 0x1A2C, mismatch)".
QString checksumText(const SaveImage &image, int slot)
{
    const quint16 stored = image.storedChecksum(slot);
    const quint16 computed = image.computeChecksum(slot);
    return QStringLiteral("checksum %1 (computed %2, %3)")
        .arg(hex16(stored), hex16(computed),
             stored == computed ? QStringLiteral("match") : QStringLiteral("mismatch"));
}

// A property's value in a slot, when the table has it.
std::optional<quint32> valueOf(const save::ConstSlot &slot, Scope scope, const char *key, int character = 0,
                               int element = 0)
{
    // nullopt when the property table has no such key, so printSummary leaves out that part.
    // character and element select the entry of a per-character or array property.
    const schema::Property *property = schema::findProperty(scope, key);
    if (!property)
        return std::nullopt;
    return property->read(slot, character, element);
}

// Empty when the key is unknown or its property has no valueName function; callers then fall back
// to the number, as in "job 3".
QString nameOf(Scope scope, const char *key, quint32 value)
{
    const schema::Property *property = schema::findProperty(scope, key);
    return property && property->valueName ? property->valueName(value) : QString();
}

// Prints one line per character from whichever parts the table knows, such as "  1. name \"given\"
// present, back row  job  level 12  HP 30/45  MP 5/10". Party lines for money, play time, place
// and chest rate follow.
void printSummary(const SaveImage &image, int slot, Output io)
{
    const save::ConstSlot data = image.slot(slot);
    for (int c = 0; c < layout::kCharacterCount; ++c) {
        QStringList parts;
        if (const auto hero = valueOf(data, Scope::Character, "hero", c)) {
            QString name = nameOf(Scope::Character, "hero", *hero);
            if (name.isEmpty())
                name = QStringLiteral("hero %1").arg(*hero);
            // The name the player gave the hero, from the hero's name field.
            const schema::Property *names = schema::findProperty(Scope::Slot, "hero_names[]");
            // The name field is an array indexed by the hero value, so a hero value not below its
            // count gets no given name rather than a read outside the array. The decoded name is
            // trimmed of surrounding spaces.
            if (names && int(*hero) < names->count)
                name += QStringLiteral(" \"%1\"").arg(
                    tables::decodeName(names->readCodes(data, 0, int(*hero))).trimmed());
            parts << name;
        }
        const auto present = valueOf(data, Scope::Character, "present", c);
        const auto backRow = valueOf(data, Scope::Character, "back_row", c);
        // Presence and row are shown only when both are known, since they share one part.
        if (present && backRow) {
            parts << QStringLiteral("%1, %2").arg(
                *present ? QStringLiteral("present") : QStringLiteral("absent"),
                *backRow ? QStringLiteral("back row") : QStringLiteral("front row"));
        }
        if (const auto job = valueOf(data, Scope::Character, "job", c)) {
            const QString name = nameOf(Scope::Character, "job", *job);
            parts << (name.isEmpty() ? QStringLiteral("job %1").arg(*job) : name);
        }
        if (const auto level = valueOf(data, Scope::Character, "level", c))
            parts << QStringLiteral("level %1").arg(*level);
        const auto hp = valueOf(data, Scope::Character, "hp", c);
        const auto maxHp = valueOf(data, Scope::Character, "max_hp", c);
        if (hp && maxHp)
            parts << QStringLiteral("HP %1/%2").arg(*hp).arg(*maxHp);
        const auto mp = valueOf(data, Scope::Character, "mp", c);
        const auto maxMp = valueOf(data, Scope::Character, "max_mp", c);
        if (mp && maxMp)
            parts << QStringLiteral("MP %1/%2").arg(*mp).arg(*maxMp);
        io.out << "  " << (c + 1) << ". " << parts.join(QStringLiteral("  ")) << Qt::endl;
    }
    // Party-wide lines, for the values the table has.
    if (const auto money = valueOf(data, Scope::Slot, "money"))
        io.out << "  money: " << *money << ' ' << tables::currencyName() << Qt::endl;
    // Minutes are padded to two digits, so 3 hours 7 minutes prints as "3:07".
    if (const auto ticks = valueOf(data, Scope::Slot, "play_time")) {
        const save::PlayTime time = save::splitPlayTime(*ticks);
        io.out << "  play time: " << time.hours << ':'
               << QString::number(time.minutes).rightJustified(2, QLatin1Char('0')) << Qt::endl;
    }
    if (const auto place = valueOf(data, Scope::Slot, "position.place"))
        io.out << "  place: " << tables::placeName(quint16(*place)) << " (" << *place << ')' << Qt::endl;
    // The chest flags are read, the opened ones are counted, and the count is turned into a rate
    // printed with a percent sign.
    io.out << "  chests: " << save::chestCollectionRate(save::countOpenedChests(save::readChestFlags(data)))
           << '%' << Qt::endl;
}

// QSaveFile writes into a temporary file and only commit puts it in place of path. On any failure
// cancelWriting discards it, so path keeps its old contents.
bool writeAtomically(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !save::writeAll(file, contents) || !file.commit()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

// Writes the image back through the editor's save routine and reports the outcome.
int save(const QString &path, const SaveImage &image, bool backup, Output io)
{
    // A non-empty backupPath is printed before the caller's own report. A Backup error means
    // nothing was written; a Write error falls out of the switch into the message that the file is
    // unchanged. Both return kWriteFailed.
    const save::WriteResult result = save::writeSaveFile(path, image.fileContents(), backup);
    switch (result.error) {
    case save::WriteError::None:
        if (!result.backupPath.isEmpty())
            io.out << "backup: " << result.backupPath << Qt::endl;
        return kSuccess;
    case save::WriteError::Backup:
        complain(io, QStringLiteral("%1: no backup could be made; nothing was written").arg(path));
        return kWriteFailed;
    case save::WriteError::Write:
        break;
    }
    complain(io, QStringLiteral("%1: cannot be written; the file is unchanged").arg(path));
    return kWriteFailed;
}

// When both paths exist, their canonical paths are compared, which resolves symbolic links and "."
// or "..", so a link to the save counts as the save. When either one is missing, the absolute
// paths are compared as text.
bool isSameFile(const QString &a, const QString &b)
{
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    if (infoA.exists() && infoB.exists())
        return infoA.canonicalFilePath() == infoB.canonicalFilePath();
    return infoA.absoluteFilePath() == infoB.absoluteFilePath();
}

// At most 16 bytes are shown as spaced upper-case hex ("0A FF 03"); a longer run is shown only by
// its length ("40 bytes").
QString bytesText(const QByteArray &bytes)
{
    constexpr int kShownBytes = 16;
    if (bytes.size() > kShownBytes)
        return QStringLiteral("%1 bytes").arg(bytes.size());
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// One line per differing value and per run of unknown bytes; returns how many lines were written.
int printSlotDifferences(const save::ConstSlot &a, const save::ConstSlot &b, const QString &prefix, Output io)
{
    // Field differences come first, each as "path (element): A -> B", then each range of differing
    // bytes outside every known field. A range's end is exclusive: begin 0x10 and end 0x13 give
    // length 3 and print "bytes 0x010-0x012"; a one-byte range prints only its start.
    int lines = 0;
    for (const schema::Difference &difference : schema::diffSlots(a, b)) {
        const QString element = difference.leaf->elementName();
        io.out << prefix << difference.leaf->path;
        if (!element.isEmpty())
            io.out << " (" << element << ')';
        io.out << ": " << schema::formatValue(*difference.leaf, difference.a) << " -> "
               << schema::formatValue(*difference.leaf, difference.b) << Qt::endl;
        ++lines;
    }
    for (const layout::Range &range : schema::unknownDifferences(a, b)) {
        const int length = range.end - range.begin;
        io.out << prefix << "bytes " << hexOffset(range.begin);
        if (length > 1)
            io.out << '-' << hexOffset(range.end - 1);
        io.out << ": " << bytesText(a.bytes(range.begin, length)) << " -> "
               << bytesText(b.bytes(range.begin, length)) << Qt::endl;
        ++lines;
    }
    return lines;
}

} // namespace

// Prints the file size, noting any bytes beyond the fixed image, then each slot's validity (or its
// marker) and checksum line. The summary follows only for slots that hold a save.
int info(const QString &path, Output io)
{
    const Loaded loaded = load(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    const SaveImage &image = loaded.image;
    io.out << path << ": " << loaded.size << " bytes";
    if (!image.tail().isEmpty())
        io.out << " (" << image.tail().size() << " beyond the " << SaveImage::kSize
               << "-byte image, kept as they are)";
    io.out << Qt::endl;
    for (int slot = 0; slot < SaveImage::kSlotCount; ++slot) {
        io.out << "slot " << (slot + 1) << ": ";
        if (image.isSlotValid(slot))
            io.out << "valid, ";
        else
            io.out << "no save (marker " << hex16(image.marker(slot)) << "), ";
        io.out << checksumText(image, slot) << Qt::endl;
        if (image.isSlotValid(slot))
            printSummary(image, slot, io);
    }
    return kSuccess;
}

// Every path is processed even after a failure. A file that cannot be loaded sets kFileError,
// which overwrites kDifferent; a mismatch sets kDifferent only while the code is still kSuccess,
// so a load failure anywhere wins. Only slots holding a save are checked, so a file with none is
// reported ok.
int check(const QStringList &paths, Output io)
{
    int exitCode = kSuccess;
    for (const QString &path : paths) {
        const Loaded loaded = load(path);
        if (loaded.exitCode != kSuccess) {
            complain(io, loaded.problem);
            exitCode = kFileError;
            continue;
        }
        const SaveImage &image = loaded.image;
        QStringList valid;
        QStringList mismatches;
        for (int slot = 0; slot < SaveImage::kSlotCount; ++slot) {
            if (!image.isSlotValid(slot))
                continue;
            valid << QString::number(slot + 1);
            const quint16 stored = image.storedChecksum(slot);
            const quint16 computed = image.computeChecksum(slot);
            if (stored != computed) {
                mismatches << QStringLiteral("slot %1 stored %2, computed %3")
                                  .arg(slot + 1)
                                  .arg(hex16(stored), hex16(computed));
            }
        }
        if (!mismatches.isEmpty()) {
            io.out << path << ": checksum mismatch: " << mismatches.join(QStringLiteral("; ")) << Qt::endl;
            if (exitCode == kSuccess)
                exitCode = kDifferent;
        } else if (valid.isEmpty()) {
            io.out << path << ": ok (no slot holds a save)" << Qt::endl;
        } else {
            io.out << path << ": ok (slots " << valid.join(QStringLiteral(", ")) << ')' << Qt::endl;
        }
    }
    return exitCode;
}

// Refuses a file where no slot holds a save, with kNoSave. If the copy with recomputed checksums
// equals the loaded image, nothing is written. Changed checksums are listed only after a
// successful write; on a failed write, save has already complained and its code is returned.
int fix(const QString &path, bool backup, Output io)
{
    const Loaded loaded = load(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    SaveImage image = loaded.image;
    bool anyValid = false;
    for (int slot = 0; slot < SaveImage::kSlotCount; ++slot)
        anyValid = anyValid || image.isSlotValid(slot);
    if (!anyValid) {
        complain(io, QStringLiteral("%1: no slot holds a save; nothing was written").arg(path));
        return kNoSave;
    }
    image.updateChecksums();
    if (image == loaded.image) {
        io.out << path << ": every checksum already matches; nothing written" << Qt::endl;
        return kSuccess;
    }
    const int exitCode = save(path, image, backup, io);
    if (exitCode != kSuccess)
        return exitCode;
    for (int slot = 0; slot < SaveImage::kSlotCount; ++slot) {
        if (image.storedChecksum(slot) != loaded.image.storedChecksum(slot)) {
            io.out << path << ": slot " << (slot + 1) << " checksum "
                   << hex16(loaded.image.storedChecksum(slot)) << " -> " << hex16(image.storedChecksum(slot))
                   << Qt::endl;
        }
    }
    return kSuccess;
}

int exportSlot(const QString &path, int slot, const QString &output, Output io)
{
    // Checked before loading, so an --output naming the save itself, directly or through a link,
    // is refused with kUsage instead of overwriting it.
    if (!output.isEmpty() && isSameFile(path, output)) {
        complain(io, QStringLiteral("%1: the export would overwrite the save itself; choose another --output")
                         .arg(output));
        return kUsage;
    }
    const Loaded loaded = load(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    if (!loaded.image.isSlotValid(slot)) {
        complain(io, QStringLiteral("%1: slot %2 holds no save").arg(path).arg(slot + 1));
        return kNoSave;
    }
    const QByteArray json =
        QJsonDocument(schema::exportSlot(loaded.image, slot)).toJson(QJsonDocument::Indented);
    // An empty output means standard output; the flush pushes the whole document out before
    // returning.
    if (output.isEmpty()) {
        io.out << QString::fromUtf8(json);
        io.out.flush();
        return kSuccess;
    }
    if (!writeAtomically(output, json)) {
        complain(io, QStringLiteral("%1: cannot be written").arg(output));
        return kWriteFailed;
    }
    return kSuccess;
}

// The slot is checked before the JSON is read, so a refused import never consumes standard input.
// Any parse or apply error returns kBadJson and drops the modified copy, so nothing is written. An
// import that changes no value also writes nothing and returns kSuccess.
int importSlot(const QString &path, int slot, const QString &json, bool backup, Output io)
{
    const Loaded loaded = load(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    if (!loaded.image.isSlotValid(slot)) {
        complain(io,
                 QStringLiteral("%1: slot %2 holds no save; nothing was written").arg(path).arg(slot + 1));
        return kNoSave;
    }

    QByteArray text;
    // "-" wraps the process's stdin in a QFile. Any other argument must exist and must not be a
    // folder.
    if (json == QLatin1String("-")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            complain(io, QStringLiteral("standard input cannot be read"));
            return kFileError;
        }
        text = input.readAll();
    } else {
        QFile input(json);
        if (!QFileInfo::exists(json)) {
            complain(io, QStringLiteral("%1: no such file").arg(json));
            return kFileError;
        }
        // Pipes and process substitutions are fine; a folder is not.
        if (QFileInfo(json).isDir() || !input.open(QIODevice::ReadOnly)) {
            complain(io, QStringLiteral("%1: cannot be read").arg(json));
            return kFileError;
        }
        text = input.readAll();
    }
    const QString source = json == QLatin1String("-") ? QStringLiteral("standard input") : json;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // The offset is a byte position in the text, so the message points at where parsing stopped.
    if (parseError.error != QJsonParseError::NoError) {
        complain(io, QStringLiteral("%1: not valid JSON at byte %2: %3; nothing was written")
                         .arg(source)
                         .arg(parseError.offset)
                         .arg(parseError.errorString()));
        return kBadJson;
    }
    if (!document.isObject()) {
        complain(io, QStringLiteral("%1: expected a JSON object; nothing was written").arg(source));
        return kBadJson;
    }

    SaveImage image = loaded.image;
    const schema::ImportResult result = schema::importSlot(image, slot, document.object());
    if (!result.ok) {
        complain(io, QStringLiteral("%1: %2; nothing was written").arg(source, result.error));
        return kBadJson;
    }
    if (result.changedValues == 0) {
        io.out << path << ": slot " << (slot + 1) << " already holds these values; nothing written"
               << Qt::endl;
        return kSuccess;
    }
    // Every checksum is recomputed, not only this slot's. The count of changed values is reported
    // only once the write has succeeded.
    image.updateChecksums();
    const int exitCode = save(path, image, backup, io);
    if (exitCode == kSuccess) {
        io.out << path << ": slot " << (slot + 1) << ": " << result.changedValues
               << (result.changedValues == 1 ? " value" : " values") << " changed" << Qt::endl;
    }
    return exitCode;
}

// Both files are loaded before anything is compared; the first load that fails decides the exit
// code. With --slot, that slot of A is compared with slot --slot-b of B (the same index without
// --slot-b), and both must hold a save. Without --slot, each slot is compared, then the rest of
// the image, then the tail. Returns kSuccess when no line was printed, kDifferent otherwise.
int diff(const QString &pathA, const QString &pathB, std::optional<int> slotA, std::optional<int> slotB,
         Output io)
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
        if (!a.image.isSlotValid(sa)) {
            complain(io, QStringLiteral("%1: slot %2 holds no save").arg(pathA).arg(sa + 1));
            return kNoSave;
        }
        if (!b.image.isSlotValid(sb)) {
            complain(io, QStringLiteral("%1: slot %2 holds no save").arg(pathB).arg(sb + 1));
            return kNoSave;
        }
        const int lines = printSlotDifferences(a.image.slot(sa), b.image.slot(sb), QString(), io);
        return lines == 0 ? kSuccess : kDifferent;
    }

    int lines = 0;
    for (int slot = 0; slot < SaveImage::kSlotCount; ++slot) {
        const QString prefix = QStringLiteral("slot %1: ").arg(slot + 1);
        const bool validA = a.image.isSlotValid(slot);
        const bool validB = b.image.isSlotValid(slot);
        // A slot that holds a save on one side only gets a single line instead of field
        // differences, and no fields are compared when neither side holds one. The stored
        // checksums are compared in every case.
        if (validA != validB) {
            io.out << prefix << (validA ? "save in A only" : "save in B only") << Qt::endl;
            ++lines;
        } else if (validA) {
            lines += printSlotDifferences(a.image.slot(slot), b.image.slot(slot), prefix, io);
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
    // The tails are compared as a whole; only their sizes are printed, not where they differ.
    if (a.image.tail() != b.image.tail()) {
        io.out << "bytes beyond the image: " << a.image.tail().size() << " -> " << b.image.tail().size()
               << " bytes, contents differ" << Qt::endl;
        ++lines;
    }
    return lines == 0 ? kSuccess : kDifferent;
}

} // namespace cli
