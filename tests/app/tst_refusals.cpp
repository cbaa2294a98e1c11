#include "app/main_window.h"
#include "app/settings.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"
#include "support/small_disk.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Every way a file can be refused, with the names players really give their files: the warning
// says what happened and names the file as it is, and nothing on disk changes.
class RefusalsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void refusedOpenWarnsAndTouchesNothing_data();
    void refusedOpenWarnsAndTouchesNothing();
    void awkwardNamesOpenSaveBackUpAndAutoLoad_data();
    void awkwardNamesOpenSaveBackUpAndAutoLoad();
    void readOnlyFolderRefusesTheSaveAndKeepsTheFile_data();
    void readOnlyFolderRefusesTheSaveAndKeepsTheFile();
    void unwritableSettingsFolderLosesNothingElse();

private:
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("editor.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Every file below folder with its contents (sizes only for big files), to see that nothing changed.
std::map<QString, QByteArray> snapshot(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        files[path] = info.isDir()            ? QByteArray("<folder>")
                      : info.size() > 1 << 20 ? QByteArray::number(info.size())
                                              : fixtures::readFile(path);
    }
    return files;
}

QByteArray sampleWithBadMarkers()
{
    QByteArray image = fixtures::sampleImage();
    for (int s = 0; s < 4; ++s)
        fixtures::setMarker(image, s, 0x1BE4); // the marker's bytes the wrong way round
    return image;
}

} // namespace

void RefusalsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void RefusalsTest::refusedOpenWarnsAndTouchesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1 stands for the path
    QTest::newRow("missing, Japanese name") << "セーブ データ.srm"
                                            << "missing"
                                            << "ファイル %1 が見つかりません";
    QTest::newRow("a folder, name with a newline") << "line\nbreak.srm"
                                                   << "folder"
                                                   << "ファイル %1 は開けません";
    QTest::newRow("short, spaces") << "my old save.srm"
                                   << "short"
                                   << "ファイルのサイズが8192バイトに足りません";
    QTest::newRow("huge, Japanese and spaces") << "大きい セーブ.srm"
                                               << "huge"
                                               << "ファイル %1 は大きすぎるため開けません（16 MiB まで）";
    // Not refused: it opens with no warning and no page, its bytes kept for a restore.
    QTest::newRow("no valid slot, newline") << "no\nslot.srm"
                                            << "noslot" << QString();
}

void RefusalsTest::refusedOpenWarnsAndTouchesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString good = fixtures::writeFile(*m_dir, QStringLiteral("good.srm"), fixtures::sampleImage());
    const QString path = m_dir->filePath(name);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("short"))
        fixtures::writeFile(*m_dir, name, fixtures::sampleImage().left(8191));
    else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024 + 1)); // sparse
    } else if (kind == QLatin1String("noslot"))
        fixtures::writeFile(*m_dir, name, sampleWithBadMarkers());

    MainWindow window(settingsPath());
    window.openFile(good);
    QVERIFY(!window.hasWarned());
    const auto before = snapshot(m_dir->path());

    auto answer = support::pressOkOnNextMessageBox();
    window.openFile(path);
    if (message.isEmpty()) {
        QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    } else {
        VERIFY_MODAL_ANSWERED(answer);
        QCOMPARE(answer.title(), QStringLiteral("警告"));
        QCOMPARE(answer.icon(), QMessageBox::Warning);
        // A newline in the name shows escaped: the name cannot break the message.
        const QString shown = QString(path).replace(QLatin1Char('\n'), QLatin1String("\\u000a"));
        QCOMPARE(answer.text(), message.contains(QLatin1String("%1")) ? message.arg(shown) : message);
    }
    QCOMPARE(snapshot(m_dir->path()), before);

    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QAction *save = window.findChild<QAction *>(QStringLiteral("Save1"));
    if (kind == QLatin1String("noslot")) {
        // The file is open but nothing is shown and nothing can be saved over it.
        QVERIFY(!pages->isVisibleTo(&window));
        QVERIFY(!save->isEnabled());
        QCOMPARE(window.document()->filePath(), path);
        QCOMPARE(window.document()->working().bytes(), sampleWithBadMarkers());
    } else {
        // The file shown before stays open and still saves to its own name only.
        QVERIFY(pages->isVisibleTo(&window));
        QCOMPARE(window.document()->filePath(), good);
        save->trigger();
        QCOMPARE(snapshot(m_dir->path()), before);
    }
}

void RefusalsTest::awkwardNamesOpenSaveBackUpAndAutoLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << "my save  file .srm";
    QTest::newRow("Japanese") << "アルダーヴェイル冒険の書.srm";
    QTest::newRow("newline") << "first line\nsecond line.srm";
    QTest::newRow("folder and file with all three") << "セーブ フォルダ\n2/データ 一\n.srm";
}

void RefusalsTest::awkwardNamesOpenSaveBackUpAndAutoLoad()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir->path()).mkpath(QFileInfo(m_dir->filePath(name)).path()));
    QByteArray original = fixtures::sampleImage();
    fixtures::setByteAt(original, 0x240, 0x41); // first inventory count: the edit below differs
    const QString path = fixtures::writeFile(*m_dir, name, original);
    {
        MainWindow window(settingsPath());
        window.findChild<QAction *>(QStringLiteral("srm1"))->setChecked(true);
        window.findChild<QAction *>(QStringLiteral("N4"))->setChecked(true);
        window.openFile(path);
        QVERIFY(!window.hasWarned());
        QCOMPARE(window.document()->filePath(), path);
        window.document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x240, 0x42); });
        window.findChild<QAction *>(QStringLiteral("Save1"))->trigger();
        QVERIFY(!window.hasWarned());
    }
    QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak1")), original);
    const QByteArray written = fixtures::readFile(path);
    QCOMPARE(written.size(), 8192);
    QCOMPARE(fixtures::byteAt(written, 0x240), quint8(0x42));
    // Nothing but the save, its backup and the settings: no stray file under a mangled name.
    QStringList files;
    QDirIterator it(m_dir->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    QStringList expected{path, path + QStringLiteral(".bak1"), settingsPath()};
    expected.sort();
    QCOMPARE(files, expected);

    // The next start opens the same file again, name and all.
    MainWindow next(settingsPath());
    QVERIFY(!next.hasWarned());
    QCOMPARE(next.document()->filePath(), path);
    QVERIFY(next.findChild<QTabWidget *>(QStringLiteral("PageControl"))->isVisibleTo(&next));
}

void RefusalsTest::readOnlyFolderRefusesTheSaveAndKeepsTheFile_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("message");
    QTest::newRow("backups off") << false << "ファイル %1 を作成できません";
    QTest::newRow("backups on: the backup is impossible")
        << true << "バックアップファイル %1.bak1 を作成できません";
}

void RefusalsTest::readOnlyFolderRefusesTheSaveAndKeepsTheFile()
{
    QFETCH(bool, backup);
    QFETCH(QString, message);
    SmallDisk disk(m_dir->filePath(QStringLiteral("card")), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("メモリー カード.srm"));
    const QByteArray original = fixtures::sampleImage();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    }
    MainWindow window(settingsPath());
    window.findChild<QAction *>(QStringLiteral("N4"))->setChecked(backup);
    window.openFile(path);
    window.document()->edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x240, 0x42); });
    QVERIFY(disk.remountReadOnly());
    const auto before = snapshot(disk.path());

    auto answer = support::pressOkOnNextMessageBox();
    window.findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.title(), QStringLiteral("警告"));
    QCOMPARE(answer.text(), message.arg(path));
    QCOMPARE(snapshot(disk.path()), before);
    QCOMPARE(fixtures::readFile(path), original);
    // The edit is still there for a save elsewhere or later.
    QCOMPARE(window.document()->workingSlot().u8(0x240), quint8(0x42));
}

void RefusalsTest::unwritableSettingsFolderLosesNothingElse()
{
    // The settings file beside the program cannot be made (read-only folder) and the per-user folder
    // cannot be created (a file stands where it would go): the editor works, closes without a
    // question, and writes nothing anywhere.
    SmallDisk disk(m_dir->filePath(QStringLiteral("program")), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(disk.remountReadOnly());
    const QString beside = QDir(disk.path()).filePath(QStringLiteral("aldervale-editor.ini"));
    fixtures::writeFile(*m_dir, QStringLiteral("config"), "not a folder");
    const QString user = m_dir->filePath(QStringLiteral("config/aldervale/aldervale-editor.ini"));
    const SettingsLocation location = locateSettings(beside, user);
    QCOMPARE(location.readPath, beside);
    QCOMPARE(location.writePath, user);

    const QString save = fixtures::writeFile(*m_dir, QStringLiteral("save.srm"), fixtures::sampleImage());
    const auto before = snapshot(m_dir->path());
    {
        MainWindow window(location);
        QVERIFY(!window.hasWarned());
        window.openFile(save);
        QVERIFY(window.findChild<QTabWidget *>(QStringLiteral("PageControl"))->isVisibleTo(&window));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        // Changing an option is the moment to say, once, that it will not be kept.
        window.findChild<QAction *>(QStringLiteral("N4"))->setChecked(true);
        QVERIFY(!QApplication::activeModalWidget());
        const QString note = window.statusBar()->currentMessage();
        QVERIFY2(note.contains(QStringLiteral("次回の起動に引き継がれません")) && note.contains(user),
                 qPrintable(note));
        window.statusBar()->clearMessage();
        window.findChild<QAction *>(QStringLiteral("N4"))->setChecked(false);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(snapshot(m_dir->path()), before);
}

QTEST_MAIN(RefusalsTest)
#include "tst_refusals.moc"
