// The editor in English, as `--lang en` or Language=en starts it: every page, dialog, menu, message box,
// hint, status message and step of the history speaks English and shows its texts whole at the window's
// fixed size. The game's own texts are the one exception while they are still Japanese.

#include "app/about_dialog.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "app/settings.h"
#include "app/status_hints.h"
#include "document/save_document.h"
#include "save/name_fields.h"
#include "save/save_image.h"
#include "support/editor_session.h"
#include "support/interface_texts.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/test_support.h"
#include "support/unused_marks.h"
#include "tables/character_codes.h"
#include "tables/game_texts.h"
#include "tables/hero_names.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <array>
#include <functional>
#include <optional>

namespace {

// --- What may stay Japanese ------------------------------------------------------------------------

// Japanese by design, for good: the name dialog's character chart, since the game stores names in its
// own kana, and the language menu, where each language is named in itself.
bool isKanaChartButton(const QWidget *widget)
{
    // The pattern is compiled once and reused. The objectName must be Button followed by digits
    // and nothing else.
    static const QRegularExpression chartButton(QStringLiteral("^Button(\\d+)$"));
    const QRegularExpressionMatch match = chartButton.match(widget->objectName());
    // Only buttons of the TForm2 window, the name dialog, count as the chart, and only those
    // numbered up to 215. A higher-numbered button of that dialog must be English like any other
    // control.
    return widget->window()->objectName() == QLatin1String("TForm2") && match.hasMatch() &&
           match.captured(1).toInt() <= 215;
}
// These are the language menu's two entries, written in the objectName: text form that the scan
// reports. They are taken out of its result by text rather than exempted as widgets.
const QStringList kLanguageMenuTexts{QStringLiteral("LanguageMenu: 言語 / Language"),
                                     QStringLiteral("LanguageJapanese: 日本語")};

// Passed to support::japaneseTexts to decide which widgets are exempt; only the chart buttons are.
bool showsDesignedJapanese(const QWidget *widget)
{
    return isKanaChartButton(widget);
}

QStringList japaneseTexts(const QWidget *root)
{
    // removeAll drops every copy, so a language entry that the scan reports more than once is
    // removed entirely.
    QStringList found = support::japaneseTexts(root, showsDesignedJapanese);
    for (const QString &text : kLanguageMenuTexts)
        found.removeAll(text);
    return found;
}

// --- Fixtures --------------------------------------------------------------------------------------

// The sample save with the heroes' names in the game's Latin letters: the names a save holds are shown
// as they are, and these read as English.
QByteArray englishNamedSample(const std::array<const char *, 5> &names = {"ALBERT", "BESS", "CARL", "TESS",
                                                                          "SAM"})
{
    // Starts from fixtures::sampleImage and rewrites every name field of each valid slot with the
    // game's encoding of the given names. Invalid slots are skipped so that they stay empty.
    save::SaveImage image = save::SaveImage::fromFileContents(fixtures::sampleImage());
    for (int slot = 0; slot < save::SaveImage::kSlotCount; ++slot) {
        if (!image.isSlotValid(slot))
            continue;
        for (int hero = 0; hero < save::kNameFieldCount; ++hero)
            save::writeNameField(image.slot(slot), hero,
                                 tables::encodeName(QLatin1String(names[size_t(hero)])));
    }
    // The checksums are recomputed after the name writes, so they match the edited slots.
    image.updateChecksums();
    return image.fileContents();
}

// Replaces the file as another program would: written beside it, then renamed over it.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // QFile::rename does not replace an existing file, so the old file is removed first.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(temporary, path));
}

QByteArray withByteFlipped(QByteArray bytes, int offset)
{
    // Flipping the lowest bit changes exactly that byte. The array is taken by value, so the
    // caller's copy is untouched.
    bytes[offset] = char(bytes[offset] ^ 0x01);
    return bytes;
}

} // namespace

class EnglishInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void wholeWindowSpeaksEnglish_data();
    void wholeWindowSpeaksEnglish();
    void pagesSpeakEnglishAndShowTheirTextsWhole_data();
    void pagesSpeakEnglishAndShowTheirTextsWhole();
    void menusSpeakEnglish();
    void dialogsSpeakEnglishAndShowTheirTextsWhole_data();
    void dialogsSpeakEnglishAndShowTheirTextsWhole();
    void aboutBoxSpeaksEnglish();
    void picturesSpeakEnglish();
    void fileDialogsSpeakEnglish_data();
    void fileDialogsSpeakEnglish();
    void messageBoxesSpeakEnglish_data();
    void messageBoxesSpeakEnglish();
    void hintsSpeakEnglishAndFitTheStatusBar();
    void statusMessagesSpeakEnglish();
    void historyAndChangeListSpeakEnglish();
    void languageOfTheRunIsNotWritten();
    void defaultNamesAreWrittenInTheGamesCharacters();
    void placeholdersReadAsTheTablesGiveThem();

private:
    // Opens the English-named sample; every test gets its own window and folder.
    bool open(support::EditorSession &session) { return session.open(englishNamedSample()); }
};

void EnglishInterfaceTest::initTestCase()
{
    // main sets the application up in English before any test slot runs, so the run's language
    // must already be English here.
    QCOMPARE(runningLanguage(), InterfaceLanguage::English);
    support::EditorSession session;
    // The translation is compiled in and installed: the window's own title is English.
    QCOMPARE(session.window()->windowTitle(), QStringLiteral("Aldervale Save Editor"));
}

// --- The window ------------------------------------------------------------------------------------

void EnglishInterfaceTest::wholeWindowSpeaksEnglish_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no file open") << "none";
    QTest::newRow("a file without a save") << "noSave";
    QTest::newRow("a save open") << "open";
}

void EnglishInterfaceTest::wholeWindowSpeaksEnglish()
{
    // Everything the window holds, hidden or not: pages, menus, the status bar and its slot, the line
    // shown in place of the pages.
    QFETCH(QString, state);
    support::EditorSession session;
    if (state == QLatin1String("open")) {
        QVERIFY(open(session));
    } else if (state == QLatin1String("noSave")) {
        // makeImage(0) gives a file that holds no valid save. Opening it must bring no warning, so
        // nothing modal stands in front of the window while it is scanned.
        session.window()->openFile(
            fixtures::writeFile(session.folder(), QStringLiteral("empty.srm"), fixtures::makeImage(0)));
        QVERIFY(!session.window()->hasWarned());
    }
    // Only the chart buttons and the two language entries may remain Japanese.
    const QStringList japanese = japaneseTexts(session.window());
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    QVERIFY(!support::hasJapanese(session.window()->windowTitle()));
}

// --- Pages -----------------------------------------------------------------------------------------

void EnglishInterfaceTest::pagesSpeakEnglishAndShowTheirTextsWhole_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    // Each row pairs the tab index that showPage takes with that page's objectName.
    QTest::newRow("character") << 0 << QStringLiteral("TabSheet1");
    QTest::newRow("party") << 1 << QStringLiteral("TabSheet2");
    QTest::newRow("world") << 2 << QStringLiteral("TabSheet3");
}

void EnglishInterfaceTest::pagesSpeakEnglishAndShowTheirTextsWhole()
{
    QFETCH(int, tab);
    QFETCH(QString, page);

    support::EditorSession session;
    QVERIFY(open(session));
    QVERIFY(session.showPage(tab));
    auto *shown = session.control<QWidget>(page);
    // The page must be the visible tab; otherwise the cut-text check would measure a page that is
    // not on screen.
    QVERIFY(shown && shown->isVisible());
    const QStringList japanese = japaneseTexts(shown);
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    // support::cutOrOverlappingTexts lists each text it finds clipped or overlapping, and the list
    // must be empty.
    const QStringList cut = support::cutOrOverlappingTexts(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // The tabs, the revert-all button and the title, seen from the window.
    auto *pages = session.control<QTabWidget>(QStringLiteral("PageControl"));
    // Every tab's caption is checked, not only the shown one's.
    for (int i = 0; i < pages->count(); ++i)
        QVERIFY2(!support::hasJapanese(pages->tabText(i)), qPrintable(pages->tabText(i)));
    auto *revertAll = session.control<QPushButton>(QStringLiteral("ButtonStatusAll"));
    QCOMPARE(revertAll->text(), QStringLiteral("Revert All"));
    // The button must hold its caption with at least 8 pixels to spare.
    QVERIFY(revertAll->width() >= revertAll->fontMetrics().horizontalAdvance(revertAll->text()) + 8);
    // windowTitle() returns the [*] placeholder as written; the modified mark appears in its place
    // only while the window is modified.
    QCOMPARE(session.window()->windowTitle(), QStringLiteral("save.srm[*] - Aldervale Save Editor"));
}

void EnglishInterfaceTest::menusSpeakEnglish()
{
    support::EditorSession session;
    QVERIFY(open(session));
    const QStringList japanese = japaneseTexts(session.window()->menuBar());
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    // Every entry was seen, the submenus' too.
    const QStringList texts = support::shownTexts(session.window()->menuBar());
    // filter matches a substring, so the recent-file entry matches whatever path follows its &1.
    // Each entry must match exactly once.
    for (const char *entry : {"Open1: Open...", "CopyTo2: Slot 2", "History1: Show History",
                              "N5: Double-Click to Confirm", "RecentFile1: &1 "})
        QVERIFY2(texts.filter(QLatin1String(entry)).size() == 1, entry);
}

// --- Dialogs ---------------------------------------------------------------------------------------

void EnglishInterfaceTest::dialogsSpeakEnglishAndShowTheirTextsWhole_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("opener"); // a button of the page, a menu entry, or a window function
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    // Each row gives the tab to show, what opens the dialog, the dialog's objectName and its
    // expected title.
    QTest::newRow("job levels") << 0 << "ButtonStatus3"
                                << "TForm4"
                                << "Job Levels and Ability Points";
    QTest::newRow("equippable") << 0 << "ButtonEqu6"
                                << "TForm6"
                                << "Equippable";
    QTest::newRow("learned abilities") << 0 << "ButtonCmd5"
                                       << "TForm7"
                                       << "Learned Abilities";
    QTest::newRow("right hand") << 0 << "ButtonEqu1"
                                << "TForm5"
                                << "Equip: R. Hand";
    QTest::newRow("accessory") << 0 << "ButtonEqu5"
                               << "TForm5"
                               << "Equip: Accessory";
    QTest::newRow("command") << 0 << "ButtonCmd1"
                             << "TForm5"
                             << "Command 1";
    QTest::newRow("captured monster") << 0 << "ButtonStatus4"
                                      << "TForm5"
                                      << "Captured Monster";
    QTest::newRow("inventory line") << 1 << "ListBoxParty"
                                    << "TForm5"
                                    << "Items";
    QTest::newRow("name") << 1 << "ButtonName1"
                          << "TForm2"
                          << "Name";
    QTest::newRow("chests") << 1 << "ButtonParty4"
                            << "TForm3"
                            << "Chests Opened";
    QTest::newRow("learned magic") << 1 << "ButtonParty3"
                                   << "TForm8"
                                   << "Learned Magic";
    QTest::newRow("destinations") << 2 << "ButtonEx2"
                                  << "TForm5"
                                  << "Position";
    // About1 and Changes1 are menu actions. The test triggers an action by that name when no
    // button has it.
    QTest::newRow("about") << 0 << "About1"
                           << "TInfoForm"
                           << "About";
    QTest::newRow("changes") << 1 << "Changes1"
                             << "ChangesWindow"
                             << "Changes";
    // The dialogs that follow a file dialog, with the file chosen.
    QTest::newRow("compare") << 0 << "compareWithFile"
                             << "ChangesWindow"
                             << "Compare with File";
    // The file names its first hero ALBA instead of ALBERT, so the compare window has a name
    // difference to list.
    QTest::newRow("compare, other names") << 0 << "compareWithRenamed"
                                          << "ChangesWindow"
                                          << "Compare with File";
    // Import and compare are called with a path directly, so no file dialog comes first.
    QTest::newRow("import") << 0 << "importSlotFrom"
                            << "ImportSlotDialog"
                            << "Import from Another File";
    // The restore dialog needs a cleared save, which the test makes by clearing slot index 3
    // before the opener runs.
    QTest::newRow("restore") << 0 << "RestoreSlot1"
                             << "RestoreSlotDialog"
                             << "Restore Cleared Slot";
}

void EnglishInterfaceTest::dialogsSpeakEnglishAndShowTheirTextsWhole()
{
    QFETCH(int, tab);
    QFETCH(QString, opener);
    QFETCH(QString, dialog);
    QFETCH(QString, title);

    support::EditorSession session;
    QVERIFY(open(session));
    QVERIFY(session.showPage(tab));
    if (opener == QLatin1String("Changes1"))
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321")); // one change to list
    if (opener == QLatin1String("RestoreSlot1"))                                  // one cleared save to offer
        session.window()->document()->editImage(QString(), [](save::SaveImage &image) {
            image.clearSlot(3);
            return 0;
        });

    QString shownName;
    QString shownTitle;
    QStringList japanese;
    QStringList cut;
    // The answer is registered before the opener runs, because the modal dialog blocks until it is
    // closed. The callback reads the dialog's name, title and texts while it is shown, then closes
    // it.
    auto answer = support::answerNextModal([&](QWidget *modal) {
        shownName = modal->objectName();
        shownTitle = modal->windowTitle();
        japanese = japaneseTexts(modal);
        cut = support::cutOrOverlappingTexts(modal);
        modal->close();
    });
    // The inventory dialog opens from a double-click on row 0 of the list.
    if (opener == QLatin1String("ListBoxParty"))
        support::doubleClickRow(session.control<QListWidget>(opener), 0);
    else if (opener == QLatin1String("compareWithFile"))
        session.window()->compareWithFile(session.path());
    else if (opener == QLatin1String("compareWithRenamed"))
        session.window()->compareWithFile(
            fixtures::writeFile(session.folder(), QStringLiteral("renamed.srm"),
                                englishNamedSample({"ALBA", "BESS", "CARL", "TESS", "SAM"})));
    else if (opener == QLatin1String("importSlotFrom"))
        session.window()->importSlotFrom(session.path());
    else if (!session.click(opener))
        QVERIFY2(session.trigger(opener), qPrintable(opener));
    VERIFY_MODAL_ANSWERED(answer);
    // The values were captured inside the modal and are compared only after it has closed.
    QCOMPARE(shownName, dialog);
    QCOMPARE(shownTitle, title);
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void EnglishInterfaceTest::aboutBoxSpeaksEnglish()
{
    // The lines and numbers of the Japanese box, with English captions.
    support::EditorSession session;
    QStringList lines;
    // Collects the text of every label in the order findChildren returns them.
    auto answer = support::answerNextModal([&](QWidget *modal) {
        for (const QLabel *label : modal->findChildren<QLabel *>())
            lines << label->text();
        modal->close();
    });
    QVERIFY(session.trigger(QStringLiteral("About1")));
    VERIFY_MODAL_ANSWERED(answer);
    // The captions are English, while the version and the author fields come from the application
    // and AboutDialog.
    QCOMPARE(lines, (QStringList{QStringLiteral("Aldervale"), QStringLiteral("Save Editor"),
                                 QStringLiteral("Version"), QApplication::applicationVersion(),
                                 QStringLiteral("Last update"), QStringLiteral("2009/04/12"),
                                 QStringLiteral("First release"), QStringLiteral("2007/11/27"),
                                 QStringLiteral("Author"), AboutDialog::authorName(), QStringLiteral("Mail"),
                                 AboutDialog::mailAddress(), QStringLiteral("(Home page)")}));
}

namespace {
// Walks every window as it is shown.
class ShownWindowTexts : public QObject {
public:
    // The filter is installed on the application, so every object's events pass through
    // eventFilter for as long as this walker lives. The destructor removes it, so later tests are
    // not watched.
    ShownWindowTexts() { qApp->installEventFilter(this); }
    ~ShownWindowTexts() override { qApp->removeEventFilter(this); }
    QStringList japanese;
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events of top-level windows count, such as dialogs, menus and the main window,
        // and each is scanned as it appears.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            ++shown;
            japanese += japaneseTexts(static_cast<QWidget *>(watched));
        }
        // Returning false lets every event go on to its target.
        return false;
    }
};
} // namespace

void EnglishInterfaceTest::picturesSpeakEnglish()
{
    // --screenshot --lang en: every dialog and menu pictured is English too.
    support::EditorSession session;
    QVERIFY(open(session));
    QTemporaryDir pictures;
    // The walker is created before the screenshots are written, so it sees every window they show.
    ShownWindowTexts walk;
    QVERIFY(writeScreenshots(*session.window(), pictures.path()));
    // More than ten windows shown proves the screenshot run opened dialogs and menus, not only the
    // main window.
    QVERIFY(walk.shown > 10);
    // A window shown twice is scanned twice, so duplicates are dropped before the report.
    walk.japanese.removeDuplicates();
    QVERIFY2(walk.japanese.isEmpty(), qPrintable(walk.japanese.join(QLatin1Char('\n'))));
}

void EnglishInterfaceTest::fileDialogsSpeakEnglish_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("filters");
    // Open, Save As and Import share these filters; Compare's filter also lists the .bak pattern.
    const QStringList saves{QStringLiteral("SRM files (*.srm)"), QStringLiteral("All files (*)")};
    // Open has no fixed title. An empty title column skips the exact comparison, but the title is
    // still checked for Japanese.
    QTest::newRow("open") << "Open1" << QString() << saves;
    QTest::newRow("save as") << "SaveAs1"
                             << "Save As" << saves;
    QTest::newRow("import") << "ImportSlot1"
                            << "Import from Another File" << saves;
    QTest::newRow("compare") << "Compare1"
                             << "Compare with File"
                             << QStringList{QStringLiteral("SRM files (*.srm *.bak*)"),
                                            QStringLiteral("All files (*)")};
}

void EnglishInterfaceTest::fileDialogsSpeakEnglish()
{
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QStringList, filters);

    support::EditorSession session;
    QVERIFY(open(session));
    QString shownTitle;
    QStringList shownFilters;
    QStringList japanese;
    std::optional<support::ModalAnswer> warning;
    // Answers the next QFileDialog: it reads the title, the filters and the Japanese texts, then
    // cancels the dialog.
    auto answer = support::answerNextDialog<QFileDialog>([&](QFileDialog *dialog) {
        shownTitle = dialog->windowTitle();
        shownFilters = dialog->nameFilters();
        japanese = japaneseTexts(dialog);
        // Open warns of a dialog closed without a file, once the dialog is gone.
        if (entry == QLatin1String("Open1"))
            warning.emplace(support::pressOkOnNextMessageBox());
        dialog->reject();
    });
    QVERIFY(session.trigger(entry));
    VERIFY_MODAL_ANSWERED(answer);
    if (!title.isEmpty())
        QCOMPARE(shownTitle, title);
    QVERIFY2(!support::hasJapanese(shownTitle), qPrintable(shownTitle));
    // The filters are compared as a whole list, order included.
    QCOMPARE(shownFilters, filters);
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    if (warning) {
        VERIFY_MODAL_ANSWERED(*warning);
        // Only Open queued a warning, and its title and text are checked after the file dialog has
        // been answered.
        QCOMPARE(warning->title(), QStringLiteral("Warning"));
        QCOMPARE(warning->text(), QStringLiteral("Cannot open that file."));
    }
}

// --- Message boxes ---------------------------------------------------------------------------------

void EnglishInterfaceTest::messageBoxesSpeakEnglish_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1: the file's path
    QTest::addColumn<QStringList>("buttons");
    const QStringList ok{QStringLiteral("OK")};
    const QStringList cancelable{QStringLiteral("Overwrite"), QStringLiteral("Cancel")};
    QTest::newRow("missing file") << "missing"
                                  << "Warning"
                                  << "File %1 was not found." << ok;
    QTest::newRow("short file") << "short"
                                << "Warning"
                                << "The file is shorter than 8192 bytes." << ok;
    QTest::newRow("huge file") << "huge"
                               << "Warning"
                               << "Cannot open file %1: it is too large (16 MiB at most)." << ok;
    QTest::newRow("no save") << "noSave"
                             << "Warning"
                             << "The file holds no save." << ok;
    QTest::newRow("vanished recent file")
        << "vanished"
        << "Warning"
        << "File %1 was not found. It has been removed from the recent files." << ok;
    QTest::newRow("unwritable file") << "unwritable"
                                     << "Warning"
                                     << "Cannot write file %1." << ok;
    QTest::newRow("unsaved edits") << "unsaved"
                                   << "Confirm"
                                   << "Save your changes?"
                                   << QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save"),
                                                  QStringLiteral("Cancel"),
                                                  QStringLiteral("Show Details...")};
    QTest::newRow("changed on disk") << "changed"
                                     << "Confirm"
                                     << "File %1 has been changed by another program. Overwrite it?"
                                     << QStringList{QStringLiteral("Overwrite"), QStringLiteral("Cancel"),
                                                    QStringLiteral("Show Details...")};
    QTest::newRow("reload") << "reload"
                            << "Confirm"
                            << "File %1 was changed by another program. Load it again?"
                            << QStringList{QStringLiteral("Reload"), QStringLiteral("Cancel")};
    QTest::newRow("copy over a save") << "copy"
                                      << "Confirm"
                                      << "Overwrite Slot 2?" << cancelable;
    QTest::newRow("clear a slot") << "clear"
                                  << "Confirm"
                                  << "Clear Slot 1?"
                                  << QStringList{QStringLiteral("Clear"), QStringLiteral("Cancel")};
    QTest::newRow("clear the last save")
        << "clearLast"
        << "Confirm"
        << "Clear Slot 1?\nIt is the last save: the file will then hold no saves."
        << QStringList{QStringLiteral("Clear"), QStringLiteral("Cancel")};
    QTest::newRow("off the world map") << "offMap"
                                       << "Warning"
                                       << "The party is not on a world map." << ok;
}

void EnglishInterfaceTest::messageBoxesSpeakEnglish()
{
    QFETCH(QString, situation);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);

    support::EditorSession session;
    QVERIFY(open(session));
    MainWindow *window = session.window();
    const QTemporaryDir &dir = session.folder();
    QString path = session.path();
    QStringList japanese;
    // Closing a box takes its escape button: OK, or Cancel for a question.
    auto answer = support::answerNextModal([&](QWidget *modal) {
        japanese = japaneseTexts(modal);
        modal->close();
    });
    if (situation == QLatin1String("missing")) {
        // The path is in the test folder but is never written.
        path = dir.filePath(QStringLiteral("missing.srm"));
        window->openFile(path);
    } else if (situation == QLatin1String("short")) {
        // Only the first 4096 bytes are written, which is below the 8192 that the message names.
        window->openFile(
            fixtures::writeFile(dir, QStringLiteral("short.srm"), englishNamedSample().left(4096)));
    } else if (situation == QLatin1String("huge")) {
        path = fixtures::writeFile(dir, QStringLiteral("huge.srm"), englishNamedSample());
        // The file is grown to 2 GiB, far over the 16 MiB limit that the message names.
        QVERIFY(QFile::resize(path, 2LL * 1024 * 1024 * 1024)); // sparse
        window->openFile(path);
    } else if (situation == QLatin1String("noSave")) {
        // Importing from a file that holds no save warns, while opening one does not (see
        // wholeWindowSpeaksEnglish).
        window->importSlotFrom(fixtures::writeFile(dir, QStringLiteral("empty.srm"), fixtures::makeImage(0)));
    } else if (situation == QLatin1String("vanished")) {
        // Opening other.srm and then the session's file makes RecentFile2 refer to other.srm. It
        // is then deleted and opened from that entry.
        path = fixtures::writeFile(dir, QStringLiteral("other.srm"), englishNamedSample());
        window->openFile(path);
        window->openFile(session.path());
        QVERIFY(QFile::remove(path));
        // The message shows the path with native separators.
        path = QDir::toNativeSeparators(path);
        QVERIFY(session.trigger(QStringLiteral("RecentFile2")));
    } else if (situation == QLatin1String("unwritable")) {
        // The folder does not exist, so the file cannot be written.
        path = dir.filePath(QStringLiteral("no-such-folder/copy.srm"));
        window->saveFileAs(path);
    } else if (situation == QLatin1String("unsaved")) {
        // An unsaved money edit followed by opening the file again brings the save question.
        session.showPage(support::PartyPage);
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
        window->openFile(session.path());
    } else if (situation == QLatin1String("changed")) {
        session.showPage(support::PartyPage);
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
        // Under an unsaved edit, the file on disk now differs by one byte from the one that was
        // loaded, so saving asks before overwriting.
        replaceFile(path, withByteFlipped(englishNamedSample(), 0x1500 + 0x20));
        QVERIFY(session.trigger(QStringLiteral("Save1")));
    } else if (situation == QLatin1String("reload")) {
        // The same replacement with no edits makes the window offer to load the file again.
        replaceFile(path, withByteFlipped(englishNamedSample(), 0x1500 + 0x20));
    } else if (situation == QLatin1String("copy")) {
        // Slot 2 (index 1) already holds a save, so copying slot 1 onto it asks first.
        QVERIFY(window->document()->working().isSlotValid(1));
        QVERIFY(session.trigger(QStringLiteral("CopyTo2")));
    } else if (situation == QLatin1String("clear")) {
        QVERIFY(session.trigger(QStringLiteral("ClearSlot1")));
    } else if (situation == QLatin1String("clearLast")) {
        // Every slot except index 0 is cleared, so clearing Slot 1 empties the file of saves.
        window->document()->editImage(QString(), [](save::SaveImage &image) {
            for (int slot = 1; slot < save::SaveImage::kSlotCount; ++slot)
                image.clearSlot(slot);
            return 0;
        });
        QVERIFY(session.trigger(QStringLiteral("ClearSlot1")));
    } else if (situation == QLatin1String("offMap")) {
        QVERIFY(session.showPage(support::WorldPage));
        // Setting Ex3 to 10 and then clicking ButtonEx1 brings the off-map warning.
        session.type(QStringLiteral("NumberEditEx3"), QStringLiteral("10"));
        QVERIFY(session.click(QStringLiteral("ButtonEx1")));
    }
    VERIFY_MODAL_ANSWERED(answer);
    // Every situation must end in a QMessageBox rather than another kind of dialog.
    QCOMPARE(answer.className(), QStringLiteral("QMessageBox"));
    QCOMPARE(answer.title(), title);
    // %1 becomes the path this situation used, which some branches above changed.
    QCOMPARE(answer.text(), QString(text).replace(QStringLiteral("%1"), path));
    QCOMPARE(answer.buttonTexts(), buttons);
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    // The unsaved-edits box lists the money change under Show Details.
    if (situation == QLatin1String("unsaved"))
        QVERIFY2(answer.detailedText().contains(QStringLiteral("Slot 1 / Money: ")),
                 qPrintable(answer.detailedText()));
    if (situation == QLatin1String("changed"))
        QVERIFY2(answer.detailedText().startsWith(
                     QStringLiteral("as last loaded or saved → the file now\nSlot 4")),
                 qPrintable(answer.detailedText()));
}

// --- Hints, status messages, history ---------------------------------------------------------------

void EnglishInterfaceTest::hintsSpeakEnglishAndFitTheStatusBar()
{
    support::EditorSession session;
    QVERIFY(open(session));
    auto *statusBar = session.control<QStatusBar>(QStringLiteral("StatusBar1"));
    QVERIFY(statusBar);
    QStringList problems;
    QSet<QString> seen;
    // Each page is shown in turn, and a hinted control is tried only on the page where it is
    // visible.
    for (int tab = support::CharacterPage; tab <= support::WorldPage; ++tab) {
        QVERIFY(session.showPage(tab));
        for (const QString &name : StatusHints::hintedNames()) {
            auto *control = session.control<QWidget>(name);
            if (!control || !control->isVisible())
                continue;
            // The bar is cleared first so that a hint left from the previous control is not taken
            // for this one.
            statusBar->clearMessage();
            QWidget *target = control;
            // A list or other scroll area gets the mouse through its viewport, so the pointer is
            // moved there.
            if (auto *list = qobject_cast<QAbstractScrollArea *>(control))
                target = list->viewport();
            // From elsewhere: a move to where the pointer already is announces nothing.
            QTest::mouseMove(statusBar, statusBar->rect().center());
            QTest::mouseMove(target, target->rect().center());
            // Waits up to 2 seconds for a hint to appear.
            if (!QTest::qWaitFor([&] { return !statusBar->currentMessage().isEmpty(); }, 2000)) {
                problems << QStringLiteral("%1 shows no hint on tab %2").arg(name).arg(tab);
                continue;
            }
            const QString hint = statusBar->currentMessage();
            // Records the names that gave a hint on any page, for the completeness check at the
            // end.
            seen.insert(name);
            if (support::hasJapanese(hint))
                problems << QStringLiteral("%1: %2").arg(name, hint);
            // The message is drawn with a few pixels of margin at either side.
            if (statusBar->fontMetrics().horizontalAdvance(hint) + 12 > statusBar->width())
                problems << QStringLiteral("%1: \"%2\" is wider than the status bar").arg(name, hint);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    const QStringList hinted = StatusHints::hintedNames();
    // The set folds duplicates in hintedNames, so each distinct name must have given a hint on
    // some page.
    QCOMPARE(seen.size(), QSet<QString>(hinted.begin(), hinted.end()).size());
}

void EnglishInterfaceTest::statusMessagesSpeakEnglish()
{
    // Options that cannot be kept: the settings file lies in a folder that does not exist.
    QTemporaryDir dir;
    // The folder named gone does not exist, so the settings file cannot be written.
    const QString settings = dir.filePath(QStringLiteral("gone/editor.ini"));
    MainWindow window(settings);
    window.show();
    // Changing the N4 option makes the window try to write the settings, which fails and puts up
    // the message.
    window.findChild<QAction *>(QStringLiteral("N4"))->trigger();
    auto *statusBar = window.findChild<QStatusBar *>(QStringLiteral("StatusBar1"));
    QCOMPARE(statusBar->currentMessage(),
             QStringLiteral(
                 "Cannot write the settings file %1: changed options will not be kept for the next start")
                 .arg(QDir::toNativeSeparators(settings)));

    // A file changed by another program under unsaved edits.
    const QString path = fixtures::writeFile(dir, QStringLiteral("edited.srm"), englishNamedSample());
    window.openFile(path);
    // An unsaved edit that writes 0x42 at slot offset 0x600 directly through the document, without
    // any page.
    window.document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x600, 0x42); });
    replaceFile(path, withByteFlipped(englishNamedSample(), 0x1C00));
    // QTRY_COMPARE keeps polling until the message appears or the wait runs out.
    QTRY_COMPARE(statusBar->currentMessage(),
                 QStringLiteral("%1 was changed by another program (you will be asked when saving)")
                     .arg(QFileInfo(path).fileName()));
}

void EnglishInterfaceTest::historyAndChangeListSpeakEnglish()
{
    support::EditorSession session;
    QVERIFY(open(session));
    // A step of every kind the pages and menus take.
    session.type(QStringLiteral("NumberEditStatus1"), QStringLiteral("42"));
    // Each click and each typed value adds one undo step, and the expected list below follows this
    // order.
    for (const char *button : {"ButtonStatus2", "Button1", "ButtonMagicAll"})
        QVERIFY2(session.click(QLatin1String(button)), button);
    QVERIFY(session.showPage(support::PartyPage));
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    session.type(QStringLiteral("NumberEditParty1"), QStringLiteral("12"));
    session.type(QStringLiteral("NumberEditItem"), QStringLiteral("99")); // the count 全て fills in
    for (const char *button :
         {"ButtonItem1", "ButtonItem2", "ButtonItem3", "ButtonParty1", "ButtonParty2", "ButtonName6"})
        QVERIFY2(session.click(QLatin1String(button)), button);
    QVERIFY(session.showPage(support::WorldPage));
    session.type(QStringLiteral("NumberEditEx3"), QStringLiteral("0"));
    session.type(QStringLiteral("NumberEditEx1"), QStringLiteral("17"));
    QVERIFY(session.click(QStringLiteral("ButtonEx1")));
    session.control<QCheckBox>(QStringLiteral("CheckBoxEx1"))->click();
    QVERIFY(session.click(QStringLiteral("ButtonStatusAll")));
    // In the position dialog, row 3 of ListBox4 is clicked and the dialog is accepted.
    QVERIFY(session.answer<QDialog>(QStringLiteral("ButtonEx2"), [](QDialog *dialog) {
        support::clickRow(dialog->findChild<QListWidget *>(QStringLiteral("ListBox4")), 3);
        dialog->accept();
    }));
    {
        auto overwrite = support::pressButtonOnNextMessageBox(QStringLiteral("Overwrite"));
        QVERIFY(session.trigger(QStringLiteral("CopyTo2")));
        VERIFY_MODAL_ANSWERED(overwrite);
    }
    QVERIFY(session.trigger(QStringLiteral("SwapWith3")));

    QUndoStack *stack = session.window()->document()->undoStack();
    QStringList steps;
    for (int i = 0; i < stack->count(); ++i)
        steps << session.window()->document()->stepText(i);
    // Each names what changed, where, and the values, in English; the default names are written in the
    // game's characters.
    QCOMPARE(steps, (QStringList{"Lv (ALBERT): 5 → 42",
                                 "Max (ALBERT): Lv 42 → 99 and 9 more",
                                 "All Conditions (ALBERT): Blind no → yes and 7 more",
                                 "All Magic Levels (ALBERT): Blade Lv 1 → 6 and 4 more",
                                 "Money (Slot 1): 1530 → 4321",
                                 "Play time (Slot 1): 1:12 → 12:12",
                                 "All Items (Slot 1): #1 Mendleaf → (empty) and 511 more",
                                 "Tidy Items (Slot 1): #2 Bare Hands → (empty) and 70 more",
                                 "Revert Items (Slot 1): #1 (empty) → Mendleaf and 443 more",
                                 "All Jobs (Slot 1): White Sage no → yes and 18 more",
                                 "All Key Items (Slot 1): Stargaze Scope no → yes and 16 more",
                                 "Default Names (Slot 1): Halvin \"ALBERT\" → \"ハルヴィン\" and 4 more",
                                 "Place (Slot 1): Lantern Road → World 1",
                                 "X (Slot 1): 120 → 17",
                                 "Gather Vehicles (Slot 1): Owned (Wyvern) no → yes and 15 more",
                                 "Map available (Slot 1): no → yes",
                                 "Revert All (Slot 1): Place World 1 → Lantern Road and 18 more",
                                 "Move Party (Slot 1): Place Lantern Road → East Starfall and 2 more",
                                 "Copy Slot 1 to Slot 2",
                                 "Swap Slot 1 and Slot 3"}));
    QCOMPARE(session.control<QAction>(QStringLiteral("Undo1"))->text(),
             QStringLiteral("Undo: Swap Slot 1 and Slot 3"));
    // Undoing the last step moves its text from the Undo action to the Redo action.
    stack->undo();
    QCOMPARE(session.control<QAction>(QStringLiteral("Redo1"))->text(),
             QStringLiteral("Redo: Swap Slot 1 and Slot 3"));

    QVERIFY(session.trigger(QStringLiteral("History1")));
    auto *history = session.window()->findChild<QWidget *>(QStringLiteral("HistoryWindow"));
    QVERIFY(history && history->isVisible());
    const QStringList historyTexts = support::shownTexts(history);
    // The history window shows its title and an As opened entry before the steps.
    QVERIFY2(historyTexts.contains(QStringLiteral("HistoryWindow: History")) &&
                 historyTexts.contains(QStringLiteral("HistoryView: As opened")),
             qPrintable(historyTexts.join(QLatin1Char('\n'))));
    QStringList japanese = japaneseTexts(history);
    // The names the default names step wrote are the game's characters, as the save holds them.
    japanese.removeAll(QStringLiteral("HistoryView: ") + steps.at(11));
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));

    // The change list names fields in the player's words.
    stack->setIndex(3); // the level typed, 最強 and the conditions
    QString heading;
    QStringList lines;
    auto changes = support::answerNextModal([&](QWidget *modal) {
        heading = support::shownTexts(modal).filter(QStringLiteral("ChangesHeading: ")).value(0);
        auto *list = modal->findChild<QListWidget *>(QStringLiteral("ChangesList"));
        for (int i = 0; list && i < list->count(); ++i)
            lines << list->item(i)->text();
        modal->close();
    });
    QVERIFY(session.trigger(QStringLiteral("Changes1")));
    VERIFY_MODAL_ANSWERED(changes);
    QCOMPARE(heading, QStringLiteral("ChangesHeading: save.srm (file) → the edited save"));
    // Two steps raised Lv, to 42 and then to 99. The change list compares the file with the
    // current state, so it shows one line ending in 99, and \d+ matches its starting value.
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^Slot 1 / Member 1 Lv: \\d+ → 99$"))).size() ==
                 1,
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.contains(QStringLiteral("Slot 1 / Member 1 Blind: no → yes")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // Every line is checked, not only the two named above.
    for (const QString &line : std::as_const(lines))
        QVERIFY2(!support::hasJapanese(line), qPrintable(line));
}

// --- The language of the run ----------------------------------------------------------------------

void EnglishInterfaceTest::languageOfTheRunIsNotWritten()
{
    // English for this run only (--lang en) while the settings keep Japanese: the menu shows the run's
    // language, and the settings file keeps its own.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("editor.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        // The settings are written before any window exists: Japanese as the language, plus a
        // backup option.
        settings.setValue(QStringLiteral("Interface/Language"), QStringLiteral("ja"));
        settings.setValue(QStringLiteral("Option/BackUp"), 1);
    }
    {
        MainWindow window(path);
        // This run is English because of main, so the menu's English entry is checked even though
        // the file says ja.
        QVERIFY(window.findChild<QAction *>(QStringLiteral("LanguageEnglish"))->isChecked());
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("LanguageJapanese"))->isChecked());
        window.findChild<QAction *>(QStringLiteral("N5"))->trigger(); // an option is changed and kept
    }
    QSettings settings(path, QSettings::IniFormat);
    // The stored ja is not overwritten by the run's language, while the option that N5 changed is
    // stored as 0.
    QCOMPARE(settings.value(QStringLiteral("Interface/Language")).toString(), QStringLiteral("ja"));
    QCOMPARE(settings.value(QStringLiteral("Option/DblClick")).toString(), QStringLiteral("0"));
    // EditorSettings::read also reads Japanese from the file.
    QCOMPARE(EditorSettings::read(path).language, InterfaceLanguage::Japanese);
}

void EnglishInterfaceTest::defaultNamesAreWrittenInTheGamesCharacters()
{
    // The game stores kana whatever the editor speaks: the English name would lose every letter the
    // game's table lacks.
    support::EditorSession session;
    QVERIFY(open(session));
    QVERIFY(session.showPage(support::PartyPage));
    // ButtonName6 writes the default names.
    QVERIFY(session.click(QStringLiteral("ButtonName6")));
    const QByteArray saved = session.saveAndReadBack();
    for (int hero = 0; hero < tables::kHeroCount; ++hero) {
        // Each hero's name is 6 bytes at 0x490 + 6 × hero, so hero 2 starts at 0x49C.
        QCOMPARE(saved.mid(0x490 + 6 * hero, 6), tables::heroDefaultNameCodes(hero));
        // Labels from LabelName6 onward show the default names in Japanese, even though the
        // interface is English.
        QCOMPARE(session.control<QLabel>(QStringLiteral("LabelName%1").arg(hero + 6))->text(),
                 tables::heroDefaultName(hero, tables::Language::Japanese));
    }
    // The first hero's bytes are also pinned to a literal, independent of
    // tables::heroDefaultNameCodes.
    QCOMPARE(saved.mid(0x490, 6), QByteArray("\x60\xAA\x48\xC6\xB8\xFF", 6));
}

// Entries that stand for nothing in the game keep the English tables' texts, greyed, with the tooltip in
// English.
void EnglishInterfaceTest::placeholdersReadAsTheTablesGiveThem()
{
    const QString unused = QStringLiteral("not used by the game");
    // The dialog is built on its own, with no window or session.
    SelectionDialog dialog;
    dialog.showList(SelectionDialog::List::Items);
    FIND_CHILD(items, QListWidget, &dialog, QStringLiteral("ListBox2"));
    FIND_CHILD(abilities, QListWidget, &dialog, QStringLiteral("ListBox3"));
    // Four item rows share the placeholder text, and each of them carries the mark.
    for (int row : {0x6F, 0x7F, 0xD1, 0xDF}) {
        QCOMPARE(items->item(row)->text(), QStringLiteral("Item 0000"));
        QCOMPARE(support::unusedMark(items->item(row)), unused);
    }
    QCOMPARE(abilities->item(0x24)->text(), QStringLiteral("dummy01"));
    QCOMPARE(abilities->item(0x27)->text(), QStringLiteral("dummy02"));
    QCOMPARE(support::unusedMark(abilities->item(0x24)), unused);
    QCOMPARE(support::unusedMark(abilities->item(0x27)), unused);
    // Row 0x6E, next to the first placeholder, carries no mark.
    QCOMPARE(support::unusedMark(items->item(0x6E)), QString());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application is set up in English before any test runs. QTest::qExec then runs every
    // private slot in declaration order.
    setUpApplication(app, InterfaceLanguage::English);
    // Lets QFINDTESTDATA find files that lie beside this source.
    QTEST_SET_MAIN_SOURCE_PATH
    EnglishInterfaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english_interface.moc"
