// Arbitrary bytes as a save file: load, decode every field of every slot and character, write the
// decoded values back, save to a file and load that again. Whatever the bytes, nothing crashes,
// only the slot map's fields change, and a second pass changes nothing more.

#include "fuzz_check.h"

#include "save/character_record.h"
#include "save/chest_flags.h"
#include "save/equippable_types.h"
#include "save/inventory.h"
#include "save/learned_abilities.h"
#include "save/learned_magic.h"
#include "save/name_fields.h"
#include "save/party_counters.h"
#include "save/party_flags.h"
#include "save/save_file.h"
#include "save/world_flags.h"
#include "save/world_position.h"
#include "tables/battle_texts.h"
#include "tables/character_codes.h"
#include "tables/name_tables.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace {

namespace field = save::recordField;

// Reads every field of one slot through its codec and writes the value straight back; the names are
// looked up on the way, as the pages do.
void roundTripSlot(save::Slot slot)
{
    // For each of the four characters, every field is read through its codec and written straight
    // back. The name lookups are only called for their result to be thrown away, so a decoded
    // value that a table cannot name is exercised too.
    for (int c = 0; c < 4; ++c) {
        save::writeCharacterRow(slot, c, save::readCharacterRow(slot, c));
        // Each Field is placed inside character c's record with at(base), so the same field list
        // serves all four characters.
        const int base = save::recordBase(c);
        for (save::Field f : {field::kJob, field::kLevel, field::kExperience, field::kHp, field::kMaxHp,
                              field::kMp, field::kMaxMp, field::kStrength, field::kAgility, field::kVitality,
                              field::kMagicPower, field::kJobLevel, field::kAp, field::kCapturedMonster})
            save::writeField(slot, f.at(base), save::readField(slot, f.at(base)));
        for (save::Field f : field::kMagicLevels)
            save::writeField(slot, f.at(base), save::readField(slot, f.at(base)));
        // Conditions go through decode and then encode rather than a raw write. If that pair did
        // not reproduce a byte, the first pass may change it, but the second pass must then leave
        // it alone.
        const quint8 conditions = quint8(save::readField(slot, field::kConditions.at(base)));
        save::writeField(slot, field::kConditions.at(base),
                         save::encodeConditions(save::decodeConditions(conditions)));
        for (int e = 0; e < save::kEquipmentSlotCount; ++e)
            (void)tables::itemName(save::readEquipment(slot, c, save::EquipmentSlot(e)));
        for (int k = 0; k < save::kCommandCount; ++k)
            (void)tables::abilityName(quint8(save::readField(slot, field::command(k).at(base))));
        (void)tables::monsterName(quint8(save::readField(slot, field::kCapturedMonster.at(base))));
        (void)tables::jobName(int(save::readField(slot, field::kJob.at(base))));
        save::writeEquippableTypes(slot, c, save::readEquippableTypes(slot, c));
        save::writeLearnedAbilities(slot, c, save::readLearnedAbilities(slot, c));
        save::writeLearnedAbilityCount(slot, c, save::readLearnedAbilityCount(slot, c));
        for (int job = 0; job < save::kLearnedJobCount; ++job)
            save::writeJobProgress(slot, c, job, save::readJobProgress(slot, c, job));
    }
    // The inventory entry is decoded, its item is looked up by name, and the same entry is written
    // back.
    for (int position = 0; position < save::kInventoryPositions; ++position) {
        const save::InventoryEntry entry = save::readInventoryEntry(slot, position);
        (void)tables::itemName(entry.item);
        save::writeInventoryEntry(slot, position, entry);
    }
    save::writeLearnedJobs(slot, save::readLearnedJobs(slot));
    save::writeKeyItems(slot, save::readKeyItems(slot));
    for (save::Field f : {save::party::kMoney, save::party::kMonstersDefeated, save::party::kEscapes,
                          save::party::kBattlesFought, save::party::kTimesSaved})
        save::writeField(slot, f, save::readField(slot, f));
    save::writePlayTime(slot, save::readPlayTime(slot));
    save::writeLearnedMagic(slot, save::readLearnedMagic(slot));
    // The name codes are decoded only to exercise the table; the raw codes, not a re-encoding of
    // the decoded text, are what get written back.
    for (int hero = 0; hero < save::kNameFieldCount; ++hero) {
        const QByteArray codes = save::readNameField(slot, hero);
        (void)tables::decodeName(codes);
        save::writeNameField(slot, hero, codes);
    }
    const save::ChestFlags chests = save::readChestFlags(slot);
    (void)save::chestCollectionRate(save::countOpenedChests(chests));
    save::writeChestFlags(slot, chests);
    save::writeWorldFlags(slot, save::readWorldFlags(slot));
    const save::PartyPosition position = save::readPartyPosition(slot);
    (void)tables::placeName(position.place);
    save::writePartyPosition(slot, position);
    save::writeVehicles(slot, save::readVehicles(slot));
    save::writeCountdownTimer(slot, save::readCountdownTimer(slot));
}

// Runs the field round trip over every slot of the image. It is called twice on the same image,
// and the second call must change nothing.
void roundTrip(save::SaveImage &image)
{
    for (int s = 0; s < save::SaveImage::kSlotCount; ++s)
        roundTripSlot(image.slot(s));
}

// Slot offsets of every field some codec reads and writes.
bool isDocumentedField(int offset)
{
    // Below 0x140 lie four character records of 0x50 bytes each, so the offset is reduced to its
    // place in one record. For example, 0xA3 gives 0x03, a field byte, while 0x62 gives 0x12,
    // which no range covers.
    if (offset < 0x140) {
        const int f = offset % 0x50;
        return f <= 0x10 || (f >= 0x13 && f <= 0x1A) || (f >= 0x24 && f <= 0x27) || (f >= 0x3A && f <= 0x43);
    }
    struct Span {
        int begin;
        int end;
    };
    // Each span is half-open: begin is included and end is not.
    static constexpr Span kSpans[] = {{0x140, 0x45C}, {0x460, 0x464}, {0x490, 0x4AE}, {0x4B5, 0x4B8},
                                      {0x4C0, 0x4C4}, {0x4D4, 0x4F4}, {0x54B, 0x54E}, {0x553, 0x554},
                                      {0x561, 0x562}, {0x5D4, 0x5DA}, {0x5DD, 0x5F5}, {0x5FC, 0x5FD}};
    for (const Span &span : kSpans)
        if (offset >= span.begin && offset < span.end)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // QBuffer needs a mutable array, so a copy is read from and input stays untouched for the
    // comparisons below.
    QByteArray readable = input;
    QBuffer buffer(&readable);
    buffer.open(QIODevice::ReadOnly);
    const save::LoadResult loaded = save::readSaveImage(buffer, QStringLiteral("fuzz.srm"));
    // Any input shorter than the image must be refused as too short and tests nothing further. Any
    // input at least that long must load and give back its exact bytes, tail included.
    if (input.size() < save::SaveImage::kSize) {
        FUZZ_CHECK(loaded.error == save::LoadError::TooShort);
        return 0;
    }
    FUZZ_CHECK(loaded.ok());
    FUZZ_CHECK(loaded.image.fileContents() == input);

    save::SaveImage image = loaded.image;
    roundTrip(image);
    const QByteArray once = image.bytes();
    for (int i = 0; i < save::SaveImage::kSize; ++i) {
        // Slot s covers 0x700 bytes from s × 0x700, and only its first 0x600 can hold fields. For
        // example, i = 0x765 is slot 1, offset 0x65, which falls in the record range 0x13–0x1A and
        // so may change. A byte outside the slots' field areas, or at an offset no codec touches,
        // must keep its input value.
        const bool inSlot = i < save::SaveImage::kSlotCount * 0x700 && i % 0x700 < 0x600;
        if (!inSlot || !isDocumentedField(i % 0x700))
            FUZZ_CHECK(once[i] == input[i]);
    }
    roundTrip(image);
    FUZZ_CHECK(image.bytes() == once); // what the codecs write, they read back unchanged

    // Checksums are brought up to date before writing, because the reload below requires every
    // slot's stored checksum to equal its computed one.
    image.updateChecksums();
    // Static, so every input reuses one folder and overwrites the same file.
    static QTemporaryDir dir; // one folder for the whole run
    const QString path = QDir(dir.path()).filePath(QStringLiteral("fuzz.srm"));
    FUZZ_CHECK(save::writeSaveFile(path, image.fileContents(), false).ok());
    const save::LoadResult reloaded = save::loadSaveFile(path);
    FUZZ_CHECK(reloaded.ok());
    const QByteArray written = reloaded.image.fileContents();
    FUZZ_CHECK(written.size() == input.size());
    FUZZ_CHECK(written.mid(save::SaveImage::kSize) == input.mid(save::SaveImage::kSize)); // the tail
    FUZZ_CHECK(written.mid(0x1FF8, 8) == input.mid(0x1FF8, 8));                           // the markers
    for (int s = 0; s < save::SaveImage::kSlotCount; ++s)
        FUZZ_CHECK(reloaded.image.storedChecksum(s) == reloaded.image.computeChecksum(s));
    // Everything before 0x1FF0 must be exactly what the round trip produced; only the bytes from
    // 0x1FF0 up to the markers at 0x1FF8 may differ from once.
    FUZZ_CHECK(written.left(0x1FF0) == once.left(0x1FF0));
    return 0;
}
