/*
 * Checks the monster-name table over all 256 one-byte identifiers, against its data file and
 * against fixed expectations. idsNamed scans every identifier for a given text, and the fixed,
 * shared and unique tests all compare its ascending result with an expected list. sharedGroups
 * lists the only identifiers allowed to share a text. The last test uses it both to choose which
 * identifiers must stand alone and to count the distinct texts.
 */
#include "support/text_measure.h"
#include "tables/name_tables.h"
#include "tables/tsv_table.h"

#include <QSet>
#include <QTest>

namespace {

// Identifiers are quint8 values, so 0..255 covers every identifier the table can be asked for.
constexpr int kIdCount = 256;

// Every set of identifiers that carries one text; any other identifier has a text of its own.
const QList<QList<int>> &sharedGroups()
{
    // Within a group the identifiers must be ascending, because sharedTexts compares the group
    // with idsNamed, which returns matches in scan order; the groups themselves may come in any
    // order. The 20 groups hold 44 identifiers: 18 pairs, one triple and one group of five.
    static const QList<QList<int>> groups = {
        {0x18, 0xEA}, {0x1B, 0xEC}, {0x1E, 0xEB},       {0x27, 0xE9}, {0x2C, 0xFA},
        {0x35, 0xE8}, {0x38, 0xF4}, {0x3E, 0xF0},       {0x43, 0xF3}, {0x45, 0xEE},
        {0x49, 0xB8}, {0x4F, 0xF5}, {0x64, 0xA1, 0xB9}, {0x67, 0xE5}, {0x6E, 0xF2},
        {0x76, 0xF8}, {0x7E, 0xF1}, {0x82, 0xB7},       {0xA6, 0xEF}, {0x8D, 0xAD, 0xAE, 0xAF, 0xB0},
    };
    return groups;
}

// Returns every identifier whose name equals text, in ascending order, or an empty list when none
// does; each call makes 256 lookups.
QList<int> idsNamed(const QString &text)
{
    QList<int> ids;
    for (int id = 0; id < kIdCount; ++id) {
        if (tables::monsterName(quint8(id)) == text)
            ids.append(id);
    }
    return ids;
}

} // namespace

class MonsterNamesTest : public QObject {
    Q_OBJECT

private slots:
    void dataFileListsEveryIdentifierOnce();
    void everyNameFitsTheGameField();
    void fixedTexts_data();
    void fixedTexts();
    void sharedTexts_data();
    void sharedTexts();
    void allOtherIdentifiersHaveTextsOfTheirOwn();
};

// A duplicated or missing line would silently shadow or blank an identifier.
void MonsterNamesTest::dataFileListsEveryIdentifierOnce()
{
    const QList<tables::TsvRow> rows = tables::readTsv(QStringLiteral(":/data/monsters.tsv"));
    QCOMPARE(rows.size(), kIdCount);
    QSet<int> seen;
    for (const tables::TsvRow &row : rows) {
        const int id = tables::parseKey(row.key);
        // With exactly 256 rows, each in range and none repeated, every identifier 0..255 has
        // exactly one row.
        QVERIFY2(id >= 0 && id < kIdCount, qPrintable(row.key));
        QVERIFY2(!seen.contains(id), qPrintable(row.key));
        seen.insert(id);
        QCOMPARE(row.fields.size(), 2); // the Japanese and the English name
    }
}

// The game stores a monster name in 16 bytes of Shift-JIS: eight full-width characters.
void MonsterNamesTest::everyNameFitsTheGameField()
{
    for (int id = 0; id < kIdCount; ++id) {
        const QString name = tables::monsterName(quint8(id));
        const QByteArray label = QByteArray::number(id, 16);
        QVERIFY2(!name.isEmpty(), label.constData());
        // The character limit holds even for half-width characters, which take one byte each, so a
        // short encoded name still may not exceed eight characters.
        QVERIFY2(name.size() <= 8, label.constData());
        QVERIFY2(name.trimmed() == name, label.constData());
        const int bytes = support::shiftJisBytes(name);
        QVERIFY2(bytes > 0 && bytes <= 16, label.constData());
    }
}

void MonsterNamesTest::fixedTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    // Each row asserts that its text belongs to that identifier alone, so no other identifier may
    // reuse it.
    QTest::newRow("no monster") << 0xFF << QStringLiteral("（空白）");
    QTest::newRow("unknown") << 0xE4 << QStringLiteral("？？？？");
}

void MonsterNamesTest::fixedTexts()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(idsNamed(text), QList<int>{id});
}

void MonsterNamesTest::sharedTexts_data()
{
    QTest::addColumn<QList<int>>("ids");
    for (const QList<int> &group : sharedGroups()) {
        QStringList label;
        for (int id : group)
            label.append(QStringLiteral("0x%1").arg(id, 2, 16, QLatin1Char('0')));
        // Rows are labelled with the group's identifiers in two-digit lowercase hex, for example
        // "0x64/0xa1/0xb9".
        QTest::newRow(qPrintable(label.join(QLatin1Char('/')))) << group;
    }
}

// Each group shares one text, and no identifier outside the group carries it.
void MonsterNamesTest::sharedTexts()
{
    QFETCH(QList<int>, ids);
    // The group's text is taken from its first identifier. The comparison fails both when a member
    // reads differently and when an identifier outside the group carries the same text.
    QCOMPARE(idsNamed(tables::monsterName(quint8(ids.first()))), ids);
}

void MonsterNamesTest::allOtherIdentifiersHaveTextsOfTheirOwn()
{
    QSet<int> grouped;
    for (const QList<int> &group : sharedGroups())
        grouped.unite(QSet<int>(group.begin(), group.end()));
    QSet<QString> distinct;
    for (int id = 0; id < kIdCount; ++id) {
        distinct.insert(tables::monsterName(quint8(id)));
        // An ungrouped identifier must be the only one with its text, which costs a full
        // 256-lookup scan per identifier.
        if (!grouped.contains(id))
            QVERIFY2(idsNamed(tables::monsterName(quint8(id))) == QList<int>{id}, QByteArray::number(id, 16));
    }
    // The 256 identifiers less the 44 grouped ones, plus one text for each of the 20 groups, give
    // 212 + 20 = 232; this also fails if two groups share one text.
    QCOMPARE(distinct.size(), 232);
}

QTEST_GUILESS_MAIN(MonsterNamesTest)
#include "tst_monster_names.moc"
