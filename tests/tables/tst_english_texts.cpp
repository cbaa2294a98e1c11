#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"

#include <QHash>
#include <QTest>

#include <functional>

using tables::Language;

namespace {

// Every text of one name table, by identifier, in the language asked for.
using TableLookup = std::function<QString(int id, Language language)>;

struct NameTable {
    const char *name;
    int count; // identifiers 0..count-1
    // The most characters an English text may have. A full-width character takes about two Latin
    // characters' width in the editor's font, so each limit is near twice the cells of the controls
    // that show the table: the 9-cell name labels of the character page (items, abilities, the
    // captured monster), the two-column lists of the selection dialog, the check boxes of the learned
    // ability and magic dialogs in four and three columns, the job selector, the chest lists.
    int limit;
    TableLookup lookup;
};

// The fixed texts of the world: the currency, the riding bird and the world-flag and timer captions
// built around the names of the world-text table.
QString worldText(int index, Language language)
{
    switch (index) {
    case 0:
        return tables::currencyName(language);
    case 1:
        return tables::ridingBirdName(language);
    case 2:
        return tables::ruinsAccessCaption(language);
    case 3:
        return tables::monsterDefeatedCaption(language);
    case 4:
        return tables::castleTimerCaption(language);
    }
    return {};
}

const QList<NameTable> &nameTables()
{
    static const QList<NameTable> list = {
        {"heroes", tables::kHeroCount, 10, [](int id, Language l) { return tables::heroDefaultName(id, l); }},
        {"jobs", tables::kJobCount, 12, [](int id, Language l) { return tables::jobName(id, l); }},
        {"items", 256, 16, [](int id, Language l) { return tables::itemName(quint8(id), l); }},
        {"abilities", 256, 14, [](int id, Language l) { return tables::abilityName(quint8(id), l); }},
        {"learned abilities", tables::kLearnedAbilityCount, 12,
         [](int id, Language l) { return tables::learnedAbilityCaption(id, l); }},
        {"spells", tables::kSpellCount, 12, [](int id, Language l) { return tables::spellName(id, l); }},
        {"monsters", 256, 16, [](int id, Language l) { return tables::monsterName(quint8(id), l); }},
        // Every named place ID and the first unnamed one beyond them.
        {"places", 511, 18, [](int id, Language l) { return tables::placeName(quint16(id), l); }},
        {"chest places", tables::kChestPlaceCount, 16,
         [](int id, Language l) { return tables::chestPlaceLabel(id, l); }},
        {"chests", tables::kChestCount, 16, [](int id, Language l) { return tables::chestContent(id, l); }},
        {"key items", tables::kKeyItemCount, 16,
         [](int id, Language l) { return tables::keyItemName(id, l); }},
        {"destinations", tables::kDestinationCount, 18,
         [](int id, Language l) { return tables::destinationName(id, l); }},
        {"world texts", 5, 20, worldText},
    };
    return list;
}

QByteArray label(const NameTable &table, int id, const QString &text)
{
    return QStringLiteral("%1 %2: \"%3\"").arg(QLatin1String(table.name)).arg(id).arg(text).toUtf8();
}

// Printable ASCII with single spaces inside: what the editor's font holds and a list shows whole.
bool isPlainEnglish(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return text.trimmed() == text && !text.contains(QStringLiteral("  "));
}

class LanguageScope {
public:
    explicit LanguageScope(Language language) : m_previous(tables::currentLanguage())
    {
        tables::setCurrentLanguage(language);
    }
    ~LanguageScope() { tables::setCurrentLanguage(m_previous); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    Language m_previous;
};

} // namespace

Q_DECLARE_METATYPE(NameTable)
Q_DECLARE_METATYPE(TableLookup)

class EnglishTextsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextHasItsEnglishOne_data();
    void everyTextHasItsEnglishOne();
    void fixedTexts_data();
    void fixedTexts();
    void currentLanguageChoosesTheText_data();
    void currentLanguageChoosesTheText();
    void languageCodes();
};

void EnglishTextsTest::everyTextHasItsEnglishOne_data()
{
    QTest::addColumn<NameTable>("table");
    for (const NameTable &table : nameTables())
        QTest::newRow(table.name) << table;
}

// Where the Japanese table has a text, the English one has its own, short enough for the same
// controls; two identifiers share an English text exactly when they share the Japanese one.
void EnglishTextsTest::everyTextHasItsEnglishOne()
{
    QFETCH(NameTable, table);
    QHash<QString, QString> englishOf;
    QHash<QString, QString> japaneseOf;
    int named = 0;
    for (int id = 0; id < table.count; ++id) {
        const QString japanese = table.lookup(id, Language::Japanese);
        const QString english = table.lookup(id, Language::English);
        if (japanese.isEmpty()) {
            QVERIFY2(english.isEmpty(), label(table, id, english).constData());
            continue;
        }
        ++named;
        QVERIFY2(!english.isEmpty() && english != japanese, label(table, id, english).constData());
        QVERIFY2(isPlainEnglish(english), label(table, id, english).constData());
        QVERIFY2(english.size() <= table.limit, label(table, id, english).constData());
        QVERIFY2(englishOf.value(japanese, english) == english, label(table, id, english).constData());
        QVERIFY2(japaneseOf.value(english, japanese) == japanese, label(table, id, english).constData());
        englishOf.insert(japanese, english);
        japaneseOf.insert(english, japanese);
    }
    QVERIFY(named > 0);
}

void EnglishTextsTest::fixedTexts_data()
{
    QTest::addColumn<TableLookup>("lookup");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");

    const auto item = [](int id, Language l) { return tables::itemName(quint8(id), l); };
    const auto ability = [](int id, Language l) { return tables::abilityName(quint8(id), l); };
    const auto monster = [](int id, Language l) { return tables::monsterName(quint8(id), l); };
    const auto place = [](int id, Language l) { return tables::placeName(quint16(id), l); };
    const QString empty = QStringLiteral("(empty)");
    const QString placeholder = QStringLiteral("Item 0000");
    QTest::newRow("empty item") << TableLookup(item) << 0x00 << QStringLiteral("（空白）") << empty;
    QTest::newRow("empty armour") << TableLookup(item) << 0x80 << QStringLiteral("（空白）") << empty;
    QTest::newRow("first placeholder item")
        << TableLookup(item) << 0x6F << QStringLiteral("アイテム００００") << placeholder;
    QTest::newRow("last placeholder item")
        << TableLookup(item) << 0xDF << QStringLiteral("アイテム００００") << placeholder;
    QTest::newRow("empty command") << TableLookup(ability) << 0x00 << QStringLiteral("（空白）") << empty;
    QTest::newRow("ability placeholder")
        << TableLookup(ability) << 0x24 << QStringLiteral("だみい01") << QStringLiteral("dummy01");
    QTest::newRow("no monster") << TableLookup(monster) << 0xFF << QStringLiteral("（空白）") << empty;
    QTest::newRow("unknown monster") << TableLookup(monster) << 0xE4 << QStringLiteral("？？？？")
                                     << QStringLiteral("????");
    QTest::newRow("unnamed place") << TableLookup(place) << 9 << QStringLiteral("不明")
                                   << QStringLiteral("Unknown");
    QTest::newRow("place beyond the table")
        << TableLookup(place) << 0xFFFF << QStringLiteral("不明") << QStringLiteral("Unknown");
}

// Placeholders and empty entries read as the English equivalents of the Japanese ones.
void EnglishTextsTest::fixedTexts()
{
    QFETCH(TableLookup, lookup);
    QFETCH(int, id);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    QCOMPARE(lookup(id, Language::Japanese), japanese);
    QCOMPARE(lookup(id, Language::English), english);
}

void EnglishTextsTest::currentLanguageChoosesTheText_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Japanese") << int(Language::Japanese);
    QTest::newRow("English") << int(Language::English);
}

// A lookup that names no language follows the current one; Japanese until it is set.
void EnglishTextsTest::currentLanguageChoosesTheText()
{
    QFETCH(int, language);
    QCOMPARE(tables::currentLanguage(), Language::Japanese);
    QCOMPARE(tables::itemName(0xE0), QStringLiteral("癒し草"));
    {
        const LanguageScope scope{Language(language)};
        const Language l = Language(language);
        QCOMPARE(tables::itemName(0xE0), tables::itemName(0xE0, l));
        QCOMPARE(tables::abilityName(0x05), tables::abilityName(0x05, l));
        QCOMPARE(tables::monsterName(0x00), tables::monsterName(0x00, l));
        QCOMPARE(tables::placeName(17), tables::placeName(17, l));
        QCOMPARE(tables::placeName(9), tables::placeName(9, l));
        QCOMPARE(tables::jobName(0), tables::jobName(0, l));
        QCOMPARE(tables::learnedAbilityCaption(41), tables::learnedAbilityCaption(41, l));
        QCOMPARE(tables::spellName(0), tables::spellName(0, l));
        QCOMPARE(tables::heroDefaultName(0), tables::heroDefaultName(0, l));
        QCOMPARE(tables::keyItemName(0), tables::keyItemName(0, l));
        QCOMPARE(tables::chestPlaceLabel(0), tables::chestPlaceLabel(0, l));
        QCOMPARE(tables::chestContent(8), tables::chestContent(8, l));
        QCOMPARE(tables::destinationName(6), tables::destinationName(6, l));
        QCOMPARE(tables::currencyName(), tables::currencyName(l));
        QCOMPARE(tables::ridingBirdName(), tables::ridingBirdName(l));
        QCOMPARE(tables::ruinsAccessCaption(), tables::ruinsAccessCaption(l));
        QCOMPARE(tables::monsterDefeatedCaption(), tables::monsterDefeatedCaption(l));
        QCOMPARE(tables::castleTimerCaption(), tables::castleTimerCaption(l));
        // The game stores the Japanese name, in whatever language it is shown.
        for (int hero = 0; hero < tables::kHeroCount; ++hero)
            QCOMPARE(tables::heroDefaultNameCodes(hero),
                     tables::encodeName(tables::heroDefaultName(hero, Language::Japanese)));
    }
    QCOMPARE(tables::currentLanguage(), Language::Japanese);
}

void EnglishTextsTest::languageCodes()
{
    for (const Language language : {Language::Japanese, Language::English})
        QCOMPARE(tables::languageOfCode(tables::languageCode(language)), language);
    QCOMPARE(tables::languageCode(Language::Japanese), QStringLiteral("ja"));
    QCOMPARE(tables::languageCode(Language::English), QStringLiteral("en"));
    for (const char *code : {"", "EN", "english", "jp", " en", "en "})
        QVERIFY2(!tables::languageOfCode(QString::fromLatin1(code)), code);
}

QTEST_GUILESS_MAIN(EnglishTextsTest)
#include "tst_english_texts.moc"
