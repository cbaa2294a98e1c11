// Writes the bundled sample save: four valid slots with different parties at different points of
// the journey, with correct checksums. Deterministic, so the committed file can be recreated.

#include "save/character_record.h"
#include "save/field.h"
#include "save/party_flags.h"
#include "save/save_image.h"
#include "save/slot_layout.h"
#include "save/world_position.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <utility>

namespace {

using namespace save;
namespace record = layout::record;

// One party member's values; writeMember copies them into character record c.
struct Member {
    int hero;
    bool present;
    bool backRow;
    int job;
    int level;
    quint32 experience;
    int hp, maxHp, mp, maxMp;
    quint8 head, body, accessory, rightHand, leftHand;
    quint8 monster;
    quint8 commands[kCommandCount];
    quint8 conditions;
    int strength, agility, vitality, magicPower;
    int jobLevel, ap;
    quint8 magicLevels[kMagicSchoolCount];
};

// One slot's contents, with members in record order 0–3.
struct Journey {
    Member members[4];
    quint32 money;
    // Written as playSeconds × 60: 1 h 12 min gives 4320 and is stored as 259200.
    quint32 playSeconds;
    int defeated, escapes, battles, saves;
    // place goes to both place-id fields; x and y also anchor the vehicle positions.
    int place, x, y;
    int learnedJobs; // how many of the first jobs are learned
    int keyItems;
    // The number of chest flags set, scattered over the chest range.
    int chestsOpened;
    // The number of inventory rows filled.
    int itemKinds;
};

// c is the record index 0–3, and base locates that record's fields. journeyIndex (the slot index)
// drives the generated job levels and abilities, so each slot differs but reruns give identical
// bytes.
void writeMember(Slot &slot, int c, const Member &m, int journeyIndex)
{
    namespace field = recordField;
    const int base = recordBase(c);
    writeCharacterRow(slot, c, {.hero = quint8(m.hero), .present = m.present, .backRow = m.backRow});
    // Values are widened to quint32 for one table, and Field::at(base) places each field inside
    // this record.
    const std::pair<Field, quint32> numbers[] = {
        {field::kJob, quint32(m.job)},
        {field::kLevel, quint32(m.level)},
        {field::kExperience, m.experience},
        {field::kHp, quint32(m.hp)},
        {field::kMaxHp, quint32(m.maxHp)},
        {field::kMp, quint32(m.mp)},
        {field::kMaxMp, quint32(m.maxMp)},
        {equipmentField(EquipmentSlot::Head), m.head},
        {equipmentField(EquipmentSlot::Body), m.body},
        {equipmentField(EquipmentSlot::Accessory), m.accessory},
        {equipmentField(EquipmentSlot::RightHand), m.rightHand},
        {equipmentField(EquipmentSlot::LeftHand), m.leftHand},
        {field::kCapturedMonster, m.monster},
        {field::kConditions, m.conditions},
        {field::kStrength, quint32(m.strength)},
        {field::kAgility, quint32(m.agility)},
        {field::kVitality, quint32(m.vitality)},
        {field::kMagicPower, quint32(m.magicPower)},
        {field::kJobLevel, quint32(m.jobLevel)},
        {field::kAp, quint32(m.ap)},
    };
    for (const auto &[where, value] : numbers)
        writeField(slot, where.at(base), value);
    for (int i = 0; i < kCommandCount; ++i)
        writeField(slot, field::command(i).at(base), m.commands[i]);
    for (int i = 0; i < kMagicSchoolCount; ++i)
        writeField(slot, field::kMagicLevels[i].at(base), m.magicLevels[i]);
    // Equippable types grow with the job's kit.
    const quint8 types[4] = {quint8(0x04 | (m.job % 3 == 0 ? 0x81 : 0)), quint8(m.job % 2 ? 0x03 : 0x08),
                             0xE3, quint8(0x10 | (m.job & 0x0F))};
    for (int i = 0; i < record::kEquippableTypesSize; ++i)
        slot.setU8(base + record::kEquippableTypes + i, types[i]);

    // Per-job levels: the jobs tried so far, the current one at its level.
    for (int job = 0; job < layout::kJobCount - 1; ++job) {
        // A job counts as tried when its index is at most journeyIndex×5+c, and its level
        // (job×3+c+journeyIndex)%7 lies in 0–6. For slot 1, member 2, job 4: (12+2+1)%7 = 1, so
        // level 1 and ap = (148+22)%300 = 170.
        int level = (job <= journeyIndex * 5 + c) ? (job * 3 + c + journeyIndex) % 7 : 0;
        int ap = level ? (job * 37 + c * 11) % 300 : 0;
        // The member's current job overrides the generated values with its own jobLevel and ap.
        if (job == m.job) {
            level = m.jobLevel;
            ap = m.ap;
        }
        writeJobProgress(slot, c, job, {.level = quint8(level), .ap = quint16(ap)});
    }
    // Learned abilities: a few bits per job level gathered.
    int count = 0;
    // Scans the first 8×(journeyIndex+1)+2c bits, capped at 108, and keeps a bit when (bit×7+c)%3
    // ≠ 0. For slot 0, member 1, bits 0 and 1 are set, bit 2 is skipped, and so on up to bit 9.
    for (int bit = 0; bit < 8 * (journeyIndex + 1) + c * 2 && bit < 108; ++bit) {
        if ((bit * 7 + c) % 3 != 0) {
            slot.setBitMsbFirst(layout::learnedAbilities(c), bit, true);
            ++count;
        }
    }
    // The stored count matches the bits just set.
    slot.setU8(layout::kLearnedAbilityCounts + c, quint8(count));
}

// s serves both as the slot index and as the journey index passed to writeMember.
void writeJourney(SaveImage &image, int s, const Journey &j)
{
    Slot slot = image.slot(s);
    for (int c = 0; c < 4; ++c)
        writeMember(slot, c, j.members[c], s);

    // Inventory: potions and gear first, counts that look played.
    for (int i = 0; i < j.itemKinds; ++i) {
        // item only feeds the counts of rows from 12 on, where 1 + item%3 gives 1–3.
        const quint8 item = quint8(0xE0 + (i * 5) % 31 + (i >= 31 ? 0 : 0));
        // Rows 0–11 hold 0xE0+i with counts 3–42, and later rows hold 0x01–0x6E. In slot 0, row 1
        // is 0xE1 with count 3+7 = 10.
        slot.setU8(layout::kInventoryItems + i,
                   i < 12 ? quint8(0xE0 + i) : quint8(0x01 + (i * 13 + s) % 0x6E));
        slot.setU8(layout::kInventoryCounts + i, quint8(i < 12 ? 3 + (i * 7 + s * 5) % 40 : 1 + (item % 3)));
    }
    // Sets the first learnedJobs bits, most significant first, never past kJobCount.
    for (int job = 0; job < j.learnedJobs && job < layout::kJobCount; ++job)
        slot.setBitMsbFirst(layout::kLearnedJobs, job, true);
    slot.setU24(layout::kMoney, j.money);
    slot.setU32(layout::kPlayTime, j.playSeconds * 60);
    slot.setU16(layout::kMonstersDefeated, quint16(j.defeated));
    // The step 1+(spell%3) visits 0, 1, 3, 4, 6, 7 … up to 12×(s+1). Spells from 96 on would go to
    // the high field, shifted down by 96.
    for (int spell = 0; spell < 12 * (s + 1); spell += 1 + (spell % 3))
        slot.setBitMsbFirst(spell < 96 ? layout::kLearnedMagicLow : layout::kLearnedMagicHigh,
                            spell < 96 ? spell : spell - 96, true);
    // Every hero, present or not, gets the default name codes.
    for (int hero = 0; hero < layout::kHeroCount; ++hero)
        slot.setBytes(layout::heroName(hero), tables::heroDefaultNameCodes(hero));
    slot.setU24(layout::kEscapes, quint32(j.escapes));
    slot.setU16(layout::kBattlesFought, quint16(j.battles));
    slot.setU16(layout::kTimesSaved, quint16(j.saves));
    // Multiplying by 97 modulo kChestCount spreads the flags instead of setting a run. These bits
    // are least significant first, unlike the other bit fields.
    for (int chest = 0; chest < j.chestsOpened; ++chest)
        slot.setBitLsbFirst(layout::kChestFlags, (chest * 97) % layout::kChestCount, true);
    // Value-initialised to all false, then the first keyItems entries are set.
    save::KeyItems keyItems{};
    for (int item = 0; item < j.keyItems && item < save::kKeyItemCount; ++item)
        keyItems[item] = true;
    save::writeKeyItems(slot, keyItems);
    // The high nibble is always set, and the low s bits are added: slot 0 gives 0xF0 and slot 2
    // gives 0xF3.
    slot.setU8(layout::kWorldFlagsA, quint8(0xF0 | ((1 << s) - 1)));
    // 0xE0 for slots 0 and 1, 0xC0 from slot 2.
    slot.setU8(layout::kWorldFlagsB, s >= 2 ? 0xC0 : 0xE0);
    slot.setU16(layout::kPlaceIdCopy, quint16(j.place));
    slot.setU16(layout::kPlaceId, quint16(j.place));
    slot.setU8(layout::kPartyX, quint8(j.x));
    slot.setU8(layout::kPartyY, quint8(j.y));
    // Vehicles 0 through s+1 are owned, so slot 0 owns two. Owned ones sit at (x+3v, y+2v): with x
    // = 120, vehicle 2 is at 126.
    for (int v = 0; v < save::kVehicleCount; ++v) {
        const bool owned = v <= s + 1;
        // The game keeps each record's kind number beside the world; the codec leaves it alone.
        slot.setU8(save::vehicleRecord(v), quint8(save::vehicleKindNumber(v) << 2));
        save::writeVehicle(slot, v,
                           {quint8(owned ? v % 3 : 0), owned, quint8(j.x + v * 3), quint8(j.y + v * 2)});
    }
    // The countdown timer is cleared in every slot.
    slot.setU8(layout::kCountdownTimer, 0);
    // Bytes the editor never touches still carry data, as in a real save.
    for (int i = 0x600; i < layout::kSlotSize; ++i)
        slot.setU8(i, quint8((i * 31 + s) & 0xFF));
}

// clang-format off
const Journey kJourneys[4] = {
    // Early: three fresh travellers near the start; the fourth has not joined yet.
    {.members = {
         {.hero = 0, .present = true, .backRow = false, .job = 21, .level = 5, .experience = 412,
          .hp = 96, .maxHp = 120, .mp = 12, .maxMp = 18,
          .head = 0x89, .body = 0x9B, .accessory = 0x00, .rightHand = 0x0D, .leftHand = 0x81, .monster = 0xFF,
          .commands = {0x05, 0x0A, 0x02, 0x03}, .conditions = 0x00,
          .strength = 24, .agility = 22, .vitality = 26, .magicPower = 18,
          .jobLevel = 0, .ap = 0, .magicLevels = {1, 0, 1, 0, 0}},
         {.hero = 1, .present = true, .backRow = false, .job = 21, .level = 4, .experience = 310,
          .hp = 80, .maxHp = 98, .mp = 20, .maxMp = 20,
          .head = 0x8B, .body = 0x9A, .accessory = 0x00, .rightHand = 0x04, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x0B, 0x02, 0x03}, .conditions = 0x00,
          .strength = 20, .agility = 25, .vitality = 21, .magicPower = 24,
          .jobLevel = 0, .ap = 0, .magicLevels = {0, 1, 0, 0, 0}},
         {.hero = 2, .present = true, .backRow = true, .job = 21, .level = 4, .experience = 298,
          .hp = 70, .maxHp = 70, .mp = 30, .maxMp = 31,
          .head = 0x8B, .body = 0xA4, .accessory = 0x00, .rightHand = 0x31, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x0C, 0x02, 0x03}, .conditions = 0x04,
          .strength = 18, .agility = 24, .vitality = 19, .magicPower = 28,
          .jobLevel = 0, .ap = 0, .magicLevels = {0, 0, 1, 0, 0}},
         {.hero = 3, .present = false, .backRow = true, .job = 21, .level = 1, .experience = 0,
          .hp = 38, .maxHp = 38, .mp = 8, .maxMp = 8,
          .head = 0x00, .body = 0x00, .accessory = 0x00, .rightHand = 0x00, .leftHand = 0x00, .monster = 0xFF,
          .commands = {0x05, 0x00, 0x02, 0x03}, .conditions = 0x00,
          .strength = 16, .agility = 20, .vitality = 17, .magicPower = 20,
          .jobLevel = 0, .ap = 0, .magicLevels = {0, 0, 0, 0, 0}},
     },
     .money = 1530, .playSeconds = 1 * 3600 + 12 * 60, .defeated = 48,
     .escapes = 3, .battles = 55, .saves = 4,
     .place = 17, .x = 120, .y = 64, .learnedJobs = 3, .keyItems = 2, .chestsOpened = 9, .itemKinds = 20},
    // Mid-journey: jobs mastered, a monster in a hunter's net.
    {.members = {
         {.hero = 0, .present = true, .backRow = false, .job = 3, .level = 24, .experience = 18230,
          .hp = 980, .maxHp = 1020, .mp = 64, .maxMp = 80,
          .head = 0x8D, .body = 0xA5, .accessory = 0xC0, .rightHand = 0x39, .leftHand = 0x80, .monster = 0x0C,
          .commands = {0x05, 0x10, 0x12, 0x03}, .conditions = 0x00,
          .strength = 38, .agility = 30, .vitality = 40, .magicPower = 22,
          .jobLevel = 4, .ap = 120, .magicLevels = {3, 2, 1, 0, 0}},
         {.hero = 1, .present = true, .backRow = false, .job = 7, .level = 23, .experience = 17010,
          .hp = 720, .maxHp = 820, .mp = 140, .maxMp = 150,
          .head = 0x8C, .body = 0xAA, .accessory = 0xB4, .rightHand = 0x4C, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x2C, 0x38, 0x03}, .conditions = 0x00,
          .strength = 26, .agility = 33, .vitality = 28, .magicPower = 41,
          .jobLevel = 3, .ap = 64, .magicLevels = {0, 0, 4, 3, 0}},
         {.hero = 4, .present = true, .backRow = true, .job = 12, .level = 22, .experience = 15998,
          .hp = 640, .maxHp = 640, .mp = 180, .maxMp = 220,
          .head = 0x8A, .body = 0xA4, .accessory = 0xC3, .rightHand = 0x48, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x32, 0x3E, 0x03}, .conditions = 0x01,
          .strength = 22, .agility = 29, .vitality = 24, .magicPower = 44,
          .jobLevel = 5, .ap = 210, .magicLevels = {0, 0, 2, 4, 2}},
         {.hero = 2, .present = true, .backRow = true, .job = 9, .level = 23, .experience = 16500,
          .hp = 700, .maxHp = 760, .mp = 90, .maxMp = 96,
          .head = 0x8D, .body = 0xA7, .accessory = 0xB0, .rightHand = 0x32, .leftHand = 0x80, .monster = 0x2A,
          .commands = {0x05, 0x14, 0x80, 0x03}, .conditions = 0x00,
          .strength = 30, .agility = 35, .vitality = 30, .magicPower = 30,
          .jobLevel = 2, .ap = 31, .magicLevels = {0, 0, 0, 0, 3}},
     },
     .money = 48210, .playSeconds = 14 * 3600 + 3 * 60, .defeated = 1204,
     .escapes = 27, .battles = 1380, .saves = 41,
     .place = 147, .x = 86, .y = 140, .learnedJobs = 10, .keyItems = 8, .chestsOpened = 81, .itemKinds = 64},
    // Late: strong party in the third world.
    {.members = {
         {.hero = 0, .present = true, .backRow = false, .job = 1, .level = 52, .experience = 402311,
          .hp = 4210, .maxHp = 4620, .mp = 420, .maxMp = 480,
          .head = 0x8B, .body = 0xAC, .accessory = 0xB6, .rightHand = 0x69, .leftHand = 0x68, .monster = 0x44,
          .commands = {0x05, 0x20, 0x2E, 0x03}, .conditions = 0x00,
          .strength = 62, .agility = 48, .vitality = 60, .magicPower = 40,
          .jobLevel = 6, .ap = 300, .magicLevels = {5, 4, 4, 3, 3}},
         {.hero = 3, .present = true, .backRow = false, .job = 14, .level = 51, .experience = 390456,
          .hp = 3390, .maxHp = 3900, .mp = 720, .maxMp = 760,
          .head = 0x94, .body = 0xA2, .accessory = 0xB9, .rightHand = 0x27, .leftHand = 0x86, .monster = 0xFF,
          .commands = {0x05, 0x40, 0x48, 0x3F}, .conditions = 0x00,
          .strength = 40, .agility = 55, .vitality = 44, .magicPower = 66,
          .jobLevel = 6, .ap = 420, .magicLevels = {0, 6, 6, 6, 4}},
         {.hero = 4, .present = true, .backRow = true, .job = 5, .level = 50, .experience = 380004,
          .hp = 3010, .maxHp = 3400, .mp = 800, .maxMp = 820,
          .head = 0x96, .body = 0xA8, .accessory = 0xC2, .rightHand = 0x4E, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x49, 0x4A, 0x3A}, .conditions = 0x00,
          .strength = 38, .agility = 51, .vitality = 40, .magicPower = 70,
          .jobLevel = 5, .ap = 188, .magicLevels = {1, 5, 3, 5, 5}},
         {.hero = 1, .present = true, .backRow = true, .job = 18, .level = 50, .experience = 377777,
          .hp = 3500, .maxHp = 3700, .mp = 500, .maxMp = 540,
          .head = 0x8F, .body = 0xA9, .accessory = 0xC7, .rightHand = 0x1E, .leftHand = 0x80, .monster = 0x9A,
          .commands = {0x05, 0x28, 0x8A, 0x03}, .conditions = 0x00,
          .strength = 55, .agility = 58, .vitality = 50, .magicPower = 48,
          .jobLevel = 4, .ap = 99, .magicLevels = {4, 0, 2, 2, 2}},
     },
     .money = 1203450, .playSeconds = 38 * 3600 + 40 * 60, .defeated = 5320,
     .escapes = 88, .battles = 6012, .saves = 112,
     .place = 2, .x = 154, .y = 80, .learnedJobs = 19, .keyItems = 15, .chestsOpened = 190, .itemKinds = 110},
    // Complete: the last floor, almost everything found.
    {.members = {
         {.hero = 0, .present = true, .backRow = false, .job = 0, .level = 99, .experience = 9999999,
          .hp = 9999, .maxHp = 9999, .mp = 999, .maxMp = 999,
          .head = 0x99, .body = 0xA3, .accessory = 0xD0, .rightHand = 0x6E, .leftHand = 0x88, .monster = 0x85,
          .commands = {0x05, 0x2B, 0x4D, 0x03}, .conditions = 0x00,
          .strength = 99, .agility = 99, .vitality = 99, .magicPower = 99,
          .jobLevel = 6, .ap = 350, .magicLevels = {6, 6, 6, 6, 5}},
         {.hero = 1, .present = true, .backRow = false, .job = 16, .level = 98, .experience = 9800123,
          .hp = 9120, .maxHp = 9200, .mp = 990, .maxMp = 999,
          .head = 0x98, .body = 0xAE, .accessory = 0xC8, .rightHand = 0x53, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x22, 0x4C, 0x03}, .conditions = 0x00,
          .strength = 80, .agility = 90, .vitality = 85, .magicPower = 99,
          .jobLevel = 6, .ap = 999, .magicLevels = {6, 6, 6, 6, 5}},
         {.hero = 2, .present = true, .backRow = true, .job = 19, .level = 97, .experience = 9700456,
          .hp = 9800, .maxHp = 9999, .mp = 870, .maxMp = 900,
          .head = 0x97, .body = 0xAD, .accessory = 0xC4, .rightHand = 0x64, .leftHand = 0x80, .monster = 0xFF,
          .commands = {0x05, 0x25, 0x26, 0x03}, .conditions = 0x80,
          .strength = 99, .agility = 80, .vitality = 99, .magicPower = 70,
          .jobLevel = 6, .ap = 640, .magicLevels = {6, 6, 6, 6, 5}},
         {.hero = 4, .present = true, .backRow = true, .job = 2, .level = 98, .experience = 9820333,
          .hp = 9400, .maxHp = 9600, .mp = 999, .maxMp = 999,
          .head = 0x8F, .body = 0xAB, .accessory = 0xC5, .rightHand = 0x0B, .leftHand = 0x09, .monster = 0xFF,
          .commands = {0x05, 0x1C, 0x2A, 0x03}, .conditions = 0x00,
          .strength = 85, .agility = 99, .vitality = 80, .magicPower = 95,
          .jobLevel = 6, .ap = 1200, .magicLevels = {6, 6, 6, 6, 5}},
     },
     .money = 9999999, .playSeconds = 72 * 3600 + 5 * 60, .defeated = 12840,
     .escapes = 301, .battles = 14002, .saves = 355,
     .place = 506, .x = 60, .y = 40, .learnedJobs = 22, .keyItems = 19, .chestsOpened = 250, .itemKinds = 160},
};
// clang-format on

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_save OUTPUT.srm\n");
        return 2;
    }
    // Starts from a default image's bytes so that the bytes outside the slots and the markers can
    // be set before parsing.
    SaveImage image;
    QByteArray bytes = image.fileContents();
    // Outside the slots the game keeps data of its own; give it a recognisable pattern.
    for (int i = 4 * layout::kSlotSize; i < SaveImage::kChecksumOffset; ++i)
        bytes[i] = char(i & 0x7F);
    // Each slot's marker is two bytes, low byte first, at kMarkerOffset+2s.
    for (int s = 0; s < SaveImage::kSlotCount; ++s) {
        bytes[SaveImage::kMarkerOffset + 2 * s] = char(SaveImage::kValidMarker & 0xFF);
        bytes[SaveImage::kMarkerOffset + 2 * s + 1] = char(SaveImage::kValidMarker >> 8);
    }
    // Re-reads the edited bytes so that the image treats every slot as valid before the journeys
    // are written.
    image = SaveImage::fromFileContents(bytes);
    // Slot s receives kJourneys[s], written with journey index s.
    for (int s = 0; s < SaveImage::kSlotCount; ++s)
        writeJourney(image, s, kJourneys[s]);
    // Checksums are computed last, after every byte of every slot is final; any later write would
    // leave them stale.
    image.updateChecksums();

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    // Exactly kSize bytes must be written before commit() replaces the output file.
    if (!out.open(QIODevice::WriteOnly) || out.write(image.fileContents()) != SaveImage::kSize ||
        !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
