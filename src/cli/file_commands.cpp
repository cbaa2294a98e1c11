/*
 * Implements the info and check commands, which only read, and the fix command, which rewrites
 * checksums. Each command loads the save through load or loadForWriting; if loading fails, it
 * sends the problem to err and returns the load's exit code. info prints the size and every slot's
 * marker and checksum, then a summary built from schema properties for each slot that holds a
 * save. check goes through several files and carries on past failures, while fix recomputes
 * checksums on a copy of the image and writes only when that copy differs.
 */
#include "cli/command_support.h"
#include "cli/commands.h"

#include "save/chest_flags.h"
#include "save/party_counters.h"
#include "schema/slot_json.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"

#include <QTextStream>

namespace cli {

using save::SaveImage;
using schema::Scope;
namespace layout = save::layout;

namespace {
// Compares the checksum stored for the slot with one recomputed from its bytes, so the line shows
// both values in hex and whether they agree, whether or not the slot holds a save.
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
    // When the scope's table lacks the key, the result is nullopt, and every caller then leaves
    // that part out rather than printing a placeholder.
    const schema::Property *property = schema::findProperty(scope, key);
    if (!property)
        return std::nullopt;
    return property->read(slot, character, element);
}

QString nameOf(Scope scope, const char *key, quint32 value, tables::Language language)
{
    // Gives an empty string when the property is missing or has no valueName; callers then fall
    // back to printing the raw number, as in "job 7".
    const schema::Property *property = schema::findProperty(scope, key);
    return property && property->valueName ? property->valueName(value, language) : QString();
}

void printSummary(const SaveImage &image, int slot, tables::Language language, Output io)
{
    const save::ConstSlot data = image.slot(slot);
    // Prints one numbered line per character, with its parts joined by two spaces; if none of its
    // properties exist, the line is just "  3. ".
    for (int c = 0; c < layout::kCharacterCount; ++c) {
        QStringList parts;
        if (const auto hero = valueOf(data, Scope::Character, "hero", c)) {
            QString name = nameOf(Scope::Character, "hero", *hero, language);
            if (name.isEmpty())
                name = QStringLiteral("hero %1").arg(*hero);
            // The name the player gave the hero, from the hero's name field.
            const schema::Property *names = schema::findProperty(Scope::Slot, "hero_names[]");
            // The hero value indexes hero_names[], and the name is read only when that index is
            // below the property's count, so an out-of-range hero keeps just its name or number.
            if (names && int(*hero) < names->count)
                name += QStringLiteral(" \"%1\"").arg(
                    tables::decodeName(names->readCodes(data, 0, int(*hero))).trimmed());
            parts << name;
        }
        const auto present = valueOf(data, Scope::Character, "present", c);
        const auto backRow = valueOf(data, Scope::Character, "back_row", c);
        // The presence and row are printed together, and only when both properties exist.
        if (present && backRow) {
            parts << QStringLiteral("%1, %2").arg(
                *present ? QStringLiteral("present") : QStringLiteral("absent"),
                *backRow ? QStringLiteral("back row") : QStringLiteral("front row"));
        }
        if (const auto job = valueOf(data, Scope::Character, "job", c)) {
            const QString name = nameOf(Scope::Character, "job", *job, language);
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
        io.out << "  money: " << *money << ' ' << tables::currencyName(language) << Qt::endl;
    // The ticks are split into hours and minutes, with minutes padded to two digits: 1 hour and 5
    // minutes prints as "1:05".
    if (const auto ticks = valueOf(data, Scope::Slot, "play_time")) {
        const save::PlayTime time = save::splitPlayTime(*ticks);
        io.out << "  play time: " << time.hours << ':'
               << QString::number(time.minutes).rightJustified(2, QLatin1Char('0')) << Qt::endl;
    }
    if (const auto place = valueOf(data, Scope::Slot, "position.place"))
        io.out << "  place: " << tables::placeName(quint16(*place), language) << " (" << *place << ')'
               << Qt::endl;
    // Unlike the other party lines, the chest rate does not depend on a schema key and is printed
    // for every valid slot.
    io.out << "  chests: " << save::chestCollectionRate(save::countOpenedChests(save::readChestFlags(data)))
           << '%' << Qt::endl;
}

} // namespace

int info(const QString &path, Output io, tables::Language language)
{
    const Loaded loaded = load(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    const SaveImage &image = loaded.image;
    io.out << path << ": " << loaded.size << " bytes";
    // The bytes beyond SaveImage::kSize are only reported here; the image keeps them unchanged.
    if (!image.tail().isEmpty())
        io.out << " (" << image.tail().size() << " beyond the " << SaveImage::kSize
               << "-byte image, kept as they are)";
    io.out << Qt::endl;
    for (int slot = 0; slot < SaveImage::kSlotCount; ++slot) {
        io.out << "slot " << (slot + 1) << ": ";
        // A slot without a save shows its marker, and its checksum line is still printed; only
        // valid slots get the summary.
        if (image.isSlotValid(slot))
            io.out << "valid, ";
        else
            io.out << "no save (marker " << hex16(image.marker(slot)) << "), ";
        io.out << checksumText(image, slot) << Qt::endl;
        if (image.isSlotValid(slot))
            printSummary(image, slot, language, io);
    }
    return kSuccess;
}

int check(const QStringList &paths, Output io)
{
    int exitCode = kSuccess;
    // A file that fails to load sets kFileError, even over an earlier kDifferent, and a later
    // mismatch cannot lower it, because kDifferent is set only while the code is still kSuccess.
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
        // Only slots holding a save are checked, so a cleared slot whose checksum no longer
        // matches counts as ok.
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

int fix(const QString &path, bool backup, Output io)
{
    // The file is loaded for writing because the result may be written back through writeSave,
    // which takes this Loaded.
    const Loaded loaded = loadForWriting(path);
    if (loaded.exitCode != kSuccess) {
        complain(io, loaded.problem);
        return loaded.exitCode;
    }
    SaveImage image = loaded.image;
    // When no slot holds a save, the command refuses with kNoSave and writes nothing.
    if (image.firstSaveSlot() < 0) {
        complain(io, QStringLiteral("%1: no slot holds a save; nothing was written").arg(path));
        return kNoSave;
    }
    // The checksums are recomputed on the copy, and the whole image is compared with the original;
    // if they are equal, every checksum already matched, so neither the file nor a backup is
    // written.
    image.updateChecksums();
    if (image == loaded.image) {
        io.out << path << ": every checksum already matches; nothing written" << Qt::endl;
        return kSuccess;
    }
    // A write failure's exit code is returned as it is, and the old and new checksums are reported
    // only after a successful write.
    const int exitCode = writeSave(loaded, path, image, backup, io);
    if (exitCode != kSuccess)
        return exitCode;
    reportChecksums(path, loaded.image, image, io);
    return kSuccess;
}

} // namespace cli
