// Writes the bundled sample save: four valid slots with different parties at different points of
// the journey, with correct checksums. Deterministic, so the committed file can be recreated.

#include "save/party_flags.h"
#include "save/save_image.h"
#include "save/slot_layout.h"
#include "save/world_position.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

using namespace save;
namespace record = layout::record;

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
    quint8 commands[4];
    quint8 conditions;
    int strength, agility, vitality, magicPower;
    int jobLevel, ap;
    quint8 magic[3];
};

struct Journey {
    Member members[4];
    quint32 money;
    quint32 playSeconds;
    int defeated, escapes, battles, saves;
    int place, x, y;
    int learnedJobs; // how many of the first jobs are learned
    int keyItems;
    int chestsOpened;
    int itemKinds;
};

void writeMember(Slot &slot, int c, const Member &m, int journeyIndex)
{
    const int base = layout::characterRecord(c);
    slot.setU8(base + record::kRow, quint8((m.backRow ? 0x80 : 0) | (m.present ? 0 : 0x40) | m.hero));
    slot.setU8(base + record::kJob, quint8(m.job));
    slot.setU8(base + record::kLevel, quint8(m.level));
    slot.setU24(base + record::kExperience, m.experience);
    slot.setU16(base + record::kHp, quint16(m.hp));
    slot.setU16(base + record::kMaxHp, quint16(m.maxHp));
    slot.setU16(base + record::kMp, quint16(m.mp));
    slot.setU16(base + record::kMaxMp, quint16(m.maxMp));
    slot.setU8(base + record::kEquipHead, m.head);
    slot.setU8(base + record::kEquipBody, m.body);
    slot.setU8(base + record::kEquipAccessory, m.accessory);
    slot.setU8(base + record::kEquipRightHand, m.rightHand);
    slot.setU8(base + record::kEquipLeftHand, m.leftHand);
    slot.setU8(base + record::kCapturedMonster, m.monster);
    for (int i = 0; i < record::kCommandCount; ++i)
        slot.setU8(base + record::kCommands + i, m.commands[i]);
    slot.setU8(base + record::kConditions, m.conditions);
    slot.setU8(base + record::kStrength, quint8(m.strength));
    slot.setU8(base + record::kAgility, quint8(m.agility));
    slot.setU8(base + record::kVitality, quint8(m.vitality));
    slot.setU8(base + record::kMagicPower, quint8(m.magicPower));
    slot.setU8(base + record::kJobLevel, quint8(m.jobLevel));
    slot.setU16(base + record::kAp, quint16(m.ap));
    for (int i = 0; i < 3; ++i)
        slot.setU8(base + record::kMagicLevels + i, m.magic[i]);
    // Equippable types grow with the job's kit.
    const quint8 types[4] = {quint8(0x04 | (m.job % 3 == 0 ? 0x81 : 0)), quint8(m.job % 2 ? 0x03 : 0x08),
                             0xE3, quint8(0x10 | (m.job & 0x0F))};
    for (int i = 0; i < record::kEquippableTypesSize; ++i)
        slot.setU8(base + record::kEquippableTypes + i, types[i]);

    // Per-job levels: the jobs tried so far, the current one at its level.
    for (int job = 0; job < layout::kJobCount - 1; ++job) {
        int level = (job <= journeyIndex * 5 + c) ? (job * 3 + c + journeyIndex) % 7 : 0;
        int ap = level ? (job * 37 + c * 11) % 300 : 0;
        if (job == m.job) {
            level = m.jobLevel;
            ap = m.ap;
        }
        slot.setU16(layout::jobTableEntry(c, job), quint16((level << 12) | ap));
    }
    // Learned abilities: a few bits per job level gathered.
    int count = 0;
    for (int bit = 0; bit < 8 * (journeyIndex + 1) + c * 2 && bit < 108; ++bit) {
        if ((bit * 7 + c) % 3 != 0) {
            slot.setBitMsbFirst(layout::learnedAbilities(c), bit, true);
            ++count;
        }
    }
    slot.setU8(layout::kLearnedAbilityCounts + c, quint8(count));
}

void writeJourney(SaveImage &image, int s, const Journey &j)
{
    Slot slot = image.slot(s);
    for (int c = 0; c < 4; ++c)
        writeMember(slot, c, j.members[c], s);

    // Inventory: potions and gear first, counts that look played.
    for (int i = 0; i < j.itemKinds; ++i) {
        const quint8 item = quint8(0xE0 + (i * 5) % 31 + (i >= 31 ? 0 : 0));
        slot.setU8(layout::kInventoryItems + i,
                   i < 12 ? quint8(0xE0 + i) : quint8(0x01 + (i * 13 + s) % 0x6E));
        slot.setU8(layout::kInventoryCounts + i, quint8(i < 12 ? 3 + (i * 7 + s * 5) % 40 : 1 + (item % 3)));
    }
    for (int job = 0; job < j.learnedJobs && job < layout::kJobCount; ++job)
        slot.setBitMsbFirst(layout::kLearnedJobs, job, true);
    slot.setU24(layout::kMoney, j.money);
    slot.setU32(layout::kPlayTime, j.playSeconds * 60);
    slot.setU16(layout::kMonstersDefeated, quint16(j.defeated));
    for (int spell = 0; spell < 12 * (s + 1); spell += 1 + (spell % 3))
        slot.setBitMsbFirst(spell < 96 ? layout::kLearnedMagicLow : layout::kLearnedMagicHigh,
                            spell < 96 ? spell : spell - 96, true);
    for (int hero = 0; hero < layout::kHeroCount; ++hero)
        slot.setBytes(layout::heroName(hero), tables::encodeName(tables::heroDefaultName(hero)));
    slot.setU24(layout::kEscapes, quint32(j.escapes));
    slot.setU16(layout::kBattlesFought, quint16(j.battles));
    slot.setU16(layout::kTimesSaved, quint16(j.saves));
    for (int chest = 0; chest < j.chestsOpened; ++chest)
        slot.setBitLsbFirst(layout::kChestFlags, (chest * 97) % layout::kChestCount, true);
    save::KeyItems keyItems{};
    for (int item = 0; item < j.keyItems && item < save::kKeyItemCount; ++item)
        keyItems[item] = true;
    save::writeKeyItems(slot, keyItems);
    slot.setU8(layout::kWorldFlagsA, quint8(0xF0 | ((1 << s) - 1)));
    slot.setU8(layout::kWorldFlagsB, s >= 2 ? 0xC0 : 0xE0);
    slot.setU16(layout::kPlaceIdCopy, quint16(j.place));
    slot.setU16(layout::kPlaceId, quint16(j.place));
    slot.setU8(layout::kPartyX, quint8(j.x));
    slot.setU8(layout::kPartyY, quint8(j.y));
    for (int v = 0; v < save::kVehicleCount; ++v) {
        const bool owned = v <= s + 1;
        save::writeVehicle(slot, v,
                           {quint8(owned ? v % 3 : 0), owned, quint8(j.x + v * 3), quint8(j.y + v * 2)});
    }
    slot.setU8(layout::kCountdownTimer, 0);
    // Bytes the editor never touches still carry data, as in a real save.
    for (int i = 0x600; i < layout::kSlotSize; ++i)
        slot.setU8(i, quint8((i * 31 + s) & 0xFF));
}

const Journey kJourneys[4] = {
    // Early: four fresh travellers near the start.
    {{{0,
       true,
       false,
       21,
       5,
       412,
       96,
       120,
       12,
       18,
       0x02,
       0x2B,
       0x00,
       0x11,
       0x80,
       0xFF,
       {0x05, 0x0A, 0x02, 0x03},
       0x00,
       24,
       22,
       26,
       18,
       0,
       0,
       {0x10, 0x10, 0x00}},
      {1,
       true,
       false,
       21,
       4,
       310,
       80,
       98,
       20,
       20,
       0x03,
       0x2C,
       0x00,
       0x12,
       0x80,
       0xFF,
       {0x05, 0x0B, 0x02, 0x03},
       0x00,
       20,
       25,
       21,
       24,
       0,
       0,
       {0x01, 0x00, 0x00}},
      {2,
       true,
       true,
       21,
       4,
       298,
       70,
       70,
       30,
       31,
       0x02,
       0x2D,
       0x00,
       0x13,
       0x80,
       0xFF,
       {0x05, 0x0C, 0x02, 0x03},
       0x04,
       18,
       24,
       19,
       28,
       0,
       0,
       {0x00, 0x10, 0x00}},
      {3,
       false,
       true,
       21,
       1,
       0,
       38,
       38,
       8,
       8,
       0x00,
       0x00,
       0x00,
       0x00,
       0x00,
       0xFF,
       {0x05, 0x00, 0x02, 0x03},
       0x00,
       16,
       20,
       17,
       20,
       0,
       0,
       {0x00, 0x00, 0x00}}},
     1530,
     1 * 3600 + 12 * 60,
     48,
     3,
     55,
     4,
     17,
     120,
     64,
     3,
     2,
     9,
     20},
    // Mid-journey: jobs mastered, a monster in a hunter's net.
    {{{0,
       true,
       false,
       3,
       24,
       18230,
       980,
       1020,
       64,
       80,
       0x08,
       0x33,
       0x41,
       0x18,
       0x19,
       0x0C,
       {0x05, 0x10, 0x12, 0x03},
       0x00,
       38,
       30,
       40,
       22,
       4,
       120,
       {0x32, 0x10, 0x00}},
      {1,
       true,
       false,
       7,
       23,
       17010,
       720,
       820,
       140,
       150,
       0x09,
       0x34,
       0x42,
       0x1A,
       0x80,
       0xFF,
       {0x05, 0x2C, 0x38, 0x03},
       0x00,
       26,
       33,
       28,
       41,
       3,
       64,
       {0x00, 0x43, 0x00}},
      {4,
       true,
       true,
       12,
       22,
       15998,
       640,
       640,
       180,
       220,
       0x0A,
       0x35,
       0x43,
       0x1C,
       0x80,
       0xFF,
       {0x05, 0x32, 0x3E, 0x03},
       0x01,
       22,
       29,
       24,
       44,
       5,
       210,
       {0x00, 0x24, 0x20}},
      {2,
       true,
       true,
       9,
       23,
       16500,
       700,
       760,
       90,
       96,
       0x08,
       0x36,
       0x44,
       0x1D,
       0x1E,
       0x2A,
       {0x05, 0x14, 0x80, 0x03},
       0x00,
       30,
       35,
       30,
       30,
       2,
       31,
       {0x00, 0x00, 0x30}}},
     48210,
     14 * 3600 + 3 * 60,
     1204,
     27,
     1380,
     41,
     147,
     86,
     140,
     10,
     8,
     81,
     64},
    // Late: strong party in the third world.
    {{{0,
       true,
       false,
       1,
       52,
       402311,
       4210,
       4620,
       420,
       480,
       0x0C,
       0x3A,
       0x45,
       0x2F,
       0x30,
       0x44,
       {0x05, 0x20, 0x2E, 0x03},
       0x00,
       62,
       48,
       60,
       40,
       6,
       300,
       {0x54, 0x43, 0x30}},
      {3,
       true,
       false,
       14,
       51,
       390456,
       3390,
       3900,
       720,
       760,
       0x0D,
       0x3B,
       0x46,
       0x31,
       0x80,
       0xFF,
       {0x05, 0x40, 0x48, 0x3F},
       0x00,
       40,
       55,
       44,
       66,
       6,
       420,
       {0x06, 0x66, 0x40}},
      {4,
       true,
       true,
       5,
       50,
       380004,
       3010,
       3400,
       800,
       820,
       0x0E,
       0x3C,
       0x47,
       0x32,
       0x80,
       0xFF,
       {0x05, 0x49, 0x4A, 0x3A},
       0x00,
       38,
       51,
       40,
       70,
       5,
       188,
       {0x15, 0x35, 0x50}},
      {1,
       true,
       true,
       18,
       50,
       377777,
       3500,
       3700,
       500,
       540,
       0x0C,
       0x3D,
       0x48,
       0x33,
       0x34,
       0x9A,
       {0x05, 0x28, 0x8A, 0x03},
       0x00,
       55,
       58,
       50,
       48,
       4,
       99,
       {0x40, 0x22, 0x20}}},
     1203450,
     38 * 3600 + 40 * 60,
     5320,
     88,
     6012,
     112,
     2,
     154,
     80,
     19,
     15,
     190,
     110},
    // Complete: the last floor, almost everything found.
    {{{0,
       true,
       false,
       0,
       99,
       9999999,
       9999,
       9999,
       999,
       999,
       0x6A,
       0x6B,
       0x6C,
       0x6D,
       0x6E,
       0x85,
       {0x05, 0x2B, 0x4D, 0x03},
       0x00,
       99,
       99,
       99,
       99,
       6,
       350,
       {0x66, 0x66, 0x50}},
      {1,
       true,
       false,
       16,
       98,
       9800123,
       9120,
       9200,
       990,
       999,
       0x6A,
       0x5F,
       0x60,
       0x61,
       0x80,
       0xFF,
       {0x05, 0x22, 0x4C, 0x03},
       0x00,
       80,
       90,
       85,
       99,
       6,
       999,
       {0x66, 0x66, 0x50}},
      {2,
       true,
       true,
       19,
       97,
       9700456,
       9800,
       9999,
       870,
       900,
       0x6A,
       0x62,
       0x63,
       0x64,
       0x65,
       0xFF,
       {0x05, 0x25, 0x26, 0x03},
       0x80,
       99,
       80,
       99,
       70,
       6,
       640,
       {0x66, 0x66, 0x50}},
      {4,
       true,
       true,
       2,
       98,
       9820333,
       9400,
       9600,
       999,
       999,
       0x6A,
       0x66,
       0x67,
       0x68,
       0x80,
       0xFF,
       {0x05, 0x1C, 0x2A, 0x03},
       0x00,
       85,
       99,
       80,
       95,
       6,
       1200,
       {0x66, 0x66, 0x50}}},
     9999999,
     72 * 3600 + 5 * 60,
     12840,
     301,
     14002,
     355,
     506,
     60,
     40,
     22,
     19,
     250,
     160},
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_save OUTPUT.srm\n");
        return 2;
    }
    SaveImage image;
    QByteArray bytes = image.fileContents();
    // Outside the slots the game keeps data of its own; give it a recognisable pattern.
    for (int i = 4 * layout::kSlotSize; i < SaveImage::kChecksumOffset; ++i)
        bytes[i] = char(i & 0x7F);
    for (int s = 0; s < SaveImage::kSlotCount; ++s) {
        bytes[SaveImage::kMarkerOffset + 2 * s] = char(SaveImage::kValidMarker & 0xFF);
        bytes[SaveImage::kMarkerOffset + 2 * s + 1] = char(SaveImage::kValidMarker >> 8);
    }
    image = SaveImage::fromFileContents(bytes);
    for (int s = 0; s < SaveImage::kSlotCount; ++s)
        writeJourney(image, s, kJourneys[s]);
    image.updateChecksums();

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(image.fileContents()) != SaveImage::kSize ||
        !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
