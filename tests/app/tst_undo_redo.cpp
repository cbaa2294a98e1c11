/*
 * Drives the editor's main window through support::EditorSession to check its undo history. Each
 * kind of change, made as a player would make it, must add one step that Undo1 takes back and
 * Redo1 applies again, byte for byte in the working image and in the saved file. Helpers at the
 * top build the images (imageOnTheWorldMap, sampleWithRenamedHero) and carry out a named edit
 * (editTheSample), so the data-driven tests can share them. Other tests check how keystrokes merge
 * into steps, which slot, page and character an undo returns to, the clean state after a save, the
 * history window, the wording of step names and which control gets the focus. Every test builds
 * its own session, so no history carries over from one test to the next.
 */
#include "app/main_window.h"
#include "document/save_document.h"
#include "save/name_fields.h"
#include "save/save_image.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "tables/character_codes.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

// Every change of the working image is a step that 編集 > 元に戻す takes back and やり直し takes again,
// and the file written afterwards holds exactly the state the steps lead to.
class UndoRedoTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the rows for the test slot of the same name, and Qt Test runs that
    // test once per row, pairing the two by name.
    void everyKindOfStepUndoesAndRedoes_data();
    void everyKindOfStepUndoesAndRedoes();
    void keystrokesInOneFieldAreOneStep();
    void undoReturnsToTheStepsSlotPageAndCharacter();
    void savedStateIsTheCleanState();
    void openingAFileEmptiesTheHistory();
    void entriesAreEnabledExactlyWhenTheyCanAct();
    void undoKeysInAFieldActOnTheHistory();
    void historyWindowGoesToAChosenStep();
    void stepsReadWhatWhereAndTheChange_data();
    void stepsReadWhatWhereAndTheChange();
    void undoAndRedoPointOutTheChangedControl_data();
    void undoAndRedoPointOutTheChangedControl();
};

namespace {

// makeImage's slot 0 puts the party on the world map, so that gathering the vehicles has work to do.
QByteArray imageOnTheWorldMap()
{
    // Starts from the same fixture flag that undoReturnsToTheStepsSlotPageAndCharacter uses, then
    // patches a few words and bytes in place; the gather row at 423 must change the image, and
    // this is what makes that true.
    QByteArray image = fixtures::makeImage(0x3);
    fixtures::setWordAt(image, 0x5D4, 1);
    fixtures::setWordAt(image, 0x5D6, 1);
    fixtures::setByteAt(image, 0x5D8, 100);
    fixtures::setByteAt(image, 0x5D9, 60);
    return image;
}

// Looks an action up by its object name through the session. The tests pass names such as Undo1,
// Redo1, History1, N11 and N21, and use the result to read its enabled, checked and text state.
QAction *action(const support::EditorSession &session, const char *name)
{
    return session.control<QAction>(QLatin1String(name));
}

// The stack belongs to the window's document, so the count() and index() read through it are the
// same history that the menu entries and the history window act on.
QUndoStack *stack(const support::EditorSession &session)
{
    return session.window()->document()->undoStack();
}

// The sample save with its first hero renamed: a party member is called by the name the save holds.
QByteArray sampleWithRenamedHero()
{
    // The sample is decoded, its first party member in slot 0 is renamed, and the checksums are
    // recomputed so that the contents the editor opens agree with the changed bytes; the step
    // names in the data rows then show ハル.
    save::SaveImage image = save::SaveImage::fromFileContents(fixtures::sampleImage());
    save::writeNameField(image.slot(0), 0, tables::encodeName(QStringLiteral("ハル")));
    image.updateChecksums();
    return image.fileContents();
}

// One edit of the sample (sampleWithRenamedHero) as a player makes it, on the page it belongs to.
bool editTheSample(support::EditorSession &session, const QString &kind)
{
    // Opens the dialog behind dialogButton, clicks each named box in order, then presses ok. It
    // returns whether session.answer saw the dialog and answered it, so a dialog that never opens
    // fails the caller's QVERIFY.
    const auto toggle = [&](const char *dialogButton, std::initializer_list<const char *> boxes,
                            const char *ok) {
        return session.answer<QDialog>(QLatin1String(dialogButton), [&](QDialog *dialog) {
            for (const char *box : boxes)
                support::findChildNamed<QAbstractButton>(dialog, QLatin1String(box))->click();
            support::press(dialog, QLatin1String(ok));
        });
    };
    // Branches that return a session call pass on that call's success. Branches that only set a
    // value fall through to the true at the end, and an unknown kind returns false, so a misspelt
    // data row fails instead of doing nothing.
    if (kind == QLatin1String("max hp"))
        session.type(QStringLiteral("NumberEditStatus4"), QStringLiteral("150"));
    else if (kind == QLatin1String("strongest"))
        return session.click(QStringLiteral("ButtonStatus2"));
    else if (kind == QLatin1String("hero"))
        session.control<QComboBox>(QStringLiteral("ComboBoxChara2"))->setCurrentIndex(4);
    else if (kind == QLatin1String("equippable"))
        return toggle("ButtonEqu6", {"CheckBox1"}, "Button3");
    else if (kind == QLatin1String("money"))
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    else if (kind == QLatin1String("play time"))
        session.type(QStringLiteral("NumberEditParty1"), QStringLiteral("5"));
    else if (kind == QLatin1String("revert"))
        return session.click(QStringLiteral("ButtonStatusAll"));
    else if (kind == QLatin1String("key item"))
        session.control<QListWidget>(QStringLiteral("CheckListBoxParty2"))
            ->item(2)
            ->setCheckState(Qt::Checked);
    else if (kind == QLatin1String("inventory line"))
        return session.editInventoryLine(0, 0xE1, 9);
    else if (kind == QLatin1String("inventory count"))
        return session.editInventoryLine(0, 0xE0, 9);
    else if (kind == QLatin1String("inventory, far down"))
        return session.editInventoryLine(200, 0xE0, 9);
    else if (kind == QLatin1String("magic dialog"))
        return toggle("ButtonParty3", {"CheckBox1", "CheckBox2"}, "Button2");
    else if (kind == QLatin1String("names"))
        return session.click(QStringLiteral("ButtonName6"));
    else if (kind == QLatin1String("vehicle"))
        session.control<QCheckBox>(QStringLiteral("CheckBoxDrag"))->click();
    else if (kind == QLatin1String("vehicle x"))
        session.type(QStringLiteral("NumberEditDrag1"), QStringLiteral("40"));
    else
        return false;
    return true;
}

} // namespace

// Each row gives the page to open on, the action to take, and the expected start of the step's
// name. An empty step only requires that some name follows the undo prefix, checked at 437.
void UndoRedoTest::everyKindOfStepUndoesAndRedoes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step"); // how the entries' name of it starts

    // The typed value 4321 here is the same one that the revert row types before its snapshot, so
    // that row's name starts with "4321 → ".
    QTest::newRow("number typed") << int(support::PartyPage) << "type"
                                  << "所持金（セーブデータ1）: ";
    QTest::newRow("toggle") << int(support::WorldPage) << "toggle"
                            << "";
    QTest::newRow("selector") << int(support::CharacterPage) << "select"
                              << "";
    QTest::newRow("double-click cycle") << int(support::PartyPage) << "cycle"
                                        << "";
    QTest::newRow("dialog closed with OK") << int(support::PartyPage) << "dialog"
                                           << "習得魔法 ";
    QTest::newRow("inventory operation") << int(support::PartyPage) << "tidy"
                                         << "アイテム 適正化（セーブデータ1）: ";
    QTest::newRow("全て戻す") << int(support::PartyPage) << "revert"
                              << "所持金（セーブデータ1）: 4321 → ";
    QTest::newRow("gathering the vehicles") << int(support::WorldPage) << "gather"
                                            << "乗り物を周りに集める（セーブデータ1）: ";
    QTest::newRow("new destination") << int(support::WorldPage) << "destination"
                                     << "キャラクタ位置変更（セーブデータ1）: ";
    QTest::newRow("names") << int(support::PartyPage) << "names"
                           << "名前の適正化（セーブデータ1）: ";
}

// For one kind of action, the test checks that it adds exactly one step, that undo restores the
// earlier bytes and redo the later ones, and that saving after an undo writes the earlier state
// with its checksums.
void UndoRedoTest::everyKindOfStepUndoesAndRedoes()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    QFETCH(QString, step);

    support::EditorSession session;
    // imageOnTheWorldMap is used for every row, because the gather row needs the party on the
    // world map, and the other rows do not care where it is.
    QVERIFY(session.open(imageOnTheWorldMap(), page));
    // 全て戻す only has something to take back after an edit, so the money is typed first. This
    // happens before the snapshot, so that edit belongs to before and its step is not counted.
    if (kind == QLatin1String("revert"))
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321")); // what 全て戻す takes back
    const QByteArray before = session.working();
    // Taken after any preliminary edit, so the check at 434 counts only the step made by the
    // action under test.
    const int stepsBefore = stack(session)->count();

    if (kind == QLatin1String("type")) {
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    } else if (kind == QLatin1String("toggle")) {
        session.control<QCheckBox>(QStringLiteral("CheckBoxEx1"))->click();
    } else if (kind == QLatin1String("select")) {
        session.control<QComboBox>(QStringLiteral("ComboBoxChara1"))->setCurrentIndex(3);
    } else if (kind == QLatin1String("cycle")) {
        // A double-click, with no typing, must still change the image; the check at 433 holds this
        // row to that.
        QTest::mouseDClick(session.field(QStringLiteral("NumberEditParty5")), Qt::LeftButton);
    } else if (kind == QLatin1String("dialog")) {
        QVERIFY(session.answer<QDialog>(QStringLiteral("ButtonParty3"), [](QDialog *dialog) {
            support::press(dialog, QStringLiteral("CheckBox1"));
            support::press(dialog, QStringLiteral("Button2")); // OK
        }));
    } else if (kind == QLatin1String("tidy")) {
        QVERIFY(session.click(QStringLiteral("ButtonItem2")));
    } else if (kind == QLatin1String("revert")) {
        QVERIFY(session.click(QStringLiteral("ButtonStatusAll")));
    } else if (kind == QLatin1String("gather")) {
        QVERIFY(session.click(QStringLiteral("ButtonEx1")));
    } else if (kind == QLatin1String("destination")) {
        QVERIFY(session.answer<QDialog>(QStringLiteral("ButtonEx2"), [](QDialog *dialog) {
            support::clickRow(support::findChildNamed<QListWidget>(dialog, QStringLiteral("ListBox4")), 5);
            support::press(dialog, QStringLiteral("Button2"));
        }));
    } else if (kind == QLatin1String("names")) {
        QVERIFY(session.click(QStringLiteral("ButtonName6")));
    }
    const QByteArray after = session.working();
    // Without this guard a row whose action did nothing would pass, since undoing and redoing a
    // no-op leaves the bytes equal.
    QVERIFY2(after != before, "the action changed nothing");
    QCOMPARE(stack(session)->count(), stepsBefore + 1);
    QAction *undo = action(session, "Undo1");
    QVERIFY(undo->isEnabled());
    // The prefix "元に戻す: " is six characters, so for rows with no expected name, a length above 6
    // proves that some step name follows it.
    if (!step.isEmpty())
        QVERIFY2(undo->text().startsWith(QStringLiteral("元に戻す: ") + step), qPrintable(undo->text()));
    else
        QVERIFY2(undo->text().startsWith(QStringLiteral("元に戻す: ")) && undo->text().size() > 6,
                 qPrintable(undo->text()));

    // Compared as hex, so a mismatch reports the differing bytes as readable digits.
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(session.working().toHex(), before.toHex());
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QCOMPARE(session.working().toHex(), after.toHex());

    // The file holds what the steps lead to, byte for byte.
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    // The saved file is checked against the pre-step bytes with fixtures::writeChecksums applied,
    // not against the raw working image, whose checksums the test does not take as current.
    QByteArray expected = before;
    fixtures::writeChecksums(expected);
    QCOMPARE(session.saveAndReadBack().toHex(), expected.toHex());
}

// Checks the grouping rules. Consecutive keystrokes in one field make a single step, switching
// fields starts a new one, and an edit or action whose result matches the image leaves no step
// behind.
void UndoRedoTest::keystrokesInOneFieldAreOneStep()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original, support::PartyPage));
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    // Four keystrokes of "4321" make a count of 1, not 4.
    QCOMPARE(stack(session)->count(), 1);
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(session.working(), original);
    // The field shows the three bytes from 0x447 upwards read low byte first. For example, bytes
    // 0x10, 0x27, 0x00 make 0x002710, which is 10000.
    QCOMPARE(session.field(QStringLiteral("NumberEditParty3"))->text(),
             QString::number(fixtures::byteAt(original, 0x447) | fixtures::byteAt(original, 0x448) << 8 |
                             fixtures::byteAt(original, 0x449) << 16));

    // Another field, then the first again: three steps, each undone on its own.
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("12"));
    session.type(QStringLiteral("NumberEditParty5"), QStringLiteral("34"));
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("56"));
    // Typing 12, then 34 elsewhere, then 56 gives three steps, because the third edit returns to
    // the first field after another field was touched; only uninterrupted typing merges.
    QCOMPARE(stack(session)->count(), 3);
    QCOMPARE(session.field(QStringLiteral("NumberEditParty3"))->value(), 56);
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(session.field(QStringLiteral("NumberEditParty3"))->value(), 12);
    QCOMPARE(session.field(QStringLiteral("NumberEditParty5"))->value(), 34);

    // Typing a value back leaves the image as it was and no step for it.
    const int steps = stack(session)->index();
    const QString shown = session.field(QStringLiteral("NumberEditParty7"))->text();
    session.type(QStringLiteral("NumberEditParty7"), QStringLiteral("9"));
    session.type(QStringLiteral("NumberEditParty7"), shown);
    QCOMPARE(stack(session)->index(), steps);
    // Count falling from 3 to 2 shows that the redoable step was discarded by the typing, although
    // the net effect on the image was nothing.
    QCOMPARE(stack(session)->count(), steps); // what could be redone went with the typing
    // An action that changes no byte makes none.
    QVERIFY(session.click(QStringLiteral("ButtonItem3")));
    // ButtonItem3 is clicked on an image whose contents it does not alter here, and the count must
    // stay unchanged.
    QCOMPARE(stack(session)->count(), steps);
}

// Checks that undo and redo restore more than bytes: they also return the view to the slot,
// character and page where the step was made, even after the user has moved away.
void UndoRedoTest::undoReturnsToTheStepsSlotPageAndCharacter()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x3);
    QVERIFY(session.open(original));
    QVERIFY(session.selectCharacter(2));
    session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42")); // character 3's strength
    const QByteArray edited = session.working();
    // Switching to N21 and then to the world page after the edit means that the undo has to bring
    // back slot 0, character 2 and the character page on its own.
    QVERIFY(session.trigger(QStringLiteral("N21")));
    QVERIFY(session.showPage(support::WorldPage));

    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(session.working(), original);
    SaveDocument *document = session.window()->document();
    QCOMPARE(document->currentSlot(), 0);
    // The test expects the slot entries to follow currentSlot, with N11 checked and N21 unchecked.
    QVERIFY(action(session, "N11")->isChecked() && !action(session, "N21")->isChecked());
    QCOMPARE(document->currentCharacter(), 2);
    QCOMPARE(session.control<QTabWidget>(QStringLiteral("PageControl"))->currentIndex(),
             int(support::CharacterPage));
    // The original byte sits at 0x15 + 0x50 * 2 + 0x0F, which is 21 + 160 + 15 = 196, or 0xC4, for
    // character index 2.
    QCOMPARE(session.field(QStringLiteral("NumberEditStatus7"))->value(),
             int(fixtures::byteAt(original, 0x15 + 0x50 * 2 + 0x0F)));

    // Redo from elsewhere comes back too.
    QVERIFY(session.trigger(QStringLiteral("N21")));
    // Selecting character 0 in another slot before redoing makes the redo bring back slot 0 and
    // character 2 by itself.
    QVERIFY(session.selectCharacter(0));
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QCOMPARE(session.working(), edited);
    QCOMPARE(document->currentSlot(), 0);
    QCOMPARE(document->currentCharacter(), 2);
    QCOMPARE(session.field(QStringLiteral("NumberEditStatus7"))->value(), 42);
}

// Checks that saving makes the current step the clean one. Moving off it marks the window and
// makes closing ask; moving back onto it clears the mark without a new save.
void UndoRedoTest::savedStateIsTheCleanState()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original, support::PartyPage));
    MainWindow *window = session.window();
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    const QByteArray saved = session.saveAndReadBack();
    QVERIFY(!window->isWindowModified());
    QVERIFY(stack(session)->isClean());

    // Past the save: marked, and closing asks.
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QVERIFY(window->isWindowModified());
    // The answer is arranged before close() is called, because the question is modal; choosing
    // キャンセル is expected to keep the window open, hence the false from close().
    auto question = support::pressButtonOnNextMessageBox(QStringLiteral("キャンセル"));
    QVERIFY(!window->close());
    VERIFY_MODAL_ANSWERED(question);

    // Back at the save: unmarked, and closing asks nothing.
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QVERIFY(!window->isWindowModified());
    QVERIFY(stack(session)->isClean());
    // Redoing back to the saved step must not rewrite the file: it still holds what the save
    // wrote.
    QCOMPARE(fixtures::readFile(session.path()), saved);
    // If any modal appeared it would be closed and marked answered, so a false answered() proves
    // that closing asked nothing.
    auto none = support::answerNextModal([](QWidget *modal) { modal->close(); });
    QVERIFY(window->close());
    QVERIFY(!none.answered());
}

void UndoRedoTest::openingAFileEmptiesTheHistory()
{
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1), support::PartyPage));
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    // The edit is saved first, so the window holds no unsaved change when openFile is called, and
    // the count is still 1 just before it.
    session.saveAndReadBack();
    QCOMPARE(stack(session)->count(), 1);
    const QString other =
        fixtures::writeFile(session.folder(), QStringLiteral("other.srm"), fixtures::makeImage(0x3));
    session.window()->openFile(other);
    QCOMPARE(session.window()->document()->filePath(), other);
    // Undo steps from the first file must not reach into the second; the new document starts with
    // an empty history.
    QCOMPARE(stack(session)->count(), 0);
    QVERIFY(!action(session, "Undo1")->isEnabled());
    QVERIFY(!action(session, "Redo1")->isEnabled());
}

// Checks that the entries are disabled with no file open and also right after opening, and that
// only the direction that can act is enabled after an edit or an undo.
void UndoRedoTest::entriesAreEnabledExactlyWhenTheyCanAct()
{
    support::EditorSession session;
    QAction *undo = action(session, "Undo1");
    QAction *redo = action(session, "Redo1");
    QVERIFY(undo && redo);
    QCOMPARE(undo->text(), QStringLiteral("元に戻す"));
    QCOMPARE(redo->text(), QStringLiteral("やり直し"));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QVERIFY(session.open(fixtures::makeImage(0x1), support::PartyPage));
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QVERIFY2(redo->text().startsWith(QStringLiteral("やり直し: 所持金（セーブデータ1）: ")) &&
                 redo->text().endsWith(QStringLiteral(" → 4321")),
             qPrintable(redo->text()));
    // With nothing left to undo, the entry drops the ": name" suffix and shows the bare caption.
    QCOMPARE(undo->text(), QStringLiteral("元に戻す"));
    // A new step drops what could be redone.
    session.type(QStringLiteral("NumberEditParty5"), QStringLiteral("7"));
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
}

// Ctrl+Z and Ctrl+Y pressed in a focused number field must go to the document's history, even
// across other fields' steps, and not to the line edit's own undo.
void UndoRedoTest::undoKeysInAFieldActOnTheHistory()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original, support::PartyPage));
    NumberEdit *money = session.field(QStringLiteral("NumberEditParty3"));
    session.type(QStringLiteral("NumberEditParty5"), QStringLiteral("7"));
    const QByteArray first = session.working();
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    const QByteArray second = session.working();
    // Focus has to stay on the money field after typing, so that the key clicks below go to it and
    // not to the window.
    QVERIFY(money->hasFocus());

    QTest::keyClick(money, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session.working(), first);
    QTest::keyClick(money, Qt::Key_Z, Qt::ControlModifier); // the other field's step too
    QCOMPARE(session.working(), original);
    // Nothing left to undo: the key must not fall through to the field's own undo.
    QTest::keyClick(money, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(session.working(), original);
    // Ctrl+Y redoes in order: first the step from the other field, then the money, after which the
    // field shows 4321 again.
    QTest::keyClick(money, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(session.working(), first);
    QTest::keyClick(money, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(session.working(), second);
    QCOMPARE(money->value(), 4321);
}

// Checks that History1 opens the history window, that its rows name the steps, and that clicking a
// row moves the working image to the state after that row's step.
void UndoRedoTest::historyWindowGoesToAChosenStep()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original, support::PartyPage));
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    const QByteArray first = session.working();
    session.type(QStringLiteral("NumberEditParty5"), QStringLiteral("7"));

    QVERIFY(session.trigger(QStringLiteral("History1")));
    auto *history = support::findChildNamed<QWidget>(session.window(), QStringLiteral("HistoryWindow"));
    QVERIFY(history && history->isVisible());
    auto *view = support::findChildNamed<QListView>(history, QStringLiteral("HistoryView"));
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), 3); // the file as opened, then the two steps
    const QString named = view->model()->index(1, 0).data().toString();
    QVERIFY2(named.startsWith(QStringLiteral("所持金（セーブデータ1）: ")) &&
                 named.endsWith(QStringLiteral(" → 4321")),
             qPrintable(named));

    // Row 1 is the state after the first step only, and row 0 is the file as opened, so clicking
    // rows jumps back several steps at once.
    support::clickRow(view, 1);
    QCOMPARE(session.working(), first);
    support::clickRow(view, 0);
    QCOMPARE(session.working(), original);

    history->close();
    // History1 is checkable and follows the window, so closing the window by itself unchecks the
    // entry.
    QVERIFY(!action(session, "History1")->isChecked());
}

// Each row gives the page, the edit (one of editTheSample's kinds) and the exact step name. A
// single-field step reads "caption (where): old → new"; multi-field steps list the first values
// and then a count of the rest.
void UndoRedoTest::stepsReadWhatWhereAndTheChange_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");

    // One field: its caption, the member by the name the save holds, the slot, a vehicle or an item.
    QTest::newRow("member's number (its label is \"/\")") << int(support::CharacterPage) << "max hp"
                                                          << "最大HP（ハル）: 120 → 150";
    QTest::newRow("slot's number, typed key by key") << int(support::PartyPage) << "money"
                                                     << "所持金（セーブデータ1）: 1530 → 4321";
    QTest::newRow("play time") << int(support::PartyPage) << "play time"
                               << "プレイ時間（セーブデータ1）: 1:12 → 5:12";
    QTest::newRow("which hero a member is") << int(support::CharacterPage) << "hero"
                                            << "キャラクタ（2人目）: ミリエッタ → ぽるて";
    QTest::newRow("check list entry") << int(support::PartyPage) << "key item"
                                      << "大事なもの 星見の望遠鏡（セーブデータ1）: なし → あり";
    QTest::newRow("vehicle") << int(support::WorldPage) << "vehicle"
                             << "所持（飛竜）: なし → あり";
    QTest::newRow("inventory count") << int(support::PartyPage) << "inventory count"
                                     << "個数（癒し草）: 3 → 9";
    QTest::newRow("revert of one field") << int(support::PartyPage) << "revert"
                                         << "所持金（セーブデータ1）: 4321 → 1530";
    // Several: the action (or the field the control shows) and where, the first values and how many more.
    QTest::newRow("inventory line") << int(support::PartyPage) << "inventory line"
                                    << "アイテム（1番目）: 癒し草 → 大癒し草、個数 3 → 9";
    QTest::newRow("dialog") << int(support::PartyPage) << "magic dialog"
                            << "習得魔法（セーブデータ1）: 緋の刃 あり → なし、蒼の刃 あり → なし";
    QTest::newRow("fill button") << int(support::CharacterPage) << "strongest"
                                 << "最強（ハル）: レベル 5 → 99 ほか9項目";
}

// Checks that one step name appears the same in the last history row, in the Undo1 text and, after
// undoing, in the Redo1 text.
void UndoRedoTest::stepsReadWhatWhereAndTheChange()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    QFETCH(QString, name);

    support::EditorSession session;
    QVERIFY(session.open(sampleWithRenamedHero(), page));
    // The revert row needs an earlier money edit for 全て戻す to undo, which is why its expected name
    // runs 4321 → 1530.
    if (kind == QLatin1String("revert"))
        QVERIFY(editTheSample(session, QStringLiteral("money")));
    QVERIFY(editTheSample(session, kind));

    // The history window, the undo entry and, once undone, the redo entry all read the same.
    QVERIFY(session.trigger(QStringLiteral("History1")));
    const auto *history = support::findChildNamed<QListView>(session.window(), QStringLiteral("HistoryView"));
    QVERIFY(history);
    // The newest step is in the last row, because row 0 is the file as opened.
    QCOMPARE(history->model()->index(history->model()->rowCount() - 1, 0).data().toString(), name);
    QCOMPARE(action(session, "Undo1")->text(), QStringLiteral("元に戻す: ") + name);
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(action(session, "Redo1")->text(), QStringLiteral("やり直し: ") + name);
}

// Each row names the control that must have the focus after undo and after redo. For list controls
// it also gives the row that must be current, selected and visible.
void UndoRedoTest::undoAndRedoPointOutTheChangedControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control"); // that gets the focus
    QTest::addColumn<int>("row");         // of a list: the row selected and scrolled to; -1 for none

    QTest::newRow("number field") << int(support::CharacterPage) << "max hp"
                                  << "NumberEditStatus4" << -1;
    QTest::newRow("selector of a member's row") << int(support::CharacterPage) << "hero"
                                                << "ComboBoxChara2" << -1;
    QTest::newRow("dialog of the page") << int(support::CharacterPage) << "equippable"
                                        << "ButtonEqu6" << -1;
    QTest::newRow("play time") << int(support::PartyPage) << "play time"
                               << "NumberEditParty1" << -1;
    QTest::newRow("inventory line far down") << int(support::PartyPage) << "inventory, far down"
                                             << "ListBoxParty" << 200;
    QTest::newRow("check list entry") << int(support::PartyPage) << "key item"
                                      << "CheckListBoxParty2" << 2;
    QTest::newRow("dialog of a section") << int(support::PartyPage) << "magic dialog"
                                         << "ButtonParty3" << -1;
    QTest::newRow("vehicle's number field") << int(support::WorldPage) << "vehicle x"
                                            << "NumberEditDrag1" << -1;
}

// After each entry is triggered from another page, with the lists reset and the focus elsewhere,
// the test checks that the step's page is shown and that its control has the focus.
void UndoRedoTest::undoAndRedoPointOutTheChangedControl()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(int, row);

    support::EditorSession session;
    QVERIFY(session.open(sampleWithRenamedHero(), page));
    QVERIFY(editTheSample(session, kind));
    auto *marked = session.control<QWidget>(control);
    QVERIFY(marked);
    auto *list = qobject_cast<QListWidget *>(marked);

    for (const char *entry : {"Undo1", "Redo1"}) {
        // The window is active again after a dialog, as it is on a desktop.
        session.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(session.window()));
        // Looking elsewhere: another page, the lists at their top.
        QVERIFY(session.showPage((page + 1) % 3));
        // Every list is reset to its top with no current row, so row 200 can only be current and
        // visible if the undo scrolled to it.
        for (auto *other : session.window()->findChildren<QListWidget *>()) {
            other->scrollToTop();
            other->setCurrentRow(-1);
        }
        // The focus moves to the tab control so that hasFocus() at 754 can only be true if the
        // entry moved the focus.
        session.control<QWidget>(QStringLiteral("PageControl"))->setFocus();
        QVERIFY(!marked->hasFocus());

        QVERIFY(session.trigger(QLatin1String(entry)));
        QCOMPARE(session.control<QTabWidget>(QStringLiteral("PageControl"))->currentIndex(), page);
        QVERIFY2(marked->hasFocus(), entry);
        // For a number field, the whole text is selected, so selectedText equals text.
        if (auto *field = qobject_cast<NumberEdit *>(marked))
            QCOMPARE(field->selectedText(), field->text()); // the value stands out
        if (list) {
            QCOMPARE(list->currentRow(), row);
            QVERIFY(list->item(row)->isSelected());
            const QRect shown = list->visualItemRect(list->item(row));
            // The item's rectangle has to lie wholly inside the viewport, so a row that is only
            // partly scrolled into view fails.
            QVERIFY2(list->viewport()->rect().contains(shown), entry);
        }
    }
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs the
// private slots in declaration order; the moc include after it is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(UndoRedoTest)
#include "tst_undo_redo.moc"
