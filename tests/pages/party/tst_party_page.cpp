/*
 * Drives the editor's party page through a scripted session and checks what its controls show and
 * what bytes they write back into a save image. Each test opens a fixture image on the party page
 * and acts on named controls by typing, clicking, double-clicking, pressing keys or answering
 * modal dialogs. It then compares the working buffer, or a file saved and read back, against
 * expected offsets: item identifiers at 0x140, counts at 0x240, counters from 0x447 on, bit lists
 * at 0x340 and 0x54B, the chest block at 0x4D4 and five 6-byte names at 0x490. Data-driven tests
 * pair a _data method that adds rows with a body that fetches them, and init gives every test a
 * fresh session.
 */
#include "app/main_window.h"
#include "support/editor_session.h"
#include "support/page_images.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "support/unused_marks.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using fixtures::byteAt;
using fixtures::bytesAt;
using fixtures::setBytesAt;

namespace {

// Builds the text an inventory line is expected to show for an item, such as the table's name for
// 0x20 followed by ":12個".
QString line(int item, int count)
{
    return QStringLiteral("%1:%2個").arg(tables::itemName(quint8(item))).arg(count);
}

// The unobtainable identifiers, written out.
bool unobtainable(int item)
{
    // 36 identifiers in all (0x00, 0x01, the 18 from 0x6F to 0x80, the 15 from 0xD1 to 0xDF, and
    // 0xFF), so a tidied full inventory keeps 220 lines.
    return item <= 0x01 || (item >= 0x6F && item <= 0x80) || (item >= 0xD1 && item <= 0xDF) || item == 0xFF;
}

// Returns the rows whose check box is on, in row order, so a list compares directly with an
// expected QList<int>.
QList<int> checkedEntries(const QListWidget *list)
{
    QList<int> entries;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            entries.append(i);
    }
    return entries;
}

} // namespace

// Each private slot is a Qt Test case; QtTest calls init before each one, and a slot with a
// matching _data slot runs once per row that slot adds.
class PartyPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void controlsCarryTheirNamesAndCaptions();
    void unchangedSaveKeepsTheSlot();

    void inventoryLines();
    void placeholderLinesAreGreyed();
    void fillWithZeroDoesNothing();
    void fillThenTidyLeavesTheGaps();
    void tidyClearsByItemOrCount_data();
    void tidyClearsByItemOrCount();
    void dialogEditsOneLine_data();
    void dialogEditsOneLine();
    void keysOpenTheLineDialog_data();
    void keysOpenTheLineDialog();
    void tabReachesEachAllButtonBeforeItsList();
    void revertRestoresBothArrays();
    void fillCountCycles();

    void countersShowAndStore_data();
    void countersShowAndStore();
    void playTimeSplitsAndClamps_data();
    void playTimeSplitsAndClamps();
    void counterDoubleClickCycles_data();
    void counterDoubleClickCycles();
    void moneySurvivesSlotSwitchRevertAndSave();

    void bitListsShowAndStore_data();
    void bitListsShowAndStore();
    void allButtonsCycleThroughTheReference_data();
    void allButtonsCycleThroughTheReference();

    void chestRateOnLoad_data();
    void chestRateOnLoad();

    void storedNamesShowThroughTheCodeTable();
    void defaultNamesButtonWritesAllFive();

private:
    // Owned here and rebuilt by init, so no window, slot or edit state carries from one test into
    // the next.
    std::unique_ptr<support::EditorSession> m_session;
};

void PartyPageTest::init()
{
    // Destroys the previous session before the new one is built, so two main windows never exist
    // at once.
    m_session.reset();
    m_session = std::make_unique<support::EditorSession>();
    // The focus, key and Tab tests below need the window active; failing here stops a test before
    // those checks give misleading results.
    QVERIFY(m_session->window()->isActiveWindow());
}

// --- Controls -----------------------------------------------------------------------------------

void PartyPageTest::controlsCarryTheirNamesAndCaptions()
{
    struct Expected {
        const char *name;
        const char *text;
    };
    const Expected buttons[] = {
        {"ButtonItem1", "全て"},        {"ButtonItem2", "適正化"}, {"ButtonItem3", "戻す"},
        {"ButtonParty1", "全て"},       {"ButtonParty2", "全て"},  {"ButtonParty3", "習得魔法"},
        {"ButtonParty4", "宝箱回収率"}, {"ButtonName1", "変更"},   {"ButtonName5", "変更"},
        {"ButtonName6", "適正化"},
    };
    for (const Expected &expected : buttons) {
        auto *button = m_session->control<QPushButton>(expected.name);
        QVERIFY2(button, expected.name);
        QCOMPARE(button->text(), QString::fromUtf8(expected.text));
    }
    auto *inventory = m_session->control<QListWidget>("ListBoxParty");
    QVERIFY(inventory);
    // With no image opened yet, the inventory already holds all 256 lines, each drawn with the
    // empty caption.
    QCOMPARE(inventory->count(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(inventory->item(i)->text(), QStringLiteral("（空白）"));
    QCOMPARE(m_session->control<QGroupBox>("GroupBoxItem")->title(), QStringLiteral("アイテム"));
    QCOMPARE(m_session->control<QGroupBox>("GroupBoxName")->title(), QStringLiteral("名前"));
    // Before any load, the chest rate label reads 0% and is right-aligned.
    QCOMPARE(m_session->control<QLabel>("Label25")->text(), QStringLiteral("0%"));
    QVERIFY(m_session->control<QLabel>("Label25")->alignment() & Qt::AlignRight);
    // 22 job rows and 19 key item rows, the counts the bit-list tests below decode.
    QCOMPARE(m_session->control<QListWidget>("CheckListBoxParty1")->count(), 22);
    QCOMPARE(m_session->control<QListWidget>("CheckListBoxParty2")->count(), 19);

    struct Field {
        const char *name;
        int maximum;
    };
    // The maximums follow the storage widths: 255 for a one-byte count, 16777215 for three bytes,
    // 65535 for two, and 19883 and 59 for the hours and minutes of play time.
    const Field fields[] = {{"NumberEditItem", 255},     {"NumberEditParty3", 16777215},
                            {"NumberEditParty1", 19883}, {"NumberEditParty2", 59},
                            {"NumberEditParty7", 65535}, {"NumberEditParty6", 16777215},
                            {"NumberEditParty5", 65535}, {"NumberEditParty4", 65535}};
    for (const Field &field : fields) {
        auto *edit = m_session->control<NumberEdit>(field.name);
        QVERIFY2(edit, field.name);
        QCOMPARE(edit->maximum(), field.maximum);
    }
    // Default names at the left of each row.
    const char *defaults[] = {"LabelName1", "LabelName2", "LabelName3", "LabelName4", "Label24"};
    // The fifth default name sits in Label24 rather than LabelName5, which is why the names are
    // listed out instead of built from the index.
    for (int hero = 0; hero < 5; ++hero)
        QCOMPARE(m_session->control<QLabel>(defaults[hero])->text(), tables::heroDefaultName(hero));
    // Captions beside the fields, the currency among them.
    QStringList captions;
    // Collects every label under TabSheet2, so each caption only has to exist somewhere on the
    // page, wherever it is placed.
    for (const QLabel *label : m_session->control<QWidget>("TabSheet2")->findChildren<QLabel *>())
        captions << label->text();
    for (const QString &caption :
         {tables::currencyName(), QStringLiteral("プレイ時間"), QStringLiteral("時間"), QStringLiteral("分"),
          QStringLiteral("倒したモンスターの数"), QStringLiteral("逃げた回数"), QStringLiteral("戦闘回数"),
          QStringLiteral("セーブ回数"), QStringLiteral("習得ジョブ"), QStringLiteral("大事なもの"),
          QStringLiteral("個")})
        QVERIFY2(captions.contains(caption), qPrintable(caption));
}

void PartyPageTest::unchangedSaveKeepsTheSlot()
{
    const QByteArray image = fixtures::makePartyPageImage();
    QVERIFY(m_session->open(image, support::PartyPage));
    // saveAndReadBack writes the working image out and returns the file as read again, so the
    // comparison covers the whole save path.
    const QByteArray saved = m_session->saveAndReadBack();
    // The party page's part of the shown slot, and the other slots whole (the character records
    // and the position and vehicles from 0x553 on belong to the other pages).
    QCOMPARE(bytesAt(saved, 0x140, 0x553 - 0x140), bytesAt(image, 0x140, 0x553 - 0x140));
    // The shown slot is the first 0x700 bytes; the three 0x700-byte blocks after it are the other
    // slots and must match the fixture byte for byte.
    QCOMPARE(saved.mid(0x700, 3 * 0x700), image.mid(0x700, 3 * 0x700));
}

// --- Inventory ----------------------------------------------------------------------------------

void PartyPageTest::inventoryLines()
{
    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x140, QByteArray("\x00\x80\x20\x01", 4));
    setBytesAt(image, 0x240, QByteArray("\x07\x03\x0C\x00", 4));
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    // Identifier 0 hides its count of 7. 0x80 shows the empty caption but keeps its count, and
    // 0x01 still shows a count of 0.
    QCOMPARE(list->item(0)->text(), QStringLiteral("（空白）"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("（空白）:3個"));
    QCOMPARE(list->item(2)->text(), line(0x20, 12));
    QCOMPARE(list->item(3)->text(), line(0x01, 0));
}

// An item that stands for nothing keeps the table's name, greyed with a tooltip, as long as the line
// holds it.
void PartyPageTest::placeholderLinesAreGreyed()
{
    const QString unused = QStringLiteral("ゲームでは使われない項目");
    QByteArray image = fixtures::makePartyPageImage();
    // 0x70 and 0xDF lie inside the unobtainable ranges and 0xE0 and 0x6E one step outside them, so
    // the four lines probe both borders.
    setBytesAt(image, 0x140, QByteArray("\x70\xDF\xE0\x6E", 4));
    setBytesAt(image, 0x240, QByteArray("\x02\x00\x05\x01", 4));
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    QCOMPARE(list->item(0)->text(), line(0x70, 2));
    QCOMPARE(list->item(0)->text(), QStringLiteral("アイテム００００:2個"));
    // unusedMark reads the tooltip set on a greyed line; an empty QString means the line is drawn
    // normally.
    QCOMPARE(support::unusedMark(list->item(0)), unused);
    QCOMPARE(support::unusedMark(list->item(1)), unused);
    QCOMPARE(support::unusedMark(list->item(2)), QString());
    QCOMPARE(support::unusedMark(list->item(3)), QString());

    // Another item on the line: drawn as every other.
    support::ModalAnswer answer = support::answerNextDialog<SelectionDialog>([](SelectionDialog *dialog) {
        dialog->setIdentifier(0xE1);
        support::press(dialog, QStringLiteral("Button2"));
    });
    support::doubleClickRow(list, 0);
    // Fails if the dialog never opened, so a double-click that did nothing cannot pass silently.
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(list->item(0)->text(), line(0xE1, 2));
    // Only the identifier changed, so the count of 2 stays, and the mark goes with the
    // placeholder.
    QCOMPARE(support::unusedMark(list->item(0)), QString());
}

void PartyPageTest::fillWithZeroDoesNothing()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    // A snapshot of the whole working buffer, so the comparison catches any byte the button might
    // touch.
    const QByteArray before = m_session->working();
    const QString first = list->item(0)->text();
    QCOMPARE(m_session->control<NumberEdit>("NumberEditItem")->value(), 0);
    // With a count of 0, the fill button leaves both the bytes and the shown text as they were.
    QVERIFY(m_session->click("ButtonItem1"));
    QCOMPARE(m_session->working(), before);
    QCOMPARE(list->item(0)->text(), first);
}

void PartyPageTest::fillThenTidyLeavesTheGaps()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    // Fill writes identifier i with count 99 on each line i, as the loop after tidying shows for
    // every kept line.
    m_session->type("NumberEditItem", QStringLiteral("99"));
    QVERIFY(m_session->click("ButtonItem1"));
    // Every line shows the count, line 0 too.
    QCOMPARE(list->item(0)->text(), QStringLiteral("（空白）:99個"));
    QCOMPARE(list->item(0x62)->text(), line(0x62, 99));

    // Tidy then zeroes the identifier and count of each unobtainable line in place; kept lines do
    // not move up to close the gaps.
    QVERIFY(m_session->click("ButtonItem2"));
    const QByteArray saved = m_session->saveAndReadBack();
    for (int i = 0; i < 256; ++i) {
        const bool gap = unobtainable(i);
        QCOMPARE(byteAt(saved, 0x140 + i), quint8(gap ? 0 : i));
        QCOMPARE(byteAt(saved, 0x240 + i), quint8(gap ? 0 : 99));
        QCOMPARE(list->item(i)->text(), gap ? QStringLiteral("（空白）") : line(i, 99));
    }
}

void PartyPageTest::tidyClearsByItemOrCount_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("cleared");

    // The rows cover both reasons to clear, a zero count and an unobtainable identifier, and two
    // kept identifiers; 0xEE sits above the 0xD1 to 0xDF range.
    QTest::newRow("count 0") << 0x20 << 0 << true;
    QTest::newRow("unarmed, count 5") << 0x01 << 5 << true;
    QTest::newRow("0x62 kept") << 0x62 << 4 << false;
    QTest::newRow("0xEE kept") << 0xEE << 9 << false;
}

void PartyPageTest::tidyClearsByItemOrCount()
{
    QFETCH(int, item);
    QFETCH(int, count);
    QFETCH(bool, cleared);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x140, QByteArray(256, char(0x30)));
    setBytesAt(image, 0x240, QByteArray(256, char(2)));
    setBytesAt(image, 0x140 + 10, QByteArray(1, char(item)));
    setBytesAt(image, 0x240 + 10, QByteArray(1, char(count)));
    QVERIFY(m_session->open(image, support::PartyPage));
    QVERIFY(m_session->click("ButtonItem2"));
    const QByteArray saved = m_session->saveAndReadBack();
    QCOMPARE(byteAt(saved, 0x140 + 10), quint8(cleared ? 0 : item));
    QCOMPARE(byteAt(saved, 0x240 + 10), quint8(cleared ? 0 : count));
    // The ten lines before it stay at 0x30, which shows tidy clears in place without shifting
    // lines.
    QCOMPARE(bytesAt(saved, 0x140, 10), QByteArray(10, char(0x30)));
    QCOMPARE(m_session->control<QListWidget>("ListBoxParty")->item(10)->text(),
             cleared ? QStringLiteral("（空白）") : line(item, count));
}

void PartyPageTest::dialogEditsOneLine_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void PartyPageTest::dialogEditsOneLine()
{
    QFETCH(bool, accept);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x140 + 5, QByteArray(1, char(0x22)));
    setBytesAt(image, 0x240 + 5, QByteArray(1, char(4)));
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    const QByteArray before = m_session->working();

    bool preset = false;
    support::ModalAnswer answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        preset = dialog->windowTitle() == QStringLiteral("アイテム") && dialog->identifier() == 0x22 &&
                 dialog->count() == 4;
        dialog->setIdentifier(0x00);
        dialog->showCount(7);
        support::press(dialog, accept ? QStringLiteral("Button2") : QStringLiteral("Button1"));
    });
    support::doubleClickRow(list, 5);
    VERIFY_MODAL_ANSWERED(answer);
    QVERIFY(preset);
    // Cancel must leave both the buffer and the line text unchanged.
    if (!accept) {
        QCOMPARE(m_session->working(), before);
        QCOMPARE(list->item(5)->text(), line(0x22, 4));
        return;
    }
    // The empty identifier shows no count, but its count byte stays.
    QCOMPARE(list->item(5)->text(), QStringLiteral("（空白）"));
    const QByteArray saved = m_session->saveAndReadBack();
    QCOMPARE(byteAt(saved, 0x145), quint8(0x00));
    QCOMPARE(byteAt(saved, 0x245), quint8(7));
}

void PartyPageTest::keysOpenTheLineDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Return, keypad Enter (which carries KeypadModifier) and F2 all open the same line dialog.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
}

void PartyPageTest::keysOpenTheLineDialog()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x140 + 9, QByteArray(1, char(0x2E)));
    setBytesAt(image, 0x240 + 9, QByteArray(1, char(3)));
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentRow(9);

    bool preset = false;
    support::ModalAnswer answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        preset = dialog->identifier() == 0x2E && dialog->count() == 3;
        dialog->setIdentifier(0x30);
        support::press(dialog, QStringLiteral("Button2"));
    });
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    VERIFY_MODAL_ANSWERED(answer);
    QVERIFY(preset);
    const QByteArray saved = m_session->saveAndReadBack();
    QCOMPARE(byteAt(saved, 0x140 + 9), quint8(0x30));
    // Only the identifier was changed in the dialog, so the count byte keeps its 3.
    QCOMPARE(byteAt(saved, 0x240 + 9), quint8(3));
}

void PartyPageTest::tabReachesEachAllButtonBeforeItsList()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    auto *first = m_session->control<QPushButton>("ButtonItem1");
    // Uses the Tab focus reason so the walk starts as a user's Tab press would.
    first->setFocus(Qt::TabFocusReason);
    // Every stop of the Tab key until it comes back round.
    QStringList stops{first->objectName()};
    // The cap of 100 steps ends the walk if focus never comes back to the first button.
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
        stops << QApplication::focusWidget()->objectName();
    }
    const auto follows = [&](const QString &button, const QString &list) {
        const qsizetype at = stops.indexOf(button);
        // QStringList::value returns an empty string past the end, so a button in last place gives
        // false instead of reading out of range.
        return at >= 0 && stops.value(at + 1) == list;
    };
    QVERIFY2(follows(QStringLiteral("ButtonParty1"), QStringLiteral("CheckListBoxParty1")),
             qPrintable(stops.join(u' ')));
    QVERIFY2(follows(QStringLiteral("ButtonParty2"), QStringLiteral("CheckListBoxParty2")),
             qPrintable(stops.join(u' ')));
    // stops begins with ButtonItem1 at index 0, so this holds exactly when ListBoxParty is reached
    // at all; indexOf returns -1 otherwise.
    QVERIFY2(stops.indexOf(QStringLiteral("ButtonItem1")) < stops.indexOf(QStringLiteral("ListBoxParty")),
             qPrintable(stops.join(u' ')));
}

void PartyPageTest::revertRestoresBothArrays()
{
    const QByteArray image = fixtures::makePartyPageImage();
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *list = m_session->control<QListWidget>("ListBoxParty");
    const QString first = list->item(0)->text();
    m_session->type("NumberEditItem", QStringLiteral("5"));
    // Fill and tidy change both arrays, so revert must restore 256 identifiers and 256 counts, 512
    // bytes from 0x140.
    QVERIFY(m_session->click("ButtonItem1"));
    QVERIFY(m_session->click("ButtonItem2"));
    QVERIFY(m_session->click("ButtonItem3"));
    QCOMPARE(bytesAt(m_session->working(), 0x140, 512), bytesAt(image, 0x140, 512));
    QCOMPARE(list->item(0)->text(), first);
}

void PartyPageTest::fillCountCycles()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    auto *edit = m_session->control<NumberEdit>("NumberEditItem");
    QList<int> seen;
    for (int i = 0; i < 3; ++i) {
        // Double-click toggles 0 to 99 and 99 to 0; the typed 50 below also goes to 99.
        QTest::mouseDClick(edit, Qt::LeftButton);
        seen << edit->value();
    }
    QCOMPARE(seen, (QList<int>{99, 0, 99}));
    m_session->type("NumberEditItem", QStringLiteral("50"));
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(edit->value(), 99);
    // The count stays over a slot change.
    QVERIFY(m_session->trigger("N21"));
    QCOMPARE(edit->value(), 99);
}

// --- Counters -----------------------------------------------------------------------------------

void PartyPageTest::countersShowAndStore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("storedBack");

    // Counters are stored low byte first: the bytes 0x7F 0x96 0x98 read as 0x98967F, which is
    // 9999999. Typed text above the maximum is clamped before storing, so "99999999" becomes
    // 0xFFFFFF.
    QTest::newRow("money") << "NumberEditParty3" << 0x447 << QByteArray("\x7F\x96\x98", 3) << 9999999
                           << "16777215" << QByteArray("\xFF\xFF\xFF", 3);
    QTest::newRow("escapes") << "NumberEditParty6" << 0x4B5 << QByteArray("\x01\x00\x01", 3) << 65537
                             << "16777215" << QByteArray("\xFF\xFF\xFF", 3);
    QTest::newRow("escapes held to 24 bits") << "NumberEditParty6" << 0x4B5 << QByteArray("\x00\x00\x00", 3)
                                             << 0 << "99999999" << QByteArray("\xFF\xFF\xFF", 3);
    QTest::newRow("monsters defeated") << "NumberEditParty7" << 0x44E << QByteArray("\x34\x12", 2) << 0x1234
                                       << "70000" << QByteArray("\xFF\xFF", 2);
    // 256 stored low byte first gives 0x00 and then 0x01.
    QTest::newRow("battles") << "NumberEditParty5" << 0x4C0 << QByteArray("\xFF\xFF", 2) << 65535 << "256"
                             << QByteArray("\x00\x01", 2);
    QTest::newRow("saves") << "NumberEditParty4" << 0x4C2 << QByteArray("\x02\x00", 2) << 2 << "1"
                           << QByteArray("\x01\x00", 2);
}

void PartyPageTest::countersShowAndStore()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(int, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, storedBack);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, offset, stored);
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *edit = m_session->control<NumberEdit>(name);
    QVERIFY(edit);
    QCOMPARE(edit->value(), shown);
    m_session->type(name, typed);
    const QByteArray saved = m_session->saveAndReadBack();
    QCOMPARE(bytesAt(saved, offset, storedBack.size()), storedBack);
    // Neighbours untouched.
    QCOMPARE(byteAt(saved, offset - 1), byteAt(image, offset - 1));
    QCOMPARE(byteAt(saved, offset + storedBack.size()), byteAt(image, offset + storedBack.size()));
}

void PartyPageTest::playTimeSplitsAndClamps_data()
{
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    // Play time counts 3600 per minute, as the final comparison uses: 7777800 is 2160.5 minutes,
    // shown as 36 hours 0 minutes with the half dropped.
    QTest::newRow("with seconds") << 7777800u << 36 << 0;
    // 2147483648 is 596523 whole minutes, which is 9942 hours and 3 minutes.
    QTest::newRow("2^31") << 2147483648u << 9942 << 3;
    // 4294944000 is exactly 19884 hours, one past the hour field's maximum, so it shows as
    // 19883:59; all ones is clamped the same way.
    QTest::newRow("19884 hours") << 4294944000u << 19883 << 59;
    QTest::newRow("all ones") << 0xFFFFFFFFu << 19883 << 59;
}

void PartyPageTest::playTimeSplitsAndClamps()
{
    QFETCH(quint32, stored);
    QFETCH(int, hours);
    QFETCH(int, minutes);

    QByteArray image = fixtures::makePartyPageImage();
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((stored >> (8 * i)) & 0xFF);
    setBytesAt(image, 0x44A, bytes);
    QVERIFY(m_session->open(image, support::PartyPage));
    QCOMPARE(m_session->control<NumberEdit>("NumberEditParty1")->value(), hours);
    QCOMPARE(m_session->control<NumberEdit>("NumberEditParty2")->value(), minutes);
    auto playTime = [](const QByteArray &file) {
        quint32 ticks = 0;
        for (int i = 0; i < 4; ++i)
            ticks |= quint32(byteAt(file, 0x44A + i)) << (8 * i);
        return ticks;
    };
    // Not edited: saved as it was read, seconds and all.
    QCOMPARE(playTime(m_session->saveAndReadBack()), stored);
    // Edited: written as the hours and minutes shown.
    const int typed = minutes == 0 ? 1 : 0;
    m_session->type("NumberEditParty2", QString::number(typed));
    // For the first row, 36 hours and 1 minute give (2160 + 1) * 3600 = 7779600, and the stored
    // half minute is lost.
    QCOMPARE(playTime(m_session->saveAndReadBack()), quint32(hours * 60 + typed) * 3600u);
}

void PartyPageTest::counterDoubleClickCycles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("typed"); // the field before the first double-click
    QTest::addColumn<QList<int>>("values");

    // Taken together, the rows show the cycle: from 0 to the image's value if it is nonzero,
    // otherwise to the top; from the top to 0; from anything else to the top. Money's top is
    // 9999999, below its field maximum, while the other counters use their field maximum.
    QTest::newRow("money from 0, image 500") << "NumberEditParty3" << 0x447 << QByteArray("\xF4\x01\x00", 3)
                                             << "0" << QList<int>{500, 9999999, 0, 500};
    QTest::newRow("saves, image 0") << "NumberEditParty4" << 0x4C2 << QByteArray("\x00\x00", 2) << "0"
                                    << QList<int>{65535, 0, 65535};
    QTest::newRow("escapes from any value") << "NumberEditParty6" << 0x4B5 << QByteArray("\x0A\x00\x00", 3)
                                            << "77" << QList<int>{16777215, 0, 10};
    QTest::newRow("monsters") << "NumberEditParty7" << 0x44E << QByteArray("\x03\x00", 2) << "3"
                              << QList<int>{65535, 0, 3};
    QTest::newRow("battles") << "NumberEditParty5" << 0x4C0 << QByteArray("\x09\x00", 2) << "0"
                             << QList<int>{9, 65535, 0};
}

void PartyPageTest::counterDoubleClickCycles()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(QList<int>, values);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, offset, stored);
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *edit = m_session->control<NumberEdit>(name);
    m_session->type(name, typed);
    // Taken after typing, so the expected buffer differs from it only in the field's own bytes.
    const QByteArray before = m_session->working();
    QList<int> seen;
    for (int i = 0; i < values.size(); ++i) {
        QTest::mouseDClick(edit, Qt::LeftButton);
        seen << edit->value();
    }
    QCOMPARE(seen, values);
    // Each step is written through; nothing but the field changes.
    QByteArray expected = before;
    for (int i = 0; i < stored.size(); ++i)
        expected[offset + i] = char((quint32(values.last()) >> (8 * i)) & 0xFF);
    QCOMPARE(m_session->working(), expected);
}

void PartyPageTest::moneySurvivesSlotSwitchRevertAndSave()
{
    QByteArray image = fixtures::makePartyPageImage();
    // Money starts at 16 (0x10) in the reference image.
    setBytesAt(image, 0x447, QByteArray("\x10\x00\x00", 3));
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *money = m_session->control<NumberEdit>("NumberEditParty3");

    // Unstored edits are dropped by the revert.
    m_session->type("NumberEditParty3", QStringLiteral("1234"));
    // ButtonStatusAll reverts the shown slot to the reference, bringing back 16.
    QVERIFY(m_session->click("ButtonStatusAll"));
    QCOMPARE(money->value(), 16);

    // Stored by the slot change, kept over a revert of the other slot and back.
    m_session->type("NumberEditParty3", QStringLiteral("1234"));
    // Switching away and back stores the typed 1234 in the working image first.
    QVERIFY(m_session->trigger("N21"));
    QVERIFY(m_session->trigger("N11"));
    QCOMPARE(money->value(), 1234);
    const QByteArray saved = m_session->saveAndReadBack();
    // 1234 is 0x0004D2, stored low byte first.
    QCOMPARE(bytesAt(saved, 0x447, 3), QByteArray("\xD2\x04\x00", 3));
    // Saved, the reference holds it too.
    m_session->type("NumberEditParty3", QStringLiteral("9"));
    // After saving, the revert goes back to 1234 and not to the 16 the image was opened with.
    QVERIFY(m_session->click("ButtonStatusAll"));
    QCOMPARE(money->value(), 1234);
}

// --- Learned jobs and key items ----------------------------------------------------------------

void PartyPageTest::bitListsShowAndStore_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QByteArray>("storedBack");

    // Bits are read from the most significant bit of the first byte: 0x80 in byte 0 is job 0, and
    // 0x04 in byte 2 is job 21 (16 + 5).
    QTest::newRow("jobs first and last") << "CheckListBoxParty1" << 0x340 << QByteArray("\x80\x00\x04", 3)
                                         << QList<int>{0, 21} << QByteArray("\x80\x00\x04", 3);
    // Job 21 is 0x04. The 0x02 and 0x01 after it belong to no row, yet they come back as stored.
    QTest::newRow("jobs spare bits") << "CheckListBoxParty1" << 0x340 << QByteArray("\x00\x00\x07", 3)
                                     << QList<int>{21} << QByteArray("\x00\x00\x07", 3);
    // For key items, 0x80, 0x40 and 0x20 of byte 0 are rows 0 to 2 and 0x1F is spare, so only row
    // 2 shows; the spare bits survive the save.
    QTest::newRow("key items spare bits") << "CheckListBoxParty2" << 0x54B << QByteArray("\x3F\x00\x00", 3)
                                          << QList<int>{2} << QByteArray("\x3F\x00\x00", 3);
    // 0x80 in byte 1 is row 3 and 0x01 in byte 2 is row 18, so rows 3 to 18 fill bytes 1 and 2.
    QTest::newRow("key items rows") << "CheckListBoxParty2" << 0x54B << QByteArray("\x80\x80\x01", 3)
                                    << QList<int>{0, 3, 18} << QByteArray("\x80\x80\x01", 3);
}

void PartyPageTest::bitListsShowAndStore()
{
    QFETCH(QString, list);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, checked);
    QFETCH(QByteArray, storedBack);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, offset, stored);
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *checkList = m_session->control<QListWidget>(list);
    QCOMPARE(checkedEntries(checkList), checked);
    QCOMPARE(bytesAt(m_session->saveAndReadBack(), offset, 3), storedBack);

    // A hand edit is written at once, into its own bit only.
    checkList->item(1)->setCheckState(Qt::Checked);
    QByteArray expected = storedBack;
    expected[0] = char(expected[0] | 0x40);
    // Read straight from the working buffer, before any save, to show the check is written at
    // once.
    QCOMPARE(bytesAt(m_session->working(), offset, 3), expected);
    QCOMPARE(bytesAt(m_session->saveAndReadBack(), offset, 3), expected);
}

void PartyPageTest::allButtonsCycleThroughTheReference_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("reference");

    // Bits 0x40 and 0x01 of byte 0 give jobs 1 and 7.
    QTest::newRow("jobs") << "ButtonParty1"
                          << "CheckListBoxParty1" << 0x340 << QByteArray("\x41\x00\x00", 3)
                          << QList<int>{1, 7};
    QTest::newRow("key items") << "ButtonParty2"
                               << "CheckListBoxParty2" << 0x54B << QByteArray("\x00\x00\x01", 3)
                               << QList<int>{18};
    // With an empty reference, the third click leaves nothing checked.
    QTest::newRow("jobs, reference empty")
        << "ButtonParty1"
        << "CheckListBoxParty1" << 0x340 << QByteArray(3, '\0') << QList<int>{};
}

void PartyPageTest::allButtonsCycleThroughTheReference()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, reference);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, offset, stored);
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *checkList = m_session->control<QListWidget>(list);
    QList<int> all;
    for (int i = 0; i < checkList->count(); ++i)
        all << i;
    // From a mixed state: all, none, the reference image's state.
    checkList->item(0)->setCheckState(Qt::Checked);
    // Each click moves to the next state in the cycle: all, then none, then the state read from
    // the image.
    QVERIFY(m_session->click(button));
    QCOMPARE(checkedEntries(checkList), all);
    QVERIFY(m_session->click(button));
    QCOMPARE(checkedEntries(checkList), QList<int>{});
    QVERIFY(m_session->click(button));
    QCOMPARE(checkedEntries(checkList), reference);
}

// --- Chest rate ---------------------------------------------------------------------------------

void PartyPageTest::chestRateOnLoad_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("rate");

    // The expected rates fit the set bits counted out of 252 (31 full bytes plus the low four bits
    // of byte 31) and rounded down: 1 gives 0%, 3 or 4 give 1%, 251 gives 99%.
    QByteArray one(32, '\0');
    one[0] = 1;
    QByteArray three(32, '\0');
    three[0] = 7;
    QByteArray lastFour(32, '\0');
    lastFour[31] = char(0x0F);
    QByteArray allBut(31, '\xFF');
    allBut += QByteArray(1, char(0x07));
    QTest::newRow("one chest") << one << "0%";
    QTest::newRow("three chests") << three << "1%";
    QTest::newRow("the four bits of the last byte") << lastFour << "1%";
    QTest::newRow("251") << allBut << "99%";
    // 248 + 4 = 252 bits, every chest. Setting the high four bits of the last byte too still reads
    // 100%, so those bits are not counted.
    QTest::newRow("all, spare bits clear") << QByteArray(31, '\xFF') + QByteArray(1, '\x0F') << "100%";
    QTest::newRow("all, spare bits set") << QByteArray(32, '\xFF') << "100%";
}

void PartyPageTest::chestRateOnLoad()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, rate);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x4D4, block);
    // The same offset is cleared with a fourth argument of 1; the check after the N21 slot change
    // expects 0%, so the rate follows the slot switched to.
    setBytesAt(image, 0x4D4, QByteArray(32, '\0'), 1);
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *label = m_session->control<QLabel>("Label25");
    QCOMPARE(label->text(), rate);
    QVERIFY(m_session->trigger("N21"));
    QCOMPARE(label->text(), QStringLiteral("0%"));
}

// --- Names --------------------------------------------------------------------------------------

void PartyPageTest::storedNamesShowThroughTheCodeTable()
{
    QByteArray image = fixtures::makePartyPageImage();
    // Hero 0's six name codes go at 0x490 and hero 4's at 0x4A8 (0x490 + 4 * 6), shown by
    // LabelName6 and LabelName10.
    setBytesAt(image, 0x490, QByteArray("\x60\xC7\xFF\x00\xF6\xFF", 6));
    setBytesAt(image, 0x4A8, QByteArray("\xC9\xEE\xF0\x53\xFF\xFF", 6));
    QVERIFY(m_session->open(image, support::PartyPage));
    QCOMPARE(m_session->control<QLabel>("LabelName6")->text(), QStringLiteral("ハ・・ ** "));
    QCOMPARE(m_session->control<QLabel>("LabelName10")->text(), QStringLiteral("！(竪)(鈴)0  "));
    // Heroes 1 to 3 keep the fixture's codes and are checked against tables::decodeName.
    for (int hero = 1; hero < 4; ++hero) {
        const QByteArray codes = bytesAt(image, 0x490 + 6 * hero, 6);
        QCOMPARE(m_session->control<QLabel>(QStringLiteral("LabelName%1").arg(hero + 6))->text(),
                 tables::decodeName(codes));
    }
}

void PartyPageTest::defaultNamesButtonWritesAllFive()
{
    QByteArray image = fixtures::makePartyPageImage();
    // Hero 0 already holds the default name; it is written all the same.
    setBytesAt(image, 0x490, tables::encodeName(tables::heroDefaultName(0)));
    QVERIFY(m_session->open(image, support::PartyPage));
    QVERIFY(m_session->click("ButtonName6"));
    const QByteArray saved = m_session->saveAndReadBack();
    for (int hero = 0; hero < 5; ++hero) {
        // Each name is 6 bytes, hero h at 0x490 + 6 * h, so the five names end at 0x4AD.
        QCOMPARE(bytesAt(saved, 0x490 + 6 * hero, 6), tables::encodeName(tables::heroDefaultName(hero)));
        QCOMPARE(m_session->control<QLabel>(QStringLiteral("LabelName%1").arg(hero + 6))->text(),
                 tables::heroDefaultName(hero));
    }
    // The 7 bytes after the last name stay as they were, so the button writes nothing past hero 4.
    QCOMPARE(bytesAt(saved, 0x4AE, 7), bytesAt(image, 0x4AE, 7));
    // Written out, so the first name is "ハルヴィン" padded with one blank.
    QCOMPARE(bytesAt(saved, 0x490, 6), QByteArray("\x60\xAA\x48\xC6\xB8\xFF", 6));
}

// Creates the QApplication the widgets need and runs the test slots in declaration order.
QTEST_MAIN(PartyPageTest)
#include "tst_party_page.moc"
