/*
 * Checks the readers and writers of a slot's world data: the party position, the six vehicle
 * records, five world flags, a countdown timer, the destination table and gatherVehicles. Every
 * test works on slot 1 through the helpers below, which address bytes by their offset within that
 * slot. Bytes around each field are filled with a known value and compared afterwards, so each
 * writer is shown to change only its own bits. gatherVehicles reads a reference slot through a
 * ConstSlot and hands back its result as a GatherOutcome, which holds a kind, the vehicle records
 * and an optional timer.
 */
#include "save/save_image.h"
#include "save/world_flags.h"
#include "save/world_position.h"

#include <QTest>

using save::GatherOutcome;
using save::VehicleRecord;
using save::VehicleRecords;

namespace {

// Slot 1 is used, so every slot offset below lands 0x700 bytes into the image.
constexpr int kSlotIndex = 1;

// A full-size image with every byte set to fill; a nonzero fill exposes any byte that a writer
// should have left alone.
QByteArray blankImage(char fill = '\0')
{
    return QByteArray(save::SaveImage::kSize, fill);
}
// Reads the byte at slotOffset within slot kSlotIndex.
quint8 byteAt(const QByteArray &image, int slotOffset)
{
    return quint8(image[kSlotIndex * 0x700 + slotOffset]);
}
void setByteAt(QByteArray &image, int slotOffset, int value)
{
    image[kSlotIndex * 0x700 + slotOffset] = char(value);
}

} // namespace

// Registers the enum so that the gathering data columns can hold it.
Q_DECLARE_METATYPE(GatherOutcome::Kind)

class WorldStateTest : public QObject {
    Q_OBJECT

private slots:
    void positionWritesThePlaceTwice();
    void vehicleRecords_data();
    void vehicleRecords();
    void vehicleStoreKeepsItsNeighbours();
    void worldFlags_data();
    void worldFlags();
    void timerIsTheRawByte_data();
    void timerIsTheRawByte();
    void destinations();
    void gathering_data();
    void gathering();
    void restoreTakesVehiclesAndTimerFromTheReference();
};

void WorldStateTest::positionWritesThePlaceTwice()
{
    // 0x33 fills the second copy at 0x5D4 and the neighbours at 0x5D3 and 0x5DA, none of which the
    // read may use.
    QByteArray image = blankImage('\x33');
    setByteAt(image, 0x5D6, 0x23);
    setByteAt(image, 0x5D7, 0x01);
    setByteAt(image, 0x5D8, 7);
    setByteAt(image, 0x5D9, 250);
    // The place is read little-endian from 0x5D6 (0x23 then 0x01 gives 0x0123), followed by the
    // bytes at 0x5D8 and 0x5D9.
    const save::PartyPosition read = save::readPartyPosition(save::ConstSlot(image, kSlotIndex));
    QCOMPARE(read, (save::PartyPosition{0x0123, 7, 250}));

    // The differing copy at 0x5D4 is never read; writing the position brings it in line.
    save::writePartyPosition(save::Slot(image, kSlotIndex), read);
    // The write stores the place at both 0x5D4 and 0x5D6.
    QCOMPARE(byteAt(image, 0x5D4), quint8(0x23));
    QCOMPARE(byteAt(image, 0x5D5), quint8(0x01));
    QCOMPARE(byteAt(image, 0x5D6), quint8(0x23));
    QCOMPARE(byteAt(image, 0x5D7), quint8(0x01));
    QCOMPARE(byteAt(image, 0x5D8), quint8(7));
    QCOMPARE(byteAt(image, 0x5D9), quint8(250));
    // The bytes on either side of the block from 0x5D4 to 0x5D9 keep the fill.
    QCOMPARE(byteAt(image, 0x5D3), quint8(0x33));
    QCOMPARE(byteAt(image, 0x5DA), quint8(0x33));
}

void WorldStateTest::vehicleRecords_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("world");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<QByteArray>("rewritten");

    // rewritten: the record after the vehicle moves to world 1 and changes hands; only bits 7-5 of
    // byte 0 and bit 7 of byte 1 are fields there, the kind number and unused bits keep the file's.
    QTest::newRow("byte 1 0x7F is owned")
        << 0 << QByteArray("\x04\x7F\x10\x20", 4) << 0 << true << QByteArray("\x24\xFF\x10\x20", 4);
    // 0x47 has 010 in bits 7-5, which is world 2. A set bit 7 in byte 1 means not owned, so owned
    // is the clear bit. World 1 gives 0x27, and taking ownership clears 0x80 to 0x00.
    QTest::newRow("0x47 is world 2") << 0 << QByteArray("\x47\x80\x01\x02", 4) << 2 << false
                                     << QByteArray("\x27\x00\x01\x02", 4);
    // 0x2C already holds world 1 in bits 7-5 and is rewritten unchanged; 0xFF loses only bit 7
    // when the vehicle becomes owned.
    QTest::newRow("not owned is bit 7 only")
        << 2 << QByteArray("\x2C\xFF\xFF\x00", 4) << 1 << false << QByteArray("\x2C\x7F\xFF\x00", 4);
    // 0x40 is world 2 with zero low bits; the low five bits of byte 0 are kept, whatever they
    // hold.
    QTest::newRow("a kind number that is not the vehicle's stays")
        << 5 << QByteArray("\x40\x00\x05\x06", 4) << 2 << true << QByteArray("\x20\x80\x05\x06", 4);
    QTest::newRow("world 3 survives")
        << 1 << QByteArray("\x68\x00\x09\x0A", 4) << 3 << true << QByteArray("\x28\x80\x09\x0A", 4);
    // 0xF4 has all of bits 7-5 set, which is world 7, the largest value three bits hold; world 1
    // turns it into 0x34.
    QTest::newRow("world 7 survives")
        << 4 << QByteArray("\xF4\x80\xFE\xFD", 4) << 7 << false << QByteArray("\x34\x00\xFE\xFD", 4);
}

void WorldStateTest::vehicleRecords()
{
    QFETCH(int, vehicle);
    QFETCH(QByteArray, stored);
    QFETCH(int, world);
    QFETCH(bool, owned);
    QFETCH(QByteArray, rewritten);

    QByteArray image = blankImage();
    // Records are four bytes each from slot offset 0x5DD, so vehicle 5 covers 0x5F1 to 0x5F4.
    const int record = 0x5DD + 4 * vehicle;
    for (int i = 0; i < 4; ++i)
        setByteAt(image, record + i, quint8(stored[i]));
    const VehicleRecord read = save::readVehicle(save::ConstSlot(image, kSlotIndex), vehicle);
    QCOMPARE(int(read.world), world);
    QCOMPARE(read.owned, owned);
    // Bytes 2 and 3 are taken unchanged as x and y.
    QCOMPARE(read.x, quint8(stored[2]));
    QCOMPARE(read.y, quint8(stored[3]));

    // Written back as read, the record does not change.
    save::writeVehicle(save::Slot(image, kSlotIndex), vehicle, read);
    QCOMPARE(image.mid(kSlotIndex * 0x700 + record, 4).toHex(), stored.toHex());

    VehicleRecord moved = read;
    moved.world = 1;
    moved.owned = !read.owned;
    save::writeVehicle(save::Slot(image, kSlotIndex), vehicle, moved);
    QCOMPARE(image.mid(kSlotIndex * 0x700 + record, 4).toHex(), rewritten.toHex());
}

void WorldStateTest::vehicleStoreKeepsItsNeighbours()
{
    // The 0x5A fill lets the checks see which bits the writer kept.
    QByteArray image = blankImage('\x5A');
    VehicleRecords records;
    for (int v = 0; v < 6; ++v)
        records[std::size_t(v)] = {quint8(v % 3), v % 2 == 0, quint8(10 + v), quint8(20 + v)};
    save::writeVehicles(save::Slot(image, kSlotIndex), records);
    QCOMPARE(save::readVehicles(save::ConstSlot(image, kSlotIndex)), records);
    // 0x5DC and 0x5F5 lie just before and just after the 24 record bytes, and both must keep the
    // fill.
    QCOMPARE(byteAt(image, 0x5DC), quint8(0x5A));
    QCOMPARE(byteAt(image, 0x5F5), quint8(0x5A));
    // The airship's record: world 2, not owned; the bits around them as they were.
    QCOMPARE(byteAt(image, 0x5F1), quint8(0x40 | (0x5A & 0x1F)));
    // Byte 1 keeps the low seven bits of 0x5A under the set not-owned bit, which gives 0xDA.
    QCOMPARE(byteAt(image, 0x5F2), quint8(0x80 | (0x5A & 0x7F)));
    QCOMPARE(byteAt(image, 0x5F3), quint8(15));
    QCOMPARE(byteAt(image, 0x5F4), quint8(25));
}

void WorldStateTest::worldFlags_data()
{
    QTest::addColumn<int>("byteA");
    QTest::addColumn<int>("byteB");
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<int>("flip"); // flag toggled before storing, -1 for none
    QTest::addColumn<int>("storedA");
    QTest::addColumn<int>("storedB");

    // 0xF5 yields these flags. Flags 0 to 3 come from bits 3, 0, 1 and 2 of slot byte 0x553, and
    // flag 4 is set when bit 5 of 0x561 is clear.
    const QList<bool> f53 = {false, true, false, true, true};
    QTest::newRow("0xF5 unchanged") << 0xF5 << 0x00 << f53 << -1 << 0xF5 << 0x00;
    // Toggling flag 0 sets bit 3, so 0xF5 becomes 0xFD and the other bits stay unchanged.
    QTest::newRow("0xF5, map opens ticked") << 0xF5 << 0x00 << f53 << 0 << 0xFD << 0x00;
    // Toggling flag 1 on 0x0A sets bit 0, which gives 0x0B.
    QTest::newRow("0x0A, warp mark ticked")
        << 0x0A << 0x20 << QList<bool>{true, false, true, false, false} << 1 << 0x0B << 0x20;
    // Flag 4 is inverted: a set bit 5 (0x20) reads as false, and ticking the flag clears the bit
    // to 0x00.
    QTest::newRow("0x561 0x20, defeated ticked")
        << 0x00 << 0x20 << QList<bool>{false, false, false, false, false} << 4 << 0x00 << 0x00;
    // Unticking flag 4 sets bit 5 again, and the other bits of 0x561 stay set, giving 0xFF.
    QTest::newRow("0x561 0xDF, defeated unticked")
        << 0xFF << 0xDF << QList<bool>{true, true, true, true, true} << 4 << 0xFF << 0xFF;
    // Unticking flag 3 clears bit 2, so 0xFF becomes 0xFB.
    QTest::newRow("0xFF, ruins unticked")
        << 0xFF << 0xFF << QList<bool>{true, true, true, true, false} << 3 << 0xFB << 0xFF;
}

void WorldStateTest::worldFlags()
{
    QFETCH(int, byteA);
    QFETCH(int, byteB);
    QFETCH(QList<bool>, shown);
    QFETCH(int, flip);
    QFETCH(int, storedA);
    QFETCH(int, storedB);

    // The zero fill makes the two flag bytes the only nonzero input.
    QByteArray image = blankImage();
    setByteAt(image, 0x553, byteA);
    setByteAt(image, 0x561, byteB);
    save::WorldFlags flags = save::readWorldFlags(save::ConstSlot(image, kSlotIndex));
    QCOMPARE(QList<bool>(flags.begin(), flags.end()), shown);
    if (flip >= 0)
        flags[std::size_t(flip)] = !flags[std::size_t(flip)];
    save::writeWorldFlags(save::Slot(image, kSlotIndex), flags);
    QCOMPARE(byteAt(image, 0x553), quint8(storedA));
    QCOMPARE(byteAt(image, 0x561), quint8(storedB));
}

void WorldStateTest::timerIsTheRawByte_data()
{
    QTest::addColumn<int>("timer");
    QTest::newRow("0") << 0;
    QTest::newRow("255") << 255;
    QTest::newRow("90") << 90;
}

void WorldStateTest::timerIsTheRawByte()
{
    QFETCH(int, timer);
    QByteArray image = blankImage('\x11');
    setByteAt(image, 0x5FC, timer);
    QCOMPARE(int(save::readCountdownTimer(save::ConstSlot(image, kSlotIndex))), timer);
    // XOR with 0xFF writes a value different from the one read (90 becomes 165), so the check
    // shows that a write took place.
    save::writeCountdownTimer(save::Slot(image, kSlotIndex), quint8(timer ^ 0xFF));
    QCOMPARE(int(byteAt(image, 0x5FC)), timer ^ 0xFF);
    // The timer is the single byte at 0x5FC; its neighbours keep the 0x11 fill.
    QCOMPARE(byteAt(image, 0x5FB), quint8(0x11));
    QCOMPARE(byteAt(image, 0x5FD), quint8(0x11));
}

void WorldStateTest::destinations()
{
    // Indices 0 to 61 map to fixed positions; the first entry, the last entry and two inner ones
    // are spot-checked.
    QCOMPARE(save::destinationPosition(0), (save::PartyPosition{0, 157, 150}));
    QCOMPARE(save::destinationPosition(6), (save::PartyPosition{32, 32, 50}));
    QCOMPARE(save::destinationPosition(21), (save::PartyPosition{131, 24, 42}));
    QCOMPARE(save::destinationPosition(61), (save::PartyPosition{71, 14, 29}));
    // Indices just outside 0 to 61 give an empty result rather than a position.
    QVERIFY(!save::destinationPosition(-1));
    QVERIFY(!save::destinationPosition(62));
}

void WorldStateTest::gathering_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<GatherOutcome::Kind>("first");
    QTest::addColumn<GatherOutcome::Kind>("second");
    QTest::addColumn<QList<int>>("gatheredXY"); // X and Y of the six vehicles after the first press

    const auto gathered = GatherOutcome::Kind::Gathered;
    const auto restored = GatherOutcome::Kind::Restored;
    const auto off = GatherOutcome::Kind::OffWorldMap;
    // On places 0 to 2 the six vehicles go to fixed offsets from the party: (0,0), (-1,0), (+1,0),
    // (-1,+1), (+1,+1) and (0,+1). A second press with the vehicles already there restores them
    // instead of gathering.
    QTest::newRow("inland on world 2") << 1 << 100 << 50 << gathered << restored
                                       << QList<int>{100, 50, 99, 50, 101, 50, 99, 51, 101, 51, 100, 51};
    // At x = 0 the -1 offsets clamp to 0, so vehicles 1 and 3 sit away from x + dx, and the second
    // press gathers again.
    QTest::newRow("left edge gathers again")
        << 0 << 0 << 50 << gathered << gathered << QList<int>{0, 50, 0, 50, 1, 50, 0, 51, 1, 51, 0, 51};
    // At 255, 255 every +1 offset clamps to 255, and again the second press does not restore.
    QTest::newRow("bottom right corner")
        << 2 << 255 << 255 << gathered << gathered
        << QList<int>{255, 255, 254, 255, 255, 255, 254, 255, 255, 255, 255, 255};
    // On these places nothing moves and no timer is returned.
    QTest::newRow("undersea map") << 3 << 10 << 10 << off << off << QList<int>();
    QTest::newRow("interior map") << 4 << 10 << 10 << off << off << QList<int>();
    QTest::newRow("town") << 147 << 10 << 10 << off << off << QList<int>();
}

void WorldStateTest::gathering()
{
    QFETCH(int, place);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(GatherOutcome::Kind, first);
    QFETCH(GatherOutcome::Kind, second);
    QFETCH(QList<int>, gatheredXY);

    // The all-zero reference only matters for a Restored outcome, which the next test covers.
    const QByteArray reference = blankImage();
    VehicleRecords before;
    for (int v = 0; v < 6; ++v)
        before[std::size_t(v)] = {7, v != 3, quint8(3 * v), quint8(200 - v)};

    const GatherOutcome once =
        save::gatherVehicles(quint16(place), x, y, before, save::ConstSlot(reference, kSlotIndex));
    QCOMPARE(once.kind, first);
    // Off the map the vehicles come back unchanged, and the test ends without a second press.
    if (first == GatherOutcome::Kind::OffWorldMap) {
        QCOMPARE(once.vehicles, before);
        QVERIFY(!once.timer);
        return;
    }
    // A gather returns no timer.
    QVERIFY(!once.timer);
    for (int v = 0; v < 6; ++v) {
        const VehicleRecord &vehicle = once.vehicles[std::size_t(v)];
        QVERIFY(vehicle.owned);
        QCOMPARE(int(vehicle.world), place);
        QCOMPARE(int(vehicle.x), gatheredXY[2 * v]);
        QCOMPARE(int(vehicle.y), gatheredXY[2 * v + 1]);
    }
    // Feeds the gathered records back in to see whether they are recognised as already gathered.
    const GatherOutcome twice =
        save::gatherVehicles(quint16(place), x, y, once.vehicles, save::ConstSlot(reference, kSlotIndex));
    QCOMPARE(twice.kind, second);
}

void WorldStateTest::restoreTakesVehiclesAndTimerFromTheReference()
{
    QByteArray reference = blankImage();
    // Six reference records: 0x04 0x80 is world 0, not owned, at 1, 2; 0xEC is world 7 and owned;
    // 0x58 0x80 is world 2 and not owned.
    const QByteArray records("\x04\x80\x01\x02"
                             "\x28\x00\x03\x04"
                             "\xEC\x00\x05\x06"
                             "\x10\x80\x07\x08"
                             "\x14\x00\x09\x0A"
                             "\x58\x80\x0B\x0C",
                             24);
    for (int i = 0; i < 24; ++i)
        setByteAt(reference, 0x5DD + i, quint8(records[i]));
    // Timer byte 77 in the reference, which is expected back in the Restored outcome.
    setByteAt(reference, 0x5FC, 77);

    VehicleRecords around;
    // Each vehicle is owned, on world 1 and at 40 + dx, 60 + dy of its gather offset, exactly
    // where a gather at place 1, 40, 60 puts it.
    for (int v = 0; v < 6; ++v)
        around[std::size_t(v)] = {1, true, quint8(40 + save::kGatherOffsets[v].dx),
                                  quint8(60 + save::kGatherOffsets[v].dy)};
    // One condition short of all 24 gathers instead.
    VehicleRecords almost = around;
    // Owned, world, x and y across six vehicles make the 24 conditions; vehicle 4 losing ownership
    // is enough on its own to gather again.
    almost[4].owned = false;
    QCOMPARE(save::gatherVehicles(1, 40, 60, almost, save::ConstSlot(reference, kSlotIndex)).kind,
             GatherOutcome::Kind::Gathered);
    almost = around;
    // Likewise, a single vehicle on a different world makes the press gather again.
    almost[2].world = 0;
    QCOMPARE(save::gatherVehicles(1, 40, 60, almost, save::ConstSlot(reference, kSlotIndex)).kind,
             GatherOutcome::Kind::Gathered);

    const GatherOutcome outcome =
        save::gatherVehicles(1, 40, 60, around, save::ConstSlot(reference, kSlotIndex));
    QCOMPARE(outcome.kind, GatherOutcome::Kind::Restored);
    // The timer is the raw byte at 0x5FC of the reference slot.
    QCOMPARE(outcome.timer, std::optional<quint8>(77));
    // Vehicles are decoded from the reference records, and the gathered positions are discarded:
    // 0x04 0x80 01 02 becomes world 0, not owned, at 1, 2.
    QCOMPARE(outcome.vehicles[0], (VehicleRecord{0, false, 1, 2}));
    QCOMPARE(outcome.vehicles[1], (VehicleRecord{1, true, 3, 4}));
    QCOMPARE(outcome.vehicles[2], (VehicleRecord{7, true, 5, 6}));
    QCOMPARE(outcome.vehicles[5], (VehicleRecord{2, false, 11, 12}));
}

QTEST_GUILESS_MAIN(WorldStateTest)
#include "tst_world_state.moc"
