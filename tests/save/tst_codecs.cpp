// The field codecs of the save format, each as a table of stored bytes and the values they mean.
// Offsets and bit positions are written out here, not taken from the code under test.

#include "save/character_record.h"
#include "save/equippable_types.h"
#include "save/field.h"
#include "save/learned_abilities.h"
#include "save/masked_bits.h"
#include "save/slot.h"

#include <QTest>

#include <memory>

namespace {

// Slot n starts n * 0x700 bytes into the image, so even slot 3, the highest used here, ends well
// inside these bytes.
constexpr int kImageSize = 8192;

// Spells the flags as '1' and '0' in index order, so a failing compare prints which flags differ.
template <std::size_t N> QByteArray patternOf(const std::array<bool, N> &flags)
{
    QByteArray pattern;
    for (bool flag : flags)
        pattern += flag ? '1' : '0';
    return pattern;
}

} // namespace

// Lets the enum be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(save::FieldWidth)

class CodecsTest : public QObject {
    Q_OBJECT

private slots:
    void characterRow_data();
    void characterRow();
    void conditions();
    void fields_data();
    void fields();
    void jobProgress_data();
    void jobProgress();
    void maskedBits_data();
    void maskedBits();
    void equippableTypes_data();
    void equippableTypes();
    void learnedAbilities_data();
    void learnedAbilities();
    void learnedAbilitiesKeepTheLastTwoBytes();
};

// The rows imply the byte's layout: bit 7 is the back row, bit 6 marks the character absent and
// bits 2-0 are the hero, so 0x84 is hero 4 in the back; "written" is what encoding the decoded row
// gives, with bits 5-3 as 0, so 0xFF comes back as 0xC7.
void CodecsTest::characterRow_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("hero");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("backRow");
    QTest::addColumn<int>("written");

    QTest::newRow("hero 0 in front") << 0x00 << 0 << true << false << 0x00;
    QTest::newRow("absent") << 0x41 << 1 << false << false << 0x41;
    QTest::newRow("back row") << 0x84 << 4 << true << true << 0x84;
    QTest::newRow("bits 5-3 are no field") << 0x3A << 2 << true << false << 0x02;
    QTest::newRow("hero 7 absent in the back") << 0xFF << 7 << false << true << 0xC7;
}

void CodecsTest::characterRow()
{
    QFETCH(int, stored);
    QFETCH(int, hero);
    QFETCH(bool, present);
    QFETCH(bool, backRow);
    QFETCH(int, written);

    const save::CharacterRow row = save::decodeCharacterRow(quint8(stored));
    QCOMPARE(row.hero, quint8(hero));
    QCOMPARE(row.present, present);
    QCOMPARE(row.backRow, backRow);
    QCOMPARE(save::encodeCharacterRow(row), quint8(written));

    // Character 2's row byte is the first of its record.
    QByteArray image(kImageSize, '\0');
    // Slot 1 starts at 0x700 and character 2's record 0xA0 into the slot, so the row byte lands at
    // 0x7A0 of the image.
    save::writeCharacterRow(save::Slot(image, 1), 2, row);
    QCOMPARE(quint8(image[0x700 + 0xA0]), quint8(written));
    QCOMPARE(save::readCharacterRow(save::ConstSlot(image, 1), 2).hero, quint8(hero));
    // Written over the byte it came from, the row changes nothing: bits 5-3 keep the file's.
    image[0x700 + 0xA0] = char(stored);
    save::writeCharacterRow(save::Slot(image, 1), 2, row);
    QCOMPARE(quint8(image[0x700 + 0xA0]), quint8(stored));
}

void CodecsTest::conditions()
{
    // 0x81 sets only the two outermost bits, so exactly the two flags at the ends of the array
    // come out set.
    const std::array<bool, 8> flags = save::decodeConditions(0x81);
    QCOMPARE(patternOf(flags), QByteArray("10000001"));
    QCOMPARE(save::encodeConditions(flags), quint8(0x81));
    // Encoding must undo decoding for a byte whose bits are not all alike.
    QCOMPARE(save::encodeConditions(save::decodeConditions(0x5A)), quint8(0x5A));
}

// Each row stores bytes at an offset, expects "value" read back, then writes "typed" and expects
// "written"; the bytes after the field in "stored" must come back unchanged, which shows a write
// touches no more than its width.
void CodecsTest::fields_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<save::FieldWidth>("width");
    QTest::addColumn<QByteArray>("stored"); // bytes from offset on
    QTest::addColumn<quint32>("value");
    QTest::addColumn<quint32>("typed");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<quint32>("maximum");

    using W = save::FieldWidth;
    // 0x1FF is above the 8-bit maximum 0xFF and comes out as 0xFF, while the next byte, 0x11,
    // stays.
    QTest::newRow("u8") << 0x02 << W::U8 << QByteArray("\xC8\x11", 2) << 0xC8u << 0x1FFu
                        << QByteArray("\xFF\x11", 2) << 0xFFu;
    QTest::newRow("u16 little-endian") << 0x06 << W::U16 << QByteArray("\x34\x12\x99", 3) << 0x1234u
                                       << 0xABCDu << QByteArray("\xCD\xAB\x99", 3) << 0xFFFFu;
    // Little-endian too: 56 34 12 reads as 0x123456.
    QTest::newRow("u24: word, then high byte")
        << 0x03 << W::U24 << QByteArray("\x56\x34\x12\x99", 4) << 0x123456u << 0x1FFFFFFu
        << QByteArray("\xFF\xFF\xFF\x99", 4) << 0xFFFFFFu;
    QTest::newRow("u32") << 0x4A << W::U32 << QByteArray("\x01\x02\x03\x04", 4) << 0x04030201u << 0xFFFFFFFEu
                         << QByteArray("\xFE\xFF\xFF\xFF", 4) << 0xFFFFFFFFu;
    // The typed 0x16 comes out as 6, its low four bits, beside the low nibble 2 kept from 0x12,
    // giving 0x62 rather than the maximum 0xF.
    QTest::newRow("high nibble keeps the low one")
        << 0x3D << W::HighNibble << QByteArray("\x12", 1) << 1u << 0x16u << QByteArray("\x62", 1) << 0xFu;
    QTest::newRow("low nibble keeps the high one")
        << 0x3D << W::LowNibble << QByteArray("\x12", 1) << 2u << 0x5u << QByteArray("\x15", 1) << 0xFu;
}

void CodecsTest::fields()
{
    QFETCH(int, offset);
    QFETCH(save::FieldWidth, width);
    QFETCH(QByteArray, stored);
    QFETCH(quint32, value);
    QFETCH(quint32, typed);
    QFETCH(QByteArray, written);
    QFETCH(quint32, maximum);

    // maximum() follows from the width alone: 0xFF for one byte, up to 0xFFFFFFFF for four, and
    // 0xF for either nibble.
    const save::Field field{offset, width};
    QCOMPARE(field.maximum(), maximum);
    // Placed in character 1's record of slot 3.
    const int base = 0x50;
    QByteArray image(kImageSize, '\0');
    // For the u32 row: 3 * 0x700 + 0x50 + 0x4A = 0x159A, the absolute byte where the field starts;
    // field.at(base) must reach the same byte from the slot's start.
    const int at = 3 * 0x700 + base + offset;
    image.replace(at, stored.size(), stored);
    QCOMPARE(save::readField(save::ConstSlot(image, 3), field.at(base)), value);
    save::writeField(save::Slot(image, 3), field.at(base), typed);
    QCOMPARE(image.mid(at, written.size()).toHex(), written.toHex());
}

// The rows imply a 16-bit word with the level in the top four bits and AP in the low twelve, so
// 0x612C is level 6 with 0x12C AP.
void CodecsTest::jobProgress_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ap");

    QTest::newRow("empty") << 0x0000 << 0 << 0;
    QTest::newRow("level in the top nibble") << 0x612C << 6 << 0x12C;
    QTest::newRow("both full") << 0xFFFF << 15 << 0xFFF;
}

void CodecsTest::jobProgress()
{
    QFETCH(int, word);
    QFETCH(int, level);
    QFETCH(int, ap);

    const save::JobProgress progress = save::decodeJobProgress(quint16(word));
    QCOMPARE(int(progress.level), level);
    QCOMPARE(int(progress.ap), ap);
    QCOMPARE(save::encodeJobProgress(progress), quint16(word));
    // Too large values are cut to their bits, never spill into the other field.
    QCOMPARE(save::encodeJobProgress({quint8(level | 0x10), quint16(ap | 0x1000)}), quint16(word));

    // Character 1, job 3 of the job table.
    QByteArray image(kImageSize, '\0');
    // Slot 0 starts at 0, so the offsets are absolute: the table begins at 0x343, character 1's
    // part 0x2C bytes later, and job 3's word 3 * 2 bytes into that, low byte first.
    save::writeJobProgress(save::Slot(image, 0), 1, 3, progress);
    QCOMPARE(quint8(image[0x343 + 0x2C + 6]), quint8(word & 0xFF));
    QCOMPARE(quint8(image[0x343 + 0x2C + 7]), quint8(word >> 8));
}

// The masks pick which bits carry a flag, read from bit 7 down, so there are as many flags as mask
// bits: 0xB7 has six, and masks 0x60 and 0xC0 take bits 6 and 5, then 7 and 6, so 40 80 reads
// "1010".
void CodecsTest::maskedBits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("masks");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("full byte, bit 7 first")
        << QByteArray("\x81", 1) << QByteArray("\xFF", 1) << QByteArray("10000001") << QByteArray("\x81", 1);
    QTest::newRow("bits outside the mask are ignored and written 0")
        << QByteArray("\xFF", 1) << QByteArray("\xB7", 1) << QByteArray("111111") << QByteArray("\xB7", 1);
    QTest::newRow("runs across bytes") << QByteArray("\x40\x80", 2) << QByteArray("\x60\xC0", 2)
                                       << QByteArray("1010") << QByteArray("\x40\x80", 2);
}

void CodecsTest::maskedBits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, masks);
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, encoded);

    const std::span<const quint8> maskSpan(reinterpret_cast<const quint8 *>(masks.constData()),
                                           std::size_t(masks.size()));
    // A plain bool array, since std::vector<bool> packs its bits and cannot back a
    // std::span<bool>.
    std::unique_ptr<bool[]> decoded = std::make_unique<bool[]>(std::size_t(flags.size()));
    save::decodeMaskedBits(bytes, maskSpan, std::span<bool>(decoded.get(), std::size_t(flags.size())));
    QByteArray pattern;
    for (qsizetype i = 0; i < flags.size(); ++i)
        pattern += decoded[std::size_t(i)] ? '1' : '0';
    QCOMPARE(pattern, flags);
    QCOMPARE(save::encodeMaskedBits(std::span<const bool>(decoded.get(), std::size_t(flags.size())), maskSpan)
                 .toHex(),
             encoded.toHex());
}

// The rows imply 27 types over four bytes, each read from bit 7 down with some bits unused: byte 0
// holds types 0-7, byte 1 types 8-13 in bits 6-3 and 1-0, byte 2 types 14-21, and byte 3 types
// 22-26 in bits 4-0.
void CodecsTest::equippableTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes"); // the four bytes with only that type set

    QTest::newRow("first") << 0 << QByteArray::fromHex("80000000");
    QTest::newRow("last of byte 0") << 7 << QByteArray::fromHex("01000000");
    QTest::newRow("byte 1 starts at bit 6") << 8 << QByteArray::fromHex("00400000");
    QTest::newRow("byte 1 skips bit 2") << 12 << QByteArray::fromHex("00020000");
    QTest::newRow("byte 2") << 14 << QByteArray::fromHex("00008000");
    QTest::newRow("byte 3 starts at bit 4") << 22 << QByteArray::fromHex("00000010");
    QTest::newRow("last") << 26 << QByteArray::fromHex("00000001");
}

void CodecsTest::equippableTypes()
{
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);

    save::EquippableTypes types{};
    types[std::size_t(type)] = true;
    QCOMPARE(save::encodeEquippableTypes(types).toHex(), bytes.toHex());
    QCOMPARE(save::decodeEquippableTypes(bytes), types);
    // Bits that stand for no type read as nothing and are written 0.
    QCOMPARE(
        save::encodeEquippableTypes(save::decodeEquippableTypes(QByteArray::fromHex("FFFFFFFF"))).toHex(),
        QByteArray("ff7bff1f"));
}

// Each row names the flag and the one byte and bit that must be set for it; byte 0 skips bits 6
// and 3, so flag 1 lands on bit 5 and flag 3 on bit 2.
void CodecsTest::learnedAbilities_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bit");

    QTest::newRow("first") << 0 << 0 << 7;
    QTest::newRow("bit 6 of byte 0 stands for nothing") << 1 << 0 << 5;
    QTest::newRow("bit 3 of byte 0 stands for nothing") << 3 << 0 << 2;
    QTest::newRow("a magic school starts at bit 7") << 41 << 6 << 7;
    QTest::newRow("last") << 107 << 17 << 7;
}

void CodecsTest::learnedAbilities()
{
    QFETCH(int, flag);
    QFETCH(int, byte);
    QFETCH(int, bit);

    save::LearnedAbilities abilities{};
    abilities[std::size_t(flag)] = true;
    QByteArray expected(18, '\0');
    expected[byte] = char(1 << bit);
    QCOMPARE(save::encodeLearnedAbilities(abilities).toHex(), expected.toHex());
    QCOMPARE(save::decodeLearnedAbilities(expected), abilities);
}

void CodecsTest::learnedAbilitiesKeepTheLastTwoBytes()
{
    QByteArray image(kImageSize, '\x5A');
    save::LearnedAbilities all;
    all.fill(true);
    // Character 1's twenty bytes.
    save::writeLearnedAbilities(save::Slot(image, 0), 1, all);
    // Character 1's twenty bytes begin 0x14 after 0x3F7, at 0x40B; only the first 18 hold ability
    // bits, and the last two must still read 5A 5A.
    const QByteArray bytes = image.mid(0x3F7 + 0x14, 0x14);
    QCOMPARE(bytes.right(2).toHex(), QByteArray("5a5a"));
    // Every ability's bit is set; the bits that stand for none keep the file's.
    const QByteArray abilityBits = save::encodeLearnedAbilities(all);
    int set = 0;
    for (int i = 0; i < 18; ++i) {
        set += __builtin_popcount(quint8(abilityBits[i]));
        QCOMPARE(quint8(bytes[i]), quint8(abilityBits[i] | (0x5A & ~abilityBits[i])));
    }
    // 108 flags, each on its own bit, give 108 set bits over the 18 bytes.
    QCOMPARE(set, 108);
}

QTEST_GUILESS_MAIN(CodecsTest)
#include "tst_codecs.moc"
