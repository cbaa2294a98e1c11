/*
 * Checks the item, ability and place name tables: the keys of their data files, which identifier
 * ranges read empty, as placeholders or as real names, the byte limits of the encoded texts, and
 * the lookups of learned-ability boxes. The local predicates isItemPlaceholder and
 * isNamedAbilityId restate the expected identifier ranges, so each table function can be compared
 * with them one identifier at a time. placeSets lists, for each place name, the ID ranges that
 * share it. One test checks that each set reads one distinct name, and another derives from the
 * same table every ID that must read as the unknown place. Each data-driven slot takes its rows
 * from the *_data function of the same name.
 */
#include "support/text_measure.h"
#include "tables/battle_texts.h"
#include "tables/name_tables.h"
#include "tables/tsv_table.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kIdCount = 256;
const QString kEmpty = QStringLiteral("（空白）");
const QString kPlaceholder = QStringLiteral("アイテム００００");
const QString kUnknownPlace = QStringLiteral("不明");

// Uppercase hex with a 0x prefix, for example 0x6F, used to label failures.
QByteArray hexLabel(int id)
{
    return "0x" + QByteArray::number(id, 16).toUpper();
}

// Keys of a data file, failing on a malformed or repeated one.
QList<int> keysOf(const QString &path, int fieldCount)
{
    // A failure returns the one-element list {-1}, which the caller detects with contains(-1); an
    // empty file yields an empty list.
    QList<int> keys;
    for (const tables::TsvRow &row : tables::readTsv(path)) {
        const int key = tables::parseKey(row.key);
        // A negative parseKey result counts as malformed, so -1 can never be a real key here.
        if (key < 0 || keys.contains(key) || row.fields.size() != fieldCount)
            return {-1};
        keys.append(key);
    }
    return keys;
}

// The two runs, 0x6F–0x7F (17 identifiers) and 0xD1–0xDF (15), make the 32 placeholder items that
// itemTable expects.
bool isItemPlaceholder(int id)
{
    return (id >= 0x6F && id <= 0x7F) || (id >= 0xD1 && id <= 0xDF);
}

bool isNamedAbilityId(int id)
{
    // 0x00–0x4D gives 78 identifiers and 0x80–0xA0 gives 33, which makes the 111 named abilities
    // counted in abilityTable and abilityListRowsMatchIdentifiers.
    return id <= 0x4D || (id >= 0x80 && id <= 0xA0);
}

// The place table: each name's place IDs, in name-number order.
struct PlaceRange {
    // Both ends of a range are inclusive; a single ID has first == last.
    int first;
    int last;
};
using PlaceSet = QList<PlaceRange>;

const QList<PlaceSet> &placeSets()
{
    // The set index + 1 is the number printed when a set fails. A set's ranges may lie far apart,
    // as in set 6, whose IDs are 5, 190 and 210. The 77 sets cover 492 of the IDs 0–509, and the
    // other 18 are the gaps checked in placesOutsideTheSetsAreUnknown.
    static const QList<PlaceSet> sets = {
        {{0, 0}},
        {{1, 1}},
        {{2, 2}},
        {{3, 3}},
        {{4, 4}},
        {{5, 5}, {190, 190}, {210, 210}},
        {{6, 6}, {192, 194}, {211, 213}, {222, 222}},
        {{7, 8}},
        {{10, 10}, {27, 31}},
        {{11, 12}},
        {{14, 14}},
        {{15, 15}},
        {{16, 16}},
        {{17, 17}},
        {{18, 21}},
        {{22, 26}},
        {{40, 41}},
        {{42, 42}},
        {{43, 50}},
        {{51, 57}},
        {{58, 63}},
        {{64, 70}},
        {{71, 71}},
        {{72, 89}, {372, 372}},
        {{90, 104}},
        {{106, 117}},
        {{118, 118}},
        {{119, 121}},
        {{122, 123}},
        {{124, 124}, {476, 494}},
        {{125, 125}, {127, 127}},
        {{128, 130}},
        {{131, 146}},
        {{147, 153}},
        {{154, 162}, {207, 209}},
        {{163, 163}, {246, 246}},
        {{164, 169}},
        {{170, 174}},
        {{176, 181}},
        {{182, 183}},
        {{184, 189}},
        {{191, 191}},
        {{195, 198}, {214, 221}},
        {{199, 199}},
        {{200, 205}},
        {{206, 206}},
        {{223, 223}},
        {{225, 231}, {233, 245}, {255, 258}, {264, 264}, {276, 276}},
        {{232, 232}, {265, 274}, {280, 280}},
        {{247, 252}},
        {{253, 253}, {261, 263}},
        {{259, 260}},
        {{277, 279}, {317, 318}, {414, 421}},
        {{281, 286}},
        {{287, 287}, {422, 427}, {429, 429}},
        {{288, 288}},
        {{289, 289}},
        {{290, 297}, {328, 342}},
        {{298, 298}, {344, 348}},
        {{299, 306}},
        {{307, 310}, {319, 322}},
        {{311, 313}, {323, 325}, {430, 433}},
        {{314, 316}},
        {{326, 327}},
        {{343, 343}},
        {{349, 349}, {367, 369}, {387, 392}},
        {{350, 355}},
        {{356, 360}, {362, 366}},
        {{361, 361}},
        {{370, 371}},
        {{373, 386}},
        {{393, 413}},
        {{428, 428}},
        {{434, 463}},
        {{466, 475}},
        {{495, 503}},
        {{504, 509}},
    };
    return sets;
}

} // namespace

// Registers Language so it can serve as a QTest column type.
Q_DECLARE_METATYPE(tables::Language)

class NameTablesTest : public QObject {
    Q_OBJECT

private slots:
    void dataFilesListEachKeyOnce_data();
    void dataFilesListEachKeyOnce();
    void itemTable();
    void itemEdges_data();
    void itemEdges();
    void abilityTable();
    void abilityMagicCommands_data();
    void abilityMagicCommands();
    void abilityListRowsMatchIdentifiers();
    void abilityEdges_data();
    void abilityEdges();
    void learnedAbilityBoxesNameTheirAbilities();
    void placeSetsShareOneNameEach();
    void placesOutsideTheSetsAreUnknown();
    void placeEdges_data();
    void placeEdges();
};

// A repeated line would silently shadow an earlier one; a missing one would blank an identifier.
void NameTablesTest::dataFilesListEachKeyOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("lastKey");
    // Items are keyed by every one-byte identifier 0x00–0xFF, abilities only by their 111 named
    // identifiers ending at 0xA0, and places by 77 keys, as many as there are place sets, with
    // three fields a row.
    QTest::newRow("items") << QStringLiteral(":/data/items.tsv") << 2 << kIdCount << 0xFF;
    QTest::newRow("abilities") << QStringLiteral(":/data/abilities.tsv") << 2 << 111 << 0xA0;
    QTest::newRow("places") << QStringLiteral(":/data/places.tsv") << 3 << 77 << 77;
}

void NameTablesTest::dataFilesListEachKeyOnce()
{
    QFETCH(QString, path);
    QFETCH(int, fieldCount);
    QFETCH(int, keyCount);
    QFETCH(int, lastKey);
    const QList<int> keys = keysOf(path, fieldCount);
    QVERIFY2(!keys.contains(-1), "malformed or repeated key");
    QCOMPARE(keys.size(), keyCount);
    // Because the keys are sorted and none repeats, they strictly ascend, so the last key is also
    // the largest.
    QCOMPARE(keys.last(), lastKey);
    QVERIFY(std::is_sorted(keys.cbegin(), keys.cend()));
}

// 0x00/0x80 empty, 32 placeholders, and 222 distinct names that fit the game's 18-byte field.
void NameTablesTest::itemTable()
{
    QSet<QString> names;
    for (int id = 0; id < kIdCount; ++id) {
        const QString text = tables::itemName(quint8(id));
        const QByteArray label = hexLabel(id);
        // 0x00 and 0x80 read empty and are not placeholders; they stay out of the distinct-name
        // count.
        if (id == 0x00 || id == 0x80) {
            QCOMPARE(text, kEmpty);
        } else if (isItemPlaceholder(id)) {
            QCOMPARE(text, kPlaceholder);
        } else {
            QVERIFY2(!tables::isPlaceholderItem(quint8(id)), label.constData());
            QVERIFY2(!text.isEmpty() && text != kEmpty && text != kPlaceholder, label.constData());
            QVERIFY2(text.trimmed() == text, label.constData());
            QVERIFY2(!names.contains(text), label.constData());
            names.insert(text);
        }
        const int bytes = support::shiftJisBytes(text);
        // The length and byte limits apply to every identifier, placeholders and empty slots
        // included; bytes >= 0 accepts a zero count.
        QVERIFY2(text.size() <= 9 && bytes >= 0 && bytes <= 18, label.constData());
        QCOMPARE(tables::isPlaceholderItem(quint8(id)), isItemPlaceholder(id));
    }
    // 256 identifiers less 2 empty slots and 32 placeholders leave 222, so every real item name
    // must be unique.
    QCOMPARE(names.size(), 222);
}

void NameTablesTest::itemEdges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("named");
    QTest::newRow("last weapon before placeholders") << 0x6E << true;
    QTest::newRow("first placeholder") << 0x6F << false;
    QTest::newRow("last weapon placeholder") << 0x7F << false;
    QTest::newRow("first shield") << 0x81 << true;
    QTest::newRow("last accessory") << 0xD0 << true;
    QTest::newRow("first armour placeholder") << 0xD1 << false;
    QTest::newRow("last armour placeholder") << 0xDF << false;
    QTest::newRow("first usable item") << 0xE0 << true;
    QTest::newRow("last usable item") << 0xFF << true;
}

void NameTablesTest::itemEdges()
{
    QFETCH(int, id);
    QFETCH(bool, named);
    // Only the placeholder text decides the outcome, so the rows pin both sides of each
    // placeholder run: 0x6E and 0x81 around 0x6F–0x7F, 0xD0 and 0xE0 around 0xD1–0xDF.
    QCOMPARE(tables::itemName(quint8(id)) != kPlaceholder, named);
}

// 111 distinct names within 16 bytes; everything else reads empty.
void NameTablesTest::abilityTable()
{
    QSet<QString> names;
    for (int id = 0; id < kIdCount; ++id) {
        const QString text = tables::abilityName(quint8(id));
        const QByteArray label = hexLabel(id);
        QCOMPARE(tables::isNamedAbility(quint8(id)), isNamedAbilityId(id));
        // The two placeholder abilities, 0x24 and 0x27, lie inside 0x00–0x4D, so they count among
        // the 111 named abilities and must have distinct texts.
        QCOMPARE(tables::isPlaceholderAbility(quint8(id)), id == 0x24 || id == 0x27);
        if (!isNamedAbilityId(id)) {
            // Unnamed identifiers read an empty string, unlike the named empty slot 0x00, which
            // carries the empty-slot text.
            QVERIFY2(text.isEmpty(), label.constData());
            continue;
        }
        QVERIFY2(!text.isEmpty() && text.trimmed() == text, label.constData());
        const int bytes = support::shiftJisBytes(text);
        QVERIFY2(text.size() <= 8 && bytes >= 0 && bytes <= 16, label.constData());
        QVERIFY2(!names.contains(text), label.constData());
        names.insert(text);
    }
    QCOMPARE(names.size(), 111);
}

void NameTablesTest::abilityMagicCommands_data()
{
    QTest::addColumn<tables::Language>("language");
    QTest::newRow("Japanese") << tables::Language::Japanese;
    QTest::newRow("English") << tables::Language::English;
}

// Each school owns a run of identifiers "<school>Lv1".."<school>LvN" ("<school> Lv1" in English); the
// six schools differ.
void NameTablesTest::abilityMagicCommands()
{
    QFETCH(tables::Language, language);
    // 32 levels in all, starting at 0x2C, so the loop ends at 0x2C + 32 = 0x4C, which the final
    // check confirms.
    const QList<int> levelsPerSchool = {6, 6, 6, 6, 5, 3};
    QSet<QString> schools;
    int id = 0x2C;
    for (const int levels : levelsPerSchool) {
        const QString first = tables::abilityName(quint8(id), language);
        QVERIFY2(first.endsWith(QStringLiteral("Lv1")), hexLabel(id).constData());
        // chopped(3) removes only Lv1, so an English school keeps its trailing space and school +
        // Lv + level rebuilds the spaced form.
        const QString school = first.chopped(3);
        QVERIFY(!school.isEmpty());
        QVERIFY2(!schools.contains(school), qPrintable(school));
        schools.insert(school);
        // id advances with level, so the next school starts right after the last level of this
        // one.
        for (int level = 1; level <= levels; ++level, ++id)
            QCOMPARE(tables::abilityName(quint8(id), language),
                     school + QStringLiteral("Lv") + QString::number(level));
    }
    QCOMPARE(id, 0x4C);
}

// The selection dialog lists the named abilities in identifier order: row = identifier, then
// identifier - 50 from 0x80 on.
void NameTablesTest::abilityListRowsMatchIdentifiers()
{
    int row = 0;
    for (int id = 0; id < kIdCount; ++id) {
        if (!tables::isNamedAbility(quint8(id)))
            continue;
        // For 0x80 = 128 the row is 78, one past row 77 of 0x4D, so the 50 identifiers 0x4E–0x7F
        // take no rows.
        QCOMPARE(row, id <= 0x4D ? id : id - 50);
        ++row;
    }
    QCOMPARE(row, 111);
}

void NameTablesTest::abilityEdges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    // 0x00 is a named ability that reads the empty-slot text; the unnamed identifiers 0x4E, 0x7F,
    // 0xA1 and 0xFF read an empty string.
    QTest::newRow("empty slot") << 0x00 << kEmpty;
    QTest::newRow("first placeholder") << 0x24 << QStringLiteral("だみい01");
    QTest::newRow("second placeholder") << 0x27 << QStringLiteral("だみい02");
    QTest::newRow("after the magic") << 0x4E << QString();
    QTest::newRow("before the passives") << 0x7F << QString();
    QTest::newRow("after the passives") << 0xA1 << QString();
    QTest::newRow("last identifier") << 0xFF << QString();
}

void NameTablesTest::abilityEdges()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(tables::abilityName(quint8(id)), text);
}

// Each learned-ability box stands for an ability identifier; the placeholders' boxes carry their names.
void NameTablesTest::learnedAbilityBoxesNameTheirAbilities()
{
    QList<int> placeholderBoxes;
    for (int box = 0; box < tables::kLearnedAbilityCount; ++box) {
        const int id = tables::learnedAbilityIdentifier(box);
        // Every box must map to a named ability other than the empty slot 0x00; captions are
        // compared only for the placeholder abilities, and only in Japanese.
        QVERIFY2(tables::isNamedAbility(quint8(id)) && id != 0, qPrintable(QString::number(box)));
        if (tables::isPlaceholderAbility(quint8(id))) {
            placeholderBoxes << box;
            QCOMPARE(tables::learnedAbilityCaption(box, tables::Language::Japanese),
                     tables::abilityName(quint8(id), tables::Language::Japanese));
        }
    }
    // Exactly boxes 33 and 36 map to placeholder abilities.
    QCOMPARE(placeholderBoxes, (QList<int>{33, 36}));
    // Both indexes just outside 0..kLearnedAbilityCount-1 give -1.
    QCOMPARE(tables::learnedAbilityIdentifier(-1), -1);
    QCOMPARE(tables::learnedAbilityIdentifier(tables::kLearnedAbilityCount), -1);
}

// Every ID of a set gives the same name, and no two sets share a name.
void NameTablesTest::placeSetsShareOneNameEach()
{
    QHash<QString, int> setOfName;
    for (int set = 0; set < placeSets().size(); ++set) {
        // The name is read from the set's first ID and must be neither empty nor the unknown-place
        // text.
        const QString name = tables::placeName(quint16(placeSets().at(set).first().first));
        QVERIFY2(!name.isEmpty() && name != kUnknownPlace, qPrintable(QString::number(set + 1)));
        // A name already met in an earlier set fails here, so the 77 names differ pairwise.
        QVERIFY2(!setOfName.contains(name), qPrintable(name));
        setOfName.insert(name, set);
        for (const PlaceRange &range : placeSets().at(set)) {
            for (int id = range.first; id <= range.last; ++id)
                QVERIFY2(tables::placeName(quint16(id)) == name, qPrintable(QString::number(id)));
        }
    }
    QCOMPARE(setOfName.size(), 77);
}

// The 18 gaps of 0-509 and everything from 510 up read "不明".
void NameTablesTest::placesOutsideTheSetsAreUnknown()
{
    QSet<int> named;
    for (const PlaceSet &set : placeSets()) {
        for (const PlaceRange &range : set) {
            for (int id = range.first; id <= range.last; ++id)
                named.insert(id);
        }
    }
    QList<int> unnamed;
    // Scans the whole quint16 range of 65536 IDs, so IDs above 509 are checked too; only the IDs
    // below 510 are collected as gaps.
    for (int id = 0; id <= 0xFFFF; ++id) {
        if (named.contains(id))
            continue;
        QVERIFY2(tables::placeName(quint16(id)) == kUnknownPlace, qPrintable(QString::number(id)));
        if (id < 510)
            unnamed.append(id);
    }
    const QList<int> expected = {9,  13,  32,  33,  34,  35,  36,  37,  38,
                                 39, 105, 126, 175, 224, 254, 275, 464, 465};
    // The gaps are collected in ascending order, so the expected list must be ascending as well.
    QCOMPARE(unnamed, expected);
}

void NameTablesTest::placeEdges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("first world") << 0 << QStringLiteral("第1世界");
    QTest::newRow("second world") << 1 << QStringLiteral("第2世界");
    QTest::newRow("third world") << 2 << QStringLiteral("第3世界");
    QTest::newRow("largest editable ID") << 1023 << kUnknownPlace;
}

void NameTablesTest::placeEdges()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    // Place IDs 0–2 read as the three world maps, and 1023 falls beyond every set and reads the
    // unknown-place text.
    QCOMPARE(tables::placeName(quint16(id)), text);
}

QTEST_GUILESS_MAIN(NameTablesTest)
#include "tst_name_tables.moc"
