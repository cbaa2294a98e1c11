/*
 * Qt Test cases that drive the character page of the save editor's main window through a
 * support::EditorSession. Each test builds a save image, opens it, works the page's widgets by
 * object name, and checks what the page shows, what is in the editor's working image at once, and
 * what saveAndReadBack returns after a save. at() and jobWord() compute absolute offsets of record
 * fields and job table words, and makeParty supplies a baseline party whose fields are all in
 * range. init() builds a fresh session before every test and data row, so nothing carries over
 * between them. Triggering the actions N21 and then N11 acts as a slot change, which the tests use
 * to make the page store all its fields.
 */
#include "app/main_window.h"
#include "document/save_document.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "support/unused_marks.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using fixtures::byteAt;
using fixtures::bytesAt;
using fixtures::setByteAt;
using fixtures::setBytesAt;
using fixtures::setWordAt;
using fixtures::wordAt;

namespace {

// Record fields, written out here so that a wrong constant in the editor shows up as a failure.
enum Field {
    // Offsets inside one character's 0x50-byte record. Multi-byte fields are little-endian:
    // statusShowsTheRecord puts the word 0x3456 at Experience and 0x12 at Experience + 2, and
    // expects 0x123456 to be shown.
    Row = 0x00,
    Job = 0x01,
    Level = 0x02,
    // Three bytes: a word at +0 and a high byte at +2, shown together as one 24-bit value in
    // NumberEditStatus2.
    Experience = 0x03,
    // Hp, MaxHp, Mp and MaxMp are words, shown by NumberEditStatus3 to 6 in that order.
    Hp = 0x06,
    MaxHp = 0x08,
    Mp = 0x0A,
    MaxMp = 0x0C,
    // One byte for the captured monster, named in Label23; 0xFF reads as （空白）.
    Monster = 0x15,
    // One bit per condition in CheckListBoxStatus, bit i for item i, so 0x81 checks items 0 and 7.
    Conditions = 0x1A,
    // Strength to MagicPower are four consecutive bytes, shown by NumberEditStatus7 to 10.
    Strength = 0x24,
    Agility = 0x25,
    Vitality = 0x26,
    MagicPower = 0x27,
    // JobLevel is a byte and Ap the word after it, shown by NumberEditStatus11 and 12.
    JobLevel = 0x3A,
    Ap = 0x3B,
    // Three bytes holding five nibble fields, high nibble first: 0x12 0x34 0x50 reads as 1, 2, 3,
    // 4, 5 in NumberEditMagic1 to 5. The low nibble of the third byte belongs to no field.
    Magic = 0x3D,
};

// Records are 0x50 bytes apart from offset 0, so at(2, Row) is 0xA0 and at(3, Monster) is 0xF0 +
// 0x15 = 0x105.
int at(int character, int field)
{
    return 0x50 * character + field;
}
// The job table starts at 0x343 with 22 words (0x2C bytes) per character, so jobWord(2, 5) is
// 0x343 + 0x58 + 0xA = 0x3A5. The tests treat the high nibble of a word as job level and the low
// 12 bits as AP.
int jobWord(int character, int job)
{
    return 0x343 + 0x2C * character + 2 * job;
}

// The four character records of the shown slot.
QByteArray records(const QByteArray &image)
{
    // 4 × 0x50 = 0x140 bytes, covering every byte of the four records, shown or not.
    return bytesAt(image, 0, 4 * 0x50);
}

// Four members whose every shown field is in range, so that storing them unchanged writes the
// same bytes; everything else keeps the fixture's byte pattern.
QByteArray makeParty()
{
    // Starts from the fixture image, so every byte not set below keeps the fixture's pattern;
    // statusEditsAreStored compares those bytes against this image.
    QByteArray image = fixtures::makeImage();
    for (int c = 0; c < 4; ++c) {
        // Row byte c: hero c, with bits 6 and 7 clear, so present and in the front row.
        setByteAt(image, at(c, Row), c);
        // Jobs 1, 5, 9 and 13, all below 22 and so shown in ComboBoxStatus.
        setByteAt(image, at(c, Job), 4 * c + 1);
        setByteAt(image, at(c, Level), 10 + c);
        // With the high byte set to c, character 1 has 2000 + 0x10000 = 67536 experience.
        setWordAt(image, at(c, Experience), 1000 * (c + 1));
        setByteAt(image, at(c, Experience) + 2, c);
        setWordAt(image, at(c, Hp), 100 + c);
        setWordAt(image, at(c, MaxHp), 200 + c);
        setWordAt(image, at(c, Mp), 30 + c);
        setWordAt(image, at(c, MaxMp), 40 + c);
        setByteAt(image, at(c, Conditions), 0x00);
        // Stats 20 + 2a + c run from 20 to 29, all under the stat game maximum of 99.
        for (int a = 0; a < 4; ++a)
            setByteAt(image, at(c, Strength) + a, 20 + 2 * a + c);
        setByteAt(image, at(c, JobLevel), 3);
        // AP 0x100 to 0x103, stored low byte first.
        setWordAt(image, at(c, Ap), 0x100 + c);
        // Magic nibbles 1, 2, 3, 4, 5 with a zero low nibble in the third byte, each within
        // kMagicMaxima.
        setByteAt(image, at(c, Magic), 0x12);
        setByteAt(image, at(c, Magic) + 1, 0x34);
        setByteAt(image, at(c, Magic) + 2, 0x50);
    }
    return image;
}

// The ten fields "最強" fills, with their game maxima.
const char *const kStrongestNames[] = {
    "NumberEditStatus1", "NumberEditStatus2", "NumberEditStatus3", "NumberEditStatus4", "NumberEditStatus5",
    "NumberEditStatus6", "NumberEditStatus7", "NumberEditStatus8", "NumberEditStatus9", "NumberEditStatus10",
};
// Game maxima in NumberEditStatus1 to 10 order: level, experience, HP, max HP, MP, max MP and the
// four stats. 9999999 is 0x98967F and is written as the bytes 7F 96 98.
const QList<int> kStrongestMaxima = {99, 9999999, 9999, 9999, 999, 999, 99, 99, 99, 99};
// Maxima of the five magic nibbles; the magic edits use them both as their maximum and as their
// game maximum.
const QList<int> kMagicMaxima = {6, 6, 6, 6, 5};

} // namespace

// Holds one EditorSession per test and forwards its helpers to it.
class CharacterPageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row.
    void init();

    void controlsCarryTheirNamesAndCaptions();
    void pageFitsAndLeavesTheRevertButtonFree();

    void unchangedSaveKeepsTheSlot_data();
    void unchangedSaveKeepsTheSlot();
    void rowBytesShowAndStore_data();
    void rowBytesShowAndStore();
    void rowEditsAreWrittenAtOnce();
    void statusShowsTheRecord();
    void statusEditsAreStored();
    void statusFieldsRoundTrip_data();
    void statusFieldsRoundTrip();
    void magicNibblesAreHeldToTheirFields_data();
    void magicNibblesAreHeldToTheirFields();

    void strongestTogglesWithTheSavedValues();
    void magicAllTogglesWithTheSavedValues();
    void conditionAllTogglesAllEight_data();
    void conditionAllTogglesAllEight();

    void jobSelectorReadsTheJobTableOnlyForTheUser();
    void characterChangeStoresFirst_data();
    void characterChangeStoresFirst();

    void equipmentIsWrittenAtOnce_data();
    void equipmentIsWrittenAtOnce();
    void commandsAreWrittenAtOnce_data();
    void commandsAreWrittenAtOnce();
    void capturedMonsterIsWrittenAndReleased();
    void placeholderNamesAreGreyed();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void doubleClickConfirmsOnlyWhenChosen_data();
    void doubleClickConfirmsOnlyWhenChosen();

private:
    // Thin forwards to the session. Tests check working() for changes the page must write at once,
    // and saveAndReadBack() for what a save puts in the file.
    bool open(const QByteArray &image) { return m_session->open(image); }
    bool selectCharacter(int character) { return m_session->selectCharacter(character); }
    template <typename T> T *control(const QString &name) const { return m_session->control<T>(name); }
    NumberEdit *field(const QString &name) const { return m_session->field(name); }
    void type(const QString &name, const QString &text) { m_session->type(name, text); }
    QByteArray working() const { return m_session->working(); }
    QByteArray saveAndReadBack() { return m_session->saveAndReadBack(); }
    // Presses a page button and answers the selection dialog it opens; false when none opened.
    bool choose(const QString &button, const std::function<void(SelectionDialog *)> &answer)
    {
        // Every answer below ends by closing the dialog with Button2, with Button1, with a
        // confirming double click or with reject().
        return m_session->answer<SelectionDialog>(button, answer);
    }

    // Replaced in init(), so no widget state or image carries over from one test or data row to
    // the next.
    std::unique_ptr<support::EditorSession> m_session;
};

void CharacterPageTest::init()
{
    // Destroys the old session before the new one is built, so two editor windows never exist at
    // the same time.
    m_session.reset();
    m_session = std::make_unique<support::EditorSession>();
    // Focus-driven steps, such as arrow keys on combo boxes and radio buttons, need this window to
    // be the active one.
    QVERIFY(m_session->window()->isActiveWindow());
}

// --- Controls and layout ------------------------------------------------------------------------

void CharacterPageTest::controlsCarryTheirNamesAndCaptions()
{
    // Object name of a page button and the caption it must carry.
    struct Expected {
        const char *name;
        const char *text;
    };
    const Expected buttons[] = {
        {"ButtonStatus2", "最強"},
        {"ButtonStatus3", "ジョブレベル　AP"},
        {"ButtonStatus4", "捕らえているモンスター"},
        {"ButtonMagicAll", "全て"},
        {"Button1", "全"},
        {"ButtonEqu6", "装備可能"},
        {"ButtonEqu1", "右手"},
        {"ButtonEqu2", "左手"},
        {"ButtonEqu3", "頭"},
        {"ButtonEqu4", "体"},
        {"ButtonEqu5", "アクセサリ"},
        {"ButtonCmd5", "覚えているアビリティ"},
        {"ButtonCmd1", "コマンド1"},
        {"ButtonCmd4", "コマンド4"},
    };
    for (const Expected &expected : buttons) {
        auto *button = control<QPushButton>(expected.name);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->text(), QString::fromUtf8(expected.text));
    }
    // With no save opened, the first character's radio is checked and hero combo c shows entry c -
    // 1 of five.
    for (int c = 1; c <= 4; ++c) {
        auto *radio = control<QRadioButton>(QStringLiteral("RadioButtonChara%1").arg(c));
        QVERIFY(radio);
        QCOMPARE(radio->text(), QStringLiteral("%1人目").arg(c));
        QCOMPARE(radio->isChecked(), c == 1);
        auto *hero = control<QComboBox>(QStringLiteral("ComboBoxChara%1").arg(c));
        QVERIFY(hero);
        QCOMPARE(hero->count(), 5);
        QCOMPARE(hero->currentIndex(), c - 1);
        auto *present = control<QCheckBox>(QStringLiteral("CheckBoxChara%1").arg(c));
        // CheckBoxChara1 to 4 are the present flags and CheckBoxChara5 to 8 the back-row flags of
        // the same four rows.
        auto *back = control<QCheckBox>(QStringLiteral("CheckBoxChara%1").arg(c + 4));
        QVERIFY(present && back);
        QCOMPARE(present->text(), QStringLiteral("存在"));
        QCOMPARE(back->text(), QStringLiteral("後列"));
    }
    auto *job = control<QComboBox>("ComboBoxStatus");
    QVERIFY(job);
    // 22 jobs; with nothing loaded, the last one, 21, is current.
    QCOMPARE(job->count(), 22);
    QCOMPARE(job->currentIndex(), 21);

    auto *conditions = control<QListWidget>("CheckListBoxStatus");
    QVERIFY(conditions);
    QStringList names;
    for (int i = 0; i < conditions->count(); ++i) {
        // Each condition must be checkable by the user, not only show a check mark.
        QVERIFY(conditions->item(i)->flags() & Qt::ItemIsUserCheckable);
        names << conditions->item(i)->text();
    }
    QCOMPARE(names,
             (QStringList{"暗闇", "ゾンビ", "毒", "レビテト", "ミニマム", "カエル", "石化", "戦闘不能"}));

    for (const char *group : {"RadioGroupChara", "GroupBoxMagic", "GroupBoxEqu", "GroupBoxCmd"})
        QVERIFY2(control<QGroupBox>(group), group);

    // Storage maxima follow the field width: 255 for bytes, 16777215 (0xFFFFFF) for the three-byte
    // experience and 65535 for words. gameMaximum is the separate limit that 最強 fills to.
    const QList<int> maxima = {255, 16777215, 65535, 65535, 65535, 65535, 255, 255, 255, 255};
    for (int i = 0; i < 10; ++i) {
        NumberEdit *edit = field(kStrongestNames[i]);
        QVERIFY2(edit, kStrongestNames[i]);
        QCOMPARE(edit->maximum(), maxima[i]);
        QCOMPARE(edit->gameMaximum(), kStrongestMaxima[i]);
    }
    // Job level and AP have only a storage maximum to check.
    QVERIFY(field("NumberEditStatus11") && field("NumberEditStatus12"));
    QCOMPARE(field("NumberEditStatus11")->maximum(), 255);
    QCOMPARE(field("NumberEditStatus12")->maximum(), 65535);
    // For the magic fields, the maximum and the game maximum must both equal kMagicMaxima.
    for (int i = 0; i < 5; ++i) {
        NumberEdit *edit = field(QStringLiteral("NumberEditMagic%1").arg(i + 1));
        QVERIFY(edit);
        QCOMPARE(edit->maximum(), kMagicMaxima[i]);
        QCOMPARE(edit->gameMaximum(), kMagicMaxima[i]);
    }

    // Before any save is loaded the name labels read as empty.
    for (const char *label : {"LabelEqu1", "LabelEqu2", "LabelEqu3", "LabelEqu4", "LabelEqu5", "LabelCmd1",
                              "LabelCmd4", "Label23"}) {
        QVERIFY2(control<QLabel>(label), label);
        QCOMPARE(control<QLabel>(label)->text(), QStringLiteral("（空白）"));
    }
}

void CharacterPageTest::pageFitsAndLeavesTheRevertButtonFree()
{
    // With a party loaded, labels carry item and ability names, so the widths below are measured
    // against real text.
    QVERIFY(open(makeParty()));
    auto *page = control<QWidget>("TabSheet1");
    auto *revert = control<QPushButton>("ButtonStatusAll");
    QVERIFY(page && revert && revert->isVisible());
    // Global rectangles let widgets in different group boxes be compared with the revert button.
    const QRect revertArea(revert->mapToGlobal(QPoint(0, 0)), revert->size());

    // All faults are collected and reported in a single failure message.
    QStringList problems;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // Bare containers and the insides of the list are not controls.
        if (!widget->isVisible() || widget->metaObject() == &QWidget::staticMetaObject ||
            widget->parentWidget()->inherits("QAbstractScrollArea"))
            continue;
        // An unnamed widget is reported by its text property instead.
        const QString name =
            widget->objectName().isEmpty() ? widget->property("text").toString() : widget->objectName();
        if (QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).intersects(revertArea))
            problems << QStringLiteral("%1 lies under 全て戻す").arg(name);
        // The push-button test comes first because QPushButton is also a QAbstractButton and would
        // otherwise be measured by its size hint.
        int needed = 0;
        // Push buttons only need room for their text; the style's wider default is not a clip.
        if (auto *button = qobject_cast<QPushButton *>(widget))
            needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        else if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget) ||
                 qobject_cast<QComboBox *>(widget))
            needed = widget->sizeHint().width();
        else if (auto *edit = qobject_cast<NumberEdit *>(widget))
            needed = edit->fontMetrics().horizontalAdvance(edit->textFor(edit->maximum())) + 8;
        // Only buttons, labels, combo boxes and NumberEdits get a required width; every other
        // widget keeps 0 and never fails here.
        if (widget->width() < needed)
            problems << QStringLiteral("%1 is too narrow for its text").arg(name);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// --- Load and store -----------------------------------------------------------------------------

void CharacterPageTest::unchangedSaveKeepsTheSlot_data()
{
    // row goes into records 0 and 2, job into record 0 only.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("job");

    // 0x82: back row, hero 2, with a job the list knows.
    QTest::newRow("known hero and job") << 0x82 << 21;
    // 0x45: absent, hero 5, past the five heroes; job 22 is past the last job, 21.
    QTest::newRow("hero 5, job 22") << 0x45 << 22;
    // 0x87: back row, hero 7; job 0xFF.
    QTest::newRow("hero 7 in the back, job 0xFF") << 0x87 << 0xFF;
    // 0xC6: absent and in the back row, hero 6.
    QTest::newRow("hero 6 absent in the back, job 0x80") << 0xC6 << 0x80;
}

void CharacterPageTest::unchangedSaveKeepsTheSlot()
{
    QFETCH(int, row);
    QFETCH(int, job);

    QByteArray image = makeParty();
    setByteAt(image, at(0, Row), row);
    setByteAt(image, at(0, Job), job);
    setByteAt(image, at(2, Row), row);
    QVERIFY(open(image));

    auto *hero = control<QComboBox>("ComboBoxChara1");
    // A hero outside 0 to 4 leaves the combo with no current item: 0x45 & 7 = 5, which is not
    // below 5, so -1.
    QCOMPARE(hero->currentIndex(), (row & 7) < 5 ? row & 7 : -1);
    // Jobs from 22 upward show no current job either.
    QCOMPARE(control<QComboBox>("ComboBoxStatus")->currentIndex(), job < 22 ? job : -1);

    // A slot change stores every field; the records must come back as they were, byte for byte.
    control<QAction>("N21")->trigger();
    control<QAction>("N11")->trigger();
    const QByteArray file = saveAndReadBack();
    // Compared as hex, so a failure prints readable bytes.
    QCOMPARE(records(file).toHex(), records(image).toHex());
}

void CharacterPageTest::rowBytesShowAndStore_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("hero");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("backRow");
    QTest::addColumn<int>("written");

    // Bit 6 means absent, bit 7 back row and bits 2 to 0 the hero; 0xC2 sets both flags on hero 2.
    QTest::newRow("absent, back row, hero 2") << 0xC2 << 2 << false << true << 0xC2;
    // 0x3A sets bits 5 to 3 and hero 2. Those bits show in no control, yet they must survive the
    // store.
    QTest::newRow("bits 5-3 are kept") << 0x3A << 2 << true << false << 0x3A;
    QTest::newRow("hero 4 in front") << 0x04 << 4 << true << false << 0x04;
    // 0x7E: absent, hero 6, bits 5 to 3 set. The combo shows nothing, yet the byte comes back
    // whole.
    QTest::newRow("hero 6 keeps its bits") << 0x7E << -1 << false << false << 0x7E;
}

void CharacterPageTest::rowBytesShowAndStore()
{
    QFETCH(int, stored);
    QFETCH(int, hero);
    QFETCH(bool, present);
    QFETCH(bool, backRow);
    QFETCH(int, written);

    // Row 3 is not the current character: every row is shown and stored.
    QByteArray image = makeParty();
    setByteAt(image, at(2, Row), stored);
    QVERIFY(open(image));

    // CheckBoxChara3 is row 3's present flag and CheckBoxChara7 its back-row flag.
    QCOMPARE(control<QComboBox>("ComboBoxChara3")->currentIndex(), hero);
    QCOMPARE(control<QCheckBox>("CheckBoxChara3")->isChecked(), present);
    QCOMPARE(control<QCheckBox>("CheckBoxChara7")->isChecked(), backRow);
    // No edit was made, so the written row byte must equal the loaded one.
    QCOMPARE(byteAt(saveAndReadBack(), at(2, Row)), quint8(written));
}

void CharacterPageTest::rowEditsAreWrittenAtOnce()
{
    QVERIFY(open(makeParty()));
    QTest::mouseClick(control<QCheckBox>("CheckBoxChara7"), Qt::LeftButton); // row 3 to the back
    QTest::mouseClick(control<QCheckBox>("CheckBoxChara4"), Qt::LeftButton); // row 4 leaves
    auto *hero = control<QComboBox>("ComboBoxChara2");
    hero->setFocus();
    QTest::keyClick(hero, Qt::Key_Down); // hero 1 becomes hero 2

    // Each change is in the image at once, and a slot switch takes none of them back.
    QCOMPARE(byteAt(working(), at(2, Row)), quint8(0x82));
    control<QAction>("N21")->trigger();
    control<QAction>("N11")->trigger();
    QCOMPARE(byteAt(working(), at(2, Row)), quint8(0x82));
    // Row 4 was 0x03; clearing present sets bit 6, giving 0x43.
    QCOMPARE(byteAt(working(), at(3, Row)), quint8(0x43));
    // ComboBoxChara2 moved from index 1 to 2, so record 1's hero bits now hold 2.
    QCOMPARE(byteAt(working(), at(1, Row)), quint8(0x02));

    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, at(2, Row)), quint8(0x82));
    QCOMPARE(byteAt(file, at(3, Row)), quint8(0x43));
}

void CharacterPageTest::statusShowsTheRecord()
{
    QByteArray image = makeParty();
    setByteAt(image, at(0, Job), 7);
    // 0xFF is above the level game maximum of 99 but within the byte's 255, and is shown as
    // stored.
    setByteAt(image, at(0, Level), 0xFF);
    setWordAt(image, at(0, Experience), 0x3456);
    setByteAt(image, at(0, Experience) + 2, 0x12);
    setWordAt(image, at(0, Hp), 0xFFFF);
    setWordAt(image, at(0, MaxMp), 0x1234);
    // 0x81: the first condition and the last one.
    setByteAt(image, at(0, Conditions), 0x81);
    setByteAt(image, at(0, MagicPower), 0xC8);
    setByteAt(image, at(0, JobLevel), 0x0F);
    setWordAt(image, at(0, Ap), 0xABCD);
    QVERIFY(open(image));

    QCOMPARE(control<QComboBox>("ComboBoxStatus")->currentIndex(), 7);
    QCOMPARE(field("NumberEditStatus1")->value(), 255);
    // Word 0x3456 plus high byte 0x12 gives 0x123456.
    QCOMPARE(field("NumberEditStatus2")->value(), 0x123456);
    QCOMPARE(field("NumberEditStatus3")->value(), 0xFFFF);
    // MaxHp, Mp and Strength keep makeParty's 200, 30 and 20.
    QCOMPARE(field("NumberEditStatus4")->value(), 200);
    QCOMPARE(field("NumberEditStatus5")->value(), 30);
    QCOMPARE(field("NumberEditStatus6")->value(), 0x1234);
    QCOMPARE(field("NumberEditStatus7")->value(), 20);
    QCOMPARE(field("NumberEditStatus10")->value(), 0xC8);
    QCOMPARE(field("NumberEditStatus11")->value(), 0x0F);
    QCOMPARE(field("NumberEditStatus12")->value(), 0xABCD);
    auto *conditions = control<QListWidget>("CheckListBoxStatus");
    QList<int> checked;
    for (int i = 0; i < conditions->count(); ++i) {
        if (conditions->item(i)->checkState() == Qt::Checked)
            checked << i;
    }
    QCOMPARE(checked, (QList<int>{0, 7}));

    // The names of the record's direct fields.
    const QByteArray shown = image;
    QCOMPARE(control<QLabel>("LabelEqu1")->text(), tables::itemName(byteAt(shown, at(0, 0x13))));
    QCOMPARE(control<QLabel>("LabelEqu2")->text(), tables::itemName(byteAt(shown, at(0, 0x14))));
    QCOMPARE(control<QLabel>("LabelEqu3")->text(), tables::itemName(byteAt(shown, at(0, 0x0E))));
    QCOMPARE(control<QLabel>("LabelEqu4")->text(), tables::itemName(byteAt(shown, at(0, 0x0F))));
    QCOMPARE(control<QLabel>("LabelEqu5")->text(), tables::itemName(byteAt(shown, at(0, 0x10))));
    QCOMPARE(control<QLabel>("LabelCmd1")->text(), tables::abilityName(byteAt(shown, at(0, 0x16))));
    QCOMPARE(control<QLabel>("LabelCmd4")->text(), tables::abilityName(byteAt(shown, at(0, 0x19))));
    QCOMPARE(control<QLabel>("Label23")->text(), tables::monsterName(byteAt(shown, at(0, Monster))));

    // Stored unchanged, the record keeps its bytes.
    QCOMPARE(bytesAt(saveAndReadBack(), at(0, 0), 0x50).toHex(), bytesAt(image, at(0, 0), 0x50).toHex());
}

void CharacterPageTest::statusEditsAreStored()
{
    const QByteArray image = makeParty();
    QVERIFY(open(image));
    // Character 2 (index 1), so the edits must land in the record at 0x50 and not in record 0.
    QVERIFY(selectCharacter(1));

    type("NumberEditStatus1", QStringLiteral("300")); // held to 255
    // 1193046 is 0x123456.
    type("NumberEditStatus2", QStringLiteral("1193046"));
    // Values above the game maxima, such as HP 65535 and max MP 1000, are stored as typed; only
    // the field's storage maximum limits them.
    type("NumberEditStatus3", QStringLiteral("65535"));
    // 4660 is 0x1234.
    type("NumberEditStatus4", QStringLiteral("4660"));
    type("NumberEditStatus5", QStringLiteral("999"));
    type("NumberEditStatus6", QStringLiteral("1000"));
    type("NumberEditStatus7", QStringLiteral("1"));
    type("NumberEditStatus8", QStringLiteral("2"));
    type("NumberEditStatus9", QStringLiteral("3"));
    type("NumberEditStatus10", QStringLiteral("4"));
    type("NumberEditStatus11", QStringLiteral("9"));
    // 4097 is 0x1001.
    type("NumberEditStatus12", QStringLiteral("4097"));
    // Magic 6, 0, 1, 2, 5 pack into 0x60 0x12 0x50; the third byte's low nibble stays makeParty's
    // 0.
    type("NumberEditMagic1", QStringLiteral("6"));
    type("NumberEditMagic2", QStringLiteral("0"));
    type("NumberEditMagic3", QStringLiteral("1"));
    type("NumberEditMagic4", QStringLiteral("2"));
    type("NumberEditMagic5", QStringLiteral("5"));
    auto *conditions = control<QListWidget>("CheckListBoxStatus");
    // Items 2 and 6 are bits 0x04 and 0x40, so the byte becomes 0x44.
    conditions->item(2)->setCheckState(Qt::Checked);
    conditions->item(6)->setCheckState(Qt::Checked);

    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, at(1, Level)), quint8(255));
    QCOMPARE(bytesAt(file, at(1, Experience), 3).toHex(), QByteArray("563412"));
    QCOMPARE(wordAt(file, at(1, Hp)), quint16(0xFFFF));
    QCOMPARE(wordAt(file, at(1, MaxHp)), quint16(0x1234));
    QCOMPARE(wordAt(file, at(1, Mp)), quint16(999));
    QCOMPARE(wordAt(file, at(1, MaxMp)), quint16(1000));
    QCOMPARE(byteAt(file, at(1, Conditions)), quint8(0x44));
    QCOMPARE(bytesAt(file, at(1, Strength), 4).toHex(), QByteArray("01020304"));
    QCOMPARE(byteAt(file, at(1, JobLevel)), quint8(9));
    QCOMPARE(wordAt(file, at(1, Ap)), quint16(4097));
    QCOMPARE(bytesAt(file, at(1, Magic), 3).toHex(), QByteArray("601250"));
    // Bytes of the record that no control shows keep theirs; the other records are untouched.
    for (int offset : {0x11, 0x12, 0x1B, 0x23, 0x28, 0x39, 0x40, 0x4F})
        QCOMPARE(byteAt(file, at(1, offset)), byteAt(image, at(1, offset)));
    QCOMPARE(bytesAt(file, at(0, 0), 0x50), bytesAt(image, at(0, 0), 0x50));
    // 0xA0 bytes from record 2 cover records 2 and 3.
    QCOMPARE(bytesAt(file, at(2, 0), 0xA0), bytesAt(image, at(2, 0), 0xA0));
}

void CharacterPageTest::statusFieldsRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset"); // in the record
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");

    // The row tag is the control's name, so a failure names the field.
    auto row = [](const char *name, int offset, const char *stored, int shown, const char *typed,
                  const char *written) {
        QTest::newRow(name) << QString::fromLatin1(name) << offset << QByteArray::fromHex(stored) << shown
                            << QString::fromLatin1(typed) << QByteArray::fromHex(written);
    };
    row("NumberEditStatus1", 0x02, "FF", 255, "300", "FF"); // held to the field
    // 9999999 = 0x98967F, written low byte first.
    row("NumberEditStatus2", 0x03, "563412", 0x123456, "9999999", "7F9698");
    row("NumberEditStatus3", 0x06, "FFFF", 0xFFFF, "4660", "3412");
    // 9999 = 0x270F.
    row("NumberEditStatus4", 0x08, "3412", 0x1234, "9999", "0F27");
    // Typing 1000, above the MP game maximum, still writes 0x03E8.
    row("NumberEditStatus5", 0x0A, "E703", 999, "1000", "E803");
    row("NumberEditStatus6", 0x0C, "3412", 0x1234, "0", "0000");
    row("NumberEditStatus7", 0x24, "14", 20, "1", "01");
    row("NumberEditStatus8", 0x25, "C8", 200, "2", "02");
    // 255 is above the stat game maximum of 99 but fits the byte, and is written.
    row("NumberEditStatus9", 0x26, "63", 99, "255", "FF");
    row("NumberEditStatus10", 0x27, "00", 0, "4", "04");
    row("NumberEditStatus11", 0x3A, "0F", 15, "9", "09");
    // 4097 = 0x1001.
    row("NumberEditStatus12", 0x3B, "CDAB", 0xABCD, "4097", "0110");
    // Magic1 is the high nibble of 0x3D: 0x12 shows 1, and typing 6 makes 0x62.
    row("NumberEditMagic1", 0x3D, "12", 1, "6", "62");
    // Magic2 is the low nibble of the same byte: 0x12 shows 2, and typing 0 makes 0x10.
    row("NumberEditMagic2", 0x3D, "12", 2, "0", "10");
    // Magic3 and Magic4 are the high and low nibbles of 0x3E.
    row("NumberEditMagic3", 0x3E, "34", 3, "1", "14");
    row("NumberEditMagic4", 0x3E, "34", 4, "2", "32");
    row("NumberEditMagic5", 0x3F, "5F", 5, "3", "3F"); // the unused low nibble keeps the file's
}

void CharacterPageTest::statusFieldsRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(int, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);

    // Character 2, so that the record's place is tested too.
    QByteArray image = makeParty();
    // Only this field's bytes are overwritten; the rest of the record stays as makeParty set it.
    setBytesAt(image, at(1, offset), stored);
    QVERIFY(open(image));
    QVERIFY(selectCharacter(1));
    NumberEdit *edit = field(name);
    QVERIFY(edit);
    QCOMPARE(edit->value(), shown);
    type(name, typed);
    // Only as many bytes as the expected value has are compared, so a magic row checks just the
    // one byte it shares.
    QCOMPARE(bytesAt(saveAndReadBack(), at(1, offset), int(written.size())).toHex(), written.toHex());
}

void CharacterPageTest::magicNibblesAreHeldToTheirFields_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QByteArray>("written");

    // 35 24 40 holds nibbles 3, 5, 2, 4 and the 4 in the third byte's high half.
    QTest::newRow("in range") << QByteArray::fromHex("352440") << QList<int>{3, 5, 2, 4, 4}
                              << QByteArray::fromHex("352440");
    // Shown within the fields' ranges; saved without an edit, the bytes stay as they were.
    QTest::newRow("low half of the last byte kept")
        << QByteArray::fromHex("00004a") << QList<int>{0, 0, 0, 0, 4} << QByteArray::fromHex("00004a");
    // In 39 f7 ff the nibbles 9, f and 7 exceed 6 and the last f exceeds 5, so 3, 6, 6, 6, 5 are
    // shown while the file keeps its bytes.
    QTest::newRow("above the maxima")
        << QByteArray::fromHex("39f7ff") << QList<int>{3, 6, 6, 6, 5} << QByteArray::fromHex("39f7ff");
}

void CharacterPageTest::magicNibblesAreHeldToTheirFields()
{
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, shown);
    QFETCH(QByteArray, written);

    QByteArray image = makeParty();
    setBytesAt(image, at(0, Magic), stored);
    QVERIFY(open(image));
    QList<int> values;
    for (int i = 1; i <= 5; ++i)
        values << field(QStringLiteral("NumberEditMagic%1").arg(i))->value();
    QCOMPARE(values, shown);
    // Saving without an edit must write the stored bytes, not the clamped values shown.
    QCOMPARE(bytesAt(saveAndReadBack(), at(0, Magic), 3).toHex(), written.toHex());
}

// --- Toggles ------------------------------------------------------------------------------------

void CharacterPageTest::strongestTogglesWithTheSavedValues()
{
    const QByteArray image = makeParty();
    QVERIFY(open(image));
    // Reads the ten fields in kStrongestNames order.
    auto values = [this] {
        QList<int> shown;
        for (const char *name : kStrongestNames)
            shown << field(name)->value();
        return shown;
    };
    // The values as loaded from the file, before any edit.
    const QList<int> saved = values();

    // Stored into the working image by a slot change: the toggle still restores the saved file.
    type("NumberEditStatus1", QStringLiteral("50"));
    control<QAction>("N21")->trigger();
    control<QAction>("N11")->trigger();
    // The page was reloaded from the working image, which now holds 50.
    QCOMPARE(field("NumberEditStatus1")->value(), 50);

    auto *strongest = control<QPushButton>("ButtonStatus2");
    // The first press fills every field with its game maximum.
    QTest::mouseClick(strongest, Qt::LeftButton);
    QCOMPARE(values(), kStrongestMaxima);
    QTest::mouseClick(strongest, Qt::LeftButton);
    // The second press brings back the file's level, not the 50 in the working image.
    QCOMPARE(values(), saved);

    // One field off its maximum: the next press fills again instead of restoring.
    QTest::mouseClick(strongest, Qt::LeftButton);
    type("NumberEditStatus3", QStringLiteral("9998"));
    QTest::mouseClick(strongest, Qt::LeftButton);
    QCOMPARE(values(), kStrongestMaxima);

    // Level 99, experience 0x98967F, max MP 999 and magic power 99 reach the file.
    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, at(0, Level)), quint8(99));
    QCOMPARE(bytesAt(file, at(0, Experience), 3).toHex(), QByteArray("7f9698"));
    QCOMPARE(wordAt(file, at(0, MaxMp)), quint16(999));
    QCOMPARE(byteAt(file, at(0, MagicPower)), quint8(99));
}

void CharacterPageTest::magicAllTogglesWithTheSavedValues()
{
    QByteArray image = makeParty();
    // 1f 20 30 holds nibbles 1, f, 2, 0, 3; the f exceeds 6 and shows as 6.
    setBytesAt(image, at(0, Magic), QByteArray::fromHex("1f2030"));
    QVERIFY(open(image));
    auto values = [this] {
        QList<int> shown;
        for (int i = 1; i <= 5; ++i)
            shown << field(QStringLiteral("NumberEditMagic%1").arg(i))->value();
        return shown;
    };
    auto *all = control<QPushButton>("ButtonMagicAll");
    // An unsaved edit that the later restore must discard.
    type("NumberEditMagic1", QStringLiteral("4"));
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(values(), kMagicMaxima);
    // All five fields go to 6, 6, 6, 6, 5, while the third byte's low nibble stays 0.
    QCOMPARE(bytesAt(working(), at(0, Magic), 3).toHex(), QByteArray("666650"));
    // Back to the saved file's levels, as stored, not as shown.
    QTest::mouseClick(all, Qt::LeftButton);
    // The typed 4 is gone and the f nibble is back in the bytes, though it still shows as 6.
    QCOMPARE(values(), (QList<int>{1, 6, 2, 0, 3}));
    QCOMPARE(bytesAt(working(), at(0, Magic), 3).toHex(), QByteArray("1f2030"));
    // A third press fills again, and that is what the save writes.
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(bytesAt(saveAndReadBack(), at(0, Magic), 3).toHex(), QByteArray("666650"));
}

void CharacterPageTest::conditionAllTogglesAllEight_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("written");

    // Button1 clears all eight bits if any of the first seven is set, and sets all eight
    // otherwise.
    QTest::newRow("none") << 0x00 << 0xFF;
    // Bit 7 alone (0x80) does not count as set, so the press still fills.
    QTest::newRow("only knocked out") << 0x80 << 0xFF;
    QTest::newRow("the first") << 0x01 << 0x00;
    // 0xC0 includes bit 6, so the press clears.
    QTest::newRow("the seventh and the last") << 0xC0 << 0x00;
    QTest::newRow("all") << 0xFF << 0x00;
}

void CharacterPageTest::conditionAllTogglesAllEight()
{
    QFETCH(int, stored);
    QFETCH(int, written);

    QByteArray image = makeParty();
    setByteAt(image, at(0, Conditions), stored);
    QVERIFY(open(image));
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(byteAt(saveAndReadBack(), at(0, Conditions)), quint8(written));
}

// --- Job selector and character change ----------------------------------------------------------

void CharacterPageTest::jobSelectorReadsTheJobTableOnlyForTheUser()
{
    QByteArray image = makeParty();
    // Record 2 holds job 5 with level 7 and AP 0x200, while its job table holds 0x3123 for job 5,
    // 0xF045 for job 6 and 0x1FFF for job 21.
    setByteAt(image, at(2, Job), 5);
    setByteAt(image, at(2, JobLevel), 7);
    setWordAt(image, at(2, Ap), 0x0200);
    setWordAt(image, jobWord(2, 5), 0x3123);
    setWordAt(image, jobWord(2, 6), 0xF045);
    setWordAt(image, jobWord(2, 21), 0x1FFF);
    QVERIFY(open(image));
    QVERIFY(selectCharacter(2));

    // Shown by the program: the record's own job level and AP.
    auto *job = control<QComboBox>("ComboBoxStatus");
    // On load the record's own level and AP are shown, not the table's.
    QCOMPARE(job->currentIndex(), 5);
    QCOMPARE(field("NumberEditStatus11")->value(), 7);
    QCOMPARE(field("NumberEditStatus12")->value(), 0x200);

    // Choosing the record's own job again in the list: the table's values, not the record's.
    job->showPopup();
    QTRY_VERIFY(job->view()->isVisible());
    QTest::keyClick(job->view(), Qt::Key_Return);
    QTRY_VERIFY(!job->view()->isVisible());
    QCOMPARE(job->currentIndex(), 5);
    QCOMPARE(field("NumberEditStatus11")->value(), 3);
    QCOMPARE(field("NumberEditStatus12")->value(), 0x123);

    job->setFocus();
    QTest::keyClick(job, Qt::Key_Down);
    QCOMPARE(job->currentIndex(), 6);
    // 0xF045 gives high nibble 15 and AP 0x045.
    QCOMPARE(field("NumberEditStatus11")->value(), 15);
    QCOMPARE(field("NumberEditStatus12")->value(), 0x045);
    QTest::keyClick(job, Qt::Key_Up);
    QCOMPARE(field("NumberEditStatus11")->value(), 3);
    QCOMPARE(field("NumberEditStatus12")->value(), 0x123);
    // End moves to the last job, 21; 0x1FFF gives level 1 and AP 0xFFF.
    QTest::keyClick(job, Qt::Key_End);
    QCOMPARE(job->currentIndex(), 21);
    QCOMPARE(field("NumberEditStatus11")->value(), 1);
    QCOMPARE(field("NumberEditStatus12")->value(), 0xFFF);

    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, at(2, Job)), quint8(21));
    QCOMPARE(byteAt(file, at(2, JobLevel)), quint8(1));
    QCOMPARE(wordAt(file, at(2, Ap)), quint16(0xFFF));
    // 0xB0 bytes are the job tables of all four characters; reading them for the selector must
    // leave them unchanged.
    QCOMPARE(bytesAt(file, 0x343, 0xB0), bytesAt(image, 0x343, 0xB0));
}

void CharacterPageTest::characterChangeStoresFirst_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void CharacterPageTest::characterChangeStoresFirst()
{
    QFETCH(bool, byKeyboard);

    const QByteArray image = makeParty();
    QVERIFY(open(image));
    type("NumberEditStatus1", QStringLiteral("77"));
    QTest::mouseClick(control<QCheckBox>("CheckBoxChara8"), Qt::LeftButton); // row 4 to the back

    // Down on a focused radio button checks the next one in its group, and the document's current
    // character must follow.
    if (byKeyboard) {
        auto *first = control<QRadioButton>("RadioButtonChara1");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Down);
        QVERIFY(control<QRadioButton>("RadioButtonChara2")->isChecked());
        QCOMPARE(m_session->window()->document()->currentCharacter(), 1);
    } else {
        QVERIFY(selectCharacter(1));
    }

    // The record that was current and all four rows are in the working image; the page shows
    // the new character.
    QCOMPARE(byteAt(working(), at(0, Level)), quint8(77));
    // Row 4 was 0x03; the back-row bit makes it 0x83.
    QCOMPARE(byteAt(working(), at(3, Row)), quint8(0x83));
    // Record 1 was read into the page, not overwritten with the previous page's values.
    QCOMPARE(byteAt(working(), at(1, Level)), byteAt(image, at(1, Level)));
    QCOMPARE(field("NumberEditStatus1")->value(), int(byteAt(image, at(1, Level))));
    QCOMPARE(control<QComboBox>("ComboBoxStatus")->currentIndex(), int(byteAt(image, at(1, Job))));

    // The save must also store the record the page now shows.
    type("NumberEditStatus1", QStringLiteral("88"));
    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, at(0, Level)), quint8(77));
    QCOMPARE(byteAt(file, at(1, Level)), quint8(88));
}

// --- Selection dialog callers -------------------------------------------------------------------

void CharacterPageTest::equipmentIsWrittenAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("item");

    // item is both the list row clicked and the byte expected, so list rows match item codes one
    // to one.
    QTest::newRow("right hand") << "ButtonEqu1"
                                << "装備：右手" << 0x13 << 0x00;
    QTest::newRow("left hand") << "ButtonEqu2"
                               << "装備：左手" << 0x14 << 0x80;
    QTest::newRow("head") << "ButtonEqu3"
                          << "装備：頭" << 0x0E << 0x41;
    QTest::newRow("body") << "ButtonEqu4"
                          << "装備：体" << 0x0F << 0xFF;
    QTest::newRow("accessory") << "ButtonEqu5"
                               << "装備：アクセサリ" << 0x10 << 0x25;
}

void CharacterPageTest::equipmentIsWrittenAtOnce()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, offset);
    QFETCH(int, item);

    const QByteArray image = makeParty();
    QVERIFY(open(image));
    QVERIFY(selectCharacter(1));
    // The dialog must open preset to this byte.
    const int stored = byteAt(image, at(1, offset));

    QString title;
    int preset = -1;
    QVERIFY(choose(button, [&](SelectionDialog *dialog) {
        title = dialog->windowTitle();
        FIND_CHILD(kind, NumberEdit, dialog, QStringLiteral("NumberEdit1"));
        FIND_CHILD(items, QListWidget, dialog, QStringLiteral("ListBox2"));
        preset = kind->value();
        // Button2 confirms the clicked row.
        support::clickRow(items, item);
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(title, caption);
    QCOMPARE(preset, stored);
    // Written at once, and named at once.
    QCOMPARE(byteAt(working(), at(1, offset)), quint8(item));
    // ButtonEquN pairs with LabelEquN by the last character of the name.
    const QString label = QStringLiteral("LabelEqu") + button.right(1);
    QCOMPARE(control<QLabel>(label)->text(), tables::itemName(quint8(item)));

    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, at(1, offset)), quint8(item));
    // 0x11 and 0x12 lie between the head, body and accessory bytes and the hand bytes; they are no
    // equipment slot and keep their values.
    for (int untouched : {0x11, 0x12})
        QCOMPARE(byteAt(file, at(1, untouched)), byteAt(image, at(1, untouched)));
}

void CharacterPageTest::commandsAreWrittenAtOnce_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("ability");

    // Row 77 gives 0x4D and row 78 gives 0x80, so the list has no rows for 0x4E to 0x7F.
    QTest::newRow("first, row 0") << 1 << 0 << 0x00;
    QTest::newRow("second, last plain row") << 2 << 77 << 0x4D;
    QTest::newRow("fourth, first passive row") << 4 << 78 << 0x80;
}

void CharacterPageTest::commandsAreWrittenAtOnce()
{
    QFETCH(int, command);
    QFETCH(int, row);
    QFETCH(int, ability);

    const QByteArray image = makeParty();
    QVERIFY(open(image));
    QString title;
    QVERIFY(choose(QStringLiteral("ButtonCmd%1").arg(command), [&](SelectionDialog *dialog) {
        title = dialog->windowTitle();
        FIND_CHILD(abilities, QListWidget, dialog, QStringLiteral("ListBox3"));
        support::clickRow(abilities, row);
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(title, QStringLiteral("コマンド%1").arg(command));
    // The commands are bytes 0x16 to 0x19, so command 4 is at(0, 0x19).
    const int offset = at(0, 0x16 + command - 1);
    QCOMPARE(byteAt(working(), offset), quint8(ability));
    QCOMPARE(control<QLabel>(QStringLiteral("LabelCmd%1").arg(command))->text(),
             tables::abilityName(quint8(ability)));
    QCOMPARE(byteAt(saveAndReadBack(), offset), quint8(ability));
}

// An item or ability that stands for nothing keeps the table's name, greyed with a tooltip, in its label
// and in the selection dialog's list.
void CharacterPageTest::placeholderNamesAreGreyed()
{
    // The tooltip text that support::unusedMark reports for a greyed entry; a null QString means
    // the entry is drawn normally.
    const QString unused = QStringLiteral("ゲームでは使われない項目");
    QByteArray image = makeParty();
    setByteAt(image, at(0, 0x13), 0x70); // right hand
    setByteAt(image, at(0, 0x14), 0x02); // left hand
    setByteAt(image, at(0, 0x16), 0x24); // first command
    setByteAt(image, at(0, 0x17), 0x05); // second command
    QVERIFY(open(image));
    // Reads the mark of a page label named by its object name.
    const auto mark = [this](const char *name) { return support::unusedMark(control<QLabel>(name)); };
    QCOMPARE(control<QLabel>("LabelEqu1")->text(), QStringLiteral("アイテム００００"));
    QCOMPARE(control<QLabel>("LabelCmd1")->text(), QStringLiteral("だみい01"));
    QCOMPARE(mark("LabelEqu1"), unused);
    QCOMPARE(mark("LabelEqu2"), QString());
    QCOMPARE(mark("LabelCmd1"), unused);
    QCOMPARE(mark("LabelCmd2"), QString());

    QStringList rowMarks;
    QVERIFY(choose(QStringLiteral("ButtonEqu1"), [&](SelectionDialog *dialog) {
        FIND_CHILD(items, QListWidget, dialog, QStringLiteral("ListBox2"));
        // Rows on both sides of the marked ranges: 0x6E, 0x80 and 0xE0 are plain, while 0x6F,
        // 0x7F, 0xD1 and 0xDF are marked.
        for (int row : {0x6E, 0x6F, 0x7F, 0x80, 0xD1, 0xDF, 0xE0})
            rowMarks << support::unusedMark(items->item(row));
        // 0x0D is an ordinary item; choosing it must clear the label's mark.
        support::clickRow(items, 0x0D);
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(rowMarks, (QStringList{QString(), unused, unused, QString(), unused, unused, QString()}));
    // A real item chosen: drawn as every other.
    QCOMPARE(mark("LabelEqu1"), QString());
    QCOMPARE(control<QLabel>("LabelEqu1")->text(), tables::itemName(0x0D));
}

void CharacterPageTest::capturedMonsterIsWrittenAndReleased()
{
    QByteArray image = makeParty();
    // 0x105 is at(3, Monster), 0xF0 + 0x15.
    setByteAt(image, 0x105, 0xFF); // character 3's monster
    QVERIFY(open(image));
    QVERIFY(selectCharacter(3));
    // 0xFF is shown as the empty placeholder.
    QCOMPARE(control<QLabel>("Label23")->text(), QStringLiteral("（空白）"));

    QString title;
    int selectedRow = -1;
    QVERIFY(choose("ButtonStatus4", [&](SelectionDialog *dialog) {
        title = dialog->windowTitle();
        FIND_CHILD(monsters, QListWidget, dialog, QStringLiteral("ListBox1"));
        const QList<QListWidgetItem *> selected = monsters->selectedItems();
        // Exactly one selected row is expected; anything else gives -1, and the check fails.
        selectedRow = selected.size() == 1 ? monsters->row(selected.first()) : -1;
        support::clickRow(monsters, 0x8D);
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(title, QStringLiteral("捕らえているモンスター"));
    // The dialog opens on the record's byte, 0xFF, even though that byte means none.
    QCOMPARE(selectedRow, 0xFF);
    QCOMPARE(byteAt(working(), 0x105), quint8(0x8D));
    QCOMPARE(control<QLabel>("Label23")->text(), tables::monsterName(0x8D));

    // Typing FF releases the monster again.
    QVERIFY(choose("ButtonStatus4", [&](SelectionDialog *dialog) {
        FIND_CHILD(kind, NumberEdit, dialog, QStringLiteral("NumberEdit1"));
        kind->setFocus();
        kind->selectAll();
        // The edit takes hexadecimal, so "ff" sets 0xFF.
        QTest::keyClicks(kind, QStringLiteral("ff"));
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(control<QLabel>("Label23")->text(), QStringLiteral("（空白）"));
    const QByteArray file = saveAndReadBack();
    QCOMPARE(byteAt(file, 0x105), quint8(0xFF));
    // 0xF5 is at(3, 0x05), another byte of record 3, which the monster write must leave alone.
    QCOMPARE(byteAt(file, 0xF5), byteAt(image, 0xF5));
}

void CharacterPageTest::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("label");

    QTest::newRow("equipment") << "ButtonEqu3"
                               << "ListBox2"
                               << "LabelEqu3";
    QTest::newRow("command") << "ButtonCmd2"
                             << "ListBox3"
                             << "LabelCmd2";
    QTest::newRow("captured monster") << "ButtonStatus4"
                                      << "ListBox1"
                                      << "Label23";
}

void CharacterPageTest::cancelWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(QString, label);

    QVERIFY(open(makeParty()));
    // Snapshot taken before the dialog, for a comparison of the whole image.
    const QByteArray before = working();
    const QString shown = control<QLabel>(label)->text();
    QVERIFY(choose(button, [&](SelectionDialog *dialog) {
        FIND_CHILD(rows, QListWidget, dialog, list);
        // A row is picked first, so the cancel has a choice to throw away.
        support::clickRow(rows, 3);
        // Button1 cancels.
        support::press(dialog, QStringLiteral("Button1"));
    }));
    QCOMPARE(working(), before);
    QCOMPARE(control<QLabel>(label)->text(), shown);
}

void CharacterPageTest::doubleClickConfirmsOnlyWhenChosen_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("N5 checked") << true;
    QTest::newRow("N5 unchecked") << false;
}

void CharacterPageTest::doubleClickConfirmsOnlyWhenChosen()
{
    QFETCH(bool, confirm);

    const QByteArray image = makeParty();
    QVERIFY(open(image));
    auto *option = control<QAction>("N5");
    // N5 starts checked; for the second row, triggering it once unchecks it.
    QVERIFY(option && option->isChecked());
    if (!confirm)
        option->trigger();

    bool closedByDoubleClick = false;
    QVERIFY(choose("ButtonEqu5", [&](SelectionDialog *dialog) {
        FIND_CHILD(items, QListWidget, dialog, QStringLiteral("ListBox2"));
        // 0x30 is the accessory to pick.
        support::doubleClickRow(items, 0x30);
        // If the dialog is hidden right after the double click, the double click confirmed.
        closedByDoubleClick = !dialog->isVisible();
        if (!closedByDoubleClick)
            dialog->reject();
    }));
    QCOMPARE(closedByDoubleClick, confirm);
    // The accessory byte at(0, 0x10) changes only when the double click confirmed.
    QCOMPARE(byteAt(working(), at(0, 0x10)), confirm ? quint8(0x30) : byteAt(image, at(0, 0x10)));
}

// Creates the application object and runs each private slot as a test, with its data rows.
QTEST_MAIN(CharacterPageTest)
#include "tst_character_page.moc"
