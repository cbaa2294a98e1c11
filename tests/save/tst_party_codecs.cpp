/*
 * Checks the party-wide codecs of one save slot (inventory, counters, play time, bit lists, chests
 * and names) against offsets and bit positions written out in the tests. Each test works in slot 1
 * of an image whose every byte follows a pattern, then lists the slot offsets that changed, so a
 * write that lands on the wrong slot, offset or neighbouring byte fails. Stored bits that stand
 * for nothing are expected to keep what the file held, and reads are expected to round-trip
 * through writes.
 */
#include "save/chest_flags.h"
#include "save/inventory.h"
#include "save/learned_magic.h"
#include "save/name_fields.h"
#include "save/party_counters.h"
#include "save/party_flags.h"
#include "save/save_image.h"

#include <QTest>

#include <algorithm>

namespace {

// Everything happens in slot 1 of an image with a byte pattern, so a slot or offset slip shows.
constexpr int kSlot = 1;
// 0x2000 bytes, with slot 1 at 0x700 to 0xDFF.
constexpr int kImageSize = 0x2000;

QByteArray patternedImage()
{
    QByteArray image(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    return image;
}
int at(int slotOffset)
{
    // Turns a slot offset into an image index: at(0x140) is 0x700 + 0x140 = 0x840.
    return kSlot * 0x700 + slotOffset;
}
quint8 byteAt(const QByteArray &image, int slotOffset)
{
    return quint8(image[at(slotOffset)]);
}
void setBytes(QByteArray &image, int slotOffset, const QByteArray &bytes)
{
    image.replace(at(slotOffset), bytes.size(), bytes);
}
// Offsets (slot-relative) where two images differ.
QList<int> differences(const QByteArray &a, const QByteArray &b)
{
    // Offsets come out relative to slot 1, so a change in another slot shows as a negative offset
    // or one of 0x700 and above, and fails every range check below.
    QList<int> offsets;
    for (int i = 0; i < kImageSize; ++i) {
        if (a[i] != b[i])
            offsets.append(i - kSlot * 0x700);
    }
    return offsets;
}
QList<int> range(int first, int last)
{
    QList<int> offsets;
    for (int i = first; i <= last; ++i)
        offsets.append(i);
    return offsets;
}

// The fixed set tidying removes besides empty counts, written out here.
bool unobtainable(int item)
{
    // The four ranges hold 2, 18, 15 and 1 items, 36 in all.
    return item <= 0x01 || (item >= 0x6F && item <= 0x80) || (item >= 0xD1 && item <= 0xDF) || item == 0xFF;
}

template <std::size_t N> QList<int> setIndexes(const std::array<bool, N> &flags)
{
    QList<int> indexes;
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i])
            indexes.append(int(i));
    }
    return indexes;
}

} // namespace

Q_DECLARE_METATYPE(save::Field)

class PartyCodecsTest : public QObject {
    Q_OBJECT

private slots:
    void inventoryEntriesAreParallelArrays();
    void unobtainableSetIsFixed();
    void fillWithZeroChangesNothing();
    void fillThenTidyLeavesTheGaps();
    void tidyClearsByItemOrCount_data();
    void tidyClearsByItemOrCount();
    void revertCopiesBothArraysOnly();

    void counters_data();
    void counters();
    void playTime_data();
    void playTime();

    void learnedJobs_data();
    void learnedJobs();
    void keyItems_data();
    void keyItems();
    void learnedMagic_data();
    void learnedMagic();
    void learnedMagicLeavesTheGapBetweenRuns();

    void chestBitsAreLeastSignificantFirst_data();
    void chestBitsAreLeastSignificantFirst();
    void chestBlockKeepsTheSpareBits();
    void collectionRateTruncates_data();
    void collectionRateTruncates();

    void nameFieldsArePaddedAndCut_data();
    void nameFieldsArePaddedAndCut();
};

// --- Inventory ----------------------------------------------------------------------------------

void PartyCodecsTest::inventoryEntriesAreParallelArrays()
{
    QByteArray image = patternedImage();
    const QByteArray before = image;
    // Entry 0xFF writes item 0x62 at 0x140 + 0xFF = 0x23F and count 12 at 0x240 + 0xFF = 0x33F; no
    // other byte may change.
    save::writeInventoryEntry(save::Slot(image, kSlot), 0xFF, {0x62, 12});
    QCOMPARE(differences(before, image), (QList<int>{0x23F, 0x33F}));
    QCOMPARE(byteAt(image, 0x23F), quint8(0x62));
    QCOMPARE(byteAt(image, 0x33F), quint8(12));
    QCOMPARE(save::readInventoryEntry(save::ConstSlot(image, kSlot), 0xFF), (save::InventoryEntry{0x62, 12}));
    // Entry 0 reads whatever the pattern left at the starts of both arrays.
    QCOMPARE(save::readInventoryEntry(save::ConstSlot(image, kSlot), 0),
             (save::InventoryEntry{byteAt(image, 0x140), byteAt(image, 0x240)}));

    // In these three cases whether a count shows follows the item alone: item 0x00 shows none even
    // with 7, while 0x80 with 7 and 0x01 with 0 do.
    QVERIFY(!save::showsCount({0x00, 7}));
    QVERIFY(save::showsCount({0x80, 7}));
    QVERIFY(save::showsCount({0x01, 0}));
}

void PartyCodecsTest::unobtainableSetIsFixed()
{
    // All 256 identifiers are checked, so the code's set must match the list above exactly, not
    // just at its edges.
    for (int item = 0; item <= 0xFF; ++item)
        QVERIFY2(save::isUnobtainableItem(quint8(item)) == unobtainable(item),
                 qPrintable(QString::number(item, 16)));
}

void PartyCodecsTest::fillWithZeroChangesNothing()
{
    QByteArray image = patternedImage();
    const QByteArray before = image;
    // A fill with count 0 reports false and must leave the image as it was.
    QVERIFY(!save::fillInventory(save::Slot(image, kSlot), 0));
    QCOMPARE(image, before);
}

void PartyCodecsTest::fillThenTidyLeavesTheGaps()
{
    QByteArray image = patternedImage();
    const QByteArray before = image;
    // A fill with 99 reports true and makes entry i hold item i with count 99, touching only the
    // two arrays, which span 0x140 to 0x33F.
    QVERIFY(save::fillInventory(save::Slot(image, kSlot), 99));
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(byteAt(image, 0x140 + i), quint8(i));
        QCOMPARE(byteAt(image, 0x240 + i), quint8(99));
    }
    // Nothing outside the two arrays.
    for (int offset : differences(before, image))
        QVERIFY(offset >= 0x140 && offset < 0x340);

    // After the fill each entry's position equals its item, so the positions tidying returns are
    // exactly the unobtainable items in ascending order; every count is 99, so none is cleared for
    // a count of 0.
    const QList<int> cleared = save::tidyInventory(save::Slot(image, kSlot));
    QList<int> expected;
    for (int i = 0; i < 256; ++i) {
        if (unobtainable(i))
            expected.append(i);
    }
    QCOMPARE(cleared, expected);
    QCOMPARE(cleared.size(), 2 + 18 + 15 + 1);
    for (int i = 0; i < 256; ++i) {
        const bool gap = unobtainable(i);
        QCOMPARE(byteAt(image, 0x140 + i), quint8(gap ? 0 : i));
        QCOMPARE(byteAt(image, 0x240 + i), quint8(gap ? 0 : 99));
    }
}

// Entry 37 holds the case under test among 255 others holding item 0x40 with count 9, which
// tidying must keep; an entry is cleared if its count is 0 or its item is in the fixed set.
void PartyCodecsTest::tidyClearsByItemOrCount_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("valid item, count 0") << 0x20 << 0 << true;
    QTest::newRow("unarmed with a count") << 0x01 << 5 << true;
    QTest::newRow("empty identifier keeps no count") << 0x00 << 7 << true;
    QTest::newRow("placeholder 0x80") << 0x80 << 3 << true;
    QTest::newRow("last entry 0xFF") << 0xFF << 1 << true;
    QTest::newRow("0x62 kept") << 0x62 << 4 << false;
    QTest::newRow("0xEE kept") << 0xEE << 255 << false;
    QTest::newRow("0x6E kept, just below the gap") << 0x6E << 1 << false;
    QTest::newRow("0xE0 kept, just above the gap") << 0xE0 << 1 << false;
}

void PartyCodecsTest::tidyClearsByItemOrCount()
{
    QFETCH(int, item);
    QFETCH(int, count);
    QFETCH(bool, cleared);

    QByteArray image = patternedImage();
    QByteArray items(256, char(0x40));
    QByteArray counts(256, char(9));
    items[37] = char(item);
    counts[37] = char(count);
    setBytes(image, 0x140, items);
    setBytes(image, 0x240, counts);
    const QByteArray before = image;

    const QList<int> positions = save::tidyInventory(save::Slot(image, kSlot));
    // A cleared entry is reported by its position and has both its item and its count set to 0;
    // nothing else in the image may change.
    QCOMPARE(positions, cleared ? QList<int>{37} : QList<int>{});
    QByteArray expected = before;
    if (cleared) {
        expected[at(0x140 + 37)] = 0;
        expected[at(0x240 + 37)] = 0;
    }
    QCOMPARE(image, expected);
}

void PartyCodecsTest::revertCopiesBothArraysOnly()
{
    const QByteArray reference = patternedImage();
    QByteArray image(kImageSize, '\x11');
    // Only the two arrays, 512 bytes from 0x140, come from the reference slot; every other byte
    // keeps 0x11.
    save::revertInventory(save::Slot(image, kSlot), save::ConstSlot(reference, kSlot));
    QByteArray expected(kImageSize, '\x11');
    expected.replace(at(0x140), 512, reference.mid(at(0x140), 512));
    QCOMPARE(image, expected);
}

// --- Counters -----------------------------------------------------------------------------------

void PartyCodecsTest::counters_data()
{
    // Each row gives the field, its slot offset, the little-endian bytes the value is stored as,
    // and the value.
    QTest::addColumn<save::Field>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("value");

    // 9999999 is 0x98967F, stored low byte first as 7F 96 98.
    QTest::newRow("money 9999999") << save::party::kMoney << 0x447 << QByteArray("\x7F\x96\x98", 3)
                                   << 9999999u;
    QTest::newRow("money limit") << save::party::kMoney << 0x447 << QByteArray("\xFF\xFF\xFF", 3)
                                 << 16777215u;
    QTest::newRow("escapes limit") << save::party::kEscapes << 0x4B5 << QByteArray("\xFF\xFF\xFF", 3)
                                   << 16777215u;
    QTest::newRow("escapes high byte")
        << save::party::kEscapes << 0x4B5 << QByteArray("\x02\x01\x03", 3) << 0x030102u;
    QTest::newRow("monsters defeated")
        << save::party::kMonstersDefeated << 0x44E << QByteArray("\xFF\xFF", 2) << 65535u;
    QTest::newRow("battles fought") << save::party::kBattlesFought << 0x4C0 << QByteArray("\x34\x12", 2)
                                    << 0x1234u;
    QTest::newRow("times saved") << save::party::kTimesSaved << 0x4C2 << QByteArray("\x01\x80", 2) << 0x8001u;
    // The play time sits at 0x44A to 0x44D, between money ending at 0x449 and monsters defeated at
    // 0x44E, so a write one byte too long fails the range check.
    QTest::newRow("play time") << save::party::kPlayTime << 0x44A << QByteArray("\x01\x02\x03\x84", 4)
                               << 0x84030201u;
}

void PartyCodecsTest::counters()
{
    QFETCH(save::Field, field);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, value);

    QByteArray image = patternedImage();
    const QByteArray before = image;
    save::writeField(save::Slot(image, kSlot), field, value);
    QCOMPARE(image.mid(at(offset), bytes.size()), bytes);
    // Every changed byte must lie inside the field, and the field's own size must match the stored
    // length.
    for (int changed : differences(before, image))
        QVERIFY(changed >= offset && changed < offset + bytes.size());
    QCOMPARE(save::readField(save::ConstSlot(image, kSlot), field), value);
    QCOMPARE(field.size(), bytes.size());
}

// The rows imply 3600 ticks a minute and 216000 an hour, with leftover ticks dropped on reading:
// 7777800 is 36 hours with 1800 ticks over, written back as 36 * 216000 = 7776000.
void PartyCodecsTest::playTime_data()
{
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<quint32>("hours");
    QTest::addColumn<quint32>("minutes");
    QTest::addColumn<quint32>("storedBack");

    QTest::newRow("zero") << 0u << 0u << 0u << 0u;
    QTest::newRow("seconds dropped") << 7777800u << 36u << 0u << 7776000u;
    QTest::newRow("59 seconds dropped") << 3599u << 0u << 0u << 0u;
    // 2147483648 ticks are 9942 hours (2147472000 ticks) with 11648 over, which make 3 minutes;
    // the rest, below a minute, is dropped.
    QTest::newRow("high bit") << 2147483648u << 9942u << 3u << quint32((9942 * 60 + 3) * 3600);
    // 19883 hours 59 minutes is 1193039 minutes, 4294940400 ticks, the most a read gives; larger
    // counts, up to all ones, read as that too.
    QTest::newRow("largest that fits") << 4294940400u << 19883u << 59u << 4294940400u;
    QTest::newRow("19884 hours") << 4294944000u << 19883u << 59u << 4294940400u;
    QTest::newRow("all ones") << 0xFFFFFFFFu << 19883u << 59u << 4294940400u;
}

void PartyCodecsTest::playTime()
{
    QFETCH(quint32, stored);
    QFETCH(quint32, hours);
    QFETCH(quint32, minutes);
    QFETCH(quint32, storedBack);

    QByteArray image = patternedImage();
    // Places the four bytes of stored in the field as they lie in memory.
    setBytes(image, 0x44A, QByteArray(reinterpret_cast<const char *>(&stored), 4));
    QCOMPARE(save::readField(save::ConstSlot(image, kSlot), save::party::kPlayTime), stored);
    const save::PlayTime time = save::readPlayTime(save::ConstSlot(image, kSlot));
    QCOMPARE(time, (save::PlayTime{hours, minutes}));
    save::writePlayTime(save::Slot(image, kSlot), time);
    // The top byte is widened to quint32 before shifting by 24, since shifting the int a quint8 is
    // promoted to could reach the sign bit.
    const quint32 written = byteAt(image, 0x44A) | byteAt(image, 0x44B) << 8 | byteAt(image, 0x44C) << 16 |
                            quint32(byteAt(image, 0x44D)) << 24;
    QCOMPARE(written, storedBack);
    // Values beyond the fields' limits are held to them rather than wrapping.
    QCOMPARE(save::playTimeTicks({70000, 75}), 4294940400u);
}

// --- Bit lists ----------------------------------------------------------------------------------

void PartyCodecsTest::learnedJobs_data()
{
    // The rows imply 22 jobs in the three bytes at 0x340, read from bit 7 down: job 21 is bit 2 of
    // the third byte, and its bits 1 and 0 stand for no job but are written back as stored.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QByteArray>("storedBack");

    QTest::newRow("first and last") << QByteArray("\x80\x00\x04", 3) << QList<int>{0, 21}
                                    << QByteArray("\x80\x00\x04", 3);
    QTest::newRow("spare bits kept") << QByteArray("\x00\x00\x07", 3) << QList<int>{21}
                                     << QByteArray("\x00\x00\x07", 3);
    // Job 7 is bit 0 of the first byte and job 8 is bit 7 of the second.
    QTest::newRow("middle") << QByteArray("\x01\x80\x00", 3) << QList<int>{7, 8}
                            << QByteArray("\x01\x80\x00", 3);
    QTest::newRow("all") << QByteArray("\xFF\xFF\xFF", 3) << range(0, 21) << QByteArray("\xFF\xFF\xFF", 3);
}

void PartyCodecsTest::learnedJobs()
{
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, checked);
    QFETCH(QByteArray, storedBack);

    QByteArray image = patternedImage();
    setBytes(image, 0x340, stored);
    const QByteArray before = image;
    const save::LearnedJobs jobs = save::readLearnedJobs(save::ConstSlot(image, kSlot));
    QCOMPARE(setIndexes(jobs), checked);
    save::writeLearnedJobs(save::Slot(image, kSlot), jobs);
    QCOMPARE(image.mid(at(0x340), 3), storedBack);
    for (int changed : differences(before, image))
        QVERIFY(changed >= 0x340 && changed < 0x343);
}

void PartyCodecsTest::keyItems_data()
{
    // The rows imply 19 key items in the three bytes at 0x54B, read from bit 7 down: the first
    // byte holds items 0 to 2 in bits 7 to 5, and items 3 and 11 start the second and third bytes.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QByteArray>("storedBack");

    QTest::newRow("spare bits ignored and kept")
        << QByteArray("\x3F\x00\x00", 3) << QList<int>{2} << QByteArray("\x3F\x00\x00", 3);
    QTest::newRow("row starts") << QByteArray("\x80\x80\x80", 3) << QList<int>{0, 3, 11}
                                << QByteArray("\x80\x80\x80", 3);
    QTest::newRow("last") << QByteArray("\x00\x00\x01", 3) << QList<int>{18} << QByteArray("\x00\x00\x01", 3);
    QTest::newRow("all") << QByteArray("\xFF\xFF\xFF", 3) << range(0, 18) << QByteArray("\xFF\xFF\xFF", 3);
}

void PartyCodecsTest::keyItems()
{
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, checked);
    QFETCH(QByteArray, storedBack);

    QByteArray image = patternedImage();
    setBytes(image, 0x54B, stored);
    const QByteArray before = image;
    const save::KeyItems items = save::readKeyItems(save::ConstSlot(image, kSlot));
    QCOMPARE(setIndexes(items), checked);
    save::writeKeyItems(save::Slot(image, kSlot), items);
    QCOMPARE(image.mid(at(0x54B), 3), storedBack);
    for (int changed : differences(before, image))
        QVERIFY(changed >= 0x54B && changed < 0x54E);
}

void PartyCodecsTest::learnedMagic_data()
{
    // The rows imply 125 spells: indexes 0 to 94 in the 12 bytes at 0x450, bit 7 first, so byte 11
    // holds 88 to 94 and its bit 0 none; then 95 to 124 in the 4 bytes at 0x460, where the first
    // byte's eight bits hold only 95 to 100.
    QTest::addColumn<QByteArray>("low");
    QTest::addColumn<QByteArray>("high");
    QTest::addColumn<QList<int>>("learned"); // spell indexes, check box n - 1
    QTest::addColumn<QByteArray>("lowBack");
    QTest::addColumn<QByteArray>("highBack");

    QByteArray firstLow(12, '\0');
    firstLow[0] = char(0x80);
    QTest::newRow("first and last") << firstLow << QByteArray("\x00\x00\x00\x01", 4) << QList<int>{0, 124}
                                    << firstLow << QByteArray("\x00\x00\x00\x01", 4);
    QByteArray lastLow(12, '\0');
    lastLow[11] = char(0xFF);
    // Bits that stand for no spell keep what the file held.
    QTest::newRow("end of the first run")
        << lastLow << QByteArray(4, '\0') << range(88, 94) << lastLow << QByteArray(4, '\0');
    QTest::newRow("start of the second run")
        << QByteArray(12, '\0') << QByteArray("\xFF\x00\x00\x00", 4) << range(95, 100) << QByteArray(12, '\0')
        << QByteArray("\xFF\x00\x00\x00", 4);
    QTest::newRow("all") << QByteArray(12, '\xFF') << QByteArray(4, '\xFF') << range(0, 124)
                         << QByteArray(12, '\xFF') << QByteArray(4, '\xFF');
}

void PartyCodecsTest::learnedMagic()
{
    QFETCH(QByteArray, low);
    QFETCH(QByteArray, high);
    QFETCH(QList<int>, learned);
    QFETCH(QByteArray, lowBack);
    QFETCH(QByteArray, highBack);

    QByteArray image = patternedImage();
    setBytes(image, 0x450, low);
    setBytes(image, 0x460, high);
    const save::LearnedMagic magic = save::readLearnedMagic(save::ConstSlot(image, kSlot));
    QCOMPARE(setIndexes(magic), learned);
    save::writeLearnedMagic(save::Slot(image, kSlot), magic);
    QCOMPARE(image.mid(at(0x450), 12), lowBack);
    QCOMPARE(image.mid(at(0x460), 4), highBack);
}

void PartyCodecsTest::learnedMagicLeavesTheGapBetweenRuns()
{
    // Writing every spell may touch only the two runs; the four bytes from 0x45C between them keep
    // the pattern.
    QByteArray image = patternedImage();
    const QByteArray before = image;
    save::LearnedMagic all;
    all.fill(true);
    save::writeLearnedMagic(save::Slot(image, kSlot), all);
    QList<int> allowed = range(0x450, 0x45B);
    allowed += range(0x460, 0x463);
    for (int changed : differences(before, image))
        QVERIFY2(allowed.contains(changed), qPrintable(QString::number(changed, 16)));
    QCOMPARE(image.mid(at(0x45C), 4), before.mid(at(0x45C), 4));
}

// --- Chests -------------------------------------------------------------------------------------

void PartyCodecsTest::chestBitsAreLeastSignificantFirst_data()
{
    // The rows imply chest n is bit n % 8 of byte n / 8 from 0x4D4, low bit first: chest 251 is
    // 251 / 8 = 31 bytes on, at 0x4F3, bit 251 % 8 = 3.
    QTest::addColumn<int>("chest");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bit");

    QTest::newRow("chest 0") << 0 << 0x4D4 << 0;
    QTest::newRow("chest 7") << 7 << 0x4D4 << 7;
    QTest::newRow("chest 56") << 56 << 0x4DB << 0;
    QTest::newRow("chest 251") << 251 << 0x4F3 << 3;
}

void PartyCodecsTest::chestBitsAreLeastSignificantFirst()
{
    QFETCH(int, chest);
    QFETCH(int, offset);
    QFETCH(int, bit);

    QByteArray image = patternedImage();
    save::ChestFlags flags{};
    flags[chest] = true;
    save::writeChestFlags(save::Slot(image, kSlot), flags);
    QByteArray expected(32, '\0');
    // The high nibble of the last byte holds no chest, so the write leaves the pattern's value
    // there; the rest of the block is zero except for the chosen bit.
    expected[31] = char(byteAt(image, 0x4F3) & 0xF0); // the spare bits keep the file's
    expected[offset - 0x4D4] = char(expected[offset - 0x4D4] | (1 << bit));
    QCOMPARE(image.mid(at(0x4D4), 32), expected);
    QCOMPARE(setIndexes(save::readChestFlags(save::ConstSlot(image, kSlot))), QList<int>{chest});
}

void PartyCodecsTest::chestBlockKeepsTheSpareBits()
{
    QByteArray image = patternedImage();
    const QByteArray before = image;
    setBytes(image, 0x4D4, QByteArray(32, '\xFF'));
    const save::ChestFlags flags = save::readChestFlags(save::ConstSlot(image, kSlot));
    // 252 chests: 31 full bytes give 248, and the low nibble of the last byte 4 more.
    QCOMPARE(save::countOpenedChests(flags), 252);
    save::writeChestFlags(save::Slot(image, kSlot), flags);
    QCOMPARE(image.mid(at(0x4D4), 32), QByteArray(32, '\xFF'));
    save::ChestFlags none{};
    save::writeChestFlags(save::Slot(image, kSlot), none);
    QCOMPARE(image.mid(at(0x4D4), 31), QByteArray(31, '\0'));
    // The 0xF0 left is the spare nibble from the 0xFF written before, which clearing every chest
    // keeps.
    QCOMPARE(byteAt(image, 0x4F3), quint8(0xF0));
    for (int changed : differences(before, image))
        QVERIFY(changed >= 0x4D4 && changed <= 0x4F3);

    // Only the four bits of the last byte that are chests count.
    setBytes(image, 0x4D4, QByteArray(31, '\0') + QByteArray(1, '\xF0'));
    QCOMPARE(save::countOpenedChests(save::readChestFlags(save::ConstSlot(image, kSlot))), 0);
}

void PartyCodecsTest::collectionRateTruncates_data()
{
    // The rate is opened / 252 * 100 cut to a whole number: 3 gives 1.19, so 1; 251 gives 99.6,
    // still 99; only all 252 reach 100.
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("rate");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("three") << 3 << 1;
    QTest::newRow("four") << 4 << 1;
    QTest::newRow("quarter") << 63 << 25;
    QTest::newRow("half") << 126 << 50;
    QTest::newRow("250") << 250 << 99;
    QTest::newRow("251") << 251 << 99;
    QTest::newRow("all") << 252 << 100;
}

void PartyCodecsTest::collectionRateTruncates()
{
    QFETCH(int, opened);
    QFETCH(int, rate);
    QCOMPARE(save::chestCollectionRate(opened), rate);
    // The same as the game's floating-point sum for every count.
    QCOMPARE(save::chestCollectionRate(opened), int(double(opened) / 252.0 * 100.0));
}

// --- Names --------------------------------------------------------------------------------------

void PartyCodecsTest::nameFieldsArePaddedAndCut_data()
{
    // The rows imply six bytes per hero from 0x490, filled up with 0xFF when the name is shorter
    // and cut after six when longer; an empty name is six 0xFF.
    QTest::addColumn<int>("hero");
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("hero 0 short") << 0 << QByteArray("\x8B\x6B", 2)
                                  << QByteArray("\x8B\x6B\xFF\xFF\xFF\xFF", 6);
    QTest::newRow("hero 4 full") << 4 << QByteArray("\x20\x21\x22\x23\x24\x25", 6)
                                 << QByteArray("\x20\x21\x22\x23\x24\x25", 6);
    QTest::newRow("hero 2 cut") << 2 << QByteArray("\x53\x54\x55\x56\x57\x58\x59", 7)
                                << QByteArray("\x53\x54\x55\x56\x57\x58", 6);
    QTest::newRow("hero 3 empty") << 3 << QByteArray() << QByteArray(6, '\xFF');
}

void PartyCodecsTest::nameFieldsArePaddedAndCut()
{
    QFETCH(int, hero);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, field);

    QByteArray image = patternedImage();
    const QByteArray before = image;
    save::writeNameField(save::Slot(image, kSlot), hero, codes);
    // For hero 4 this is 0x490 + 6 * 4 = 0x4A8.
    const int offset = 0x490 + 6 * hero;
    QCOMPARE(image.mid(at(offset), 6), field);
    for (int changed : differences(before, image))
        QVERIFY(changed >= offset && changed < offset + 6);
    // Reading back returns all six stored bytes, padding included, not the codes first given.
    QCOMPARE(save::readNameField(save::ConstSlot(image, kSlot), hero), field);
}

QTEST_GUILESS_MAIN(PartyCodecsTest)
#include "tst_party_codecs.moc"
