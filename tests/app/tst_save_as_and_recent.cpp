/*
 * Drives the main window through 名前を付けて保存 and the recent-files menu, and checks the bytes written,
 * the document's path, the title, backups and the RecentMenu entries. The recent list is read from
 * menu actions named RecentFile, whose data holds each path. Two tests reopen a window on the same
 * settings file to see the list reloaded. The last test passes awkward file names through the
 * title, the recent menu, slot import, the undo text and a missing-file warning.
 */
#include "app/main_window.h"
#include "document/save_document.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

// 名前を付けて保存 writes the working image to a new file that the window then edits; 最近使ったファイル
// lists the last files opened or saved, newest first, across restarts. Wherever the window names a file,
// the name reads as it is.
class SaveAsAndRecentTest : public QObject {
    Q_OBJECT

private slots:
    void saveAsWritesTheNewFileAndLeavesTheOld();
    void saveAsBacksUpOnlyAFileThatIsThere_data();
    void saveAsBacksUpOnlyAFileThatIsThere();
    void saveAsKeyAndSuffix_data();
    void saveAsKeyAndSuffix();
    void recentFilesSurviveARestart();
    void aRecentFileThatIsGoneIsRemoved();
    void fileNamesReadAsTheyAre_data();
    void fileNamesReadAsTheyAre();
};

namespace {

QStringList recentEntries(const MainWindow &window)
{
    QStringList paths;
    // Only actions named RecentFile count as entries. The path comes from data() and not from the
    // caption, which adds a number and '&' escapes.
    const auto *menu = window.findChild<QMenu *>(QStringLiteral("RecentMenu"));
    for (const QAction *action : menu->actions()) {
        if (action->objectName().startsWith(QLatin1String("RecentFile")))
            paths << action->data().toString();
    }
    return paths;
}

// A menu entry's caption as the menu shows it: "&&" is a "&", a single "&" marks the key and is not shown.
QString shownCaption(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '&' is skipped and the next character is kept, so R&&D.srm reads as R&D.srm and &1 as
        // 1. A '&' at the very end is dropped.
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

} // namespace

void SaveAsAndRecentTest::saveAsWritesTheNewFileAndLeavesTheOld()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original, support::PartyPage));
    QVERIFY(session.control<QAction>(QStringLiteral("SaveAs1"))->isEnabled());
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    // The working bytes are taken before saving. The new file must equal them with checksums
    // written, and comparing as hex makes a mismatch print readably.
    const QByteArray edited = session.working();

    const QString copy = session.folder().filePath(QStringLiteral("コピー.srm"));
    QVERIFY(session.window()->saveFileAs(copy));
    QByteArray expected = edited;
    fixtures::writeChecksums(expected);
    QCOMPARE(fixtures::readFile(copy).toHex(), expected.toHex());
    // The old file keeps its bytes, and the document, the title and the unmodified state now all
    // refer to the copy.
    QCOMPARE(fixtures::readFile(session.path()), original);
    QCOMPARE(session.window()->document()->filePath(), copy);
    QVERIFY(session.window()->windowTitle().startsWith(QStringLiteral("コピー.srm")));
    QVERIFY(!session.window()->isWindowModified());

    // From now on 保存 writes the new file.
    session.type(QStringLiteral("NumberEditParty5"), QStringLiteral("7"));
    // After the second edit, 保存 rewrites the copy and leaves the original alone, and the copy
    // heads the recent list.
    QVERIFY(session.trigger(QStringLiteral("Save1")));
    QCOMPARE(fixtures::readFile(session.path()), original);
    QVERIFY(fixtures::readFile(copy) != expected);
    QCOMPARE(recentEntries(*session.window()).first(), copy);
}

void SaveAsAndRecentTest::saveAsBacksUpOnlyAFileThatIsThere_data()
{
    QTest::addColumn<bool>("existing"); // a file is there under the new name
    QTest::newRow("a new name") << false;
    QTest::newRow("over another file") << true;
}

void SaveAsAndRecentTest::saveAsBacksUpOnlyAFileThatIsThere()
{
    QFETCH(bool, existing);
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1), support::PartyPage));
    QVERIFY(session.trigger(QStringLiteral("N4"))); // バックアップファイルを作成
    QVERIFY(session.control<QAction>(QStringLiteral("N4"))->isChecked());
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    QByteArray expected = session.working();
    fixtures::writeChecksums(expected);

    const QString target = session.folder().filePath(QStringLiteral("別名.srm"));
    const QByteArray old = fixtures::makeImage(0x2);
    if (existing)
        fixtures::writeFile(session.folder(), QStringLiteral("別名.srm"), old);
    // Any message box during the save-as is closed at once so it cannot block. answered() then
    // tells whether one appeared.
    auto warning = support::answerNextModal([](QWidget *modal) { modal->close(); });
    QVERIFY(session.window()->saveFileAs(target));
    QVERIFY2(!warning.answered(), qPrintable(warning.text()));
    QCOMPARE(fixtures::readFile(target).toHex(), expected.toHex());
    if (existing)
        QCOMPARE(fixtures::readFile(target + QStringLiteral(".bak1")), old);
    else
        QVERIFY(!QFile::exists(target + QStringLiteral(".bak1")));
    QCOMPARE(session.window()->document()->filePath(), target);
}

void SaveAsAndRecentTest::saveAsKeyAndSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "コピー"
                               << "コピー.srm";
    QTest::newRow(".srm already") << "copy.srm"
                                  << "copy.srm";
    QTest::newRow("another suffix") << "copy.sav"
                                    << "copy.sav";
}

void SaveAsAndRecentTest::saveAsKeyAndSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1)));
    MainWindow *window = session.window();
    QCOMPARE(session.control<QAction>(QStringLiteral("SaveAs1"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // The slot entries have no keys; the menus' own texts carry no accelerator marks.
    for (const char *slot : {"N11", "N21", "N31", "N41"})
        QVERIFY(session.control<QAction>(QLatin1String(slot))->shortcuts().isEmpty());
    for (const QAction *action : window->menuBar()->findChildren<QAction *>()) {
        if (!action->objectName().startsWith(QLatin1String("RecentFile")))
            QVERIFY2(!action->text().contains(u'&'), qPrintable(action->text()));
    }

    const QDir folder(session.folder().path());
    // The file dialog is modal, so the handler is armed before Ctrl+Shift+S is pressed. It types
    // the full path into the name field and accepts, as Save would.
    auto answer = support::answerNextDialog<QFileDialog>([&](QFileDialog *dialog) {
        // Typed into the name field, as a user does; Save (accept) then reads it.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(folder.filePath(typed));
        else
            support::reportModalProblem(QStringLiteral("no file name field"));
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    VERIFY_MODAL_ANSWERED(answer);
    // A name with no suffix gets .srm, so コピー is written as コピー.srm. A name ending in .srm or in
    // another suffix is written as typed.
    QCOMPARE(window->document()->filePath(), folder.filePath(written));
    QVERIFY(QFile::exists(folder.filePath(written)));
    if (typed != written)
        QVERIFY(!QFile::exists(folder.filePath(typed)));
}

void SaveAsAndRecentTest::recentFilesSurviveARestart()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("editor.ini"));
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files << fixtures::writeFile(dir, QStringLiteral("save%1.srm").arg(i), fixtures::makeImage(0x1));
    {
        MainWindow window(settings);
        window.setUnattended(true);
        QVERIFY(recentEntries(window).isEmpty());
        for (int i = 0; i < 9; ++i)
            window.openFile(files[i]);
        QVERIFY(window.saveFileAs(files[9]));
        window.openFile(files[4]); // again: to the top, not twice
    }
    MainWindow window(settings);
    // Newest first: files[4], raised by its second opening, then files[9] from the save-as, then
    // the other opens in reverse order. The list keeps eight entries, so files[1] and files[0]
    // drop out.
    const QStringList expected{files[4], files[9], files[8], files[7],
                               files[6], files[5], files[3], files[2]};
    QCOMPARE(recentEntries(window), expected);

    // The options keep their section as it was.
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The recent entries have their own [Recent] section in the same settings file, and [Option]
    // is still there.
    QVERIFY(text.contains("[Option]") && text.contains("[Recent]"));

    // An entry opens its file.
    window.setUnattended(true);
    // RecentFile3 is the third entry, files[8] in the list above.
    window.findChild<QAction *>(QStringLiteral("RecentFile3"))->trigger();
    QCOMPARE(window.document()->filePath(), files[8]);
}

void SaveAsAndRecentTest::aRecentFileThatIsGoneIsRemoved()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("editor.ini"));
    const QString kept = fixtures::writeFile(dir, QStringLiteral("kept.srm"), fixtures::makeImage(0x1));
    const QString gone = fixtures::writeFile(dir, QStringLiteral("gone.srm"), fixtures::makeImage(0x1));
    MainWindow window(settings);
    window.setUnattended(true);
    // Opening gone and then kept makes kept entry 1 and gone entry 2, the entry triggered once
    // gone is deleted.
    window.openFile(gone);
    window.openFile(kept);
    QVERIFY(QFile::remove(gone));
    QVERIFY(!window.hasWarned());
    window.findChild<QAction *>(QStringLiteral("RecentFile2"))->trigger();
    QVERIFY(window.hasWarned());
    QCOMPARE(window.document()->filePath(), kept); // still the open file
    QCOMPARE(recentEntries(window), QStringList{kept});
}

void SaveAsAndRecentTest::fileNamesReadAsTheyAre_data()
{
    QTest::addColumn<QString>("name"); // on disk
    QTest::addColumn<QString>("shown");
    QTest::newRow("placeholders") << "%2 と %1.srm"
                                  << "%2 と %1.srm";
    QTest::newRow("ampersand") << "R&D.srm"
                               << "R&D.srm";
    QTest::newRow("control characters") << "a\tb\n\x1b]0;x\x07.srm"
                                        << "a\\u0009b\\u000a\\u001b]0;x\\u0007.srm";
    // U+202E, the right-to-left override, shows escaped so it cannot reverse the text after it.
    QTest::newRow("bidirectional override") << "evil\u202Ecrs.srm"
                                            << "evil\\u202ecrs.srm";
    // [*] is the spot where a widget's window title puts its modified mark, so it must survive as
    // plain characters.
    QTest::newRow("the title's modified mark") << "x[*].srm"
                                               << "x[*].srm";
    QTest::newRow("markup") << "<b>bold<br>.srm"
                            << "<b>bold<br>.srm";
}

void SaveAsAndRecentTest::fileNamesReadAsTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    support::EditorSession session;
    MainWindow *window = session.window();
    const QString path = fixtures::writeFile(session.folder(), name, fixtures::makeImage(0x3));
    // The title names the file alone; the recent entry and the warning give the full path in its
    // shown form.
    const QString shownPath = QDir(session.folder().path()).filePath(shown);
    window->openFile(path);
    QCOMPARE(window->document()->filePath(), path);
    QCOMPARE(window->windowHandle()->title(), shown + QStringLiteral(" - Aldervale セーブデータ改造ツール"));
    QCOMPARE(shownCaption(session.control<QAction>(QStringLiteral("RecentFile1"))->text()),
             QStringLiteral("1 ") + shownPath);

    // Its save 1 taken into its empty slot 3: the dialog, the step and the undo entry name the file.
    QString question;
    // The import dialog is modal. The handler records its question, picks index 2 (セーブデータ3) and
    // presses OK.
    auto chooser = support::answerNextModal([&](QWidget *dialog) {
        if (auto *label = support::findChildNamed<QLabel>(dialog, QStringLiteral("ImportSlotLabel")))
            question = label->text();
        if (auto *target = support::findChildNamed<QComboBox>(dialog, QStringLiteral("ImportTargetSlot")))
            target->setCurrentIndex(2);
        support::press(dialog, QStringLiteral("ImportSlotOk"));
    });
    window->importSlotFrom(path);
    VERIFY_MODAL_ANSWERED(chooser);
    QCOMPARE(question, shown + QStringLiteral(" のどのセーブデータを取り込みますか？"));
    const QString step = shown + QStringLiteral(" のセーブデータ1をセーブデータ3に取り込み");
    QCOMPARE(window->document()->stepText(0), step);
    QCOMPARE(shownCaption(session.control<QAction>(QStringLiteral("Undo1"))->text()),
             QStringLiteral("元に戻す: ") + step);

    // Gone, it is named in a warning, as plain text.
    QVERIFY(QFile::remove(path));
    Qt::TextFormat format = Qt::AutoText;
    // The handler makes sure the modal is a QMessageBox and records its text format before
    // clicking OK.
    auto warning = support::answerNextModal([&format](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            support::reportModalProblem(QStringLiteral("no message box"));
            modal->close();
            return;
        }
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    session.control<QAction>(QStringLiteral("RecentFile1"))->trigger();
    VERIFY_MODAL_ANSWERED(warning);
    QCOMPARE(
        warning.text(),
        QStringLiteral("ファイル %1 は見つかりません。最近使ったファイルから削除しました").arg(shownPath));
    // Plain text keeps the markup row's <b> and <br> from being rendered in the warning.
    QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(SaveAsAndRecentTest)
#include "tst_save_as_and_recent.moc"
