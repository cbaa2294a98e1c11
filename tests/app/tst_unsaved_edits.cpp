/*
 * Drives a MainWindow through an EditorSession to check three things: only real edits set the
 * window-modified flag and the title marker, and closing, opening another file or saving with
 * pending edits goes through a message box whose answer decides whether the window stays and what
 * reaches disk. Each modal is answered by a callback registered before the action that shows it,
 * because the box blocks inside that action; VERIFY_MODAL_ANSWERED afterwards proves the callback
 * ran. Two file-scope globals hold a path and bytes that the helpers write the way another program
 * would. writeOnceDuringTheSave is installed through save::testing::beforeSaveIsNamed so that
 * foreign write lands in the middle of a save. Tests compare file bytes before and after to show
 * what was or was not written.
 */
#include "app/main_window.h"
#include "document/save_document.h"
#include "save/save_file.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <optional>

// The question before edits are lost, the title that marks them, and what never counts as an edit.
class UnsavedEditsTest : public QObject {
    Q_OBJECT

private slots:
    void uneditedVisitOfEverythingNeverAsks();
    void editsAreMarkedAndAskedAbout_data();
    void editsAreMarkedAndAskedAbout();
    void closeAnswers_data();
    void closeAnswers();
    void openingAnotherFileAsksFirst();
    void titleFollowsOpenEditAndSave();
    void dropIsTakenAsACopy();
    void saveAsksWhileTheFileKeepsChanging_data();
    void saveAsksWhileTheFileKeepsChanging();
};

namespace {
// Set only by saveAsksWhileTheFileKeepsChanging before either helper runs; the helpers and that
// test's lambdas all read these two globals.
QString g_foreignPath;
QByteArray g_foreignBytes;
// An emulator, which takes no lock, writes the save in place.
void writeAsAnotherProgram()
{
    // ReadWrite does not truncate, so the bytes overwrite the file from offset 0. A failed open is
    // silently ignored and shows up only in the test's later byte comparisons.
    QFile file(g_foreignPath);
    if (file.open(QIODevice::ReadWrite))
        file.write(g_foreignBytes);
}
// The same, once, between the editor's look at the file and its new file taking the name.
void writeOnceDuringTheSave()
{
    // Clearing the hook first makes the foreign write happen on one save only, even if the editor
    // reaches the hook again on a later attempt.
    save::testing::beforeSaveIsNamed = nullptr;
    writeAsAnotherProgram();
}
} // namespace

void UnsavedEditsTest::uneditedVisitOfEverythingNeverAsks()
{
    // Bytes no control shows as stored (unused bits, seconds of play time, values above what a field
    // shows) are everywhere in this image; none of that is the user's doing.
    const QByteArray image = fixtures::makeImage(0xF);
    support::EditorSession session;
    QVERIFY(session.open(image));
    MainWindow *window = session.window();
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl"));
    // Every slot is visited, every character row clicked and every page shown, so any control that
    // writes back a normalised value on display would set the modified flag here.
    for (const char *slot : {"N11", "N21", "N31", "N41"}) {
        window->findChild<QAction *>(QLatin1String(slot))->trigger();
        for (int c = 1; c <= 4; ++c) {
            auto *row = window->findChild<QRadioButton *>(QStringLiteral("RadioButtonChara%1").arg(c));
            QTest::mouseClick(row, Qt::LeftButton);
        }
        for (int page = 0; page < pages->count(); ++page)
            pages->setCurrentIndex(page);
    }
    // Queued signals from the clicks and page changes must be delivered before the flag is read.
    QCoreApplication::processEvents();
    QVERIFY(!window->isWindowModified());

    // The callback closes any box it sees, but the check below is that no box appeared at all.
    auto question = support::answerNextModal([](QWidget *modal) { modal->close(); });
    QVERIFY(window->close());
    QVERIFY(!question.answered());
    // Closing must leave the file byte-identical, so nothing was written behind the user's back
    // either.
    QCOMPARE(fixtures::readFile(session.path()), image);
}

void UnsavedEditsTest::editsAreMarkedAndAskedAbout_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("typed value") << "typed";
    QTest::newRow("dialog OK") << "dialog";
    QTest::newRow("inventory operation") << "inventory";
    // This row checks that switching slots after an edit does not reset the modified flag.
    QTest::newRow("slot switch keeps the edit") << "typed, then another slot";
}

void UnsavedEditsTest::editsAreMarkedAndAskedAbout()
{
    QFETCH(QString, edit);
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0xF)));
    MainWindow *window = session.window();
    // Both "typed" rows start here; only the last row ends in "slot" and switches to N31
    // afterwards.
    if (edit.startsWith(QLatin1String("typed"))) {
        session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42"));
        if (edit.endsWith(QLatin1String("slot")))
            window->findChild<QAction *>(QStringLiteral("N31"))->trigger();
    } else if (edit == QLatin1String("inventory")) {
        // "全て" fills every inventory line with the count beside it.
        window->findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(1);
        auto *count = window->findChild<NumberEdit *>(QStringLiteral("NumberEditItem"));
        QVERIFY(count);
        // Setting the count alone must not count as an edit; only pressing ButtonItem1 applies it.
        count->setValue(5);
        QCoreApplication::processEvents();
        QVERIFY(!window->isWindowModified());
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ButtonItem1")), Qt::LeftButton);
        QCoreApplication::processEvents();
    } else {
        // The job-level dialog: one level raised, then OK.
        auto answer = support::answerNextModal([](QWidget *dialog) {
            auto *level = dialog->findChild<NumberEdit *>(QStringLiteral("NumberEdit1"));
            if (!level)
                support::reportModalProblem(QStringLiteral("no NumberEdit1"));
            else
                level->setValue(level->value() == 3 ? 4 : 3);
            dialog->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        });
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ButtonStatus3")), Qt::LeftButton);
        VERIFY_MODAL_ANSWERED(answer);
        QCoreApplication::processEvents();
    }
    QVERIFY(window->isWindowModified());

    // Cancel keeps the window open, which is why close() must return false.
    auto question = support::pressButtonOnNextMessageBox(QStringLiteral("キャンセル"));
    QVERIFY(!window->close());
    VERIFY_MODAL_ANSWERED(question);
    QCOMPARE(question.title(), QStringLiteral("確認"));
    QCOMPARE(question.text(), QStringLiteral("変更を保存しますか？"));
    // The three answers, and the box's own button that shows the details: what the edits change.
    QStringList answers = question.buttonTexts();
    // Four buttons are expected: the three answers plus the box's details button, which is the one
    // left after the three removals.
    QCOMPARE(answers.size(), 4);
    for (const QString &choice :
         {QStringLiteral("保存"), QStringLiteral("保存しない"), QStringLiteral("キャンセル")})
        QVERIFY2(answers.removeOne(choice), qPrintable(choice));
    // The details must be present and start with the expected prefix; on failure the message
    // prints the actual text.
    QVERIFY2(!question.detailedText().isEmpty() &&
                 question.detailedText().startsWith(QStringLiteral("セーブデータ")),
             qPrintable(question.detailedText()));
}

void UnsavedEditsTest::closeAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("save") << "保存" << false << true << true;
    QTest::newRow("do not save") << "保存しない" << false << true << false;
    QTest::newRow("cancel") << "キャンセル" << false << false << false;
    // When the save fails, the window must stay open and keep its edit rather than losing it.
    QTest::newRow("save that fails keeps the window") << "保存" << true << false << false;
}

void UnsavedEditsTest::closeAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    const QByteArray image = fixtures::makeImage(0x1);
    support::EditorSession session;
    QVERIFY(session.open(image));
    MainWindow *window = session.window();
    session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42"));
    if (saveFails) {
        // The save file's folder is gone, so nothing can be written there.
        QFile::remove(session.path());
        // Removing the file and then its folder leaves the session path with nowhere to be
        // written.
        QVERIFY(QDir(session.folder().path()).removeRecursively());
    }

    std::optional<support::ModalAnswer> warning;
    // The warning's answer is armed from inside the question's callback, so it waits for the box
    // that the failed save shows after 保存.
    auto question = support::pressButtonOnNextMessageBox(answer, [&] {
        if (saveFails)
            warning.emplace(support::pressOkOnNextMessageBox());
    });
    QCOMPARE(window->close(), closes);
    VERIFY_MODAL_ANSWERED(question);
    if (saveFails) {
        VERIFY_MODAL_ANSWERED(*warning);
        QCOMPARE(warning->title(), QStringLiteral("警告"));
        // Nothing was saved, so the flag must still be set; the byte checks below do not apply.
        QVERIFY(window->isWindowModified());
        return;
    }
    const QByteArray onDisk = fixtures::readFile(session.path());
    // Offset 0x24 is where the NumberEditStatus7 value is stored, so 42 there means the edit
    // reached disk.
    QCOMPARE(fixtures::byteAt(onDisk, 0x24) == 42, written);
    if (!written)
        QCOMPARE(onDisk, image);
    // A window that stayed open still holds the edit.
    if (!closes)
        QCOMPARE(window->findChild<NumberEdit *>(QStringLiteral("NumberEditStatus7"))->value(), 42);
}

void UnsavedEditsTest::openingAnotherFileAsksFirst()
{
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1)));
    MainWindow *window = session.window();
    const QString first = session.path();
    const QString other =
        fixtures::writeFile(session.folder(), QStringLiteral("other.srm"), fixtures::makeImage(0x2));
    session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42"));

    auto cancel = support::pressButtonOnNextMessageBox(QStringLiteral("キャンセル"));
    window->openFile(other);
    VERIFY_MODAL_ANSWERED(cancel);
    // Cancel leaves the first file open with its typed edit intact.
    QCOMPARE(window->document()->filePath(), first);
    QCOMPARE(window->findChild<NumberEdit *>(QStringLiteral("NumberEditStatus7"))->value(), 42);

    auto discard = support::pressButtonOnNextMessageBox(QStringLiteral("保存しない"));
    window->openFile(other);
    VERIFY_MODAL_ANSWERED(discard);
    // 保存しない opens the other file without writing the first, and the flag starts clear for it.
    QCOMPARE(window->document()->filePath(), other);
    QVERIFY(!window->isWindowModified());
}

void UnsavedEditsTest::titleFollowsOpenEditAndSave()
{
    const QString caption = QStringLiteral("Aldervale セーブデータ改造ツール");
    support::EditorSession session;
    auto bare =
        std::make_unique<MainWindow>(QDir(session.folder().path()).filePath(QStringLiteral("editor.ini")));
    // A window with no file shows the bare caption.
    QCOMPARE(bare->windowTitle(), caption);

    QVERIFY(session.open(fixtures::makeImage(0x1)));
    MainWindow *window = session.window();
    // [*] stays in the title string; Qt shows it as a mark only while isWindowModified is true.
    QCOMPARE(window->windowTitle(), QStringLiteral("save.srm[*] - ") + caption);
    QVERIFY(!window->isWindowModified());
    session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42"));
    QVERIFY(window->isWindowModified());
    // Typing the old value back leaves nothing to save.
    const int stored = fixtures::byteAt(fixtures::readFile(session.path()), 0x24);
    session.type(QStringLiteral("NumberEditStatus7"), QString::number(stored));
    QVERIFY(!window->isWindowModified());
    session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42"));
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    // A successful save clears the flag.
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("Save1"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("Open1"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("Exit1"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Q")));
}

void UnsavedEditsTest::dropIsTakenAsACopy()
{
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1)));
    MainWindow *window = session.window();
    const QString other =
        fixtures::writeFile(session.folder(), QStringLiteral("dropped.srm"), fixtures::makeImage(0x2));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(other)});
    // The centre point places the events inside the window.
    const QPointF where(window->width() / 2.0, window->height() / 2.0);
    // A file manager that proposes a move must be told the file was copied, or it deletes the save.
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // The proposed action is Move; the window must change it to Copy before accepting, at both
    // enter and drop.
    enter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(where, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(window->document()->filePath(), other);
    // The dropped file must still exist after the copy is accepted.
    QVERIFY(QFile::exists(other));
}

void UnsavedEditsTest::saveAsksWhileTheFileKeepsChanging_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("保存") << false;
    // The second row saves under a chosen name that equals the open file's path, which must face
    // the same check.
    QTest::newRow("名前を付けて保存 onto the open file") << true;
}

void UnsavedEditsTest::saveAsksWhileTheFileKeepsChanging()
{
    // Another program writes the save while the editor saves it, and again while the editor asks about
    // that: nothing it wrote is overwritten unseen, and 上書き overwrites only the version the question
    // showed.
    QFETCH(bool, saveAs);
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1)));
    MainWindow *window = session.window();
    const QString path = session.path();
    session.type(QStringLiteral("NumberEditStatus7"), QStringLiteral("42"));
    // Both rows go through the same question, so one lambda picks the path.
    const auto save = [&] {
        if (saveAs)
            window->saveFileAs(path);
        else
            window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    };
    const QString question =
        QStringLiteral("ファイル %1 は他のプログラムによって変更されています。上書きしますか？");
    const QString since = QStringLiteral("前回の読み込み・保存時 → 今のファイル");

    QByteArray theirs = fixtures::makeImage(0x1);
    // theirs differs from the opened image only at 0x447, so the details must name 所持金.
    theirs[0x447] = char(0x77); // money of slot 1
    g_foreignPath = path;
    g_foreignBytes = theirs;
    // Armed just before the save and cleared right after it, in case the save never reaches the
    // hook.
    save::testing::beforeSaveIsNamed = writeOnceDuringTheSave;
    // Cancel must leave the other program's bytes on disk and the edit pending in the window.
    auto keep = support::pressButtonOnNextMessageBox(QStringLiteral("キャンセル"));
    save();
    save::testing::beforeSaveIsNamed = nullptr;
    VERIFY_MODAL_ANSWERED(keep);
    QCOMPARE(keep.text(), question.arg(path));
    QVERIFY2(keep.detailedText().startsWith(since + QLatin1Char('\n')), qPrintable(keep.detailedText()));
    QVERIFY2(keep.detailedText().contains(QStringLiteral("所持金")), qPrintable(keep.detailedText()));
    QCOMPARE(fixtures::readFile(path), theirs);
    QVERIFY(window->isWindowModified());
    // Listing hidden files and anything matching *.srm* shows the canceled save left no temporary
    // or backup file in the folder.
    QCOMPARE(QDir(session.folder().path())
                 .entryList({QStringLiteral("*.srm*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("save.srm")});

    // Asked again, the file changes while the question is open: the next question shows that change.
    QByteArray later = theirs;
    // 0x55 is 85, the value the second question's details must show after the arrow.
    later[0x24] = char(0x55); // the field typed into, in the other program's hand
    std::optional<support::ModalAnswer> again;
    // This callback writes a newer version while the first question is open and arms the answer
    // for the second question, which must appear because the file changed again after the first
    // one was shown.
    auto overwrite = support::pressButtonOnNextMessageBox(QStringLiteral("上書き"), [&] {
        g_foreignBytes = later;
        writeAsAnotherProgram();
        again.emplace(support::pressButtonOnNextMessageBox(QStringLiteral("上書き")));
    });
    save();
    VERIFY_MODAL_ANSWERED(overwrite);
    QVERIFY(again);
    VERIFY_MODAL_ANSWERED(*again);
    QCOMPARE(again->text(), question.arg(path));
    QVERIFY2(again->detailedText().contains(QStringLiteral("→ 85")), qPrintable(again->detailedText()));
    // After 上書き the file matches the document's reference contents and carries the typed 42 at
    // 0x24, overriding the other program's 85.
    QCOMPARE(fixtures::readFile(path), window->document()->reference().fileContents());
    QCOMPARE(fixtures::byteAt(fixtures::readFile(path), 0x24), 42);
    QVERIFY(!window->isWindowModified());
}

QTEST_MAIN(UnsavedEditsTest)
#include "tst_unsaved_edits.moc"
