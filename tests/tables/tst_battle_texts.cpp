/*
 * Checks the job, learned-ability and spell name tables against their TSV resource files and
 * against the size limits of the dialogs that show them. learnedAbilityIds gives the ability id
 * behind each learned-ability check box, and textOf routes a TextList case to its lookup so that
 * one data-driven slot can test all three lists. The _data functions feed rows through QFETCH, and
 * the remaining slots read a resource file with readTsv and compare its columns with the lookups.
 */
#include "support/text_measure.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "tables/tsv_table.h"

#include <QSet>
#include <QTest>

namespace {

// The ability each learned-ability check box stands for, in check-box order.
QList<int> learnedAbilityIds()
{
    // Check-box order is not id order: 0x02 and 0x05 are absent and 0x29–0x2B come reversed after
    // 0x28. That gives 6 + 32 + 3 + 34 + 33 = 108 ids, and the caption test requires this count to
    // equal kLearnedAbilityCount.
    QList<int> ids = {0x01, 0x03, 0x04, 0x06, 0x07, 0x08};
    for (int id = 0x09; id <= 0x28; ++id)
        ids.append(id);
    ids << 0x2B << 0x2A << 0x29;
    for (int id = 0x2C; id <= 0x4D; ++id)
        ids.append(id);
    for (int id = 0x80; id <= 0xA0; ++id)
        ids.append(id);
    return ids;
}

// Whether every character of the short form appears in the full text, in order.
bool isShortFormOf(const QString &shortForm, const QString &full)
{
    // at sits one past the last match, so each character must be found after the previous one.
    // "ab" is a short form of "alphabet", but "ba" is not, because no a follows the b. An empty
    // short form always passes.
    qsizetype at = 0;
    for (const QChar c : shortForm) {
        at = full.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

enum class TextList { Jobs, LearnedAbilities, Spells };

QString textOf(TextList list, int index)
{
    switch (list) {
    case TextList::Jobs:
        return tables::jobName(index);
    case TextList::LearnedAbilities:
        return tables::learnedAbilityCaption(index);
    case TextList::Spells:
        return tables::spellName(index);
    }
    // Reached only for a value outside the three enumerators, and reads empty.
    return {};
}

} // namespace

// Registration lets TextList and Language be used as QTest data columns.
Q_DECLARE_METATYPE(TextList)
Q_DECLARE_METATYPE(tables::Language)

class BattleTextsTest : public QObject {
    Q_OBJECT

private slots:
    void listsAreCompleteAndDistinct_data();
    void listsAreCompleteAndDistinct();
    void dataFilesListEachIndexOnce_data();
    void dataFilesListEachIndexOnce();
    void learnedAbilityCaptionsNameTheirAbilities_data();
    void learnedAbilityCaptionsNameTheirAbilities();
    void learnedAbilityFileAgreesWithTheBitLayout();
    void spellsRunBySchoolInCheckBoxOrder();
};

void BattleTextsTest::listsAreCompleteAndDistinct_data()
{
    QTest::addColumn<TextList>("list");
    QTest::addColumn<int>("count");
    QTest::newRow("jobs") << TextList::Jobs << tables::kJobCount;
    QTest::newRow("learned abilities") << TextList::LearnedAbilities << tables::kLearnedAbilityCount;
    QTest::newRow("spells") << TextList::Spells << tables::kSpellCount;
}

// Every index has its own text, short enough for the rows and check boxes that show it; indexes
// outside the list read empty.
void BattleTextsTest::listsAreCompleteAndDistinct()
{
    QFETCH(TextList, list);
    QFETCH(int, count);
    QSet<QString> seen;
    for (int index = 0; index < count; ++index) {
        const QString value = textOf(list, index);
        const QByteArray label = QByteArray::number(index);
        // The text must be non-empty, with no leading or trailing whitespace.
        QVERIFY2(!value.isEmpty() && value.trimmed() == value, label.constData());
        const int bytes = support::shiftJisBytes(value);
        // The limits are at most 8 characters and 16 Shift-JIS bytes. bytes >= 0 also rejects any
        // character that Shift-JIS cannot encode.
        QVERIFY2(value.size() <= 8 && bytes >= 0 && bytes <= 16, label.constData());
        QVERIFY2(!seen.contains(value), label.constData());
        seen.insert(value);
    }
    // Both neighbours of the valid range, -1 and count, must read empty.
    QVERIFY(textOf(list, -1).isEmpty());
    QVERIFY(textOf(list, count).isEmpty());
}

void BattleTextsTest::dataFilesListEachIndexOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("count");
    // The field count excludes the key: jobs carry two texts, while the other two files carry one
    // more column before the texts.
    QTest::newRow("jobs") << QStringLiteral(":/data/jobs.tsv") << 2 << tables::kJobCount;
    QTest::newRow("learned abilities")
        << QStringLiteral(":/data/learned_abilities.tsv") << 3 << tables::kLearnedAbilityCount;
    QTest::newRow("spells") << QStringLiteral(":/data/spells.tsv") << 3 << tables::kSpellCount;
}

// Indexes 0..count-1 in order, each once, with every column present: the Japanese and English texts last.
void BattleTextsTest::dataFilesListEachIndexOnce()
{
    QFETCH(QString, path);
    QFETCH(int, fieldCount);
    QFETCH(int, count);
    const QList<tables::TsvRow> rows = tables::readTsv(path);
    QCOMPARE(rows.size(), count);
    for (int index = 0; index < count; ++index) {
        // Because the row count equals count and each row's key equals its position, the keys run
        // 0..count-1 with no gap, repeat or reordering.
        QCOMPARE(tables::parseKey(rows.at(index).key), index);
        QCOMPARE(rows.at(index).fields.size(), fieldCount);
    }
}

void BattleTextsTest::learnedAbilityCaptionsNameTheirAbilities_data()
{
    QTest::addColumn<tables::Language>("language");
    QTest::newRow("Japanese") << tables::Language::Japanese;
    QTest::newRow("English") << tables::Language::English;
}

// Magic boxes read the school and the bare level digit; the others a short form of the ability name.
void BattleTextsTest::learnedAbilityCaptionsNameTheirAbilities()
{
    QFETCH(tables::Language, language);
    const QList<int> ids = learnedAbilityIds();
    // Guards the hand-written id list against drifting from the table size before indexing
    // captions by it.
    QCOMPARE(ids.size(), tables::kLearnedAbilityCount);
    for (int index = 0; index < ids.size(); ++index) {
        const int id = ids.at(index);
        const QString caption = tables::learnedAbilityCaption(index, language);
        const QString name = tables::abilityName(quint8(id), language);
        const QByteArray label = QByteArray::number(index) + " / 0x" + QByteArray::number(id, 16);
        // Ids 0x2C–0x4B are the magic boxes: their caption equals the ability name with every "Lv"
        // removed.
        if (id >= 0x2C && id <= 0x4B)
            QVERIFY2(caption == QString(name).remove(QStringLiteral("Lv")), label.constData());
        else
            QVERIFY2(isShortFormOf(caption, name), label.constData());
    }
}

// The identifier column documents the bit layout; it must not drift from it.
void BattleTextsTest::learnedAbilityFileAgreesWithTheBitLayout()
{
    const QList<tables::TsvRow> rows = tables::readTsv(QStringLiteral(":/data/learned_abilities.tsv"));
    const QList<int> ids = learnedAbilityIds();
    QCOMPARE(rows.size(), ids.size());
    // Column 0 holds the ability id, parsed like a key, and must follow the hard-coded check-box
    // order.
    for (int index = 0; index < ids.size(); ++index)
        QCOMPARE(tables::parseKey(rows.at(index).fields.at(0)), ids.at(index));
}

// The learned-magic dialog groups the check boxes by school in fixed runs.
void BattleTextsTest::spellsRunBySchoolInCheckBoxOrder()
{
    // The runs add up to 18 × 4 + 15 + 8 + 30 = 125 rows, and the final comparison requires that
    // to equal kSpellCount.
    const QList<QPair<QString, int>> schools = {
        {QStringLiteral("魔法剣"), 18}, {QStringLiteral("白魔法"), 18}, {QStringLiteral("黒魔法"), 18},
        {QStringLiteral("時魔法"), 18}, {QStringLiteral("召喚"), 15},   {QStringLiteral("詩"), 8},
        {QStringLiteral("青魔法"), 30},
    };
    const QList<tables::TsvRow> rows = tables::readTsv(QStringLiteral(":/data/spells.tsv"));
    QCOMPARE(rows.size(), tables::kSpellCount);
    int index = 0;
    for (const auto &[school, count] : schools) {
        for (int n = 0; n < count; ++n, ++index) {
            // fields.value returns an empty string for a missing column, so a short row fails the
            // comparison instead of reading out of range.
            QCOMPARE(rows.at(index).fields.value(0), school);
            QCOMPARE(rows.at(index).fields.value(1), tables::spellName(index, tables::Language::Japanese));
            QCOMPARE(rows.at(index).fields.value(2), tables::spellName(index, tables::Language::English));
        }
    }
    QCOMPARE(index, tables::kSpellCount);
}

QTEST_GUILESS_MAIN(BattleTextsTest)
#include "tst_battle_texts.moc"
