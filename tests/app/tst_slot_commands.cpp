/*
 * Drives the real main window through support::EditorSession on images built by
 * fixtures::makeImage, whose argument's bits choose the slots that hold a save (0x5: slots 1 and
 * 3, as the tests' own comments say). Each test triggers a slot command by its action's object
 * name, answers the questions and choosers it raises with answerNextModal or
 * pressButtonOnNextMessageBox armed before the trigger, and compares the working image byte for
 * byte with one built by hand from the helpers below. Undo and Redo are then triggered to show the
 * command is one undo step, and saveAndReadBack is compared with withChecksums of the expected
 * image. The actions N11 to N41 choose the shown slot; their checked and enabled states tell which
 * slot is shown and which slots hold a save.
 */
#include "app/main_window.h"
#include "document/save_document.h"
#include "save/save_image.h"
#include "schema/slot_properties.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "tables/character_codes.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <optional>

// The slot commands of データ選択: each changes the working image as one undo step, and File > 保存
// writes exactly that, with the checksums of every slot right.
class SlotCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void copyIntoAnEmptySlotMakesASave();
    void copyOverASaveAsksFirst_data();
    void copyOverASaveAsksFirst();
    void swapExchangesTheSlotsAndFollowsTheData();
    void clearAsksAndShowsTheNextSave();
    void clearingTheLastSaveKeepsTheFileOpen();
    void aFileWithoutSavesOpensAndItsClearedSaveComesBack();
    void restoreOffersOnlyClearedSavesThatStillMatch_data();
    void restoreOffersOnlyClearedSavesThatStillMatch();
    void importTakesASlotFromAnotherFile();
    void importListsAHeroNameAsItIs();
    void importGoesIntoTheChosenSlot_data();
    void importGoesIntoTheChosenSlot();
};

namespace {

// Each slot is this many bytes, slot s starting at s * 0x700: index 2 covers 0xE00 to 0x14FF.
constexpr int kSlotSize = 0x700;

// Takes slot indexes 0 to 3; an index past the image gives a short or empty array.
QByteArray slotBytes(const QByteArray &image, int slot)
{
    return image.mid(slot * kSlotSize, kSlotSize);
}

// The markers sit after the slots, two bytes per slot, low byte first: slot index 2 is read from
// 0x1FFC and 0x1FFD. The shift binds tighter than the |, so the second byte lands in the high
// half.
quint16 marker(const QByteArray &image, int slot)
{
    return quint16(quint8(image[0x1FF8 + 2 * slot]) | quint8(image[0x1FF9 + 2 * slot]) << 8);
}

// The file as the editor must write it: image with fresh checksums of all four slots.
QByteArray withChecksums(QByteArray image)
{
    // image is taken by value, so the caller's expected bytes are left without checksums.
    fixtures::writeChecksums(image);
    return image;
}

bool checked(const support::EditorSession &session, const QString &name)
{
    // A control that is not found counts as unchecked or disabled, so a renamed action fails the
    // comparison instead of crashing.
    const auto *action = session.control<QAction>(name);
    return action && action->isChecked();
}

bool enabled(const support::EditorSession &session, const QString &name)
{
    const auto *action = session.control<QAction>(name);
    return action && action->isEnabled();
}

bool pagesShown(const support::EditorSession &session)
{
    // The pages are hidden whenever no save is shown.
    return session.control<QTabWidget>(QStringLiteral("PageControl"))->isVisible();
}

// The lines of a dialog's list.
QStringList listLines(QWidget *dialog, const QString &listName)
{
    // Returns an empty list when the dialog has no list of that name.
    QStringList texts;
    const auto *list = support::findChildNamed<QListWidget>(dialog, listName);
    for (int row = 0; list && row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A file written by another program: theirs, with saves in slots 3 and 4 that differ from ours.
QByteArray theirImage()
{
    // 0xC sets bits 2 and 3, so their saves are in slots 3 and 4. Slot 4's bytes are then
    // overwritten with i * 11 & 0xFF: at i = 0x1500, 0x1500 * 11 = 0xE700 gives 0x00, and at
    // 0x1501 it gives 0x0B, so their slot 4 differs from anything makeImage writes.
    QByteArray theirs = fixtures::makeImage(0xC);
    for (int i = 3 * kSlotSize; i < 4 * kSlotSize; ++i)
        theirs[i] = char(i * 11 & 0xFF);
    return theirs;
}

} // namespace

void SlotCommandsTest::copyIntoAnEmptySlotMakesASave()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original));
    // Copying to the shown slot is offered nowhere; N31 is disabled because slot 3 holds no save
    // yet.
    QVERIFY(!enabled(session, QStringLiteral("CopyTo1"))); // the shown slot
    QVERIFY(!enabled(session, QStringLiteral("N31")));

    // Slot 3 is empty, so no question is asked and the copy happens at once.
    QVERIFY(session.trigger(QStringLiteral("CopyTo3")));
    QVERIFY(enabled(session, QStringLiteral("N31")));
    QVERIFY(checked(session, QStringLiteral("N11"))); // the shown slot stays
    QByteArray copied = original;
    // Expected result: slot 1's bytes in slot 3, plus the marker of a save, the same marker the
    // restore and import tests expect on a save.
    copied.replace(2 * kSlotSize, kSlotSize, slotBytes(original, 0));
    fixtures::setMarker(copied, 2, 0xE41B);
    const QByteArray saved = session.saveAndReadBack();
    // Compared as hex so a failure prints both files in readable form.
    QCOMPARE(saved.toHex(), withChecksums(copied).toHex());
    const save::SaveImage image = save::SaveImage::fromFileContents(saved);
    QVERIFY(image.isSlotValid(2));
    // The written file must carry a checksum for the new save that agrees with its bytes, as the
    // image class reads it.
    QCOMPARE(image.storedChecksum(2), image.computeChecksum(2));

    // After Undo slot 3 is no save again and a save writes the original with only fresh checksums;
    // Redo brings the copy back.
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QVERIFY(!enabled(session, QStringLiteral("N31")));
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(original).toHex());
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(copied).toHex());
}

void SlotCommandsTest::copyOverASaveAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("キャンセル") << "キャンセル";
    QTest::newRow("上書き") << "上書き";
}

// The message box is armed before the trigger because it is modal and would otherwise block
// trigger.
void SlotCommandsTest::copyOverASaveAsksFirst()
{
    QFETCH(QString, answer);
    support::EditorSession session;
    // 0x3 gives saves in slots 1 and 2, so copying to slot 2 replaces a save and must ask.
    const QByteArray original = fixtures::makeImage(0x3);
    QVERIFY(session.open(original));
    auto question = support::pressButtonOnNextMessageBox(answer);
    QVERIFY(session.trigger(QStringLiteral("CopyTo2")));
    VERIFY_MODAL_ANSWERED(question);
    QCOMPARE(question.title(), QStringLiteral("確認"));
    QCOMPARE(question.text(), QStringLiteral("セーブデータ2を上書きしますか？"));
    QCOMPARE(question.buttonTexts(), (QStringList{QStringLiteral("上書き"), QStringLiteral("キャンセル")}));

    if (answer == QStringLiteral("キャンセル")) {
        QCOMPARE(session.working(), original);
        // キャンセル changes nothing and pushes no undo step.
        QCOMPARE(session.window()->document()->undoStack()->count(), 0);
        return;
    }
    QCOMPARE(slotBytes(session.working(), 1), slotBytes(original, 0));
    // 上書き pushes one step whose text names source and target slot.
    QCOMPARE(session.window()->document()->undoStack()->undoText(),
             QStringLiteral("セーブデータ1をセーブデータ2にコピー"));
}

void SlotCommandsTest::swapExchangesTheSlotsAndFollowsTheData()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1); // slot 4 holds no save
    QVERIFY(session.open(original));
    // The shown slot 1 is exchanged with slot 4, and their markers too, so slot 1 now holds no
    // save and N11 is disabled.
    QVERIFY(session.trigger(QStringLiteral("SwapWith4")));
    QByteArray swapped = original;
    swapped.replace(0, kSlotSize, slotBytes(original, 3));
    swapped.replace(3 * kSlotSize, kSlotSize, slotBytes(original, 0));
    fixtures::setMarker(swapped, 0, marker(original, 3));
    fixtures::setMarker(swapped, 3, marker(original, 0));
    QCOMPARE(session.working().toHex(), swapped.toHex());
    // The pages show slot 4 now: the data that was shown.
    QVERIFY(checked(session, QStringLiteral("N41")) && !enabled(session, QStringLiteral("N11")));
    // The shown slot follows the data it showed to index 3.
    QCOMPARE(session.window()->document()->currentSlot(), 3);

    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    // Undo puts the bytes and the shown slot back.
    QCOMPARE(session.working(), original);
    QVERIFY(checked(session, QStringLiteral("N11")));
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(swapped).toHex());
}

void SlotCommandsTest::clearAsksAndShowsTheNextSave()
{
    support::EditorSession session;
    // The question on clearing is armed before the trigger; 消去 confirms it.
    const QByteArray original = fixtures::makeImage(0x5); // slots 1 and 3
    QVERIFY(session.open(original));
    auto question = support::pressButtonOnNextMessageBox(QStringLiteral("消去"));
    QVERIFY(session.trigger(QStringLiteral("ClearSlot1")));
    VERIFY_MODAL_ANSWERED(question);
    QCOMPARE(question.text(), QStringLiteral("セーブデータ1を消去しますか？"));
    QByteArray cleared = original;
    fixtures::setMarker(cleared, 0, 0);
    // Clearing zeroes only slot 1's marker; its 0x700 bytes stay as they were.
    QCOMPARE(session.working().toHex(), cleared.toHex()); // the bytes stay, only the marker goes
    // With slot 1 gone the pages move to the next save, slot 3.
    QVERIFY(checked(session, QStringLiteral("N31")) && !enabled(session, QStringLiteral("N11")));

    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(session.working(), original);
    QVERIFY(checked(session, QStringLiteral("N11")));
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(cleared).toHex());
}

void SlotCommandsTest::clearingTheLastSaveKeepsTheFileOpen()
{
    support::EditorSession session;
    // Only slot 2 holds a save, so ClearSlot1, which clears the shown slot, leaves the file with
    // none.
    const QByteArray original = fixtures::makeImage(0x2);
    QVERIFY(session.open(original));
    auto question = support::pressButtonOnNextMessageBox(QStringLiteral("消去"));
    QVERIFY(session.trigger(QStringLiteral("ClearSlot1")));
    VERIFY_MODAL_ANSWERED(question);
    // With no save left the pages are hidden and every command that needs a shown slot is
    // disabled, yet the file stays open and counts as modified.
    QVERIFY(!session.control<QTabWidget>(QStringLiteral("PageControl"))->isVisible());
    for (const char *name : {"N11", "N21", "N31", "N41", "ClearSlot1", "ImportSlot1"})
        QVERIFY2(!enabled(session, QLatin1String(name)), name);
    QVERIFY(session.window()->isWindowModified());
    QByteArray cleared = original;
    // Slot index 1 is the slot that was cleared.
    fixtures::setMarker(cleared, 1, 0);
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(cleared).toHex());

    // Undo brings the save back and shows it again as slot 2.
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QVERIFY(session.control<QTabWidget>(QStringLiteral("PageControl"))->isVisible());
    QVERIFY(checked(session, QStringLiteral("N21")));
}

void SlotCommandsTest::importTakesASlotFromAnotherFile()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original));
    const QByteArray theirs = theirImage();
    // The other file is written beside the session's own file.
    const QString other = fixtures::writeFile(session.folder(), QStringLiteral("friend.srm"), theirs);

    QStringList lines;
    // Optional because the overwrite question can only be armed inside the chooser, once it is up
    // and OK is about to be pressed.
    std::optional<support::ModalAnswer> question; // the shown slot holds a save
    auto chooser = support::answerNextModal([&](QWidget *dialog) {
        lines = listLines(dialog, QStringLiteral("ImportSlotList"));
        // The list holds only their saves, slots 3 and 4, so row 1 is their slot 4.
        if (auto *list = support::findChildNamed<QListWidget>(dialog, QStringLiteral("ImportSlotList")))
            support::clickRow(list, 1); // slot 4
        question.emplace(support::pressButtonOnNextMessageBox(QStringLiteral("上書き")));
        // Pressing OK raises the overwrite question, since the target, the shown slot 1, already
        // holds a save.
        support::press(dialog, QStringLiteral("ImportSlotOk"));
    });
    session.window()->importSlotFrom(other);
    VERIFY_MODAL_ANSWERED(chooser);
    QVERIFY(question);
    VERIFY_MODAL_ANSWERED(*question);
    QCOMPARE(lines.size(), 2);
    // A line starts with the slot's name and a full-width space, then shows the level.
    QVERIFY2(lines[0].startsWith(QStringLiteral("セーブデータ3　")) &&
                 lines[0].contains(QStringLiteral("Lv ")),
             qPrintable(lines[0]));

    QByteArray imported = original;
    // Their slot 4 lands in slot index 0, the shown slot; its marker needs no change because slot
    // 1 already held a save.
    imported.replace(0, kSlotSize, slotBytes(theirs, 3));
    QCOMPARE(session.working().toHex(), imported.toHex());
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QCOMPARE(session.working(), original);
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(imported).toHex());
    // Importing only reads the other file; it must stay byte for byte as written.
    QCOMPARE(fixtures::readFile(other), theirs);
}

void SlotCommandsTest::importListsAHeroNameAsItIs()
{
    // "%" and digits are characters of a name: the save's line holds the name, not the play time.
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1)));
    save::SaveImage theirs = save::SaveImage::fromFileContents(fixtures::makeImage(0x1));
    // The name of the hero their slot 1 names is replaced with "%5". The expected line holds "%5"
    // as typed, so a line that filled placeholders after the name went in, putting another value
    // where "%5" stands, fails here.
    const int hero = int(schema::property("hero").read(theirs.slot(0), 0, 0));
    schema::property("hero_names[]")
        .writeCodes(theirs.slot(0), 0, hero, tables::encodeName(QStringLiteral("%5")));
    const QString other =
        fixtures::writeFile(session.folder(), QStringLiteral("friend.srm"), theirs.fileContents());

    QStringList lines;
    auto chooser = support::answerNextModal([&](QWidget *dialog) {
        lines = listLines(dialog, QStringLiteral("ImportSlotList"));
        // The dialog is closed without OK, so nothing is imported.
        dialog->close();
    });
    session.window()->importSlotFrom(other);
    VERIFY_MODAL_ANSWERED(chooser);
    // Their file holds a save only in slot 1, so one line is offered.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("セーブデータ1　%5　Lv ")), qPrintable(lines[0]));
}

void SlotCommandsTest::aFileWithoutSavesOpensAndItsClearedSaveComesBack()
{
    support::EditorSession session;
    // One save, in slot 2; the other slots never held one (zero bytes, which match a zero checksum).
    QByteArray original = fixtures::makeImage(0x2);
    // Slots 1, 3 and 4 are made all zero, so only slot 2 holds a save.
    for (int slot : {0, 2, 3})
        original.replace(slot * kSlotSize, kSlotSize, QByteArray(kSlotSize, '\0'));
    QVERIFY(session.open(original));
    auto question = support::pressButtonOnNextMessageBox(QStringLiteral("消去"));
    QVERIFY(session.trigger(QStringLiteral("ClearSlot1")));
    VERIFY_MODAL_ANSWERED(question);
    QCOMPARE(question.title(), QStringLiteral("確認"));
    // The question on the last save adds a second line saying the file will hold no save.
    QCOMPARE(question.text(),
             QStringLiteral("セーブデータ2を消去しますか？\n最後のセーブデータです。消去すると、"
                            "このファイルにはセーブデータがなくなります。"));
    QCOMPARE(question.buttonTexts(), (QStringList{QStringLiteral("消去"), QStringLiteral("キャンセル")}));
    // Checksums are computed on the image before the marker is zeroed; the saved file must equal
    // exactly that.
    QByteArray cleared = withChecksums(original);
    fixtures::setMarker(cleared, 1, 0);
    QCOMPARE(session.saveAndReadBack().toHex(), cleared.toHex());

    // Opened again, from another file: no warning, the bytes kept, nothing to save until a save is back.
    session.window()->openFile(fixtures::writeFile(session.folder(), QStringLiteral("other.srm"), original));
    {
        // Any modal during the open is closed and recorded; the check requires that none came up.
        auto unexpected = support::answerNextModal([](QWidget *modal) { modal->close(); });
        session.window()->openFile(session.path());
        QVERIFY2(!unexpected.answered(), qPrintable(unexpected.text()));
    }
    QVERIFY(!pagesShown(session));
    QCOMPARE(session.control<QLabel>(QStringLiteral("EmptyText"))->text(),
             QStringLiteral("このファイルにはセーブデータがありません"));
    // The file without a save is kept as read, not refused or altered.
    QCOMPARE(session.working().toHex(), cleared.toHex());
    for (const char *name : {"Save1", "SaveAs1", "N11", "N21", "N31", "N41", "ClearSlot1", "ImportSlot1"})
        QVERIFY2(!enabled(session, QLatin1String(name)), name);
    // Restore is the one slot command left to offer.
    QVERIFY(enabled(session, QStringLiteral("RestoreSlot1")));
    QVERIFY(session.window()->windowTitle().startsWith(QStringLiteral("save.srm")));
    QVERIFY(!session.window()->isWindowModified());

    QStringList offered;
    auto chooser = support::answerNextModal([&](QWidget *dialog) {
        offered = listLines(dialog, QStringLiteral("RestoreSlotList"));
        // OK is pressed with the line the dialog selects itself.
        support::press(dialog, QStringLiteral("RestoreSlotOk"));
    });
    QVERIFY(session.trigger(QStringLiteral("RestoreSlot1")));
    VERIFY_MODAL_ANSWERED(chooser);
    QCOMPARE(chooser.objectName(), QStringLiteral("RestoreSlotDialog"));
    QCOMPARE(chooser.title(), QStringLiteral("消去したセーブデータを戻す"));
    QCOMPARE(offered.size(), 1);
    QVERIFY2(offered[0].startsWith(QStringLiteral("セーブデータ2　")) &&
                 offered[0].contains(QStringLiteral("Lv ")),
             qPrintable(offered[0]));
    // Restoring shows the save again, marks the file modified and makes Save available once more.
    QVERIFY(pagesShown(session) && checked(session, QStringLiteral("N21")));
    QVERIFY(enabled(session, QStringLiteral("Save1")) && !enabled(session, QStringLiteral("RestoreSlot1")));
    QVERIFY(session.window()->isWindowModified());
    QCOMPARE(session.window()->document()->undoStack()->undoText(), QStringLiteral("セーブデータ2の復元"));

    // Undone, the file holds no save again, as it was opened.
    QVERIFY(session.trigger(QStringLiteral("Undo1")));
    QVERIFY(!pagesShown(session));
    QVERIFY(!enabled(session, QStringLiteral("Save1")) && enabled(session, QStringLiteral("RestoreSlot1")));
    QVERIFY(!session.window()->isWindowModified());
    QCOMPARE(session.working().toHex(), cleared.toHex());
    QVERIFY(session.trigger(QStringLiteral("Redo1")));
    QVERIFY(checked(session, QStringLiteral("N21")));
    // Redo and save write the file as it first was, with fresh checksums.
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(original).toHex());
}

void SlotCommandsTest::restoreOffersOnlyClearedSavesThatStillMatch_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Return takes the line") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
}

void SlotCommandsTest::restoreOffersOnlyClearedSavesThatStillMatch()
{
    QFETCH(int, key);
    QFETCH(bool, restored);
    // Slot 1 holds a save; slot 2 was changed since it was cleared, slot 3 is a cleared save, slot 4 never
    // held one (zero bytes, checksum zero).
    QByteArray original = fixtures::makeImage(0x1);
    original.replace(3 * kSlotSize, kSlotSize, QByteArray(kSlotSize, '\0'));
    fixtures::writeChecksums(original);
    // Flipped after writeChecksums, so this byte is not reflected in the checksums just written.
    original[0x1FF2] = char(original[0x1FF2] ^ 1);
    support::EditorSession session;
    QVERIFY(session.open(original));
    // Restore is offered even while a save is shown, not only in a file with none.
    QVERIFY(enabled(session, QStringLiteral("RestoreSlot1"))); // with a save shown, too

    QStringList offered;
    auto chooser = support::answerNextModal([&](QWidget *dialog) {
        offered = listLines(dialog, QStringLiteral("RestoreSlotList"));
        // The key goes to the dialog's focused widget, as a user's press would, or to the dialog
        // when nothing has focus.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key(key));
    });
    QVERIFY(session.trigger(QStringLiteral("RestoreSlot1")));
    VERIFY_MODAL_ANSWERED(chooser);
    // Only slot 3 is offered: slot 4 never held a save and slot 2 no longer matches.
    QCOMPARE(offered.size(), 1);
    QVERIFY2(offered[0].startsWith(QStringLiteral("セーブデータ3　")), qPrintable(offered[0]));
    if (!restored) {
        QCOMPARE(session.working(), original);
        QCOMPARE(session.window()->document()->undoStack()->count(), 0);
        QVERIFY(checked(session, QStringLiteral("N11")));
        return;
    }
    QByteArray expected = original;
    // Restoring slot 3 sets only its marker; its bytes were kept when it was cleared.
    fixtures::setMarker(expected, 2, 0xE41B);
    QCOMPARE(session.working().toHex(), expected.toHex());
    QVERIFY(checked(session, QStringLiteral("N31")));
    // Slot 3 was the only save left to restore, so the command is disabled afterwards.
    QVERIFY(!enabled(session, QStringLiteral("RestoreSlot1"))); // nothing left to restore
    QCOMPARE(session.window()->document()->undoStack()->count(), 1);
}

void SlotCommandsTest::importGoesIntoTheChosenSlot_data()
{
    QTest::addColumn<int>("target");     // 0-3
    QTest::addColumn<QString>("answer"); // to the question before a save is replaced; empty: none asked
    QTest::addColumn<bool>("imported");
    // makeImage(0x3) holds saves in slots 1 and 2, so target 2, slot 3, is empty and target 1,
    // slot 2, replaces a save.
    QTest::newRow("an empty slot, no question") << 2 << QString() << true;
    QTest::newRow("another save, 上書き") << 1 << QStringLiteral("上書き") << true;
    QTest::newRow("another save, キャンセル") << 1 << QStringLiteral("キャンセル") << false;
}

void SlotCommandsTest::importGoesIntoTheChosenSlot()
{
    QFETCH(int, target);
    QFETCH(QString, answer);
    QFETCH(bool, imported);
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x3);
    QVERIFY(session.open(original));
    const QByteArray theirs = theirImage();
    const QString other = fixtures::writeFile(session.folder(), QStringLiteral("friend.srm"), theirs);

    QStringList targets;
    int preselected = -1;
    bool stayedOpen = false;
    std::optional<support::ModalAnswer> question;
    auto chooser = support::answerNextModal([&](QWidget *dialog) {
        auto *combo = support::findChildNamed<QComboBox>(dialog, QStringLiteral("ImportTargetSlot"));
        auto *list = support::findChildNamed<QListWidget>(dialog, QStringLiteral("ImportSlotList"));
        // Without either control the dialog is rejected, so the test reports the problem instead
        // of waiting on an open dialog.
        if (!combo || !list) {
            support::reportModalProblem(QStringLiteral("no target choice or no list"));
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        for (int i = 0; i < combo->count(); ++i)
            targets << combo->itemText(i);
        preselected = combo->currentIndex();
        // Row 1 is their slot 4, as the list shows only their saves, slots 3 and 4.
        support::clickRow(list, 1); // their slot 4
        // Combo index equals the slot index: target 2 chooses slot 3.
        combo->setCurrentIndex(target);
        // The question is armed only in rows that expect one; an empty target must ask nothing.
        if (!answer.isEmpty())
            question.emplace(support::pressButtonOnNextMessageBox(answer));
        support::press(dialog, QStringLiteral("ImportSlotOk"));
        // キャンセル on the question leaves the choice open.
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            support::press(dialog, QStringLiteral("ImportSlotCancel"));
    });
    session.window()->importSlotFrom(other);
    VERIFY_MODAL_ANSWERED(chooser);
    // The target list starts on the shown slot, index 0.
    QCOMPARE(preselected, 0); // the shown slot
    QCOMPARE(targets.size(), 4);
    QVERIFY2(targets[1].startsWith(QStringLiteral("セーブデータ2　")) &&
                 targets[1].contains(QStringLiteral("Lv ")),
             qPrintable(targets[1]));
    // An empty slot is listed as free, with no level.
    QCOMPARE(targets[2], QStringLiteral("セーブデータ3　（空き）"));
    if (question) {
        VERIFY_MODAL_ANSWERED(*question);
        QCOMPARE(question->text(), QStringLiteral("セーブデータ%1を上書きしますか？").arg(target + 1));
    }
    QCOMPARE(stayedOpen, !imported);
    if (!imported) {
        QCOMPARE(session.working(), original);
        QCOMPARE(session.window()->document()->undoStack()->count(), 0);
        return;
    }

    QByteArray expected = original;
    // For target 2 the bytes 0xE00 to 0x14FF are replaced and the marker at 0x1FFC set; for target
    // 1 the marker already held that value.
    expected.replace(target * kSlotSize, kSlotSize, slotBytes(theirs, 3));
    fixtures::setMarker(expected, target, 0xE41B);
    QCOMPARE(session.working().toHex(), expected.toHex());
    // The imported save is shown: target 2 checks the action "N31".
    QVERIFY(checked(session, QStringLiteral("N%1").arg(target + 1) + QLatin1Char('1'))); // the imported save
    QCOMPARE(session.window()->document()->undoStack()->undoText(),
             QStringLiteral("friend.srm のセーブデータ4をセーブデータ%1に取り込み").arg(target + 1));
    QCOMPARE(session.saveAndReadBack().toHex(), withChecksums(expected).toHex());
    // The other file is only read; it must stay as written.
    QCOMPARE(fixtures::readFile(other), theirs);
}

// QTEST_MAIN builds a QApplication, which the window and its dialogs need.
QTEST_MAIN(SlotCommandsTest)
#include "tst_slot_commands.moc"
