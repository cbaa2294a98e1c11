/*
 * Tests the main editor window from the outside. Each test function builds a window over a
 * settings file in a fresh temporary folder and drives it through named actions, buttons,
 * drag-and-drop and file changes. It then checks the controls, the document's working and
 * reference images, the files on disk and the settings the window writes back when it is
 * destroyed. Modal boxes are answered by support helpers that the tests arm before the action that
 * raises the box, and then check with VERIFY_MODAL_ANSWERED. The groups cover where settings are
 * read and written, opening and failing to open files, saving with checksums and backups, files
 * changed by other programs, status-bar hints and the about box.
 */
#include "app/main_window.h"
#include "app/settings.h"
#include "app/status_hints.h"
#include "document/save_document.h"
#include "save/save_image.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/small_disk.h"
#include "support/test_support.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Each test function gets its own temporary folder from init, holding editor.ini and any save
// files, so no test reads settings another one wrote.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each data row of a data-driven one.
    void init();

    void firstStartUsesDefaultsAndWritesThem();
    void storedOptionsAreRead_data();
    void storedOptionsAreRead();
    void autoLoadOfMissingFileWarnsAndKeepsThePath();
    void autoLoadOpensTheLastFile();
    void readOnlySettingsFileIsHonoured();
    void installedProgramKeepsSettingsInTheUsersFolder_data();
    void installedProgramKeepsSettingsInTheUsersFolder();
    void oversizedSettingsFileIsNotRead();
    void settingsThatAreNoFileAreLeftAlone_data();
    void settingsThatAreNoFileAreLeftAlone();
    void relativePathsInTheSettingsAreBesideThem();

    void openEnablesValidSlotsAndShowsTheFirst_data();
    void openEnablesValidSlotsAndShowsTheFirst();
    void fileWithoutValidSlotIsRememberedButNotShown();
    void failedLoadKeepsWhatIsShown_data();
    void failedLoadKeepsWhatIsShown();
    void cancelledOpenDialogWarns();

    void dropAcceptsOnlyExactSrmExtension_data();
    void dropAcceptsOnlyExactSrmExtension();
    void dropOpensOnlyTheFirstFile();

    void slotMenuSwitchesSlot();
    void revertAllRestoresTheVisiblePageRanges_data();
    void revertAllRestoresTheVisiblePageRanges();

    void saveWritesChecksumsAndKeepsUntouchedBytes();
    void unchangedSaveRewritesTheSampleByteForByte();
    void savingTwiceWithBackupsKeepsNumberedCopies();
    void failedSaveWarnsAndLeavesTheFile();
    void fullDiskSaveWarnsAndKeepsTheFile_data();
    void fullDiskSaveWarnsAndKeepsTheFile();
    void fileChangedByAnotherProgramIsNotOverwrittenUnasked_data();
    void fileChangedByAnotherProgramIsNotOverwrittenUnasked();
    void watcherOffersToReloadAnUneditedFile();
    void watcherOnlyNotesAChangeUnderUnsavedEdits();
    void changeNoteGoesWithTheNextSaveReloadOrOpen_data();
    void changeNoteGoesWithTheNextSaveReloadOrOpen();

    void hintsShowOverButtonsAndClearOverBackground();
    void hintsSayWhatTheControlsDoToday_data();
    void hintsSayWhatTheControlsDoToday();
    void everyHintedNameIsOneControl();
    void aboutBoxShowsLinks();

private:
    // Destroying the returned window writes its options back to editor.ini, which is why many
    // tests check the file after a closing brace.
    std::unique_ptr<MainWindow> makeWindow();
    // Only a path: the file exists once a window or writeSetting has written it.
    QString settingsPath() const { return QDir(m_dir->path()).filePath(QStringLiteral("editor.ini")); }
    void writeSetting(const QString &key, const QString &value);
    void drop(MainWindow &window, const QStringList &paths);
    QString copyOfSample(const QString &name);

    // Held by pointer so that init can swap in a new folder; it is null until the first init.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void MainWindowTest::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes the old folder and
    // everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<MainWindow> MainWindowTest::makeWindow()
{
    return std::make_unique<MainWindow>(settingsPath());
}

void MainWindowTest::writeSetting(const QString &key, const QString &value)
{
    // Written by hand, as another program or an older version would have.
    QFile file(settingsPath());
    // The old text is read before the file is opened, because opening with WriteOnly truncates it.
    QByteArray text = fixtures::readFile(settingsPath());
    // Only an empty or missing file gets the group header, so consecutive calls build one [Option]
    // group: BackUp then DblClick gives "[Option]\nBackUp=1\nDblClick=0\n".
    if (text.isEmpty())
        text = "[Option]\n";
    // The value goes in unquoted and unescaped, so texts like "0x10", "yes" or an empty value
    // reach the window's own parsing exactly as written.
    text += (key + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void MainWindowTest::drop(MainWindow &window, const QStringList &paths)
{
    // The same mime object serves both events and is deleted only after the drop has been
    // delivered.
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    // Both events are aimed at the centre of the window; the drag-enter takes an integer point and
    // the drop a floating one.
    const QPointF where(window.width() / 2.0, window.height() / 2.0);
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so any message box the window raises appears before this
    // returns.
    QApplication::sendEvent(&window, &enter);
    // The window must accept the enter even for names it later refuses; in those cases the refusal
    // is a message box raised by the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent dropEvent(where, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropEvent);
    delete mime;
}

QString MainWindowTest::copyOfSample(const QString &name)
{
    // Returns the full path of a copy of the sample image, written under name in the test folder.
    return fixtures::writeFile(*m_dir, name, fixtures::sampleImage());
}

namespace {
// Presses the button with that text on the next modal; its title, text and buttons are kept in the answer.
support::ModalAnswer pressOnNextModal(const QString &buttonText)
{
    // The lambda runs when the next modal appears. It clicks the first push button whose text
    // matches exactly, with no other mnemonic or case handling.
    return support::answerNextModal([buttonText](QWidget *modal) {
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        // No such button: the problem is recorded and the modal is closed, so that its event loop
        // ends instead of waiting for a click.
        support::reportModalProblem(QStringLiteral("no button %1").arg(buttonText));
        modal->close();
    });
}

// Writes contents to path as emulators and editors do: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &contents)
{
    // The contents go to a sibling file first and are closed before the rename, so the path only
    // ever names a complete file.
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    file.close();
    // POSIX rename replaces the target in one step, and the path then names a different file. The
    // watcher tests need exactly this case.
    QVERIFY(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0);
}

// Watches for anything opening the pipe at path to read, as long as it lives. Opening to write succeeds
// only while a reader holds the pipe; the writer is closed at once, so that a reader stuck waiting for one
// reads an empty file and goes on: the test fails instead of hanging.
class PipeReaderWatch {
public:
    // The thread starts inside the initializer list; the field order noted below guarantees m_path
    // and both flags are set before run reads them.
    explicit PipeReaderWatch(const QString &path)
        : m_path(QFile::encodeName(path)), m_thread([this] { run(); })
    {
    }
    // The loop sees m_stop within one 10 ms pause, so the join returns promptly.
    ~PipeReaderWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    // Copying is removed because the running thread holds this object's address.
    PipeReaderWatch(const PipeReaderWatch &) = delete;
    PipeReaderWatch &operator=(const PipeReaderWatch &) = delete;
    // Once set, it stays true for the rest of the watch's life.
    bool readerSeen() const { return m_readerSeen; }

private:
    void run()
    {
        while (!m_stop) {
            // A non-blocking open for writing on a FIFO succeeds only while some reader has it
            // open, and fails otherwise. On a folder it always fails, so the flag stays false
            // there.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_readerSeen = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_readerSeen = false;
    std::thread m_thread; // last: it starts once the rest is there
};

// Takes bytes by value, so the caller's array is untouched. The bitwise NOT changes every bit, so
// the byte always differs from before; offset must lie inside the array.
QByteArray withByteFlipped(QByteArray bytes, int offset)
{
    bytes[offset] = char(~bytes[offset]);
    return bytes;
}
} // namespace

void MainWindowTest::firstStartUsesDefaultsAndWritesThem()
{
    {
        auto window = makeWindow();
        FIND_CHILD(autoRead, QAction, window.get(), "srm1");
        FIND_CHILD(backUp, QAction, window.get(), "N4");
        FIND_CHILD(doubleClick, QAction, window.get(), "N5");
        FIND_CHILD(save, QAction, window.get(), "Save1");
        FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
        FIND_CHILD(revertAll, QPushButton, window.get(), "ButtonStatusAll");
        QVERIFY(!autoRead->isChecked());
        QVERIFY(!backUp->isChecked());
        QVERIFY(doubleClick->isChecked());
        QVERIFY(!save->isEnabled());
        // With no file open, none of the four slot actions can be chosen.
        for (const char *name : {"N11", "N21", "N31", "N41"}) {
            FIND_CHILD(slot, QAction, window.get(), name);
            QVERIFY(!slot->isEnabled());
            QVERIFY(!slot->isChecked());
        }
        QVERIFY(pages->isHidden());
        QVERIFY(revertAll->isHidden());
        QCOMPARE(window->windowTitle(), QStringLiteral("Aldervale セーブデータ改造ツール"));
        // Equal minimum and maximum sizes keep the window at one fixed size.
        QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable
        autoRead->setChecked(true);                             // and quit without opening a file
    }
    // Defaults plus the one change: AutoRead turned on, and AutoReadFile empty because no file was
    // ever opened.
    QSettings ini(settingsPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Option/Version")).toString(), QStringLiteral("v1.10"));
    QCOMPARE(ini.value(QStringLiteral("Option/AutoRead")).toString(), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Option/AutoReadFile")).toString(), QString());
    QCOMPARE(ini.value(QStringLiteral("Option/BackUp")).toString(), QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("Option/DblClick")).toString(), QStringLiteral("1"));

    // The next start tries the empty remembered path and says so.
    auto answer = support::pressOkOnNextMessageBox();
    auto window = makeWindow();
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.text(), QStringLiteral("前回開いたファイルが存在しません"));
}

void MainWindowTest::storedOptionsAreRead_data()
{
    // Strings as stored in the file; the bool columns are what the N4 and N5 actions must show
    // after reading them.
    QTest::addColumn<QString>("backUp");
    QTest::addColumn<QString>("dblClick");
    QTest::addColumn<bool>("backUpChecked");
    QTest::addColumn<bool>("dblClickChecked");
    // Any nonzero integer counts as on, in decimal or hexadecimal: "0x10", "-3" and "2" are on,
    // and "0" and "0X0" are off. Text that is not a number, or an empty value, gives the default
    // instead: BackUp off, DblClick on.
    QTest::newRow("plain") << "1"
                           << "0" << true << false;
    QTest::newRow("hexadecimal") << "0x10"
                                 << "0X0" << true << false;
    QTest::newRow("other integers") << "-3"
                                    << "2" << true << true;
    QTest::newRow("not numbers give defaults") << "yes"
                                               << "off" << false << true;
    QTest::newRow("empty gives defaults") << ""
                                          << "" << false << true;
}

void MainWindowTest::storedOptionsAreRead()
{
    QFETCH(QString, backUp);
    QFETCH(QString, dblClick);
    QFETCH(bool, backUpChecked);
    QFETCH(bool, dblClickChecked);
    // Both keys land in the [Option] group, because writeSetting starts an empty file with that
    // header.
    writeSetting(QStringLiteral("BackUp"), backUp);
    writeSetting(QStringLiteral("DblClick"), dblClick);
    auto window = makeWindow();
    FIND_CHILD(backUpAction, QAction, window.get(), "N4");
    FIND_CHILD(doubleClickAction, QAction, window.get(), "N5");
    QCOMPARE(backUpAction->isChecked(), backUpChecked);
    QCOMPARE(doubleClickAction->isChecked(), dblClickChecked);
    // The double-click option reaches the document as well as the menu check mark.
    QCOMPARE(window->document()->confirmByDoubleClick(), dblClickChecked);
}

void MainWindowTest::autoLoadOfMissingFileWarnsAndKeepsThePath()
{
    // A path in the test folder that is never created.
    const QString missing = QDir(m_dir->path()).filePath(QStringLiteral("gone.srm"));
    writeSetting(QStringLiteral("AutoRead"), QStringLiteral("1"));
    writeSetting(QStringLiteral("AutoReadFile"), missing);
    {
        // Armed before the window, whose constructor tries the auto-load and warns.
        auto answer = support::pressOkOnNextMessageBox();
        auto window = makeWindow();
        VERIFY_MODAL_ANSWERED(answer);
        QCOMPARE(answer.title(), QStringLiteral("警告"));
        QCOMPARE(answer.icon(), QMessageBox::Warning);
        QCOMPARE(answer.text(), QStringLiteral("前回開いたファイルが存在しません"));
        FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
        QVERIFY(pages->isHidden());
    }
    // The missing path is written back unchanged, not cleared.
    QSettings ini(settingsPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Option/AutoReadFile")).toString(), missing);
}

void MainWindowTest::autoLoadOpensTheLastFile()
{
    // Bit 2 of the valid-slot mask, so the third slot is the only valid one, and it becomes the
    // shown slot with index 2.
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("last.srm"), fixtures::makeImage(0x4));
    // Stored in hexadecimal, to show that the auto-load switch is parsed like the other options.
    writeSetting(QStringLiteral("AutoRead"), QStringLiteral("0x1"));
    writeSetting(QStringLiteral("AutoReadFile"), path);
    auto window = makeWindow();
    FIND_CHILD(slot3, QAction, window.get(), "N31");
    QVERIFY(slot3->isChecked());
    QCOMPARE(window->document()->filePath(), path);
    QCOMPARE(window->document()->currentSlot(), 2);
}

void MainWindowTest::oversizedSettingsFileIsNotRead()
{
    // Far beyond what the options take: read as defaults, at once, and written anew.
    const EditorSettings defaults;
    // The opposite of the default is stored, so reading the default proves the oversized file was
    // ignored rather than read.
    writeSetting(QStringLiteral("BackUp"), defaults.backUp ? QStringLiteral("0") : QStringLiteral("1"));
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::Append));
        // 2000 comment lines of about 1000 bytes each add roughly 2 MB after the option.
        const QByteArray filler = "; " + QByteArray(1000, 'x') + '\n';
        for (int line = 0; line < 2000; ++line)
            file.write(filler);
    }
    QElapsedTimer timer;
    timer.start();
    EditorSettings read = EditorSettings::read(settingsPath());
    // "At once": the oversized file must be turned down without being parsed, in well under a
    // second.
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(read.backUp, defaults.backUp);

    read.backUp = !defaults.backUp;
    // Writing replaces the whole file with just the options, which is why the size drops below 4
    // KiB.
    QVERIFY(read.write(settingsPath()));
    QVERIFY(QFileInfo(settingsPath()).size() < 4096);
    // Now small again, the file is read and the stored value is honoured.
    QCOMPARE(EditorSettings::read(settingsPath()).backUp, !defaults.backUp);
}

void MainWindowTest::settingsThatAreNoFileAreLeftAlone_data()
{
    QTest::addColumn<bool>("pipe"); // else a folder
    QTest::newRow("a named pipe") << true;
    QTest::newRow("a folder") << false;
}

void MainWindowTest::settingsThatAreNoFileAreLeftAlone()
{
    // Neither read (a pipe would hold up the start until something wrote to it) nor replaced by a file.
    QFETCH(bool, pipe);
    // POSIX calls take the path in the file system's own encoding.
    const QByteArray native = QFile::encodeName(settingsPath());
    if (pipe)
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("editor.ini")));
    {
        // The watch is made before the window and destroyed after it, so it covers the window's
        // whole life, including the settings write in its destructor.
        const PipeReaderWatch watch(settingsPath());
        {
            auto window = makeWindow();
            FIND_CHILD(statusBar, QStatusBar, window.get(), "StatusBar1");
            // The problem is reported in the status bar, not in a box, and the path is named in
            // the text.
            QCOMPARE(statusBar->currentMessage(),
                     QStringLiteral(
                         "設定ファイル %1 は普通のファイルではないため使いません。オプションは既定の値です")
                         .arg(settingsPath()));
            // The defaults, the same as on a first start: backups off, double-click confirmation
            // on.
            QVERIFY(!window->findChild<QAction *>(QStringLiteral("N4"))->isChecked());
            QVERIFY(window->findChild<QAction *>(QStringLiteral("N5"))->isChecked());
        }
        // No one opened the pipe for reading at any time.
        QVERIFY(!watch.readerSeen());
    }
    // After the window is gone, the path is still a FIFO or a folder: it was not replaced by a
    // regular settings file.
    struct stat status {};
    QCOMPARE(::stat(native.constData(), &status), 0);
    QVERIFY(pipe ? S_ISFIFO(status.st_mode) : S_ISDIR(status.st_mode));
}

void MainWindowTest::relativePathsInTheSettingsAreBesideThem()
{
    // Written by hand or carried along with a portable copy: the paths are the settings file's neighbours,
    // wherever the program was started from.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("saves")));
    const QString last =
        fixtures::writeFile(*m_dir, QStringLiteral("saves/last.srm"), fixtures::makeImage(0x4));
    const QString other = fixtures::writeFile(*m_dir, QStringLiteral("other.srm"), fixtures::makeImage(0x1));
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Relative entries in both the [Option] and [Recent] groups, one of them written with a
        // leading "./".
        file.write("[Option]\nAutoRead=1\nAutoReadFile=saves/last.srm\n"
                   "[Recent]\nFile1=saves/last.srm\nFile2=./other.srm\n");
    }
    // If the working folder were the settings folder, paths resolved against either would match
    // and the test would prove nothing.
    QVERIFY(QDir::currentPath() != m_dir->path());
    {
        auto unexpected = support::pressOkOnNextMessageBox();
        auto window = makeWindow();
        // Any box here would mean the auto-load failed to find the relative file.
        QVERIFY2(!unexpected.answered(), qPrintable(unexpected.text()));
        // writeFile returns an absolute path, so this shows "saves/last.srm" was resolved against
        // the settings file's folder.
        QCOMPARE(window->document()->filePath(), last);
        // makeImage(0x4) makes the third slot the only valid one, so its index 2 is shown.
        QCOMPARE(window->document()->currentSlot(), 2);
        FIND_CHILD(first, QAction, window.get(), "RecentFile1");
        FIND_CHILD(second, QAction, window.get(), "RecentFile2");
        // Recent-file actions carry the resolved absolute path in their data, even for
        // "./other.srm".
        QCOMPARE(first->data().toString(), last);
        QCOMPARE(second->data().toString(), other);

        // A file named relative to where the program was started is remembered by its whole path.
        window->openFile(QDir::current().relativeFilePath(other));
        QVERIFY(QFileInfo(window->document()->filePath()).isRelative());
    }
    QSettings ini(settingsPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Option/AutoReadFile")).toString(), other);
}

void MainWindowTest::readOnlySettingsFileIsHonoured()
{
    // A 64 KiB file system mounted inside the test folder, standing for a program folder that
    // cannot be written; the test is skipped when it cannot be mounted, with the reason the disk
    // gives.
    SmallDisk disk(QDir(m_dir->path()).filePath(QStringLiteral("program")), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    // The per-user file is under a folder that does not exist yet.
    const QString beside = QDir(disk.path()).filePath(QStringLiteral("aldervale-editor.ini"));
    const QString user = QDir(m_dir->path()).filePath(QStringLiteral("user/aldervale-editor.ini"));
    {
        QFile file(beside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Option]\nBackUp=1\nDblClick=0\n");
    }
    // The file beside the program is written first, then the disk becomes read-only.
    QVERIFY(disk.remountReadOnly());

    // With only the read-only file present, options are read from it and written to the per-user
    // path.
    SettingsLocation location = locateSettings(beside, user);
    QCOMPARE(location.readPath, beside);
    QCOMPARE(location.writePath, user);
    {
        // A window built from a location reads from readPath and writes to writePath.
        auto window = std::make_unique<MainWindow>(location);
        FIND_CHILD(backUp, QAction, window.get(), "N4");
        FIND_CHILD(doubleClick, QAction, window.get(), "N5");
        QVERIFY(backUp->isChecked());
        QVERIFY(!doubleClick->isChecked());
        backUp->setChecked(false); // the user's latest choice
    }
    QSettings written(user, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("Option/BackUp")).toString(), QStringLiteral("0"));
    // DblClick was never changed in this run, yet it is carried over from the read-only file, so
    // the per-user file holds every option.
    QCOMPARE(written.value(QStringLiteral("Option/DblClick")).toString(), QStringLiteral("0"));
    QCOMPARE(fixtures::readFile(beside), QByteArray("[Option]\nBackUp=1\nDblClick=0\n"));

    // Next start: the per-user file holds the latest choice and wins.
    location = locateSettings(beside, user);
    QCOMPARE(location.readPath, user);
    auto window = std::make_unique<MainWindow>(location);
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("N4"))->isChecked());
}

void MainWindowTest::installedProgramKeepsSettingsInTheUsersFolder_data()
{
    // program is a full executable path; beside says whether its settings belong in the
    // executable's own folder.
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("beside");
    // Paths under /usr, /usr/local, /opt and /bin count as installed, and so does a path whose
    // ".." parts lead into /usr. Home folders, removable media, a folder merely named usr, a name
    // that only starts with "/usr" and ".." leading out of /usr all keep their settings beside the
    // program, so the match is on whole path parts after "..".
    QTest::newRow("the package's /usr/bin") << "/usr/bin/aldervale-editor" << false;
    QTest::newRow("/usr/local/bin") << "/usr/local/bin/aldervale-editor" << false;
    QTest::newRow("/opt") << "/opt/aldervale/bin/aldervale-editor" << false;
    QTest::newRow("/bin of a merged /usr") << "/bin/aldervale-editor" << false;
    QTest::newRow("dots leading into /usr") << "/home/ann/../../usr/bin/aldervale-editor" << false;
    QTest::newRow("build folder") << "/home/ann/aldervale/build/release/src/aldervale-editor" << true;
    QTest::newRow("portable folder") << "/media/ann/USB STICK/アルダー/aldervale-editor" << true;
    QTest::newRow("a usr folder at home") << "/home/ann/usr/bin/aldervale-editor" << true;
    QTest::newRow("a name starting like a prefix") << "/usrdata/aldervale-editor" << true;
    QTest::newRow("dots leading out of /usr") << "/usr/../home/ann/aldervale-editor" << true;
}

void MainWindowTest::installedProgramKeepsSettingsInTheUsersFolder()
{
    // Run as root, an installed editor may write beside itself; a file there would be every user's.
    QFETCH(QString, program);
    QFETCH(bool, beside);
    QCOMPARE(keepsSettingsBesideProgram(program), beside);
    const QString user = QStringLiteral("/home/ann/.config/Aldervale/aldervale-editor/aldervale-editor.ini");
    // For beside cases only readPath is checked; where such a location writes is left to the other
    // tests.
    const SettingsLocation location = settingsLocationFor(program, user);
    if (beside) {
        const QFileInfo info(program);
        QCOMPARE(location.readPath, info.dir().filePath(QStringLiteral("aldervale-editor.ini")));
    } else {
        QCOMPARE(location.readPath, user);
        QCOMPARE(location.writePath, user);
    }
}

void MainWindowTest::openEnablesValidSlotsAndShowsTheFirst_data()
{
    // Bit s set means slot s is valid. The shown slot is the lowest valid one: 0xF gives 0, 0x8
    // gives 3, and 0xA (binary 1010) gives 1.
    QTest::addColumn<unsigned>("validSlots");
    QTest::addColumn<int>("shownSlot");
    QTest::newRow("all four") << 0xFu << 0;
    QTest::newRow("only the fourth") << 0x8u << 3;
    QTest::newRow("second and fourth") << 0xAu << 1;
}

void MainWindowTest::openEnablesValidSlotsAndShowsTheFirst()
{
    QFETCH(unsigned, validSlots);
    QFETCH(int, shownSlot);
    const QString path =
        fixtures::writeFile(*m_dir, QStringLiteral("a.srm"), fixtures::makeImage(validSlots));
    auto window = makeWindow();
    window->openFile(path);

    const char *const names[] = {"N11", "N21", "N31", "N41"};
    for (int s = 0; s < 4; ++s) {
        FIND_CHILD(slot, QAction, window.get(), names[s]);
        // A slot action is enabled exactly when its bit is set, and only the shown slot is
        // checked.
        QCOMPARE(slot->isEnabled(), bool((validSlots >> s) & 1));
        QCOMPARE(slot->isChecked(), s == shownSlot);
        // Each slot action carries its zero-based slot index as data.
        QCOMPARE(slot->data().toInt(), s);
    }
    FIND_CHILD(save, QAction, window.get(), "Save1");
    FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
    FIND_CHILD(revertAll, QPushButton, window.get(), "ButtonStatusAll");
    QVERIFY(save->isEnabled());
    QVERIFY(!pages->isHidden());
    QVERIFY(!revertAll->isHidden());
    QCOMPARE(window->document()->currentSlot(), shownSlot);
    // Right after opening, the working and reference images are both the file's bytes.
    QCOMPARE(window->document()->working().bytes(), fixtures::makeImage(validSlots));
    QCOMPARE(window->document()->reference().bytes(), fixtures::makeImage(validSlots));
}

void MainWindowTest::fileWithoutValidSlotIsRememberedButNotShown()
{
    const QString good = fixtures::writeFile(*m_dir, QStringLiteral("good.srm"), fixtures::makeImage());
    // Mask 0: an image in which no slot is valid.
    const QString none = fixtures::writeFile(*m_dir, QStringLiteral("none.srm"), fixtures::makeImage(0));
    {
        auto window = makeWindow();
        window->openFile(good);
        // It opens without a warning and keeps its bytes, so that a cleared save in it can be restored.
        auto unexpected = support::answerNextModal([](QWidget *modal) { modal->close(); });
        window->openFile(none);
        QVERIFY2(!unexpected.answered(), qPrintable(unexpected.text()));
        FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
        FIND_CHILD(save, QAction, window.get(), "Save1");
        FIND_CHILD(slot1, QAction, window.get(), "N11");
        QVERIFY(pages->isHidden());
        QVERIFY(!save->isEnabled());
        QVERIFY(!slot1->isEnabled() && !slot1->isChecked());
        // Even with nothing to show, the document holds the file's bytes as both working and
        // reference images.
        QCOMPARE(window->document()->working().bytes(), fixtures::makeImage(0));
        QCOMPARE(window->document()->reference().bytes(), fixtures::makeImage(0));
    }
    QSettings ini(settingsPath(), QSettings::IniFormat);
    // The file with no valid slot still becomes the remembered AutoReadFile.
    QCOMPARE(ini.value(QStringLiteral("Option/AutoReadFile")).toString(), none);
}

void MainWindowTest::failedLoadKeepsWhatIsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    // 8000 bytes is short of the 8192 an image needs. For the missing file, an empty name means a
    // path that is never created, and %1 in the message is filled with that path.
    QTest::newRow("short file") << "short.srm" << QByteArray(8000, '\1')
                                << "ファイルのサイズが8192バイトに足りません";
    QTest::newRow("missing file") << "" << QByteArray() << "ファイル %1 が見つかりません";
}

void MainWindowTest::failedLoadKeepsWhatIsShown()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString good = fixtures::writeFile(*m_dir, QStringLiteral("good.srm"), fixtures::makeImage(0x2));
    // A missing-file row gets a path in the test folder that does not exist.
    const QString bad = name.isEmpty() ? QDir(m_dir->path()).filePath(QStringLiteral("gone.srm"))
                                       : fixtures::writeFile(*m_dir, name, contents);
    auto window = makeWindow();
    // makeImage(0x2) makes the second slot, index 1, the one shown.
    window->openFile(good);
    window->document()->edit(QStringLiteral("test"),
                             [](save::Slot slot) { slot.setU8(0x10, 0xEE); }); // an edit that must survive

    // The edit is not saved; the load fails and the edit is still there.
    std::optional<support::ModalAnswer> warning;
    // The question about the unsaved edit comes first. Its callback arms the warning only once the
    // question is answered, because the warning box follows it.
    auto question = support::pressButtonOnNextMessageBox(
        QStringLiteral("保存しない"), [&] { warning.emplace(support::pressOkOnNextMessageBox()); });
    window->openFile(bad);
    VERIFY_MODAL_ANSWERED(question);
    QVERIFY(warning);
    auto &answer = *warning;
    VERIFY_MODAL_ANSWERED(answer);
    // Only a message with %1 has the path filled in; the short-file message is fixed text.
    QCOMPARE(answer.text(), message.contains(QLatin1String("%1")) ? message.arg(bad) : message);
    QCOMPARE(window->document()->filePath(), good);
    QCOMPARE(window->document()->currentSlot(), 1);
    // The edited byte still reads 0xEE: the failed load neither replaced nor reverted the working
    // image.
    QCOMPARE(fixtures::byteAt(window->document()->working().bytes(), 0x10, 1), quint8(0xEE));
    FIND_CHILD(slot2, QAction, window.get(), "N21");
    QVERIFY(slot2->isChecked());
}

void MainWindowTest::cancelledOpenDialogWarns()
{
    auto window = makeWindow();
    FIND_CHILD(open, QAction, window.get(), "Open1");
    std::optional<support::ModalAnswer> warning;
    auto dialog = support::answerNextModal([&warning](QWidget *modal) {
        warning.emplace(support::pressOkOnNextMessageBox()); // the message comes once the dialog is gone
        modal->close();
    });
    open->trigger();
    VERIFY_MODAL_ANSWERED(dialog);
    // The warning must have been armed, which proves the dialog appeared at all.
    QVERIFY(warning.has_value());
    VERIFY_MODAL_ANSWERED(*warning);
    QCOMPARE(warning->text(), QStringLiteral("そのファイルは開けません"));
}

void MainWindowTest::dropAcceptsOnlyExactSrmExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // Only a lower-case ".srm" at the very end of the file name is accepted. Capitals, another
    // extension, ".srm" followed by more text, and ".srm" only in a folder name are all refused.
    QTest::newRow("srm") << "save.srm" << true;
    QTest::newRow("capitals") << "SAVE.SRM" << false;
    QTest::newRow("other extension") << "save.sav" << false;
    QTest::newRow("srm only inside") << "save.srm.bak1" << false;
    QTest::newRow("dot in folder, none in name") << "dir.srm/save" << false;
}

void MainWindowTest::dropAcceptsOnlyExactSrmExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // The folder for the last row, whose file "save" sits inside "dir.srm".
    QDir(m_dir->path()).mkpath(QStringLiteral("dir.srm"));
    const QString path = fixtures::writeFile(*m_dir, name, fixtures::makeImage());
    auto window = makeWindow();
    std::optional<support::ModalAnswer> answer;
    // Armed only for refused names; an accepted name opens without any box.
    if (!accepted)
        answer.emplace(support::pressOkOnNextMessageBox());
    drop(*window, {path});
    if (!accepted) {
        VERIFY_MODAL_ANSWERED(*answer);
        QCOMPARE(answer->text(), QStringLiteral("そのファイルは開けません"));
        // An empty path: nothing was opened.
        QCOMPARE(window->document()->filePath(), QString());
    } else {
        QCOMPARE(window->document()->filePath(), path);
    }
}

void MainWindowTest::dropOpensOnlyTheFirstFile()
{
    // Mask 0x8 makes the fourth slot, index 3, the only valid one; the second file would have
    // shown slot 0.
    const QString first = fixtures::writeFile(*m_dir, QStringLiteral("first.srm"), fixtures::makeImage(0x8));
    const QString second =
        fixtures::writeFile(*m_dir, QStringLiteral("second.srm"), fixtures::makeImage(0x1));
    auto window = makeWindow();
    drop(*window, {first, second});
    QCOMPARE(window->document()->filePath(), first);
    QCOMPARE(window->document()->currentSlot(), 3);
}

void MainWindowTest::slotMenuSwitchesSlot()
{
    // 0xB is binary 1011: slots 1, 2 and 4 are valid, and the third is not.
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("s.srm"), fixtures::makeImage(0xB));
    auto window = makeWindow();
    window->openFile(path);
    FIND_CHILD(slot1, QAction, window.get(), "N11");
    FIND_CHILD(slot4, QAction, window.get(), "N41");
    slot4->trigger();
    QCOMPARE(window->document()->currentSlot(), 3);
    QVERIFY(slot4->isChecked());
    QVERIFY(!slot1->isChecked());
    // Triggering a checked exclusive action could uncheck it; the window must keep it chosen.
    slot4->trigger(); // choosing the current slot keeps it chosen
    QVERIFY(slot4->isChecked());
    QCOMPARE(window->document()->currentSlot(), 3);
}

void MainWindowTest::revertAllRestoresTheVisiblePageRanges_data()
{
    QTest::addColumn<int>("page");
    // Offsets inside the shown slot. Page 0 and page 1 share 0x140 to 0x343, so that range is
    // restored from either page.
    QTest::addColumn<QList<int>>("ranges"); // begin, end pairs (end exclusive)
    QTest::newRow("character page") << 0 << QList<int>{0x000, 0x140, 0x343, 0x445};
    QTest::newRow("party page") << 1 << QList<int>{0x140, 0x343, 0x447, 0x54F};
    QTest::newRow("other page") << 2 << QList<int>{0x553, 0x5FD};
}

void MainWindowTest::revertAllRestoresTheVisiblePageRanges()
{
    QFETCH(int, page);
    QFETCH(QList<int>, ranges);
    const QByteArray original = fixtures::makeImage();
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("r.srm"), original);
    auto window = makeWindow();
    window->openFile(path);

    // Scribble over one byte of the first slot, then over every byte of the second, the one shown.
    window->document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x10, 0x00); });
    window->findChild<QAction *>(QStringLiteral("N21"))->trigger();
    // After switching to the second slot, every byte of its 0x700 is inverted, so each one now
    // differs from the original.
    window->document()->edit(QStringLiteral("test"), [](save::Slot slot) {
        for (int offset = 0; offset < 0x700; ++offset)
            slot.setU8(offset, quint8(~slot.u8(offset)));
    });
    const QByteArray scribbled = window->document()->working().bytes();

    FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
    FIND_CHILD(revertAll, QPushButton, window.get(), "ButtonStatusAll");
    pages->setCurrentIndex(page);
    QTest::mouseClick(revertAll, Qt::LeftButton);

    const QByteArray after = window->document()->working().bytes();
    // i walks the whole 8192-byte image, and i - 0x700 turns it into an offset within the second
    // slot. Negative offsets and offsets of 0x700 or more lie outside every range, so slot 0's
    // edit and all other bytes must stay scribbled. For example, i = 0x840 gives offset 0x140,
    // which the party page restores to the original.
    for (int i = 0; i < 8192; ++i) {
        const int offset = i - 0x700;
        bool reverted = false;
        for (int r = 0; r < ranges.size(); r += 2)
            reverted = reverted || (offset >= ranges[r] && offset < ranges[r + 1]);
        QCOMPARE(after[i], reverted ? original[i] : scribbled[i]);
    }
}

void MainWindowTest::saveWritesChecksumsAndKeepsUntouchedBytes()
{
    QByteArray original = fixtures::makeImage(0x5);
    // Bytes after the 8192-byte image, which the save must carry over unchanged.
    original += QByteArray("beyond the image");
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("c.srm"), original);
    auto window = makeWindow();
    window->openFile(path);
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();

    const QByteArray written = fixtures::readFile(path);
    // The saved file keeps its full length, including the extra tail.
    QCOMPARE(written.size(), original.size());
    QCOMPARE(written.mid(8192), QByteArray("beyond the image"));
    // Only the shown slot (0) is stored; its bytes past the checksum range, the other slots and the
    // area after the slots are never touched.
    QCOMPARE(written.mid(0x600, 0x100), original.mid(0x600, 0x100));
    // The other three slots and the area after them, up to the markers at 0x1FF8.
    QCOMPARE(written.mid(0x700, 0x1FF0 - 0x700), original.mid(0x700, 0x1FF0 - 0x700));
    QCOMPARE(written.mid(0x1FF8, 8), original.mid(0x1FF8, 8)); // markers as loaded
    const save::SaveImage image = save::SaveImage::fromFileContents(written);
    // After saving, each slot's stored checksum equals the one computed from its bytes.
    for (int s = 0; s < 4; ++s)
        QCOMPARE(image.storedChecksum(s), image.computeChecksum(s));
    // Backups are off by default, so the save makes no .bak1.
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak1")));
}

void MainWindowTest::unchangedSaveRewritesTheSampleByteForByte()
{
    // A real save holds only values its fields can show, so loading and saving changes nothing.
    const QByteArray sample = fixtures::sampleImage();
    QCOMPARE(sample.size(), 8192);
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("sample.srm"), sample);
    auto window = makeWindow();
    window->openFile(path);
    // Each slot is shown in turn, then slot 1 again, to show that showing a slot writes nothing
    // into the image.
    for (const char *slot : {"N11", "N21", "N31", "N41", "N11"})
        window->findChild<QAction *>(QLatin1String(slot))->trigger();
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    QCOMPARE(fixtures::readFile(path), sample);
}

void MainWindowTest::savingTwiceWithBackupsKeepsNumberedCopies()
{
    const QByteArray original = fixtures::makeImage();
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("b.srm"), original);
    auto window = makeWindow();
    // Backups are switched on before the file is opened.
    window->findChild<QAction *>(QStringLiteral("N4"))->setChecked(true);
    window->openFile(path);
    QAction *save = window->findChild<QAction *>(QStringLiteral("Save1"));
    save->trigger();
    const QByteArray afterFirst = fixtures::readFile(path);
    save->trigger();
    // Numbered in order: .bak1 holds the file as it was before the first save, and .bak2 holds it
    // as it was before the second.
    QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak1")), original);
    QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak2")), afterFirst);
}

void MainWindowTest::failedSaveWarnsAndLeavesTheFile()
{
    const QString folder = QDir(m_dir->path()).filePath(QStringLiteral("sub"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("sub/f.srm"), fixtures::makeImage());
    auto window = makeWindow();
    window->openFile(path);
    // The folder is replaced by a plain file: nothing can be written there any more.
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile(folder).open(QIODevice::WriteOnly));

    auto answer = support::pressOkOnNextMessageBox();
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.text(), QStringLiteral("ファイル %1 を作成できません").arg(path));
    // The reference image is not updated by a save that failed.
    QCOMPARE(window->document()->reference().bytes(), fixtures::makeImage());
}

void MainWindowTest::fullDiskSaveWarnsAndKeepsTheFile_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("message");
    // With backups on, the first file that cannot be created is the .bak1 copy, so that is the one
    // the message names.
    QTest::newRow("backups off") << false << "ファイル %1 を作成できません";
    QTest::newRow("backups on") << true << "バックアップファイル %1.bak1 を作成できません";
}

void MainWindowTest::fullDiskSaveWarnsAndKeepsTheFile()
{
    QFETCH(bool, backup);
    QFETCH(QString, message);
    // A 64 KiB file system inside the test folder, filled up below; the test is skipped when it
    // cannot be mounted.
    SmallDisk disk(QDir(m_dir->path()).filePath(QStringLiteral("disk")), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("full.srm"));
    const QByteArray original = fixtures::makeImage();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(original), original.size());
    }
    auto window = makeWindow();
    window->findChild<QAction *>(QStringLiteral("N4"))->setChecked(backup);
    window->openFile(path);
    // An edit gives the save something new to write.
    window->document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x10, 0x99); });
    // Fills the disk until no free space is left.
    QVERIFY(disk.fillLeaving(0));

    auto answer = support::pressOkOnNextMessageBox();
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.title(), QStringLiteral("警告"));
    QCOMPARE(answer.text(), message.arg(path));
    // The failed save neither truncated nor partly overwrote the file.
    QCOMPARE(fixtures::readFile(path), original);
    // No incomplete backup is left behind either.
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak1")));
    QCOMPARE(window->document()->reference().bytes(), original);
}

void MainWindowTest::fileChangedByAnotherProgramIsNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("overwrite") << "上書き" << true;
    QTest::newRow("cancel") << "キャンセル" << false;
}

void MainWindowTest::fileChangedByAnotherProgramIsNotOverwrittenUnasked()
{
    QFETCH(QString, button);
    QFETCH(bool, overwritten);
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("shared.srm"), fixtures::makeImage());
    auto window = makeWindow();
    // Backups on, so an overwrite should keep the other program's version as .bak1.
    window->findChild<QAction *>(QStringLiteral("N4"))->setChecked(true);
    window->openFile(path);
    // 0x1500 is three slots of 0x700 past the start, so the flipped byte lies at offset 0x20 of
    // the fourth slot.
    const QByteArray foreign = withByteFlipped(fixtures::makeImage(), 0x1500 + 0x20);
    replaceFile(path, foreign); // an emulator wrote slot 4 meanwhile

    // Armed before Save, because the save checks the file and asks before writing.
    auto answer = pressOnNextModal(button);
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.title(), QStringLiteral("確認"));
    QCOMPARE(
        answer.text(),
        QStringLiteral("ファイル %1 は他のプログラムによって変更されています。上書きしますか？").arg(path));
    // The two answers, and the box's own button that shows the details: what the other program changed.
    QStringList answers = answer.buttonTexts();
    // Three buttons: the two answers and the box's details button, which is what remains after
    // both answers are removed.
    QCOMPARE(answers.size(), 3);
    for (const QString &choice : {QStringLiteral("上書き"), QStringLiteral("キャンセル")})
        QVERIFY2(answers.removeOne(choice), qPrintable(choice));
    // The details start with a heading line and then name the fourth slot as the changed one.
    QVERIFY2(answer.detailedText().startsWith(
                 QStringLiteral("前回の読み込み・保存時 → 今のファイル\nセーブデータ4")),
             qPrintable(answer.detailedText()));
    if (overwritten) {
        // Overwritten: the file now holds the editor's reference image, and .bak1 keeps the other
        // program's version.
        QCOMPARE(fixtures::readFile(path), window->document()->reference().fileContents());
        QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak1")), foreign);
        // The file is the editor's own again: the next save does not ask.
        window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
        // .bak2 exists, so the second save wrote without stopping for the question.
        QVERIFY(QFile::exists(path + QStringLiteral(".bak2")));
    } else {
        // Cancelled: the other program's file stays as it is, with no backup made and the
        // reference image unchanged.
        QCOMPARE(fixtures::readFile(path), foreign);
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak1")));
        QCOMPARE(window->document()->reference().bytes(), fixtures::makeImage());
    }
}

void MainWindowTest::watcherOffersToReloadAnUneditedFile()
{
    const QString path = copyOfSample(QStringLiteral("watched.srm"));
    const QByteArray sample = fixtures::readFile(path);
    auto window = makeWindow();
    window->openFile(path);
    // The second slot is shown, so a reload can be checked for keeping it.
    window->findChild<QAction *>(QStringLiteral("N21"))->trigger();

    // Replaced by a rename, then written in place: the watch must survive the first to see the second.
    const QByteArray first = withByteFlipped(sample, 0x0E00 + 0x600);
    // Armed before the file changes, because the watcher raises the question as soon as it
    // notices.
    auto reload = pressOnNextModal(QStringLiteral("読み込み直す"));
    replaceFile(path, first);
    VERIFY_MODAL_ANSWERED(reload);
    QCOMPARE(reload.title(), QStringLiteral("確認"));
    QCOMPARE(
        reload.text(),
        QStringLiteral("ファイル %1 は他のプログラムによって変更されました。読み込み直しますか？").arg(path));
    // Reloading takes the new file into both the reference and the working image.
    QCOMPARE(window->document()->reference().fileContents(), first);
    QCOMPARE(window->document()->working().fileContents(), first);
    QCOMPARE(window->document()->currentSlot(), 1); // still the slot that was shown

    const QByteArray second = withByteFlipped(first, 0x0E00 + 0x601);
    auto keep = pressOnNextModal(QStringLiteral("キャンセル"));
    // This time the file is written in place rather than renamed over.
    fixtures::writeFile(*m_dir, QStringLiteral("watched.srm"), second);
    VERIFY_MODAL_ANSWERED(keep);
    // Declining the reload keeps the working image from before the change.
    QCOMPARE(window->document()->working().fileContents(), first);

    // Declined: saving now asks before overwriting.
    auto question = pressOnNextModal(QStringLiteral("キャンセル"));
    window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    VERIFY_MODAL_ANSWERED(question);
    // Cancelling that question leaves the other program's second version on disk.
    QCOMPARE(fixtures::readFile(path), second);
}

void MainWindowTest::watcherOnlyNotesAChangeUnderUnsavedEdits()
{
    const QString path = copyOfSample(QStringLiteral("edited.srm"));
    const QByteArray sample = fixtures::readFile(path);
    auto window = makeWindow();
    window->openFile(path);
    // The edit is made through the document, so it counts as unsaved.
    window->document()->edit(QStringLiteral("test"),
                             [](save::Slot slot) { slot.setU8(0x600, 0x42); }); // an edit not yet saved
    FIND_CHILD(statusBar, QStatusBar, window.get(), "StatusBar1");

    // Armed only to catch a box that must not come.
    auto unexpected = support::pressOkOnNextMessageBox();
    // 0x1C00 lies past the four 0x700-byte slots, in the area after them.
    replaceFile(path, withByteFlipped(sample, 0x1C00));
    // QTRY_COMPARE keeps polling the event loop until the watcher's note appears or the time runs
    // out.
    QTRY_COMPARE(statusBar->currentMessage(),
                 QStringLiteral("edited.srm が他のプログラムで変更されました（保存時に確認します）"));
    QVERIFY(!unexpected.answered());
    // The unsaved edit is still in the working image.
    QCOMPARE(quint8(window->document()->working().bytes()[0x600]), quint8(0x42));
}

void MainWindowTest::changeNoteGoesWithTheNextSaveReloadOrOpen_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("save") << "save";
    QTest::newRow("reload") << "reload";
    QTest::newRow("open") << "open";
}

void MainWindowTest::changeNoteGoesWithTheNextSaveReloadOrOpen()
{
    QFETCH(QString, next);
    // A long name: the line still fits the status bar beside the slot, the name shortened.
    const QString path =
        copyOfSample(QStringLiteral("a save with a rather long name that goes on and on and on.srm"));
    const QByteArray sample = fixtures::readFile(path);
    auto window = makeWindow();
    // Shown, so that the widths measured below are the real layout.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->openFile(path);
    window->document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x600, 0x42); });
    FIND_CHILD(statusBar, QStatusBar, window.get(), "StatusBar1");
    FIND_CHILD(slotLabel, QLabel, window.get(), "SlotLabel");

    const QByteArray foreign = withByteFlipped(sample, 0x1C00);
    replaceFile(path, foreign);
    QTRY_VERIFY(statusBar->currentMessage().contains(QStringLiteral("他のプログラムで変更されました")));
    const QString note = statusBar->currentMessage();
    // The note fits to the left of the slot label with 8 pixels to spare, however long the file
    // name is.
    QVERIFY2(statusBar->fontMetrics().horizontalAdvance(note) <= slotLabel->x() - 8, qPrintable(note));
    // Shortened, but still starting with the beginning of the file name.
    QVERIFY(note.startsWith(QStringLiteral("a save")));

    // Each of the three follow-ups has to clear the note. Save answers the overwrite question,
    // open discards the edit, and reload first undoes the edit, so that the next change is offered
    // for reloading instead of only being noted.
    if (next == QLatin1String("save")) {
        auto overwrite = pressOnNextModal(QStringLiteral("上書き"));
        window->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
        VERIFY_MODAL_ANSWERED(overwrite);
    } else if (next == QLatin1String("reload")) {
        // The edit taken back, the next change is offered for reloading.
        window->findChild<QAction *>(QStringLiteral("Undo1"))->trigger();
        auto reload = pressOnNextModal(QStringLiteral("読み込み直す"));
        replaceFile(path, withByteFlipped(foreign, 0x1C01));
        VERIFY_MODAL_ANSWERED(reload);
    } else {
        auto discard = pressOnNextModal(QStringLiteral("保存しない"));
        window->openFile(copyOfSample(QStringLiteral("other.srm")));
        VERIFY_MODAL_ANSWERED(discard);
    }
    QCOMPARE(statusBar->currentMessage(), QString());
}

namespace {
// One hint, used both by the hover test and as a row of the hint table.
const QString kRevertAllHint =
    QStringLiteral("現在表示しているページの内容を全てファイルの内容に戻す(元に戻すで取り消せる)");
}

void MainWindowTest::hintsShowOverButtonsAndClearOverBackground()
{
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("h.srm"), fixtures::makeImage());
    auto window = makeWindow();
    window->openFile(path);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    FIND_CHILD(revertAll, QPushButton, window.get(), "ButtonStatusAll");
    FIND_CHILD(statusBar, QStatusBar, window.get(), "StatusBar1");
    // No hint is showing before the pointer moves.
    QCOMPARE(statusBar->currentMessage(), QString());

    QTest::mouseMove(revertAll, revertAll->rect().center());
    // Hints follow pointer movement through the event loop, hence the polling compare.
    QTRY_COMPARE(statusBar->currentMessage(), kRevertAllHint);

    // The tab bar is no hinted control: the hint stays.
    auto *tabBar = window->findChild<QTabWidget *>(QStringLiteral("PageControl"))->tabBar();
    QTest::mouseMove(tabBar, tabBar->rect().center());
    // A short wait gives any wrongly cleared hint time to show up before the check.
    QTest::qWait(20);
    QCOMPARE(statusBar->currentMessage(), kRevertAllHint);

    // Nor is the menu, whose entries announce empty status tips while the pointer passes over them.
    window->findChild<QAction *>(QStringLiteral("Open1"))->showStatusText(window.get());
    QCOMPARE(statusBar->currentMessage(), kRevertAllHint);

    // A point of the page that no control covers clears it.
    FIND_CHILD(page, QWidget, window.get(), "TabSheet1");
    QPoint background;
    // The page is scanned from the bottom row upward in 3-pixel steps. A point counts as
    // background when no child is there, or the child is a plain QWidget exactly and not a
    // subclass, such as a bare container.
    for (int y = page->height() - 1; y >= 0 && background.isNull(); y -= 3) {
        for (int x = 1; x < page->width(); x += 3) {
            QWidget *hit = page->childAt(x, y);
            if (!hit || hit->metaObject() == &QWidget::staticMetaObject) {
                background = QPoint(x, y);
                break;
            }
        }
    }
    // A page with no background point at all would leave nothing to test.
    QVERIFY(!background.isNull());
    QTest::mouseMove(page, background);
    QTRY_COMPARE(statusBar->currentMessage(), QString());
}

void MainWindowTest::hintsSayWhatTheControlsDoToday_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // tab is the page to show, control the object name of the widget to hover, and hint the status
    // text expected over it.
    QTest::newRow("revert-all, an undoable step") << 0 << "ButtonStatusAll" << kRevertAllHint;
    QTest::newRow("inventory, opened by the keyboard too")
        << 1 << "ListBoxParty" << QStringLiteral("ダブルクリックかEnter,F2でアイテムを変更する");
    QTest::newRow("fill count, cycled by a double-click")
        << 1 << "NumberEditItem" << QStringLiteral("ダブルクリックで99個<->0個にする");
    QTest::newRow("money, cycled by a double-click")
        << 1 << "NumberEditParty3" << QStringLiteral("ダブルクリックで最大にする<->0にする<->戻す");
    QTest::newRow("times saved, cycled by a double-click")
        << 1 << "NumberEditParty4" << QStringLiteral("ダブルクリックで最大にする<->0にする<->戻す");
}

void MainWindowTest::hintsSayWhatTheControlsDoToday()
{
    QFETCH(int, tab);
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto window = makeWindow();
    window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("h.srm"), fixtures::makeImage()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
    pages->setCurrentIndex(tab);
    FIND_CHILD(shown, QWidget, window.get(), control);
    QWidget *target = shown;
    // A list or other scroll area gets the mouse through its viewport, so the pointer is moved
    // there.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(shown))
        target = list->viewport();
    FIND_CHILD(statusBar, QStatusBar, window.get(), "StatusBar1");
    QTest::mouseMove(target, target->rect().center());
    QTRY_COMPARE(statusBar->currentMessage(), hint);
}

void MainWindowTest::everyHintedNameIsOneControl()
{
    auto window = makeWindow();
    // Hinted and clearing names together must be unique, and each must name exactly one widget in
    // the window. Zero widgets would leave a hint on nothing, and two would make the name
    // ambiguous.
    const QStringList names = StatusHints::hintedNames() + StatusHints::clearingNames();
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString &name : names) {
        // findChildren searches all descendants, so a control on any page, shown or hidden, is
        // counted.
        const qsizetype found = window->findChildren<QWidget *>(name).size();
        QVERIFY2(found == 1,
                 qPrintable(QStringLiteral("%1: %2 controls, expected one").arg(name).arg(found)));
    }
}

void MainWindowTest::aboutBoxShowsLinks()
{
    // As the program runs: its font is set in pixels.
    const QFont appFont = QApplication::font();
    QFont pixelFont = appFont;
    pixelFont.setPixelSize(12);
    QApplication::setFont(pixelFont);
    // The scope guard restores the font even when a check fails and the function returns early.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(appFont); });
    auto window = makeWindow();
    // Checks inside the lambda run while the box is open. Problems are recorded through
    // reportModalProblem, and the box is then closed with its button.
    auto answer = support::answerNextModal([](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("TInfoForm"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("バージョン情報"));
        auto *mail = modal->findChild<QLabel *>(QStringLiteral("Label9"));
        auto *home = modal->findChild<QLabel *>(QStringLiteral("Label12"));
        // Both link labels must exist; the home-page label shows fixed text, and the mail label is
        // non-empty and shows a pointing-hand cursor.
        if (!mail || !home || home->text() != QStringLiteral("(HomePage)") || mail->text().isEmpty() ||
            mail->cursor().shape() != Qt::PointingHandCursor)
            support::reportModalProblem(QStringLiteral("links missing"));
        QStringList texts;
        for (QLabel *label : modal->findChildren<QLabel *>())
            texts << label->text();
        // Each of these texts must be the whole text of some label, compared exactly.
        for (const char *expected : {"Aldervale", "セーブデータ改造ツール", "Version", "1.10", "LastUpdate",
                                     "2009/04/12", "Product", "2007/11/27", "Author", "Mail"}) {
            if (!texts.contains(QString::fromUtf8(expected)))
                support::reportModalProblem(QStringLiteral("no label %1").arg(QString::fromUtf8(expected)));
        }
        // The title stands out, although the program font is set in pixels.
        const auto labels = modal->findChildren<QLabel *>();
        const auto title = std::find_if(labels.begin(), labels.end(), [](QLabel *label) {
            return label->text() == QLatin1String("Aldervale");
        });
        // QFontInfo gives the pixel size actually used, which is what the check compares under the
        // pixel-sized program font.
        if (title == labels.end() ||
            QFontInfo((*title)->font()).pixelSize() <= QFontInfo(mail->font()).pixelSize())
            support::reportModalProblem(QStringLiteral("title not enlarged"));
        // The box is closed with its first push button.
        modal->findChild<QPushButton *>()->click();
    });
    window->findChild<QAction *>(QStringLiteral("About1"))->trigger();
    VERIFY_MODAL_ANSWERED(answer);
}

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
