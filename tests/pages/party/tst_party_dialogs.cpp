/*
 * Drives the party page's three dialogs (learned magic, chests and name entry) through an editor
 * session and checks both what each dialog shows and what it writes into the slot. Each test opens
 * a party-page image with chosen bytes, presses a page button, and works the modal dialog inside a
 * callback passed to answer(). That callback must end the dialog itself by pressing OK or cancel,
 * or by closing it. Problems found inside a callback go through reportModalProblem, because a
 * QVERIFY there would only leave the callback. After the dialog ends, the tests compare the
 * working bytes, the saved file and the page labels.
 */
#include "app/main_window.h"
#include "pages/party/chest_dialog.h"
#include "pages/party/learned_magic_dialog.h"
#include "pages/party/name_entry_dialog.h"
#include "support/editor_session.h"
#include "support/page_images.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using fixtures::byteAt;
using fixtures::bytesAt;
using fixtures::setBytesAt;

namespace {

QList<int> checkedBoxes(QDialog *dialog)
{
    QList<int> boxes;
    // Box numbers run from 1 to 125. A box that cannot be found is skipped, so a missing box shows
    // as a gap in the returned list rather than as a failure here.
    for (int b = 1; b <= 125; ++b) {
        auto *box = support::findChildNamed<QCheckBox>(dialog, QStringLiteral("CheckBox%1").arg(b));
        if (box && box->isChecked())
            boxes.append(b);
    }
    return boxes;
}
// Inclusive at both ends: range(89, 95) gives seven values, and a first greater than last gives an
// empty list.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int i = first; i <= last; ++i)
        values.append(i);
    return values;
}

// The chart button with this caption.
QPushButton *chartButton(QDialog *dialog, const QString &caption)
{
    // Matches on caption rather than object name and returns the first button found with that
    // text, or null. The cancel test relies on the null to skip dialogs that have no kana chart.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}
void pressChart(QDialog *dialog, const QString &caption)
{
    if (QPushButton *button = chartButton(dialog, caption)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    // Unlike support::press, this does not reject the dialog, so the callback still reaches its
    // final OK press and the dialog ends.
    support::reportModalProblem(QStringLiteral("no chart button %1").arg(caption));
}

} // namespace

class PartyDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void magicBoxesFollowTheBits_data();
    void magicBoxesFollowTheBits();
    void magicGroupButtons_data();
    void magicGroupButtons();
    void magicLayout();

    void chestListsHoldEveryChestOnce();
    void chestLinesAreTheirBits_data();
    void chestLinesAreTheirBits();
    void chestOkRewritesTheBlockAndTheRate();
    void chestAllToggles();

    void nameEntryWritesTheCodes();
    void nameEntryWithoutEntryKeepsTheName_data();
    void nameEntryWithoutEntryKeepsTheName();
    void nameEntryLimitsAndTakesBack();
    void nameEntryChartHasEveryCode();

    void cancelWritesNothing_data();
    void cancelWritesNothing();

private:
    std::unique_ptr<support::EditorSession> m_session;
};

void PartyDialogsTest::init()
{
    // Resetting before constructing destroys the previous test's window first, so only one editor
    // window exists when the new one is made and asked to be active.
    m_session.reset();
    m_session = std::make_unique<support::EditorSession>();
    // The tests click and type through QTest, so the fresh window must hold activation before any
    // test body runs.
    QVERIFY(m_session->window()->isActiveWindow());
}

// --- Learned magic ------------------------------------------------------------------------------

void PartyDialogsTest::magicBoxesFollowTheBits_data()
{
    // low is the twelve bytes at 0x450 and high the four at 0x460. checked lists the box numbers
    // expected ticked, and the two Back columns are the bytes expected in the saved file after OK.
    QTest::addColumn<QByteArray>("low");
    QTest::addColumn<QByteArray>("high");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QByteArray>("lowBack");
    QTest::addColumn<QByteArray>("highBack");

    QByteArray first(12, '\0');
    // Bits are read from the most significant bit down: 0x80 in the first byte of 0x450 is box 1,
    // and 0x01 in the last byte of 0x460 is box 125.
    first[0] = char(0x80);
    QTest::newRow("first and last") << first << QByteArray("\x00\x00\x00\x01", 4) << QList<int>{1, 125}
                                    << first << QByteArray("\x00\x00\x00\x01", 4);
    QByteArray last(12, '\0');
    // The eleven bytes before 0x45B give boxes 1 to 88, so 0x45B starts at box 89. Yet all eight
    // of its bits set yield only the seven boxes 89 to 95.
    last[11] = char(0xFF);
    // OK without a change: the bits that stand for no spell keep what the file held.
    QTest::newRow("0x45B = FF") << last << QByteArray(4, '\0') << range(89, 95) << last
                                << QByteArray(4, '\0');
    // Likewise, 0x460 = FF ticks only six boxes, 96 to 101, so two of its bits map to no box, and
    // they must still survive the round trip.
    QTest::newRow("0x460 = FF") << QByteArray(12, '\0') << QByteArray("\xFF\x00\x00\x00", 4) << range(96, 101)
                                << QByteArray(12, '\0') << QByteArray("\xFF\x00\x00\x00", 4);
}

void PartyDialogsTest::magicBoxesFollowTheBits()
{
    QFETCH(QByteArray, low);
    QFETCH(QByteArray, high);
    QFETCH(QList<int>, checked);
    QFETCH(QByteArray, lowBack);
    QFETCH(QByteArray, highBack);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x450, low);
    setBytesAt(image, 0x460, high);
    QVERIFY(m_session->open(image, support::PartyPage));
    QList<int> seen;
    QVERIFY(m_session->answer<LearnedMagicDialog>("ButtonParty3", [&](LearnedMagicDialog *dialog) {
        seen = checkedBoxes(dialog);
        // Button2 is OK here, and the dialog is accepted without any box being touched.
        support::press(dialog, QStringLiteral("Button2"));
    }));
    QCOMPARE(seen, checked);
    const QByteArray saved = m_session->saveAndReadBack();
    QCOMPARE(bytesAt(saved, 0x450, 12), lowBack);
    QCOMPARE(bytesAt(saved, 0x460, 4), highBack);
    // The four bytes between the two ranges, 0x45C to 0x45F, belong to neither range and must be
    // saved exactly as the image held them.
    QCOMPARE(bytesAt(saved, 0x45C, 4), bytesAt(image, 0x45C, 4));
}

void PartyDialogsTest::magicGroupButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Each row names a group button and the box range it governs. The ranges cover 1 to 125
    // without overlap, and Button7 covers all of them.
    QTest::newRow("spellblade") << "Button3" << 1 << 18;
    QTest::newRow("white") << "Button4" << 19 << 36;
    QTest::newRow("black") << "Button6" << 37 << 54;
    QTest::newRow("time") << "Button5" << 55 << 72;
    QTest::newRow("summoning") << "Button8" << 73 << 87;
    QTest::newRow("songs") << "Button9" << 88 << 95;
    QTest::newRow("blue") << "Button10" << 96 << 125;
    QTest::newRow("all") << "Button7" << 1 << 125;
}

void PartyDialogsTest::magicGroupButtons()
{
    QFETCH(QString, button);
    QFETCH(int, first);
    QFETCH(int, last);

    QByteArray image = fixtures::makePartyPageImage();
    setBytesAt(image, 0x450, QByteArray(12, '\0'));
    setBytesAt(image, 0x460, QByteArray(4, '\0'));
    QVERIFY(m_session->open(image, support::PartyPage));
    QList<QList<int>> steps;
    QVERIFY(m_session->answer<LearnedMagicDialog>("ButtonParty3", [&](LearnedMagicDialog *dialog) {
        // One box of the range, one outside it (when there is an outside).
        const int outside = last < 125 ? 125 : 0;
        for (int b : {first + 1, outside}) {
            if (auto *box = support::findChildNamed<QCheckBox>(dialog, QStringLiteral("CheckBox%1").arg(b)))
                box->setChecked(true);
        }
        // With the range only partly ticked, the first press is expected to tick all of it. The
        // second press, with the range full, clears it, while the box outside keeps its tick.
        support::press(dialog, button);
        steps << checkedBoxes(dialog);
        support::press(dialog, button);
        steps << checkedBoxes(dialog);
        // Button1 is cancel, so the working bytes must stay all zero whatever the boxes showed.
        support::press(dialog, QStringLiteral("Button1"));
    }));
    QList<int> all = range(first, last);
    QList<int> rest;
    // Example: the songs row, 88 to 95, expects steps {88..95, 125} and then {125}.
    if (last < 125) {
        all << 125;
        rest << 125;
    }
    QCOMPARE(steps, (QList<QList<int>>{all, rest}));
    QCOMPARE(bytesAt(m_session->working(), 0x450, 12), QByteArray(12, '\0'));
}

void PartyDialogsTest::magicLayout()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    QVERIFY(m_session->answer<LearnedMagicDialog>("ButtonParty3", [](LearnedMagicDialog *dialog) {
        // Exactly one tab widget is expected. With none or several, captions stays empty and the
        // caption check below reports it.
        const QList<QTabWidget *> tabs = dialog->findChildren<QTabWidget *>();
        QStringList captions;
        if (tabs.size() == 1) {
            for (int t = 0; t < tabs[0]->count(); ++t)
                captions << tabs[0]->tabText(t);
            if (tabs[0]->currentIndex() != 0)
                support::reportModalProblem(QStringLiteral("not on the first tab"));
        }
        if (captions != QStringList{"魔法剣・白魔法", "黒魔法・時空", "召喚・詩", "青魔法"})
            support::reportModalProblem(QStringLiteral("tabs: %1").arg(captions.join(u',')));
        QStringList groups;
        for (int g = 1; g <= 6; ++g) {
            if (auto *box = support::findChildNamed<QGroupBox>(dialog, QStringLiteral("GroupBox%1").arg(g)))
                groups << box->title();
        }
        if (groups != QStringList{"魔法剣", "白魔法", "黒魔法", "時魔法", "召喚", "詩"})
            support::reportModalProblem(QStringLiteral("groups: %1").arg(groups.join(u',')));
        auto *first = support::findChildNamed<QCheckBox>(dialog, QStringLiteral("CheckBox1"));
        auto *last = support::findChildNamed<QCheckBox>(dialog, QStringLiteral("CheckBox125"));
        // Box b carries the name of spell b - 1, so boxes 1 and 125 show spell names 0 and 124.
        if (!first || first->text() != tables::spellName(0) || !last ||
            last->text() != tables::spellName(124))
            support::reportModalProblem(QStringLiteral("spell names"));
        if (dialog->windowTitle() != QStringLiteral("習得魔法") ||
            dialog->objectName() != QStringLiteral("TForm8"))
            support::reportModalProblem(QStringLiteral("title"));
        // Closes with cancel, so the layout check writes nothing.
        support::press(dialog, QStringLiteral("Button1"));
    }));
}

// --- Chests -------------------------------------------------------------------------------------

void PartyDialogsTest::chestListsHoldEveryChestOnce()
{
    // Lines per list, written out.
    const QList<int> lines = {1, 4, 11, 4, 8, 3, 2, 12, 1,  7,  4,  1, 9, 15, 3,  2, 3,  12, 2,
                              7, 3, 7,  2, 4, 1, 9, 2,  14, 28, 14, 4, 6, 14, 10, 1, 17, 5};
    QList<int> seen;
    // The 37 line counts sum to 252. Sorting every chest seen and comparing with 0 to 251 proves
    // that each chest appears in exactly one list and that none is repeated.
    for (int list = 0; list < 37; ++list) {
        const QList<int> chests = ChestDialog::chestsOfList(list);
        QCOMPARE(chests.size(), lines[list]);
        seen += chests;
    }
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, range(0, 251));
}

void PartyDialogsTest::chestLinesAreTheirBits_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("line"); // -1 for the last
    QTest::addColumn<int>("chest");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bit");

    // Chest n is bit n % 8, counted from the least significant bit, of byte 0x4D4 + n / 8. For
    // example, chest 251 gives 0x4D4 + 31 = 0x4F3, bit 3, and chest 153 gives 0x4D4 + 19 = 0x4E7,
    // bit 1. List order differs from chest order: chest 0 sits in the fourth list.
    QTest::newRow("chest 0") << "CheckListBox4" << 0 << 0 << 0x4D4 << 0;
    QTest::newRow("chest 56") << "CheckListBox1" << 0 << 56 << 0x4DB << 0;
    QTest::newRow("chest 251") << "CheckListBox37" << -1 << 251 << 0x4F3 << 3;
    QTest::newRow("chest 14 after 1-6") << "CheckListBox3" << 6 << 14 << 0x4D5 << 6;
    QTest::newRow("chest 153 first on page 3") << "CheckListBox30" << 0 << 153 << 0x4E7 << 1;
}

void PartyDialogsTest::chestLinesAreTheirBits()
{
    QFETCH(QString, list);
    QFETCH(int, line);
    QFETCH(int, chest);
    QFETCH(int, offset);
    QFETCH(int, bit);

    QByteArray image = fixtures::makePartyPageImage();
    // The 32 bytes hold 256 bits for 252 chests. Zeroing them all means exactly one bit is set
    // after the tick below.
    setBytesAt(image, 0x4D4, QByteArray(32, '\0'));
    QVERIFY(m_session->open(image, support::PartyPage));
    QString text;
    QVERIFY(m_session->answer<ChestDialog>("ButtonParty4", [&](ChestDialog *dialog) {
        FIND_CHILD(checkList, QListWidget, dialog, list);
        QListWidgetItem *item = checkList->item(line < 0 ? checkList->count() - 1 : line);
        text = item->text();
        item->setCheckState(Qt::Checked);
        // Button3 is OK in the chest dialog.
        support::press(dialog, QStringLiteral("Button3"));
    }));
    // The line's text must be that chest's content, which ties the chosen line to the row's chest
    // number.
    QCOMPARE(text, tables::chestContent(chest));
    QByteArray expected(32, '\0');
    expected[offset - 0x4D4] = char(1 << bit);
    QCOMPARE(bytesAt(m_session->saveAndReadBack(), 0x4D4, 32), expected);
    // One chest of 252 is 0 %.
    QCOMPARE(m_session->control<QLabel>("Label25")->text(), QStringLiteral("0%"));
}

void PartyDialogsTest::chestOkRewritesTheBlockAndTheRate()
{
    QByteArray image = fixtures::makePartyPageImage();
    // All FF also sets the four spare bits above chest 251, bits 4 to 7 of 0x4F3.
    setBytesAt(image, 0x4D4, QByteArray(32, '\xFF'));
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *rate = m_session->control<QLabel>("Label25");
    QCOMPARE(rate->text(), QStringLiteral("100%"));
    // Unchanged: nothing is written, the four spare bits included.
    QVERIFY(m_session->answer<ChestDialog>(
        "ButtonParty4", [](ChestDialog *dialog) { support::press(dialog, QStringLiteral("Button3")); }));
    QCOMPARE(bytesAt(m_session->working(), 0x4D4, 32), QByteArray(32, '\xFF'));
    // An OK with nothing changed must not mark the document modified.
    QVERIFY(!m_session->window()->isWindowModified());
    // One unticked: 251 of 252 is 99 %.
    QVERIFY(m_session->answer<ChestDialog>("ButtonParty4", [](ChestDialog *dialog) {
        FIND_CHILD(list, QListWidget, dialog, "CheckListBox29");
        // The sixth line of CheckListBox29 is chest 160, as the byte check at the end confirms.
        list->item(5)->setCheckState(Qt::Unchecked);
        support::press(dialog, QStringLiteral("Button3"));
    }));
    // 251 / 252 is about 99.6, shown as 99 %, so the rate is truncated rather than rounded.
    QCOMPARE(rate->text(), QStringLiteral("99%"));
    const QByteArray saved = m_session->saveAndReadBack();
    // Chest 160 = bit 0 of 0x4E8.
    QCOMPARE(byteAt(saved, 0x4E8), quint8(0xFE));
}

void PartyDialogsTest::chestAllToggles()
{
    QByteArray image = fixtures::makePartyPageImage();
    // The 31 bytes of FF are chests 0 to 247, and 0x07 in 0x4F3 adds chests 248 to 250. That makes
    // 251 ticked, with chest 251 left unticked.
    setBytesAt(image, 0x4D4, QByteArray(31, '\xFF') + QByteArray(1, '\x07'));
    QVERIFY(m_session->open(image, support::PartyPage));
    QList<int> ticked;
    QVERIFY(m_session->answer<ChestDialog>("ButtonParty4", [&](ChestDialog *dialog) {
        auto count = [dialog] {
            int n = 0;
            for (int l = 1; l <= 37; ++l) {
                auto *list =
                    support::findChildNamed<QListWidget>(dialog, QStringLiteral("CheckListBox%1").arg(l));
                for (int i = 0; list && i < list->count(); ++i)
                    n += list->item(i)->checkState() == Qt::Checked ? 1 : 0;
            }
            return n;
        };
        ticked << count();
        // Button1 toggles every chest. With one chest unticked it ticks all 252, and pressed again
        // with all ticked it clears every line.
        support::press(dialog, QStringLiteral("Button1"));
        ticked << count();
        support::press(dialog, QStringLiteral("Button1"));
        ticked << count();
        support::press(dialog, QStringLiteral("Button3"));
    }));
    QCOMPARE(ticked, (QList<int>{251, 252, 0}));
    // OK after clearing writes all 32 bytes as zero, leaving no spare bit set.
    QCOMPARE(bytesAt(m_session->working(), 0x4D4, 32), QByteArray(32, '\0'));
    QCOMPARE(m_session->control<QLabel>("Label25")->text(), QStringLiteral("0%"));
}

// --- Name entry ---------------------------------------------------------------------------------

void PartyDialogsTest::nameEntryWritesTheCodes()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    QString preview;
    // ButtonName2 edits the name at 0x496, which is shown in LabelName7.
    QVERIFY(m_session->answer<NameEntryDialog>("ButtonName2", [&](NameEntryDialog *dialog) {
        pressChart(dialog, QStringLiteral("ハ"));
        pressChart(dialog, QStringLiteral("(空白)"));
        pressChart(dialog, QStringLiteral("‥"));
        FIND_CHILD(panel, QLabel, dialog, "Panel1");
        preview = panel->text();
        // Button218 is OK in the name dialog.
        support::press(dialog, QStringLiteral("Button218"));
    }));
    QCOMPARE(preview, QStringLiteral("ハ　‥"));
    auto *label = m_session->control<QLabel>("LabelName7");
    // Right after OK, the label shows the entry as typed, full-width blank included.
    QCOMPARE(label->text(), QStringLiteral("ハ　‥"));
    const QByteArray saved = m_session->saveAndReadBack();
    // Three codes are written and the remaining three positions are padded with 0xFF. The blank
    // itself is also 0xFF, so in the bytes it cannot be told from padding.
    QCOMPARE(bytesAt(saved, 0x496, 6), QByteArray("\x60\xFF\xC7\xFF\xFF\xFF", 6));
    // Shown again from the slot, the display forms.
    QVERIFY(m_session->trigger("N21"));
    QVERIFY(m_session->trigger("N11"));
    // Read back from the slot, the blank becomes a half-width space, ‥ becomes two ・ characters,
    // and the three padding bytes become three trailing spaces, giving seven characters for six
    // bytes.
    QCOMPARE(label->text(), QStringLiteral("ハ ・・   "));
}

void PartyDialogsTest::nameEntryWithoutEntryKeepsTheName_data()
{
    QTest::addColumn<QStringList>("pressed"); // chart captions; "<" is 1文字戻る
    QTest::addColumn<bool>("written");        // whether six blanks replace the stored name
    QTest::addColumn<QString>("label");       // what the label shows after OK; empty: as before

    QTest::newRow("nothing entered") << QStringList{} << false << QString();
    QTest::newRow("entered, then taken back") << QStringList{"あ", "<"} << false << QString();
    // One blank yields the same six 0xFF bytes as six blanks. The two rows differ only in what the
    // label shows.
    QTest::newRow("one blank on purpose") << QStringList{"(空白)"} << true << QStringLiteral("　");
    QTest::newRow("six blanks") << QStringList(6, QStringLiteral("(空白)")) << true << QString(6, u'　');
}

void PartyDialogsTest::nameEntryWithoutEntryKeepsTheName()
{
    QFETCH(QStringList, pressed);
    QFETCH(bool, written);
    QFETCH(QString, label);

    const QByteArray image = fixtures::makePartyPageImage();
    QVERIFY(m_session->open(image, support::PartyPage));
    auto *shown = m_session->control<QLabel>("LabelName10");
    const QString before = shown->text();
    // The fixture name must not be blank, or a name left unchanged could not be told from one
    // replaced by blanks.
    QVERIFY(!before.trimmed().isEmpty());
    QVERIFY(m_session->answer<NameEntryDialog>("ButtonName5", [&](NameEntryDialog *dialog) {
        for (const QString &caption : pressed) {
            if (caption == QLatin1String("<"))
                support::press(dialog, QStringLiteral("Button216"));
            else
                pressChart(dialog, caption);
        }
        support::press(dialog, QStringLiteral("Button218"));
    }));
    QCOMPARE(shown->text(), written ? label : before);
    // Undo becomes available only when OK actually wrote the name.
    QCOMPARE(m_session->control<QAction>("Undo1")->isEnabled(), written);
    const QByteArray saved = m_session->saveAndReadBack();
    // Compared as hex, so a mismatch prints readable digits.
    QCOMPARE(bytesAt(saved, 0x4A8, 6).toHex(),
             (written ? QByteArray(6, '\xFF') : bytesAt(image, 0x4A8, 6)).toHex());
}

void PartyDialogsTest::nameEntryLimitsAndTakesBack()
{
    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    QStringList previews;
    // ButtonName1 edits the name at 0x490.
    QVERIFY(m_session->answer<NameEntryDialog>("ButtonName1", [&](NameEntryDialog *dialog) {
        FIND_CHILD(panel, QLabel, dialog, "Panel1");
        // Button216 takes back one character. On an empty entry it leaves the preview empty.
        support::press(dialog, QStringLiteral("Button216")); // nothing to take back
        previews << panel->text();
        for (const QString &caption : {"あ", "い", "う", "え", "お", "か", "き"})
            pressChart(dialog, caption);
        previews << panel->text();
        support::press(dialog, QStringLiteral("Button216"));
        support::press(dialog, QStringLiteral("Button216"));
        // The two takebacks remove か and お, and ! then fills the fifth position.
        pressChart(dialog, QStringLiteral("!"));
        previews << panel->text();
        support::press(dialog, QStringLiteral("Button218"));
    }));
    QCOMPARE(previews, (QStringList{QString(), QStringLiteral("あいうえおか"), QStringLiteral("あいうえ!")}));
    // Five codes follow for the five characters, and the sixth position is padded with 0xFF.
    QCOMPARE(bytesAt(m_session->working(), 0x490, 6), QByteArray("\x8B\x8D\x89\x8F\xC9\xFF", 6));
}

void PartyDialogsTest::nameEntryChartHasEveryCode()
{
    // Built on its own, with no window or session, since only its buttons are inspected.
    NameEntryDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("TForm2"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("名前"));
    QSet<QString> captions;
    int chartButtons = 0;
    // Buttons 1 to 215 form the chart. Each must exist and must take no focus.
    for (int b = 1; b <= 215; ++b) {
        auto *button = support::findChildNamed<QPushButton>(&dialog, QStringLiteral("Button%1").arg(b));
        QVERIFY(button);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        captions.insert(button->text());
        ++chartButtons;
    }
    QCOMPARE(chartButtons, 215);
    // Every code from 0x20 to 0xF5, 214 codes in all, must have its caption on some chart button.
    // The blank has its own caption, (空白), which is checked next.
    for (int code = 0x20; code <= 0xF5; ++code)
        QVERIFY2(captions.contains(tables::characterCaption(quint8(code))),
                 qPrintable(QString::number(code, 16)));
    QVERIFY(captions.contains(QStringLiteral("(空白)")));
    QCOMPARE(support::findChildNamed<QPushButton>(&dialog, QStringLiteral("Button216"))->text(),
             QStringLiteral("1文字戻る"));
}

// --- Cancel everywhere --------------------------------------------------------------------------

void PartyDialogsTest::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cancel"); // empty: close the dialog another way
    QTest::addColumn<QString>("label");

    // Magic cancels with Button1, chests with Button2 and name entry with Button217. The rows with
    // an empty cancel close the dialog instead. label is a page label that must read as before.
    QTest::newRow("magic") << "ButtonParty3"
                           << "Button1"
                           << "Label25";
    QTest::newRow("chests") << "ButtonParty4"
                            << "Button2"
                            << "Label25";
    QTest::newRow("chests closed") << "ButtonParty4"
                                   << ""
                                   << "Label25";
    QTest::newRow("name") << "ButtonName3"
                          << "Button217"
                          << "LabelName8";
    QTest::newRow("name closed") << "ButtonName3"
                                 << ""
                                 << "LabelName8";
}

void PartyDialogsTest::cancelWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, cancel);
    QFETCH(QString, label);

    QVERIFY(m_session->open(fixtures::makePartyPageImage(), support::PartyPage));
    const QByteArray before = m_session->working();
    const QString shown = m_session->control<QLabel>(label)->text();
    // Answering as QDialog lets one callback serve all three dialog types.
    QVERIFY(m_session->answer<QDialog>(button, [&](QDialog *dialog) {
        // Change everything the dialog offers first.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->setChecked(!box->isChecked());
        // item(0) is used on every list. This works because each chest list has at least one line,
        // as chestListsHoldEveryChestOnce checks.
        for (QListWidget *list : dialog->findChildren<QListWidget *>())
            list->item(0)->setCheckState(list->item(0)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                    : Qt::Checked);
        // Only the name dialog has an ア chart button. For the other dialogs chartButton returns
        // null and the click is skipped.
        if (QPushButton *kana = chartButton(dialog, QStringLiteral("ア")))
            QTest::mouseClick(kana, Qt::LeftButton);
        if (cancel.isEmpty())
            dialog->close();
        else
            support::press(dialog, cancel);
    }));
    // Both the working bytes and the label must match the values taken before the dialog opened.
    QCOMPARE(m_session->working(), before);
    QCOMPARE(m_session->control<QLabel>(label)->text(), shown);
}

QTEST_MAIN(PartyDialogsTest)
#include "tst_party_dialogs.moc"
