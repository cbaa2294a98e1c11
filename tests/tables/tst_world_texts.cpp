#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "tables/tsv_table.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QSet<QString> allPlaceNames()
{
    QSet<QString> names;
    for (int id = 0; id < 510; ++id)
        names.insert(tables::placeName(quint16(id)));
    return names;
}

QSet<QString> allMonsterNames()
{
    QSet<QString> names;
    for (int id = 0; id < 256; ++id)
        names.insert(tables::monsterName(quint8(id)));
    return names;
}

// What a chest can hold besides money: any item or spell of the game.
QSet<QString> itemAndSpellNames()
{
    QSet<QString> names;
    for (int id = 0; id < 256; ++id)
        names.insert(tables::itemName(quint8(id)));
    for (int spell = 0; spell < tables::kSpellCount; ++spell)
        names.insert(tables::spellName(spell));
    names.remove(tables::itemName(0x00)); // the empty slot is no content
    names.remove(QString());
    return names;
}

QString withoutSuffix(const QString &text, const QString &suffix)
{
    return text.endsWith(suffix) ? text.chopped(suffix.size()) : QString();
}

} // namespace

class WorldTextsTest : public QObject {
    Q_OBJECT

private slots:
    void outOfRangeIndexesGiveEmptyTexts();
    void keyItemsAreDistinctButTheShardPair();
    void chestPlacesAreDistinctPlacesOfTheGame();
    void chestListsHoldTheirChestsInLineOrder_data();
    void chestListsHoldTheirChestsInLineOrder();
    void everyChestHoldsMoneyAnItemOrASpell();
    void destinationsNameTheirPlaces_data();
    void destinationsNameTheirPlaces();
    void captionsNameThingsOfTheGame();
};

void WorldTextsTest::outOfRangeIndexesGiveEmptyTexts()
{
    QVERIFY(tables::keyItemName(-1).isEmpty());
    QVERIFY(tables::keyItemName(tables::kKeyItemCount).isEmpty());
    QVERIFY(tables::chestPlaceLabel(tables::kChestPlaceCount).isEmpty());
    QVERIFY(tables::chestContent(-1).isEmpty());
    QVERIFY(tables::chestContent(tables::kChestCount).isEmpty());
    QVERIFY(tables::destinationName(tables::kDestinationCount).isEmpty());
}

void WorldTextsTest::keyItemsAreDistinctButTheShardPair()
{
    QSet<QString> distinct;
    for (int index = 0; index < tables::kKeyItemCount; ++index) {
        QVERIFY2(!tables::keyItemName(index).isEmpty(), qPrintable(QString::number(index)));
        distinct.insert(tables::keyItemName(index));
    }
    QCOMPARE(tables::keyItemName(3), tables::keyItemName(4));
    QCOMPARE(distinct.size(), tables::kKeyItemCount - 1);
}

void WorldTextsTest::chestPlacesAreDistinctPlacesOfTheGame()
{
    const QSet<QString> places = allPlaceNames();
    QSet<QString> labels;
    for (int list = 0; list < tables::kChestPlaceCount; ++list) {
        const QString label = tables::chestPlaceLabel(list);
        QVERIFY2(places.contains(label) && label != QStringLiteral("不明"), qPrintable(label));
        labels.insert(label);
    }
    QCOMPARE(labels.size(), tables::kChestPlaceCount);
}

void WorldTextsTest::chestListsHoldTheirChestsInLineOrder_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QList<int>>("chests");
    const auto run = [](int first, int last) {
        QList<int> chests;
        for (int chest = first; chest <= last; ++chest)
            chests.append(chest);
        return chests;
    };
    const QList<QList<int>> lists = {
        {56},
        run(7, 10),
        run(1, 6) + run(14, 18),
        QList<int>{0} + run(11, 13),
        run(19, 26),
        run(27, 29),
        run(30, 31),
        run(33, 44),
        {32},
        run(45, 51),
        run(52, 55),
        {72},
        run(73, 78) + run(91, 93),
        run(57, 71),
        run(79, 81),
        run(82, 83),
        run(84, 86),
        run(87, 90) + run(94, 101),
        run(116, 117),
        run(118, 124),
        run(125, 127),
        run(128, 134),
        run(135, 136),
        run(137, 140),
        {141},
        run(142, 146) + run(149, 152),
        run(147, 148),
        run(102, 115),
        run(155, 182),
        run(153, 154) + run(183, 194),
        run(195, 198),
        run(199, 204),
        run(205, 218),
        run(219, 228),
        {229},
        run(230, 246),
        run(247, 251),
    };
    for (int list = 0; list < lists.size(); ++list)
        QTest::newRow(qPrintable(QStringLiteral("list %1").arg(list))) << list << lists.at(list);
}

// The chest file names each chest's list, so its contents are written for the place that shows them.
void WorldTextsTest::chestListsHoldTheirChestsInLineOrder()
{
    QFETCH(int, list);
    QFETCH(QList<int>, chests);
    QList<int> inFile;
    for (const tables::TsvRow &row : tables::readTsv(QStringLiteral(":/data/chests.tsv"))) {
        QCOMPARE(row.fields.size(), 2);
        if (tables::parseKey(row.fields.first()) == list)
            inFile.append(tables::parseKey(row.key));
    }
    QCOMPARE(inFile, chests);
}

void WorldTextsTest::everyChestHoldsMoneyAnItemOrASpell()
{
    const QString currency = tables::currencyName();
    QVERIFY(!currency.isEmpty());
    const QRegularExpression money(QStringLiteral("^[1-9][0-9]*") + QRegularExpression::escape(currency) +
                                   QLatin1Char('$'));
    const QSet<QString> things = itemAndSpellNames();
    int moneyLines = 0;
    for (int chest = 0; chest < tables::kChestCount; ++chest) {
        const QString content = tables::chestContent(chest);
        if (money.match(content).hasMatch())
            ++moneyLines;
        else
            QVERIFY2(things.contains(content), qPrintable(QStringLiteral("%1: %2").arg(chest).arg(content)));
    }
    QCOMPARE(moneyLines, 37);
}

void WorldTextsTest::destinationsNameTheirPlaces_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("place");
    const QList<int> places = {0,   1,   2,   122, 22,  27,  32,  40,  43,  51,  59,  72,  89,  64,  106, 119,
                               125, 147, 156, 131, 164, 131, 176, 182, 170, 200, 199, 206, 192, 221, 128, 315,
                               247, 307, 259, 253, 265, 361, 281, 291, 299, 326, 330, 344, 428, 350, 356, 359,
                               225, 276, 378, 387, 393, 311, 414, 422, 434, 466, 476, 495, 505, 71};
    QCOMPARE(places.size(), tables::kDestinationCount);
    for (int destination = 0; destination < places.size(); ++destination)
        QTest::newRow(qPrintable(QString::number(destination))) << destination << places.at(destination);
}

// A destination reads like the place it leads to, except the four presets whose place the game names
// otherwise.
void WorldTextsTest::destinationsNameTheirPlaces()
{
    QFETCH(int, destination);
    QFETCH(int, place);
    const QString name = tables::destinationName(destination);
    const QString placeName = tables::placeName(quint16(place));
    if (destination == 6 || destination == 12 || destination == 21 || destination == 39) {
        QVERIFY(!name.isEmpty());
        QVERIFY(name != placeName);
        QVERIFY(name != QStringLiteral("不明"));
    } else {
        QCOMPARE(name, placeName);
    }
    const QStringList worldMaps = {QStringLiteral("第1世界"), QStringLiteral("第2世界"),
                                   QStringLiteral("第3世界")};
    if (destination < worldMaps.size())
        QCOMPARE(name, worldMaps.at(destination));
}

void WorldTextsTest::captionsNameThingsOfTheGame()
{
    QVERIFY(!tables::ridingBirdName().isEmpty());
    const QSet<QString> places = allPlaceNames();

    const QString ruins = withoutSuffix(tables::ruinsAccessCaption(), QStringLiteral("遺跡へ行ける"));
    QVERIFY(!ruins.isEmpty());
    QVERIFY2(places.contains(ruins + QStringLiteral("の遺跡")), qPrintable(ruins));

    const QString monster = withoutSuffix(tables::monsterDefeatedCaption(), QStringLiteral("を倒した"));
    QVERIFY2(!monster.isEmpty() && allMonsterNames().contains(monster), qPrintable(monster));

    const QString castle = withoutSuffix(tables::castleTimerCaption(), QStringLiteral("城：残り時間"));
    QVERIFY(!castle.isEmpty());
    QVERIFY2(places.contains(castle + QStringLiteral("城")), qPrintable(castle));
}

QTEST_GUILESS_MAIN(WorldTextsTest)
#include "tst_world_texts.moc"
