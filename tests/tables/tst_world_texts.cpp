/*
 * Checks world texts (key items, chest lists and contents, warp destinations and a few captions)
 * against the name tables, in Japanese and English. Helpers build lookups from those tables: every
 * place name, every monster name, and a name-to-identifier hash of items and spells, so a text can
 * be checked as a real name of the game. Most tests run once per language, through addLanguageRows
 * or their own language column. The chest-list test reads the chest data file directly to check
 * which list each chest belongs to.
 */
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "tables/tsv_table.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using tables::Language;

namespace {

QSet<QString> allPlaceNames(Language language)
{
    QSet<QString> names;
    // IDs 0–509 include the gaps, so the set also holds the unknown-place text; callers that want
    // a real place exclude it with unknownPlace.
    for (int id = 0; id < 510; ++id)
        names.insert(tables::placeName(quint16(id), language));
    return names;
}

QSet<QString> allMonsterNames(Language language)
{
    QSet<QString> names;
    for (int id = 0; id < 256; ++id)
        names.insert(tables::monsterName(quint8(id), language));
    return names;
}

// What a chest can hold besides money: an item or a spell of the game, by its name.
struct Thing {
    // -1 marks the kind the entry is not: an item entry has spell -1, and a spell entry has item
    // -1.
    int item = -1;
    int spell = -1;
};
QHash<QString, Thing> itemsAndSpells(Language language)
{
    QHash<QString, Thing> things;
    for (int id = 1; id < 256; ++id) { // the empty slot 0 is no content
        // 0x80 reads empty like 0x00 and is skipped too.
        if (id != 0x80)
            things.insert(tables::itemName(quint8(id), language), {id, -1});
    }
    // Placeholder items share one name, and a later insert replaces an earlier one, so that name
    // keeps the last placeholder identifier; a spell with an item's name would replace the item.
    for (int spell = 0; spell < tables::kSpellCount; ++spell)
        things.insert(tables::spellName(spell, language), {-1, spell});
    return things;
}

// Texts of both languages as one row of a _data table each.
void addLanguageRows()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Japanese") << Language::Japanese;
    QTest::newRow("English") << Language::English;
}

QString unknownPlace(Language language)
{
    // Place 9 is one of the gaps outside every place set, so it reads the unknown-place text in
    // the given language.
    return tables::placeName(9, language);
}

QString withoutSuffix(const QString &text, const QString &suffix)
{
    // An empty result means the suffix was absent or made up the whole text; callers treat both as
    // a failure.
    return text.endsWith(suffix) ? text.chopped(suffix.size()) : QString();
}

} // namespace

Q_DECLARE_METATYPE(tables::Language)

class WorldTextsTest : public QObject {
    Q_OBJECT

private slots:
    void outOfRangeIndexesGiveEmptyTexts();
    void keyItemsAreDistinctButTheShardPair_data() { addLanguageRows(); }
    void keyItemsAreDistinctButTheShardPair();
    void chestPlacesAreDistinctPlacesOfTheGame_data() { addLanguageRows(); }
    void chestPlacesAreDistinctPlacesOfTheGame();
    void chestListsHoldTheirChestsInLineOrder_data();
    void chestListsHoldTheirChestsInLineOrder();
    void everyChestHoldsMoneyAnItemOrASpell();
    void destinationsNameTheirPlaces_data();
    void destinationsNameTheirPlaces();
    void captionsNameThingsOfTheGame_data();
    void captionsNameThingsOfTheGame();
};

void WorldTextsTest::outOfRangeIndexesGiveEmptyTexts()
{
    // Only some ends are probed: -1 and the count for key items and chest contents, and the count
    // alone for chest place labels and destinations.
    QVERIFY(tables::keyItemName(-1).isEmpty());
    QVERIFY(tables::keyItemName(tables::kKeyItemCount).isEmpty());
    QVERIFY(tables::chestPlaceLabel(tables::kChestPlaceCount).isEmpty());
    QVERIFY(tables::chestContent(-1).isEmpty());
    QVERIFY(tables::chestContent(tables::kChestCount).isEmpty());
    QVERIFY(tables::destinationName(tables::kDestinationCount).isEmpty());
}

void WorldTextsTest::keyItemsAreDistinctButTheShardPair()
{
    QFETCH(Language, language);
    QSet<QString> distinct;
    for (int index = 0; index < tables::kKeyItemCount; ++index) {
        QVERIFY2(!tables::keyItemName(index, language).isEmpty(), qPrintable(QString::number(index)));
        distinct.insert(tables::keyItemName(index, language));
    }
    // Indexes 3 and 4 read alike. With that one pair the distinct count is one below
    // kKeyItemCount, so no other two names may match.
    QCOMPARE(tables::keyItemName(3, language), tables::keyItemName(4, language));
    QCOMPARE(distinct.size(), tables::kKeyItemCount - 1);
}

void WorldTextsTest::chestPlacesAreDistinctPlacesOfTheGame()
{
    QFETCH(Language, language);
    const QSet<QString> places = allPlaceNames(language);
    QSet<QString> labels;
    for (int list = 0; list < tables::kChestPlaceCount; ++list) {
        const QString label = tables::chestPlaceLabel(list, language);
        // Each label must be the name of some place ID 0–509 other than the unknown text, and the
        // size check below forbids two lists sharing a label.
        QVERIFY2(places.contains(label) && label != unknownPlace(language), qPrintable(label));
        labels.insert(label);
    }
    QCOMPARE(labels.size(), tables::kChestPlaceCount);
}

void WorldTextsTest::chestListsHoldTheirChestsInLineOrder_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QList<int>>("chests");
    // Inclusive run of chest indexes; for example, run(7, 10) gives 7, 8, 9, 10.
    const auto run = [](int first, int last) {
        QList<int> chests;
        for (int chest = first; chest <= last; ++chest)
            chests.append(chest);
        return chests;
    };
    // The position in this list is the list number. The 37 lists together cover chests 0–251 once
    // each, and within a list the chests follow the file's line order.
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
    // The whole file is read for each list, and rows of other lists are skipped; keys are appended
    // in line order, so the expected list fixes both membership and order.
    for (const tables::TsvRow &row : tables::readTsv(QStringLiteral(":/data/chests.tsv"))) {
        QCOMPARE(row.fields.size(), 3); // the list, the Japanese and the English content
        // The first field holds the list number, parsed the same way as a key.
        if (tables::parseKey(row.fields.first()) == list)
            inFile.append(tables::parseKey(row.key));
    }
    QCOMPARE(inFile, chests);
}

// Each chest names the same thing in both languages: the same amount of money, or the same item or spell.
void WorldTextsTest::everyChestHoldsMoneyAnItemOrASpell()
{
    struct Money {
        Language language;
        QRegularExpression pattern;
    };
    // Japanese amounts join the number straight to the currency name, while English puts a space
    // between them; both need a leading digit 1–9, so zero and leading zeros never count as money.
    const QList<Money> money = {
        {Language::Japanese,
         QRegularExpression(QStringLiteral("^([1-9][0-9]*)") +
                            QRegularExpression::escape(tables::currencyName(Language::Japanese)) +
                            QLatin1Char('$'))},
        {Language::English,
         QRegularExpression(QStringLiteral("^([1-9][0-9]*) ") +
                            QRegularExpression::escape(tables::currencyName(Language::English)) +
                            QLatin1Char('$'))},
    };
    const QHash<QString, Thing> japanese = itemsAndSpells(Language::Japanese);
    const QHash<QString, Thing> english = itemsAndSpells(Language::English);
    int moneyLines = 0;
    for (int chest = 0; chest < tables::kChestCount; ++chest) {
        const QString content = tables::chestContent(chest, Language::Japanese);
        const QString translated = tables::chestContent(chest, Language::English);
        const QByteArray label = QStringLiteral("%1: %2 / %3").arg(chest).arg(content, translated).toUtf8();
        // Only the Japanese text decides whether a chest holds money; the English text must then
        // match its own pattern with the same digits, compared as strings.
        const QRegularExpressionMatch amount = money.at(0).pattern.match(content);
        if (amount.hasMatch()) {
            ++moneyLines;
            const QRegularExpressionMatch translatedAmount = money.at(1).pattern.match(translated);
            QVERIFY2(translatedAmount.hasMatch(), label.constData());
            QCOMPARE(translatedAmount.captured(1), amount.captured(1));
            continue;
        }
        // A chest without money must name an item or spell in each language, and both names must
        // resolve to the same identifiers. A missing name stops the test at this check, before
        // value() could return a default Thing.
        QVERIFY2(japanese.contains(content) && english.contains(translated), label.constData());
        QCOMPARE(english.value(translated).item, japanese.value(content).item);
        QCOMPARE(english.value(translated).spell, japanese.value(content).spell);
    }
    // 37 chests hold money, and all the others hold items or spells.
    QCOMPARE(moneyLines, 37);
}

void WorldTextsTest::destinationsNameTheirPlaces_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("place");
    // Maps each destination index to a place ID. There are 62 entries, checked against
    // kDestinationCount, and place 131 appears twice, at destinations 19 and 21.
    const QList<int> places = {0,   1,   2,   122, 22,  27,  32,  40,  43,  51,  59,  72,  89,  64,  106, 119,
                               125, 147, 156, 131, 164, 131, 176, 182, 170, 200, 199, 206, 192, 221, 128, 315,
                               247, 307, 259, 253, 265, 361, 281, 291, 299, 326, 330, 344, 428, 350, 356, 359,
                               225, 276, 378, 387, 393, 311, 414, 422, 434, 466, 476, 495, 505, 71};
    QCOMPARE(places.size(), tables::kDestinationCount);
    for (const Language language : {Language::Japanese, Language::English}) {
        for (int destination = 0; destination < places.size(); ++destination) {
            // Rows are named by language code and destination, for example "ja 0" and "en 61".
            QTest::addRow("%s %d", language == Language::English ? "en" : "ja", destination)
                << language << destination << places.at(destination);
        }
    }
}

// A destination reads like the place it leads to, except the four presets whose place the game names
// otherwise.
void WorldTextsTest::destinationsNameTheirPlaces()
{
    QFETCH(Language, language);
    QFETCH(int, destination);
    QFETCH(int, place);
    const QString name = tables::destinationName(destination, language);
    const QString placeName = tables::placeName(quint16(place), language);
    // For example, destination 6 leads to place 32, a gap that reads the unknown text. Destination
    // 21 shares place 131 with destination 19 yet must read differently. Each of the four must be
    // non-empty and differ from both its place's name and the unknown text.
    if (destination == 6 || destination == 12 || destination == 21 || destination == 39) {
        QVERIFY(!name.isEmpty());
        QVERIFY(name != placeName);
        QVERIFY(name != unknownPlace(language));
    } else {
        QCOMPARE(name, placeName);
    }
    const QStringList worldMaps =
        language == Language::English
            ? QStringList{QStringLiteral("World 1"), QStringLiteral("World 2"), QStringLiteral("World 3")}
            : QStringList{QStringLiteral("第1世界"), QStringLiteral("第2世界"), QStringLiteral("第3世界")};
    // Destinations 0–2 lead to places 0–2 and must read as the three world maps in the row's
    // language.
    if (destination < worldMaps.size())
        QCOMPARE(name, worldMaps.at(destination));
}

void WorldTextsTest::captionsNameThingsOfTheGame_data()
{
    QTest::addColumn<Language>("language");
    // How each caption words the name it is built around, and how the place of that name reads.
    QTest::addColumn<QString>("ruinsCaption");
    QTest::addColumn<QString>("ruinsPlace");
    QTest::addColumn<QString>("monsterCaption");
    QTest::addColumn<QString>("timerCaption");
    QTest::addColumn<QString>("castlePlace");
    QTest::newRow("Japanese") << Language::Japanese << QStringLiteral("遺跡へ行ける")
                              << QStringLiteral("の遺跡") << QStringLiteral("を倒した")
                              << QStringLiteral("城：残り時間") << QStringLiteral("城");
    QTest::newRow("English") << Language::English << QStringLiteral(" Ruins open") << QStringLiteral(" Ruins")
                             << QStringLiteral(" defeated") << QStringLiteral(" Castle timer")
                             << QStringLiteral(" Castle");
}

void WorldTextsTest::captionsNameThingsOfTheGame()
{
    QFETCH(Language, language);
    QFETCH(QString, ruinsCaption);
    QFETCH(QString, ruinsPlace);
    QFETCH(QString, monsterCaption);
    QFETCH(QString, timerCaption);
    QFETCH(QString, castlePlace);
    // The riding-bird name is only checked to be non-empty.
    QVERIFY(!tables::ridingBirdName(language).isEmpty());
    const QSet<QString> places = allPlaceNames(language);

    // In English, the caption must end in " Ruins open", and its leading part X must form a place
    // name as X + " Ruins"; the Japanese row works the same way with its own suffixes.
    const QString ruins = withoutSuffix(tables::ruinsAccessCaption(language), ruinsCaption);
    QVERIFY(!ruins.isEmpty());
    QVERIFY2(places.contains(ruins + ruinsPlace), qPrintable(ruins));

    const QString monster = withoutSuffix(tables::monsterDefeatedCaption(language), monsterCaption);
    // The monster caption's leading part must be a monster name by itself, with nothing appended.
    QVERIFY2(!monster.isEmpty() && allMonsterNames(language).contains(monster), qPrintable(monster));

    const QString castle = withoutSuffix(tables::castleTimerCaption(language), timerCaption);
    QVERIFY(!castle.isEmpty());
    // The castle caption's leading part, with the castle suffix appended, must be a place name in
    // the same language.
    QVERIFY2(places.contains(castle + castlePlace), qPrintable(castle));
}

QTEST_GUILESS_MAIN(WorldTextsTest)
#include "tst_world_texts.moc"
