/*
 * Drives the main window through support::EditorSession and checks the working save image byte by
 * byte. One test types a value on a page and then reverts on another page or switches character.
 * It checks the bytes, the modified marks, the shown text and the saved file, which may differ
 * from the original only in the field and its checksums. Another test sets controls through code
 * or an input method rather than typing, and checks that each route writes its byte. The last runs
 * a chain of edits and, after each one, compares every named control with what it shows once the
 * slot is left and reopened.
 */
#include "app/main_window.h"
#include "document/save_document.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "widgets/number_edit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTabWidget>
#include <QTest>

#include <functional>

// An edit lives in the save image from the keystroke on: nothing another page or another character
// shows can take it back, and File > 保存 writes it.
class EditsKeptTest : public QObject {
    Q_OBJECT

private slots:
    void editSurvivesOtherPagesAndCharacters_data();
    void editSurvivesOtherPagesAndCharacters();
    void everyRouteIntoAControlIsWritten_data();
    void everyRouteIntoAControlIsWritten();
    void whatShowsAnEditedFieldFollowsIt();
};

namespace {

// Describes one typed edit: the page it is on, the control's objectName, the text typed, and the
// bytes the field must then hold. For example, 4321 is 0x10E1 and is stored low byte first as E1
// 10 00.
struct PageEdit {
    int page;
    const char *field;
    const char *typed;
    int offset; // slot offset of the field's bytes
    QByteArray stored;
};

// Each entry's page equals its index. The _data function relies on this when it compares page with
// edit to skip the edit's own page.
const PageEdit kEdits[] = {
    {0, "NumberEditStatus7", "42", 0x24, QByteArray("\x2A", 1)},           // character 1's strength
    {1, "NumberEditParty3", "4321", 0x447, QByteArray("\xE1\x10\x00", 3)}, // money
    {2, "NumberEditEx4", "77", 0x5FC, QByteArray("\x4D", 1)},              // countdown timer
};

const char *const kPageNames[] = {"character", "party", "world"};

} // namespace

void EditsKeptTest::editSurvivesOtherPagesAndCharacters_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("revertOn"); // -1: pick another character instead
    for (int edit = 0; edit < 3; ++edit) {
        // Each of the three edits is reverted on the two other pages and is also followed once by
        // a character change, which gives nine rows.
        for (int page = 0; page < 3; ++page)
            if (page != edit)
                QTest::addRow("%s edit, 全て戻す on the %s page", kPageNames[edit], kPageNames[page])
                    << edit << page;
        QTest::addRow("%s edit, another character", kPageNames[edit]) << edit << -1;
    }
}

void EditsKeptTest::editSurvivesOtherPagesAndCharacters()
{
    QFETCH(int, edit);
    QFETCH(int, revertOn);
    const PageEdit &change = kEdits[edit];
    const QByteArray original = fixtures::makeImage(0x1);
    // The field must not already hold the value, or the test would pass without any edit being
    // made.
    QVERIFY(fixtures::bytesAt(original, change.offset, change.stored.size()) != change.stored);

    support::EditorSession session;
    QVERIFY(session.open(original));
    QVERIFY(session.showPage(change.page));
    session.type(QLatin1String(change.field), QLatin1String(change.typed));
    QCOMPARE(fixtures::bytesAt(session.working(), change.offset, change.stored.size()), change.stored);
    // The edit reaches the working image as soon as it is typed, before any page change.
    QVERIFY(session.window()->document()->isModified());

    // Revert All on another page must not touch this page's field. Picking the second character
    // (index 1) must not drop an edit made to the first.
    if (revertOn >= 0) {
        QVERIFY(session.showPage(revertOn));
        QVERIFY(session.click(QStringLiteral("ButtonStatusAll")));
    } else {
        QVERIFY(session.showPage(0));
        QVERIFY(session.selectCharacter(1));
    }

    QCOMPARE(fixtures::bytesAt(session.working(), change.offset, change.stored.size()), change.stored);
    QVERIFY(session.window()->document()->isModified());
    // Both the document's flag and the window title's modified mark must still be set.
    QVERIFY(session.window()->isWindowModified());
    if (revertOn < 0)
        QVERIFY(session.selectCharacter(0)); // the character page shows character 1's strength
    QVERIFY(session.showPage(change.page));
    // Shown again after the other page or character, the field still reads the typed text.
    QCOMPARE(session.control<NumberEdit>(QLatin1String(change.field))->text(), QLatin1String(change.typed));

    const QByteArray saved = session.saveAndReadBack();
    QCOMPARE(fixtures::bytesAt(saved, change.offset, change.stored.size()), change.stored);
    // Nothing else but the checksums changed.
    QByteArray expected = original;
    fixtures::setBytesAt(expected, change.offset, change.stored);
    fixtures::writeChecksums(expected);
    QCOMPARE(saved, expected);
}

void EditsKeptTest::everyRouteIntoAControlIsWritten_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("offset"); // slot offset of the byte that changes
    QTest::addColumn<int>("written");

    // makeImage's slot 0 holds 7 × offset at each offset: money 0xF1, timer 228, world flags 0x45,
    // the first row byte 0, learned jobs 0xC0.
    QTest::newRow("number set by code") << 1 << "setText" << 0x447 << 77;
    QTest::newRow("number composed by an input method") << 2 << "inputMethod" << 0x5FC << 55;
    // 0x4D is the flags byte 0x45 with 0x08 added.
    QTest::newRow("check box set by code") << 2 << "setChecked" << 0x553 << 0x4D;
    // Selecting index 3 writes 0x03 at offset 0, which held 0.
    QTest::newRow("selector set by code") << 0 << "setCurrentIndex" << 0x000 << 0x03;
    // Checking item 2 adds 0x20 to the 0xC0 already there.
    QTest::newRow("list entry set by code") << 1 << "setCheckState" << 0x340 << 0xE0;
}

void EditsKeptTest::everyRouteIntoAControlIsWritten()
{
    QFETCH(int, page);
    QFETCH(QString, route);
    QFETCH(int, offset);
    QFETCH(int, written);

    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1)));
    QVERIFY(session.showPage(page));
    // The image is taken after the page is shown, so only what the route itself writes is
    // compared.
    const QByteArray before = session.working();
    if (route == QLatin1String("setText")) {
        session.control<NumberEdit>(QStringLiteral("NumberEditParty3"))->setText(QStringLiteral("77"));
    } else if (route == QLatin1String("inputMethod")) {
        auto *timer = session.control<NumberEdit>(QStringLiteral("NumberEditEx4"));
        // Focus and a full selection make the committed 55 replace the 228 the timer held, instead
        // of being inserted into it.
        timer->setFocus();
        timer->selectAll();
        // Sends a commit string with no preedit text, as an input method does once composing ends.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("55"));
        QCoreApplication::sendEvent(timer, &composed);
    } else if (route == QLatin1String("setChecked")) {
        session.control<QCheckBox>(QStringLiteral("CheckBoxEx1"))->setChecked(true);
    } else if (route == QLatin1String("setCurrentIndex")) {
        session.control<QComboBox>(QStringLiteral("ComboBoxChara1"))->setCurrentIndex(3);
    } else {
        session.control<QListWidget>(QStringLiteral("CheckListBoxParty1"))
            ->item(2)
            ->setCheckState(Qt::Checked);
    }

    QByteArray expected = before;
    fixtures::setByteAt(expected, offset, written);
    // 77 fits in the low byte, so the upper two bytes of the money field become zero.
    if (route == QLatin1String("setText"))
        fixtures::setBytesAt(expected, offset + 1, QByteArray(2, '\0')); // money is three bytes
    // Comparing hex strings makes a failure print readable bytes.
    QCOMPARE(session.working().toHex(), expected.toHex());
    QVERIFY(session.window()->isWindowModified());
}

namespace {

// What every control of the pages shows, by objectName.
QMap<QString, QString> shownState(const support::EditorSession &session)
{
    // Line edits give their text, checkable buttons give on or off, selectors give their index,
    // and labels give their text. Lists give each line's text followed by its check state as a
    // number (Checked gives 2), joined with '|'. Unnamed widgets and buttons that cannot be
    // checked are left out.
    QMap<QString, QString> shown;
    const auto *pages = session.control<QTabWidget>(QStringLiteral("PageControl"));
    for (QWidget *widget : pages->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            shown[name] = edit->text();
        else if (auto *box = qobject_cast<QAbstractButton *>(widget); box && box->isCheckable())
            shown[name] = box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            shown[name] = QString::number(combo->currentIndex());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            shown[name] = label->text();
        else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            QStringList lines;
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text() + QString::number(int(list->item(i)->checkState()));
            shown[name] = lines.join(QLatin1Char('|'));
        }
    }
    return shown;
}

} // namespace

void EditsKeptTest::whatShowsAnEditedFieldFollowsIt()
{
    // After each edit, every control shows what a fresh look at the slot (another slot and back)
    // shows: nothing that depends on the edited bytes stays behind.
    support::EditorSession session;
    QVERIFY(session.open(fixtures::sampleImage()));
    // The edits run in this order on one session, each on top of the last. Later steps rely on the
    // page an earlier step showed and on the character that step 8 picked.
    const std::function<void()> edits[] = {
        [&] { session.type(QStringLiteral("NumberEditStatus1"), QStringLiteral("42")); },
        [&] { session.control<QCheckBox>(QStringLiteral("CheckBoxChara7"))->click(); },
        [&] { session.control<QComboBox>(QStringLiteral("ComboBoxChara2"))->setCurrentIndex(4); },
        [&] { session.control<QComboBox>(QStringLiteral("ComboBoxStatus"))->setCurrentIndex(3); },
        [&] { QVERIFY(session.click(QStringLiteral("ButtonStatus2"))); },
        [&] { QVERIFY(session.click(QStringLiteral("ButtonMagicAll"))); },
        [&] { QVERIFY(session.click(QStringLiteral("Button1"))); }, // all conditions
        [&] { QVERIFY(session.selectCharacter(2)); },               // shows another character, writes nothing
        [&] { session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("77")); },
        [&] {
            QVERIFY(session.showPage(support::PartyPage));
            session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
        },
        [&] { session.type(QStringLiteral("NumberEditParty1"), QStringLiteral("12")); },
        [&] {
            session.control<QListWidget>(QStringLiteral("CheckListBoxParty2"))
                ->item(3)
                ->setCheckState(Qt::Checked);
        },
        [&] {
            QVERIFY(session.showPage(support::WorldPage));
            session.control<QCheckBox>(QStringLiteral("CheckBoxEx2"))->click();
        },
        [&] { session.control<QComboBox>(QStringLiteral("ComboBoxShip"))->setCurrentIndex(2); },
        [&] { session.type(QStringLiteral("NumberEditShip1"), QStringLiteral("99")); },
        [&] { session.type(QStringLiteral("NumberEditEx1"), QStringLiteral("5")); },
    };
    // This is the position, counted from 1, of the selectCharacter step in edits, and it must move
    // along with that step.
    constexpr int kCharacterChange = 8;
    int step = 0;
    for (const auto &edit : edits) {
        ++step;
        const QByteArray before = session.working();
        edit();
        // A QVERIFY inside a lambda returns only from the lambda, so a failure there is caught
        // here and ends the test.
        if (QTest::currentTestFailed())
            return;
        // Every step but the character change must change the image, and the character change must
        // leave it as it was.
        QVERIFY2(
            (session.working() == before) == (step == kCharacterChange),
            qPrintable(QStringLiteral("step %1: an edit must write, a character change must not").arg(step)));
        const QMap<QString, QString> shown = shownState(session);
        QVERIFY(session.trigger(QStringLiteral("N21")));
        QVERIFY(session.trigger(QStringLiteral("N11")));
        const QMap<QString, QString> fresh = shownState(session);
        // The loop walks the fresh map, so a control missing from shown counts as having shown an
        // empty text.
        for (auto it = fresh.begin(); it != fresh.end(); ++it)
            QVERIFY2(shown.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("step %1: %2 showed \"%3\", the slot holds \"%4\"")
                                    .arg(step)
                                    .arg(it.key(), shown.value(it.key()), it.value())));
    }
}

QTEST_MAIN(EditsKeptTest)
#include "tst_edits_kept.moc"
