/*
 * Checks SaveImage and the byte helpers around it against images built by hand. Each test fills a
 * QByteArray, loads it with SaveImage::fromFileContents or wraps it in Slot or ConstSlot, and
 * compares the results with values worked out by hand. The tests rely on this layout: four slots
 * at multiples of 0x700, a checksum over the first 0x600 bytes of each slot, markers at 0x1FF8
 * plus two bytes per slot, and slot 2's stored checksum at 0x1FF4. Multi-byte values are
 * little-endian.
 */
#include "save/byte_fields.h"
#include "save/field.h"
#include "save/save_image.h"
#include "save/slot_layout.h"

#include <QTest>

using save::SaveImage;

class SaveImageTest : public QObject {
    Q_OBJECT

private slots:
    void checksumCarriesAround_data();
    void checksumCarriesAround();
    void checksumCoversOnlyFirst0x600Bytes();
    void updateChecksumsWritesEverySlotAndKeepsMarkers();
    void markersDecideValidity();
    void clearedSaveStillMatchesItsChecksum_data();
    void clearedSaveStillMatchesItsChecksum();
    void tailIsKeptBeyondTheImage();
    void copySlotRangeTouchesOnlyTheRange();
    void fieldHelpers();
    void declaredFields_data();
    void declaredFields();
    void bitRunOrders();
};

void SaveImageTest::checksumCarriesAround_data()
{
    QTest::addColumn<QByteArray>("covered");
    QTest::addColumn<quint16>("expected");

    // Builds a covered region that holds the given 16-bit words from offset 0 with zeros after
    // them, so each row's sum is just those words added.
    auto words = [](std::initializer_list<quint16> list) {
        QByteArray bytes(0x600, '\0');
        int offset = 0;
        for (quint16 w : list) {
            save::writeU16(bytes, offset, w);
            offset += 2;
        }
        return bytes;
    };
    QTest::newRow("all zero") << QByteArray(0x600, '\0') << quint16(0x0000);
    // 0x300 words of 0xFFFF: 0xFFFF + 0xFFFF = 0x1FFFE, and folding the carry back in gives 0xFFFF
    // again, so the sum stays at 0xFFFF.
    QTest::newRow("all 0xFF") << QByteArray(0x600, '\xFF') << quint16(0xFFFF);
    // 0x8000 + 0x8000 = 0x10000; the carry bit is added back into the low 16 bits, which gives
    // 0x0001 rather than 0.
    QTest::newRow("0x8000 + 0x8000 carries") << words({0x8000, 0x8000}) << quint16(0x0001);
    QTest::newRow("0x0001 + 0xFFFF carries") << words({0x0001, 0xFFFF}) << quint16(0x0001);
    QTest::newRow("0xFFFF alone") << words({0xFFFF}) << quint16(0xFFFF);
    // Passes only if the sum reads words in the byte order writeU16 writes them; read the other
    // way, the words would sum to 0x3412 + 0x0100 = 0x3512.
    QTest::newRow("little-endian words") << words({0x1234, 0x0001}) << quint16(0x1235);
}

void SaveImageTest::checksumCarriesAround()
{
    QFETCH(QByteArray, covered);
    QFETCH(quint16, expected);
    QCOMPARE(save::endAroundCarrySum(covered), expected);

    // The same bytes as slot 2 of an image give the same checksum.
    QByteArray bytes(SaveImage::kSize, '\x5A');
    // Slot 2 starts at 2 × 0x700 = 0x1400. The 0x5A filler everywhere else, including slot 2's
    // bytes from 0x600 to 0x700, must not change the result.
    bytes.replace(2 * 0x700, 0x600, covered);
    QCOMPARE(SaveImage::fromFileContents(bytes).computeChecksum(2), expected);
}

void SaveImageTest::checksumCoversOnlyFirst0x600Bytes()
{
    // All-zero covered bytes sum to 0, so any nonzero result would mean that slot 0's uncovered
    // tail or the area from 0x1C00 to 0x1FF0 was read.
    QByteArray bytes(SaveImage::kSize, '\0');
    bytes.replace(0x600, 0x100, QByteArray(0x100, '\x77'));  // slot 0's uncovered tail
    bytes.replace(0x1C00, 0x3F0, QByteArray(0x3F0, '\x33')); // area outside the slots
    const SaveImage image = SaveImage::fromFileContents(bytes);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(image.computeChecksum(s), quint16(0));
}

void SaveImageTest::updateChecksumsWritesEverySlotAndKeepsMarkers()
{
    QByteArray bytes(SaveImage::kSize, '\0');
    // Each slot's first word is its only nonzero covered word, so its checksum is that word:
    // 0x1000, 0x2000, 0x3000 and 0x4000.
    for (int s = 0; s < 4; ++s)
        save::writeU16(bytes, s * 0x700, quint16(0x1000 * (s + 1)));
    save::writeU16(bytes, 0x1FF8, 0xE41B); // only slot 0 valid
    save::writeU16(bytes, 0x1FFA, 0x1234);
    SaveImage image = SaveImage::fromFileContents(bytes);
    // Checksums are written for slots 1 to 3 as well, even though their markers are not valid, and
    // no marker is touched, including the invalid 0x1234.
    image.updateChecksums();
    for (int s = 0; s < 4; ++s)
        QCOMPARE(image.storedChecksum(s), quint16(0x1000 * (s + 1)));
    QCOMPARE(image.marker(0), quint16(0xE41B));
    QCOMPARE(image.marker(1), quint16(0x1234));
    QCOMPARE(image.marker(2), quint16(0));
}

void SaveImageTest::markersDecideValidity()
{
    QByteArray bytes(SaveImage::kSize, '\0');
    // Slot 3's marker at 0x1FFE is 0xE41B; slot 2's marker at 0x1FFC holds the same two bytes
    // swapped.
    save::writeU16(bytes, 0x1FFE, 0xE41B);
    save::writeU16(bytes, 0x1FFC, 0x1BE4); // byte-swapped marker is not valid
    const SaveImage image = SaveImage::fromFileContents(bytes);
    // Only the exact value 0xE41B marks a slot valid; the zero markers of slots 0 and 1 leave
    // those slots invalid.
    QVERIFY(!image.isSlotValid(0));
    QVERIFY(!image.isSlotValid(1));
    QVERIFY(!image.isSlotValid(2));
    QVERIFY(image.isSlotValid(3));
}

void SaveImageTest::clearedSaveStillMatchesItsChecksum_data()
{
    QTest::addColumn<int>("firstByte");    // slot 2's bytes: this at offset 0, zero elsewhere
    QTest::addColumn<int>("uncovered");    // at slot offset 0x600, beyond the checksum
    QTest::addColumn<quint16>("marker");   // of slot 2
    QTest::addColumn<quint16>("checksum"); // stored for slot 2
    QTest::addColumn<bool>("cleared");
    // firstByte 0x42 at offset 0 forms the word 0x0042, so the computed checksum matches the
    // stored 0x42. With no valid marker, the slot counts as cleared.
    QTest::newRow("cleared") << 0x42 << 0 << quint16(0) << quint16(0x42) << true;
    QTest::newRow("cleared, marker of another value")
        << 0x42 << 0 << quint16(0x1BE4) << quint16(0x42) << true;
    // The same matching checksum with the valid marker 0xE41B is a live save, not a cleared one.
    QTest::newRow("holds a save") << 0x42 << 0 << quint16(0xE41B) << quint16(0x42) << false;
    // 0x43 sums to 0x0043, which no longer matches the stored 0x42.
    QTest::newRow("changed since") << 0x43 << 0 << quint16(0) << quint16(0x42) << false;
    // A zero stored checksum that matches all-zero covered bytes is not taken as a cleared save.
    QTest::newRow("never held a save") << 0 << 0 << quint16(0) << quint16(0) << false;
    // The 0x42 sits at slot offset 0x600, outside the sum, so the computed checksum stays 0 and
    // again only zeros match.
    QTest::newRow("only uncovered bytes") << 0 << 0x42 << quint16(0) << quint16(0) << false;
}

void SaveImageTest::clearedSaveStillMatchesItsChecksum()
{
    QFETCH(int, firstByte);
    QFETCH(int, uncovered);
    QFETCH(quint16, marker);
    QFETCH(quint16, checksum);
    QFETCH(bool, cleared);
    QByteArray bytes(SaveImage::kSize, '\0');
    bytes[2 * 0x700] = char(firstByte);
    bytes[2 * 0x700 + 0x600] = char(uncovered);
    // Slot 2's stored checksum lives at 0x1FF4 and its marker at 0x1FFC.
    save::writeU16(bytes, 0x1FF4, checksum);
    save::writeU16(bytes, 0x1FFC, marker);
    SaveImage image = SaveImage::fromFileContents(bytes);
    QCOMPARE(image.holdsClearedSave(2), cleared);
    for (int s : {0, 1, 3})
        QVERIFY(!image.holdsClearedSave(s)); // zero bytes, zero checksum: never a save

    // Restoring sets the marker and nothing else.
    image.restoreSlot(2);
    QVERIFY(image.isSlotValid(2));
    QVERIFY(!image.holdsClearedSave(2));
    // Applies the same change to the input copy by hand; the compare of the whole image then shows
    // that the slot's data and checksum were left as they were.
    save::writeU16(bytes, 0x1FFC, SaveImage::kValidMarker);
    QCOMPARE(image.bytes(), bytes);
}

void SaveImageTest::tailIsKeptBeyondTheImage()
{
    // File bytes past kSize are split off as the tail and kept out of bytes(); fileContents puts
    // them back after the image.
    QByteArray file(SaveImage::kSize, '\x01');
    file += QByteArray("tail bytes");
    const SaveImage image = SaveImage::fromFileContents(file);
    QCOMPARE(image.bytes().size(), SaveImage::kSize);
    QCOMPARE(image.tail(), QByteArray("tail bytes"));
    QCOMPARE(image.fileContents(), file);
}

void SaveImageTest::copySlotRangeTouchesOnlyTheRange()
{
    const SaveImage from = SaveImage::fromFileContents(QByteArray(SaveImage::kSize, '\xAA'));
    // A default-built image is all zero, and the loop below relies on that for every byte outside
    // the range.
    SaveImage to;
    // Offsets are relative to slot 1 and the end is exclusive: image bytes 0x840 through 0xA42
    // change, and 0xA43 does not.
    to.copySlotRange(from, 1, 0x140, 0x343);
    for (int i = 0; i < SaveImage::kSize; ++i) {
        const bool inside = i >= 0x700 + 0x140 && i < 0x700 + 0x343;
        QCOMPARE(quint8(to.bytes()[i]), quint8(inside ? 0xAA : 0x00));
    }
}

void SaveImageTest::fieldHelpers()
{
    QByteArray bytes(8, '\0');
    // writeU24 stores the low byte first, at offsets 1 to 3.
    save::writeU24(bytes, 1, 0x123456);
    QCOMPARE(bytes.mid(1, 3), QByteArray("\x56\x34\x12", 3));
    QCOMPARE(save::readU24(bytes, 1), quint32(0x123456));
    // Only the low 24 bits are stored: 0x1FFFFFF becomes 0xFFFFFF, and byte 4 stays 0.
    save::writeU24(bytes, 1, 0x1FFFFFF); // wider than the field: cut to 24 bits
    QCOMPARE(save::readU24(bytes, 1), quint32(0xFFFFFF));
    QCOMPARE(quint8(bytes[4]), quint8(0));
    save::writeU32(bytes, 4, 0xDEADBEEF);
    QCOMPARE(bytes.mid(4, 4), QByteArray("\xEF\xBE\xAD\xDE", 4));
    QCOMPARE(save::readU32(bytes, 4), quint32(0xDEADBEEF));
}

void SaveImageTest::declaredFields_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QByteArray>("written"); // the bytes at the field's offset and the one after it
    QTest::addColumn<quint32>("readBack");
    QTest::addColumn<quint32>("maximum");

    using save::FieldWidth;
    // written holds the field's bytes plus one trailing byte that must stay zero, which shows the
    // write does not spill past the field. Here 0x1AB is cut to its low byte, 0xAB.
    QTest::newRow("u8 cut") << int(FieldWidth::U8) << quint32(0x1AB) << QByteArray("\xAB\x00", 2)
                            << quint32(0xAB) << quint32(0xFF);
    QTest::newRow("u16") << int(FieldWidth::U16) << quint32(0x1234) << QByteArray("\x34\x12\x00", 3)
                         << quint32(0x1234) << quint32(0xFFFF);
    QTest::newRow("u24 word then high byte")
        << int(FieldWidth::U24) << quint32(0x1FEDCBA) << QByteArray("\xBA\xDC\xFE\x00", 4)
        << quint32(0xFEDCBA) << quint32(0xFFFFFF);
    QTest::newRow("u32") << int(FieldWidth::U32) << quint32(0x80000001)
                         << QByteArray("\x01\x00\x00\x80\x00", 5) << quint32(0x80000001)
                         << quint32(0xFFFFFFFF);
}

void SaveImageTest::declaredFields()
{
    QFETCH(int, width);
    QFETCH(quint32, value);
    QFETCH(QByteArray, written);
    QFETCH(quint32, readBack);
    QFETCH(quint32, maximum);

    QByteArray image(SaveImage::kSize, '\0');
    // Placed in character record 1 of slot 3, as a record field would be.
    const save::Field field = save::Field{0x0C, save::FieldWidth(width)}.at(0x50);
    save::writeField(save::Slot(image, 3), field, value);
    QCOMPARE(image.mid(3 * 0x700 + 0x5C, written.size()), written);
    // Nothing outside the field changed.
    QCOMPARE(SaveImage::kSize - image.count('\0'), written.size() - written.count('\0'));
    QCOMPARE(save::readField(save::ConstSlot(image, 3), field), readBack);
    QCOMPARE(field.maximum(), maximum);
    // size() is the byte width, 1 to 4, which is one less than the length of written because of
    // its trailing zero byte.
    QCOMPARE(field.size(), written.size() - 1);
}

void SaveImageTest::bitRunOrders()
{
    QByteArray bytes(3, '\0');
    // In MSB-first order, bit 0 is the top bit of the byte at the start offset, and bit 9 is bit 6
    // of the next byte; that gives 0x80 and 0x40.
    save::writeBitMsbFirst(bytes, 0, 0, true);
    save::writeBitMsbFirst(bytes, 0, 9, true);
    QCOMPARE(bytes, QByteArray("\x80\x40\x00", 3));
    QVERIFY(save::readBitMsbFirst(bytes, 0, 9));
    QVERIFY(!save::readBitMsbFirst(bytes, 0, 8));

    // In LSB-first order from offset 1, bit 0 is the low bit of byte 1 (0x40 becomes 0x41) and bit
    // 15 is the top bit of byte 2.
    save::writeBitLsbFirst(bytes, 1, 0, true);
    save::writeBitLsbFirst(bytes, 1, 15, true);
    QCOMPARE(bytes, QByteArray("\x80\x41\x80", 3));
    QVERIFY(save::readBitLsbFirst(bytes, 1, 15));
    // Writing false clears only that bit.
    save::writeBitLsbFirst(bytes, 1, 15, false);
    QCOMPARE(quint8(bytes[2]), quint8(0));
}

QTEST_GUILESS_MAIN(SaveImageTest)
#include "tst_save_image.moc"
