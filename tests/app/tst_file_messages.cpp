/*
 * Tests the exact warning texts the editor shows when a save file cannot be opened or written.
 * Three tests pass hand-built LoadResult or WriteResult values straight to the text functions.
 * boxesSayWhyAndWhatToDo builds each real situation in a fresh temporary folder, using a small
 * mounted disk where space or a read-only drive is needed. It then drives a MainWindow to open,
 * drop, import or save, and checks the warning box answered by support::pressOkOnNextMessageBox.
 * PlayersRights gives up root only around the step that must hit file permissions. main runs every
 * test once and then repeats the suite in English.
 */
#include "app/application_setup.h"
#include "app/file_messages.h"
#include "app/main_window.h"
#include "document/save_document.h"
#include "save/save_file.h"
#include "support/language_runs.h"
#include "support/save_fixtures.h"
#include "support/small_disk.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The editor's words for each file error, exactly as the user reads them: the table of texts holds
// every one, whatever the disk allows; the window's boxes add the system's reason and what to do, in
// Japanese and, in a run of its own, in English.
class FileMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so each row gets an empty
    // folder. Replacing the old QTemporaryDir deletes it, which by default removes what the last
    // row left behind.
    void init();

    // Each row names which result type to build, the error as an int, the path and the expected
    // Japanese text.
    void errorsAreWordedAsShown_data();
    void errorsAreWordedAsShown();
    // Checks that the origin of a path changes only the wording of the Missing error.
    void onlyTheRememberedFileIsMissingFromLastTime();
    // Each row holds a situation keyword and the expected box text and informative text in both
    // languages.
    void boxesSayWhyAndWhatToDo_data();
    // Sets up the named situation for real, so the box also carries the reason the system gave for
    // it.
    void boxesSayWhyAndWhatToDo();
    // Covers system reasons that cannot be produced on demand, checking only the detail text.
    void rarerReasonsAreWordedToo_data();
    void rarerReasonsAreWordedToo();

private:
    // Owns the per-test folder that holds the save folder, the save and editor.ini; init replaces
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A player's rights for the length of a scope: run as root, the suite takes the user id of "nobody"
// (keeping root's as the saved one to come back to), so that file permissions count as they do for
// players. A player running the suite already has them.
class PlayersRights {
public:
    // Switches only when the effective user id is root; any other user already meets permissions
    // as players do. setresuid sets the real and effective ids to kNobody and keeps 0 as the saved
    // id, which is what lets the destructor switch back.
    PlayersRights()
    {
        if (::geteuid() == 0)
            m_switched = ::setresuid(kNobody, kNobody, 0) == 0;
        // ok() is false in one case only: the process is root and could not switch. Callers skip
        // the row then, because a permission failure would not happen.
        m_ok = m_switched || ::geteuid() != 0;
    }
    // A process left as nobody would run every later row with the wrong rights, so failing to
    // switch back stops the run.
    ~PlayersRights()
    {
        if (m_switched && ::setresuid(0, 0, 0) != 0)
            qFatal("cannot take the root user id back");
    }
    // Copying is deleted so that only one object can ever hand root back.
    PlayersRights(const PlayersRights &) = delete;
    PlayersRights &operator=(const PlayersRights &) = delete;
    bool ok() const { return m_ok; }

private:
    // The user id of "nobody" named in the class comment.
    static constexpr uid_t kNobody = 65534;
    // Set only if this object changed the id, so the destructor undoes only its own change.
    bool m_switched = false;
    bool m_ok = false;
};

// Drops path on the window as a file manager would.
void drop(MainWindow &window, const QString &path)
{
    // The mime data lives on the stack. sendEvent delivers both events synchronously, so it
    // outlives their handling.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // Both events hit the centre of the window, where its main area lies.
    const QPointF where(window.width() / 2.0, window.height() / 2.0);
    // An enter event goes first, as in a real drag, before the drop itself.
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent dropped(where, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
}

} // namespace

void FileMessagesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Open to the player's rights the tests take on.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
}

// The error is stored as an int so both enums fit one column; the test casts it back by the load
// flag.
void FileMessagesTest::errorsAreWordedAsShown_data()
{
    QTest::addColumn<bool>("load"); // a LoadError, else a WriteError
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    using save::LoadError;
    using save::WriteError;
    // Rows with a path show it in full, including spaces and Japanese characters.
    QTest::newRow("missing") << true << int(LoadError::Missing) << "/saves/gone.srm"
                             << "ファイル /saves/gone.srm が見つかりません";
    QTest::newRow("unreadable") << true << int(LoadError::Unreadable) << "/saves/セーブ データ.srm"
                                << "ファイル /saves/セーブ データ.srm は開けません";
    // The too-short text names the required 8192 bytes but not the path.
    QTest::newRow("too short") << true << int(LoadError::TooShort) << "/saves/short.srm"
                               << "ファイルのサイズが8192バイトに足りません";
    QTest::newRow("too large") << true << int(LoadError::TooLarge) << "/saves/huge.srm"
                               << "ファイル /saves/huge.srm は大きすぎるため開けません（16 MiB まで）";
    // Markers like %1 and %2 in a file name must come through unchanged, so the path is not put
    // through a later substitution.
    QTest::newRow("too large, markers in the name")
        << true << int(LoadError::TooLarge) << "/saves/%1 of %2.srm"
        << "ファイル /saves/%1 of %2.srm は大きすぎるため開けません（16 MiB まで）";
    QTest::newRow("control characters and an override in the name")
        << true << int(LoadError::Unreadable) << "/saves/a\nb\u202Ec.srm"
        << "ファイル /saves/a\\u000ab\\u202ec.srm は開けません";
    QTest::newRow("a control character in a backup's name")
        << false << int(WriteError::Backup) << "/saves/\x1b[2Ja.srm.bak1"
        << "バックアップファイル /saves/\\u001b[2Ja.srm.bak1 を作成できません";
    QTest::newRow("backup") << false << int(WriteError::Backup) << "/saves/a.srm.bak1"
                            << "バックアップファイル /saves/a.srm.bak1 を作成できません";
    QTest::newRow("write") << false << int(WriteError::Write) << "/saves/a.srm"
                           << "ファイル /saves/a.srm を作成できません";
}

void FileMessagesTest::errorsAreWordedAsShown()
{
    // The expected texts are Japanese, so the English run skips this test rather than failing it.
    if (support::testLanguage() == InterfaceLanguage::English)
        QSKIP("the Japanese texts themselves");
    QFETCH(bool, load);
    QFETCH(int, error);
    QFETCH(QString, path);
    QFETCH(QString, text);
    if (load) {
        save::LoadResult result;
        result.error = save::LoadError(error);
        result.path = path;
        // The size is set, but none of the short texts checked here includes it.
        result.size = 100;
        QCOMPARE(loadFailureText(result), text);
    } else {
        save::WriteResult result;
        result.error = save::WriteError(error);
        result.failedPath = path;
        QCOMPARE(writeFailureText(result), text);
    }
}

// A remembered path is the one the editor reopens from its settings; a named one was given by the
// user.
void FileMessagesTest::onlyTheRememberedFileIsMissingFromLastTime()
{
    if (support::testLanguage() == InterfaceLanguage::English)
        QSKIP("the Japanese texts themselves");
    save::LoadResult result;
    result.error = save::LoadError::Missing;
    result.path = QStringLiteral("/saves/gone.srm");
    // Remembered files get a text without the path, since the user did not name it this time.
    QCOMPARE(loadFailureText(result, FileOrigin::Remembered),
             QStringLiteral("前回開いたファイルが存在しません"));
    QCOMPARE(loadFailureText(result, FileOrigin::Named),
             QStringLiteral("ファイル /saves/gone.srm が見つかりません"));
    // Other failures read the same whichever way the path came.
    result.error = save::LoadError::TooShort;
    // TooShort gives the same text for both origins, as the comment above says should hold for
    // other failures.
    QCOMPARE(loadFailureText(result, FileOrigin::Remembered), loadFailureText(result, FileOrigin::Named));
}

void FileMessagesTest::boxesSayWhyAndWhatToDo_data()
{
    // %1 stands for the save's path, %2 for its folder.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("japanese"); // text, informative text
    QTest::addColumn<QStringList>("english");
    // Turns the situation into a QString; the two string lists fill the language columns.
    const auto row = [](const char *name, const char *situation, QStringList japanese, QStringList english) {
        QTest::newRow(name) << QString::fromUtf8(situation) << japanese << english;
    };
    row("missing", "missing",
        {"ファイル %1 が見つかりません",
         "その名前のファイルはありません。場所と名前を確かめて、もう一度開いてください"},
        {"File %1 was not found.",
         "There is no file by that name. Check where it is and what it is called, and open it again."});
    // The %1 sits in the informative text here, because the headline leaves the path out.
    row("missing, remembered from last time", "remembered",
        {"前回開いたファイルが存在しません",
         "%1 を開けませんでした。その名前のファイルはありません。ファイル > 開く "
         "で開くファイルを選んでください"},
        {"The file opened last time no longer exists.",
         "%1 could not be opened. There is no file by that name. Choose a file with File > Open."});
    row("no permission to read", "unreadable",
        {"ファイル %1 は開けません", "読み取る権限がありません。ファイルのアクセス権を確かめるか、読める場所"
                                     "にコピーしてから開いてください"},
        {"Cannot open file %1.",
         "You have no permission to read it. Check the file's permissions, or copy it "
         "somewhere you can read and open the copy."});
    row("a folder", "folder",
        {"ファイル %1 は開けません",
         "フォルダーです。エミュレーターが書き出した .srm ファイルを選んでください"},
        {"Cannot open file %1.", "It is a folder. Choose the .srm file an emulator wrote."});
    row("a pipe", "pipe",
        {"ファイル %1 は開けません",
         "デバイスやパイプなどで、普通のファイルではありません。エミュレーターが書き出した "
         ".srm ファイルを選んでください"},
        {"Cannot open file %1.",
         "It is a device, a pipe or the like, not a regular file. Choose the .srm file an emulator wrote."});
    row("symbolic links in a circle", "loop",
        {"ファイル %1 は開けません", "シンボリックリンクの階層が多すぎます。リンクの指す先を確かめるか、"
                                     "ファイルそのものを開いてください"},
        {"Cannot open file %1.", "There are too many levels of symbolic links. Check where the link points, "
                                 "or open the file itself."});
    // The 100 bytes match the fixture cut to its first 100 bytes for the "short" situation.
    row("too short", "short",
        {"ファイルのサイズが8192バイトに足りません",
         "このファイルは 100 バイトで、セーブデータには足りません。エミュレーターが書き出した .srm "
         "ファイルを選んでください"},
        {"The file is shorter than 8192 bytes.",
         "The file has 100 bytes, too few for a save. Choose the .srm file an emulator wrote."});
    // 16777217 is 16 * 1024 * 1024 + 1, the size the "huge" situation gives its sparse file.
    row("too large", "huge",
        {"ファイル %1 は大きすぎるため開けません（16 MiB まで）",
         "このファイルは 16777217 バイトあり、セーブデータにしては大きすぎます。エミュレーターが書き出した "
         ".srm "
         "ファイルを選んでください"},
        {"Cannot open file %1: it is too large (16 MiB at most).",
         "The file has 16777217 bytes, far too many for a save. Choose the .srm file an emulator wrote."});
    row("no save in a file to import from", "noSave",
        {"セーブデータがありません",
         "4つのスロットのどれにもセーブデータの印がありません。ゲームでセーブしたあとに"
         "エミュレーターが書き出した .srm ファイルを選んでください"},
        {"The file holds no save.", "None of the four slots is marked as holding a save. Choose an .srm file "
                                    "an emulator wrote after a save in the game."});
    row("a dropped file that is no .srm", "dropped",
        {"そのファイルは開けません",
         "名前が .srm で終わっていません。エミュレーターが書き出した .srm ファイルを選んでください"},
        {"Cannot open that file.", "Its name does not end in .srm. Choose the .srm file an emulator wrote."});
    row("read-only file", "readOnlyFile",
        {"ファイル %1 を作成できません",
         "読み取り専用です。「名前を付けて保存」で別の場所に保存してください"},
        {"Cannot write file %1.", "The file is read-only. Use Save As to save it somewhere else."});
    row("folder not writable", "readOnlyFolder",
        {"ファイル %1 を作成できません",
         "フォルダー %2 に書き込む権限がありません。「名前を付けて保存」で別の場所に保存してください"},
        {"Cannot write file %1.",
         "You have no permission to write to folder %2. Use Save As to save it somewhere else."});
    row("read-only drive", "readOnlyDrive",
        {"ファイル %1 を作成できません",
         "読み取り専用のドライブです。「名前を付けて保存」で別の場所に保存してください"},
        {"Cannot write file %1.", "The drive is read-only. Use Save As to save it somewhere else."});
    row("disk full", "diskFull",
        {"ファイル %1 を作成できません", "ディスクがいっぱいです。空きを作ってからもう一度保存するか、「名前"
                                         "を付けて保存」で別の場所に保存してください"},
        {"Cannot write file %1.",
         "The disk is full. Free some space and save again, or use Save As to save it somewhere else."});
    row("another writer holds the file", "locked",
        {"ファイル %1 を作成できません",
         "別のプログラムがファイルに書き込んでいます。ファイルは保存していません。"
         "少し待ってからもう一度保存してください"},
        {"Cannot write file %1.",
         "Another program is writing the file. The file was not saved. Wait a moment and save again."});
    row("backup on a full disk", "backupDiskFull",
        {"バックアップファイル %1.bak1 を作成できません",
         "ディスクがいっぱいです。ファイルは保存していません。空きを作ってからもう一度保存してください"},
        {"Cannot create backup file %1.bak1.",
         "The disk is full. The file was not saved. Free some space and save again."});
    // The backup is named .bak10000, one past the 9999 numbers the text says are taken. The test
    // fills .bak1 up to save::kMaxBackupNumber.
    row("backup with every number taken", "backupNamesTaken",
        {"バックアップファイル %1.bak10000 を作成できません",
         "バックアップの番号が 9999 "
         "まで全て使われています。ファイルは保存していません。古いバックアップファイルを"
         "削除してから保存してください"},
        {"Cannot create backup file %1.bak10000.",
         "Every backup number up to 9999 is taken. The file was not saved. Delete old backup files and save "
         "again."});
}

void FileMessagesTest::boxesSayWhyAndWhatToDo()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, japanese);
    QFETCH(QStringList, english);
    // Both languages are checked, each in its own run; this picks the one the current process
    // speaks.
    const QStringList expected = support::testLanguage() == InterfaceLanguage::English ? english : japanese;
    const auto is = [&](const char *name) { return situation == QLatin1String(name); };
    // These three situations need a real disk of their own that can be filled or remounted
    // read-only.
    const bool onDisk = is("readOnlyDrive") || is("diskFull") || is("backupDiskFull");
    std::unique_ptr<SmallDisk> disk;
    QString folder = m_dir->filePath(QStringLiteral("セーブ データ"));
    if (onDisk) {
        // 64 * 1024 = 65536 bytes, mounted on the save folder itself; without a mount the row is
        // skipped with the reason given.
        disk = std::make_unique<SmallDisk>(folder, 64 * 1024);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->why()));
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    // The path has a space and Japanese characters, so the box must show names that are not plain
    // ASCII.
    const QString path = QDir(folder).filePath(QStringLiteral("冒険 1.srm"));
    const QByteArray original = fixtures::makeImage();
    // The POSIX calls below take the name in the local 8-bit file encoding.
    const QByteArray native = QFile::encodeName(path);
    // True for situations that fail on opening. The rest open a good save first and fail on saving
    // it.
    const bool load =
        !is("readOnlyFile") && !is("readOnlyFolder") && !onDisk && !is("backupNamesTaken") && !is("locked");
    const auto writeSave = [&](const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Every write situation starts from a valid fixture on disk, and so does "unreadable" before
    // its rights are taken away.
    if (is("unreadable") || !load)
        QVERIFY(writeSave(original));
    // Mode 0 drops all rights, but root can still read the file; that is why this case needs
    // PlayersRights.
    if (is("unreadable"))
        QCOMPARE(::chmod(native.constData(), 0), 0);
    else if (is("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (is("pipe"))
        QCOMPARE(::mkfifo(native.constData(), 0666), 0);
    else if (is("loop"))
        QVERIFY(QFile::link(path, path));
    else if (is("short"))
        QVERIFY(writeSave(original.left(100)));
    else if (is("noSave"))
        QVERIFY(writeSave(fixtures::makeImage(0)));
    else if (is("huge")) {
        QFile file(path);
        // resize to 16777217 bytes leaves a sparse file, so the row costs almost no real disk.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024 + 1)); // sparse
    }
    const QString settings = m_dir->filePath(QStringLiteral("editor.ini"));
    // No open call is made for "remembered". The window is expected to reopen the never-created
    // path from these settings as it is built.
    if (is("remembered")) {
        QSettings ini(settings, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Option/AutoRead"), QStringLiteral("1"));
        ini.setValue(QStringLiteral("Option/AutoReadFile"), path);
    }

    // Permissions are met with a player's rights; the rest of the situations need none.
    std::optional<PlayersRights> player;
    // The switch is made only after setup. chmod, mkfifo and the file writes must run with the
    // rights that created the folder.
    const auto takePlayersRights = [&] {
        if (is("unreadable") || is("readOnlyFile") || is("readOnlyFolder"))
            player.emplace();
        // Returns false only when root could not switch; rows that need no switch always go on.
        return !player || player->ok();
    };

    // -1 means no lock is held; only the "locked" row opens a descriptor here.
    int locked = -1;
    // This is armed before the window is built, so a box raised during construction is answered
    // too.
    auto answer = support::pressOkOnNextMessageBox();
    MainWindow window(settings);
    if (load) {
        if (!takePlayersRights())
            QSKIP("root may not take another user's id here");
        // The name with .txt appended does not exist; the box must come from the name not ending
        // in .srm.
        if (is("dropped"))
            drop(window, path + QStringLiteral(".txt"));
        else if (is("noSave")) // such a file opens; only a save to take from it must hold one
            window.importSlotFrom(path);
        else if (!is("remembered"))
            window.openFile(path);
        // Rights come back right after the action, so the checks and the next init run with the
        // suite's own id.
        player.reset();
    } else {
        window.openFile(path);
        // A write row is valid only if opening the fixture raised no warning of its own.
        QVERIFY(!window.hasWarned());
        // Changes one byte of a slot, so the document differs from what is on disk.
        window.document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x10, 0x99); });
        // Checked only in the two backup rows and unchecked in every other write row.
        window.findChild<QAction *>(QStringLiteral("N4"))
            ->setChecked(is("backupDiskFull") || is("backupNamesTaken"));
        if (is("readOnlyFile")) {
            QCOMPARE(::chmod(native.constData(), 0444), 0);
        } else if (is("readOnlyFolder")) {
            // The file itself stays writable. The missing write right on the folder is then the
            // only thing left to fail.
            QCOMPARE(::chmod(native.constData(), 0666), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        } else if (is("readOnlyDrive")) {
            // The drive becomes read-only after the file was opened from it.
            QVERIFY(disk->remountReadOnly());
        } else if (onDisk) {
            // Leaves no free bytes, for both diskFull and backupDiskFull.
            QVERIFY(disk->fillLeaving(0));
        } else if (is("locked")) { // held for the whole wait, as a slow writer would
            // An exclusive flock on a read-only descriptor stays held until the close after the
            // save.
            locked = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(locked >= 0 && ::flock(locked, LOCK_EX) == 0);
        } else if (is("backupNamesTaken")) {
            // Every backup name from .bak1 to the highest number is taken before the save.
            for (int n = 1; n <= save::kMaxBackupNumber; ++n)
                QVERIFY(QFile(path + QStringLiteral(".bak%1").arg(n)).open(QIODevice::WriteOnly));
        }
        if (!takePlayersRights())
            QSKIP("root may not take another user's id here");
        // Saves through the action named "Save1". The warning comes from this trigger.
        window.findChild<QAction *>(QStringLiteral("Save1"))->trigger();
        player.reset();
        if (locked >= 0)
            ::close(locked);
        // A failed save must leave the file byte for byte as the fixture was.
        QCOMPARE(fixtures::readFile(path), original);
        ::chmod(QFile::encodeName(folder).constData(), 0777);
    }
    // The box must have been shown and answered; a Warning icon is required.
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    // The expected text is copied first, because replace changes the string it is called on.
    QCOMPARE(answer.text(), QString(expected.at(0)).replace(QLatin1String("%1"), path));
    QCOMPARE(answer.informativeText(),
             QString(expected.at(1)).replace(QLatin1String("%1"), path).replace(QLatin1String("%2"), folder));
}

void FileMessagesTest::rarerReasonsAreWordedToo_data()
{
    // Reasons no test disk gives on demand, and a write that another program overtakes (which the
    // window asks about before it saves, and the command line meets).
    QTest::addColumn<int>("loadError"); // -1: a write
    // Unused in load rows, where 0 stands in the column.
    QTest::addColumn<int>("writeError");
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QStringList>("details"); // Japanese, English
    // In the loadError column, -1 marks a write row.
    const int write = -1;
    // The fallback text quotes the system's own wording for the error in the local encoding, so
    // the expected text is built from the same strerror call.
    const QString system = QString::fromLocal8Bit(std::strerror(EFBIG));
    // EIO gives its own disk-error advice rather than the plain "cannot read" text.
    QTest::newRow("disk error while reading")
        << int(save::LoadError::Unreadable) << 0 << EIO
        << QStringList{"ディスクの読み書きでエラーが起きました。ディスクを確かめて、もう一度開いてください",
                       "The disk could not be read or written. Check the disk and open it again."};
    QTest::newRow("a file where a folder was")
        << write << int(save::WriteError::Write) << ENOTDIR
        << QStringList{
               "パスの途中にフォルダーでないものがあります。「名前を付けて保存」で別の場所に保存してください",
               "A part of its path is not a folder. Use Save As to save it somewhere else."};
    // EFBIG has no wording of its own, so the generic text with the system's message in brackets
    // is expected.
    QTest::newRow("a reason without words of its own")
        << write << int(save::WriteError::Write) << EFBIG
        << QStringList{
               QStringLiteral("システムのエラーです（%1）。「名前を付けて保存」で別の場所に保存してください")
                   .arg(system),
               QStringLiteral("The system reported an error (%1). Use Save As to save it somewhere else.")
                   .arg(system)};
    // systemError 0: this error comes from the save itself, not from a system call.
    QTest::newRow("changed meanwhile") << write << int(save::WriteError::ChangedMeanwhile) << 0
                                       << QStringList{"保存の間に別のプログラムがファイルを書き換えました。フ"
                                                      "ァイルは保存していません。もう一度保存すると、"
                                                      "上書きするかどうかを確かめます",
                                                      "Another program wrote the file while it was being "
                                                      "saved. The file was not saved. Save again to "
                                                      "choose whether to overwrite it."};
}

void FileMessagesTest::rarerReasonsAreWordedToo()
{
    QFETCH(int, loadError);
    QFETCH(int, writeError);
    QFETCH(int, systemError);
    QFETCH(QStringList, details);
    // details holds Japanese at 0 and English at 1.
    const QString expected = details.at(support::testLanguage() == InterfaceLanguage::English ? 1 : 0);
    if (loadError >= 0) {
        save::LoadResult result;
        result.error = save::LoadError(loadError);
        result.path = QStringLiteral("/saves/a.srm");
        result.systemError = systemError;
        QCOMPARE(loadFailureDetails(result), expected);
    } else {
        save::WriteResult result;
        result.error = save::WriteError(writeError);
        // Both paths get the same value, so the text matches whichever one the details draw on.
        result.failedPath = result.refusedPath = QStringLiteral("/saves/a.srm");
        result.systemError = systemError;
        QCOMPARE(writeFailureDetails(result), expected);
    }
}

// Runs the suite as the editor speaks Japanese, then once more in English in a process of its own.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The interface language is set before any window or text is made; support::testLanguage
    // decides which.
    setUpApplication(app, support::testLanguage());
    QTEST_SET_MAIN_SOURCE_PATH
    FileMessagesTest test;
    // qExec returns the number of failed tests, which becomes the exit status.
    int failures = QTest::qExec(&test, argc, argv);
    // Only the first run starts the English run as a child process; a failed child adds one
    // failure. The child is itself a language run, so it does not start another.
    if (!support::isLanguageRun() && !support::runAgainInEnglish(QApplication::arguments()))
        ++failures;
    return failures;
}

#include "tst_file_messages.moc"
