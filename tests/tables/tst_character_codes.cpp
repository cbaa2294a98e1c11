/*
 * Tests the conversion between the game's one-byte character codes and text: captions, display
 * texts, encoding of names into kNameLength codes, decoding, and the layout of the name-entry
 * chart. expectedCaptions rebuilds the expected code table from runs, and
 * everyCodeHasItsTextForms_data expands it into one row for each code 0..0xFF, with the text and
 * encoding each code should have. The encoding rows cover padding, truncation, skipped characters,
 * icons written as "(x)", full-width folding and the several forms of blank. The chart tests check
 * that each button holds a distinct character code and occupies grid cells no other button uses.
 */
#include "tables/character_codes.h"
#include "tables/game_texts.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace tables;

namespace {

// The blank code pads encoded names and decodes as a space.
constexpr char kBlank = char(0xFF);

QByteArray codes(std::initializer_list<quint8> list)
{
    QByteArray bytes;
    for (const quint8 code : list)
        bytes.append(char(code));
    return bytes;
}

QByteArray padded(std::initializer_list<quint8> list)
{
    QByteArray bytes = codes(list);
    // Fills the remaining positions with blanks, so three codes get kNameLength - 3 blanks.
    return bytes.append(kNameLength - bytes.size(), kBlank);
}

// The code table written the way the game's chart reads: each run of one-character forms from its first code.
QMap<int, QString> expectedCaptions()
{
    // Each pair holds a first code and the characters of the consecutive codes from it: {0x53,
    // "0123456789"} puts '0' at 0x53 and '9' at 0x5C.
    const QList<QPair<int, QString>> runs = {
        {0x20, "バばビびブぶベべボぼ"},
        {0x2A, "ガがギぎグぐゲげゴご"},
        {0x34, "ザざジじズずゼぜゾぞ"},
        {0x3E, "ダだヂぢヅづデでドど"},
        {0x48, "ヴ"},
        {0x49, "パぱピぴプぷペぺポぽ"},
        {0x53, "0123456789"},
        {0x5D, "MHP"},
        {0x60, "ハはヒひフふヘへホほ"},
        {0x6A, "カかキきクくケけコこ"},
        {0x74, "サさシしスすセせソそ"},
        {0x7E, "タたチちツつテてトと"},
        {0x88, "ウうアあイいエえオお"},
        {0x92, "ナなニにヌぬネねノの"},
        {0x9C, "マまミみムむメめモも"},
        {0xA6, "ラらリりルるレれロろ"},
        {0xB0, "ヤやユゆヨよ"},
        {0xB6, "ワわンんヲを"},
        {0xBC, "ッっャゃュゅョょ"},
        {0xC4, "ァ-ィ‥ゥ!ェ?ォ%/:「」."},
        {0xD3, "ABXYLREHMPSCT"},
        {0xE0, "↑→+"},
        {0xF5, "U"},
    };
    QMap<int, QString> captions;
    for (const auto &[first, characters] : runs) {
        for (int i = 0; i < characters.size(); ++i)
            captions.insert(first + i, characters.at(i));
    }
    // The 18 icon glyphs take codes 0xE3..0xF4 and read as the character in parentheses, so 0xE3
    // gives "(魔)".
    const QString icons = "魔白黒時短槍斧刀ロ杖弓琴鞭鐘盾兜鎧ア";
    for (int i = 0; i < icons.size(); ++i)
        captions.insert(0xE3 + i, QStringLiteral("(%1)").arg(icons.at(i)));
    captions.insert(0xFF, "(空白)");
    return captions;
}

} // namespace

class TestCharacterCodes : public QObject {
    Q_OBJECT

private slots:
    void everyCodeHasItsTextForms_data();
    void everyCodeHasItsTextForms();
    void encodingGivesSixCodes_data();
    void encodingGivesSixCodes();
    void encodabilityOfNames_data();
    void encodabilityOfNames();
    void decodeNameShowsEveryCode();
    void defaultHeroNamesRoundTrip_data();
    void defaultHeroNamesRoundTrip();
    void heroIndexOutOfRangeHasNoName();
    void chartHoldsEveryCharacterOnce();
    void chartRowsReadLikeTheKanaChart();
};

void TestCharacterCodes::everyCodeHasItsTextForms_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encodedAs");

    const QMap<int, QString> captions = expectedCaptions();
    // 0xF6 is the one code of the span 0x20..0xF6 with no caption, and 0xFF, outside the span, has
    // one. The size therefore equals the span only if no run leaves a gap or overwrites its
    // neighbour.
    QCOMPARE(captions.size(), 0xF6 - 0x20 + 1);
    // These are codes whose characterText differs from their caption.
    const QMap<int, QString> differentTexts = {
        {0xC7, "・・"}, {0xC9, "！"}, {0xEE, "(竪)"}, {0xF0, "(鈴)"}, {0xFF, " "}};
    const QMap<int, int> letterRowTwins = {{0x5D, 0xDB}, {0x5E, 0xDA}, {0x5F, 0xDC}};
    for (int code = 0; code <= 0xFF; ++code) {
        const QString caption = captions.value(code);
        // A non-character shows as "*", and an encodedAs of -1 skips the round-trip checks.
        const QString text = caption.isEmpty() ? "*" : differentTexts.value(code, caption);
        // The second M H P encode to their twins in the letter row.
        const int encodedAs = caption.isEmpty() ? -1 : letterRowTwins.value(code, code);
        QTest::addRow("0x%02X", code) << code << caption << text << encodedAs;
    }
}

void TestCharacterCodes::everyCodeHasItsTextForms()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(int, encodedAs);

    QCOMPARE(characterCaption(quint8(code)), caption);
    QCOMPARE(characterText(quint8(code)), text);
    QCOMPARE(isCharacterCode(quint8(code)), !caption.isEmpty());
    // The preview shows the blank 0xFF as a full-width space and every other code as its caption,
    // which is empty for a non-character.
    QCOMPARE(namePreviewText(quint8(code)), code == 0xFF ? QString("　") : caption);
    if (encodedAs >= 0) {
        // Whatever the party page or the name-entry preview shows must encode back to the code.
        QCOMPARE(quint8(encodeName(text).at(0)), quint8(encodedAs));
        QCOMPARE(quint8(encodeName(namePreviewText(quint8(code))).at(0)), quint8(encodedAs));
    }
}

void TestCharacterCodes::encodingGivesSixCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty name is all blanks") << "" << QByteArray(6, kBlank);
    QTest::newRow("short name is blank-padded") << "ぽるて" << padded({0x52, 0xAB, 0x85});
    QTest::newRow("six characters fill the field")
        << "アイウエオカ" << codes({0x8A, 0x8C, 0x88, 0x8E, 0x90, 0x6A});
    QTest::newRow("seventh character dropped")
        << "アイウエオカキ" << codes({0x8A, 0x8C, 0x88, 0x8E, 0x90, 0x6A});
    // ー has no code and is dropped rather than replaced, so ミーナ gives two codes followed by
    // blanks.
    QTest::newRow("long vowel mark skipped") << "ミーナ" << padded({0x9E, 0x92});
    QTest::newRow("kanji and lower case skipped") << "魔aア" << padded({0x8A});
    QTest::newRow("character outside the BMP skipped") << "ア😀イ" << padded({0x8A, 0x8C});
    // The leading ー is dropped before counting, so six kana still fill the field and キ is cut.
    QTest::newRow("skipped characters do not count toward six")
        << "ーアイウエオカキ" << codes({0x8A, 0x8C, 0x88, 0x8E, 0x90, 0x6A});
    QTest::newRow("icon glyph by its text") << "(魔)(ア)" << padded({0xE3, 0xF4});
    // Without a closing ")", the "(" is dropped and ア encodes on its own.
    QTest::newRow("open parenthesis alone is no icon") << "(ア" << padded({0x8A});
    QTest::newRow("both forms of harp and bell") << "(琴)(竪)(鐘)(鈴)" << padded({0xEE, 0xEE, 0xF0, 0xF0});
    // Both ‥ and the pair ・・ give 0xC7; a lone ・ gives nothing, as the next row shows.
    QTest::newRow("two-dot leader and two middle dots") << "‥・・" << padded({0xC7, 0xC7});
    QTest::newRow("single middle dot skipped") << "・" << QByteArray(6, kBlank);
    QTest::newRow("both exclamation marks") << "!！" << padded({0xC9, 0xC9});
    QTest::newRow("M H P from the letter row") << "MHPU" << padded({0xDB, 0xDA, 0xDC, 0xF5});
    // Folding gives １ → 0x54, Ａ → 0xD3 and ？ → 0xCB, and （白） is read as the icon 0xE4.
    QTest::newRow("full-width ASCII folded") << "１Ａ？（白）" << padded({0x54, 0xD3, 0xCB, 0xE4});
    QTest::newRow("blank inside a name in every form")
        << "ア イ　ウ(空白)" << codes({0x8A, 0xFF, 0x8C, 0xFF, 0x88, 0xFF});
    QTest::newRow("voiced, semi-voiced and small kana") << "ヴァッぱ" << padded({0x48, 0xC4, 0xBC, 0x4A});
}

void TestCharacterCodes::encodingGivesSixCodes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);

    QCOMPARE(encodeName(name), expected);
}

void TestCharacterCodes::encodabilityOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("encodable");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("six characters") << "アイウエオカ" << true;
    // Longer text still encodes when it reduces to six codes: three icons, ・・, a space and ‥.
    QTest::newRow("six codes from longer text") << "(魔)(白)(黒)・・ ‥" << true;
    QTest::newRow("seven characters") << "アイウエオカキ" << false;
    // canEncodeName is false once any character would be dropped, so ミーナ fails even though its two
    // codes fit.
    QTest::newRow("long vowel mark") << "ミーナ" << false;
    QTest::newRow("full-width digit") << "１" << true;
}

void TestCharacterCodes::encodabilityOfNames()
{
    QFETCH(QString, name);
    QFETCH(bool, encodable);

    QCOMPARE(canEncodeName(name), encodable);
}

void TestCharacterCodes::decodeNameShowsEveryCode()
{
    // Non-characters as "*", blanks as single-byte spaces, trailing ones included.
    QCOMPARE(decodeName(codes({0x8A, 0x00, 0xFF, 0xC7, 0xF6, 0xFF})), QString("ア* ・・* "));
    QCOMPARE(decodeName(QByteArray(6, kBlank)), QString(6, ' '));
}

void TestCharacterCodes::defaultHeroNamesRoundTrip_data()
{
    QTest::addColumn<int>("hero");
    for (int hero = 0; hero < kHeroCount; ++hero)
        QTest::addRow("hero %d", hero) << hero;
}

void TestCharacterCodes::defaultHeroNamesRoundTrip()
{
    QFETCH(int, hero);

    const QString name = heroDefaultName(hero);
    QVERIFY(!name.isEmpty());
    QVERIFY(canEncodeName(name));
    for (int other = 0; other < hero; ++other)
        QVERIFY(heroDefaultName(other) != name);

    const QByteArray encoded = encodeName(name);
    QCOMPARE(encoded.size(), kNameLength);
    // Trailing blanks are stripped before decoding, because decodeName turns each one into a
    // space.
    qsizetype used = encoded.size();
    while (used > 0 && encoded.at(used - 1) == kBlank)
        --used;
    // The default name must produce at least one code.
    QVERIFY(used > 0);
    QCOMPARE(decodeName(encoded.left(used)), name);
}

void TestCharacterCodes::heroIndexOutOfRangeHasNoName()
{
    QCOMPARE(heroDefaultName(-1), QString());
    QCOMPARE(heroDefaultName(kHeroCount), QString());
}

void TestCharacterCodes::chartHoldsEveryCharacterOnce()
{
    const QList<NameEntryButton> &chart = nameEntryChart();
    // 215 buttons equals the number of captioned codes. Together with the distinctness check
    // below, this means each character code sits on the chart exactly once.
    QCOMPARE(chart.size(), 215);

    QSet<int> seenCodes;
    // Every grid cell a button spans is recorded, so overlapping spans fail at the second button.
    QSet<QPair<int, int>> usedCells;
    for (const NameEntryButton &button : chart) {
        QVERIFY2(isCharacterCode(button.code), qPrintable(QString::number(button.code, 16)));
        QVERIFY2(!seenCodes.contains(button.code), qPrintable(QString::number(button.code, 16)));
        seenCodes.insert(button.code);
        QVERIFY(button.row >= 0 && button.row + button.rowSpan <= kNameEntryRows);
        QVERIFY(button.column >= 0 && button.column + button.columnSpan <= kNameEntryColumns);
        for (int row = button.row; row < button.row + button.rowSpan; ++row) {
            for (int column = button.column; column < button.column + button.columnSpan; ++column) {
                QVERIFY2(!usedCells.contains({row, column}),
                         qPrintable(QStringLiteral("%1,%2").arg(row).arg(column)));
                usedCells.insert({row, column});
            }
        }
    }
    QVERIFY(seenCodes.contains(0xFF));
}

void TestCharacterCodes::chartRowsReadLikeTheKanaChart()
{
    // Each row's captions by column, "_" for an empty cell before the last button.
    QList<NameEntryButton> chart = nameEntryChart();
    // Sorting by (row, column) lets each row string be built from left to right.
    std::sort(chart.begin(), chart.end(), [](const NameEntryButton &a, const NameEntryButton &b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    QStringList rows(kNameEntryRows);
    for (const NameEntryButton &button : chart) {
        QString &row = rows[button.row];
        // The count of '|' gives the cells already written, and each skipped column gets "_". For
        // example, ゆ at column 2 after や at column 0 adds one "_|". Cells after a row's last
        // button add nothing.
        while (row.count(QLatin1Char('|')) < button.column)
            row += "_|";
        row += characterCaption(button.code) + "|";
    }
    // Removing the separators leaves the captions and the "_" marks, in the form the expected list
    // uses.
    for (QString &row : rows)
        row.remove(QLatin1Char('|'));

    const QStringList expected = {
        "あいうえおアイウエオがぎぐげごガギグゲゴ",
        "かきくけこカキクケコざじずぜぞザジズゼゾ",
        "さしすせそサシスセソだぢづでどダヂヅデド",
        "たちつてとタチツテトばびぶべぼバビブベボ",
        "なにぬねのナニヌネノぱぴぷぺぽパピプペポ",
        "はひふへほハヒフヘホっゃゅょッャュョヴ",
        "まみむめもマミムメモMHPァィゥェォ",
        "や_ゆ_よヤ_ユ_ヨ0123456789",
        "らりるれろラリルレロ-‥!?%/:「」.",
        "わをん__ワヲン__↑→+____(空白)",
        "ABXYLREHMPSCTU",
        "(魔)(白)(黒)(時)(短)(槍)(斧)(刀)(ロ)(杖)(弓)(琴)(鞭)(鐘)(盾)(兜)(鎧)(ア)",
    };
    QCOMPARE(rows, expected);
}

QTEST_GUILESS_MAIN(TestCharacterCodes)
#include "tst_character_codes.moc"
