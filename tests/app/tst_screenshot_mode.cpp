/*
 * Each test runs the built editor as a child process on Qt's offscreen platform with --screenshot,
 * a folder for the pictures and a save file, then judges the run only from outside: the exit code,
 * the text on stderr, the time taken and the PNG files left in the folder. runEditor is the one
 * path every test takes; it returns a Run that the test checks against its data row. The
 * data-driven tests pair a kind of broken file with the Japanese warning it must print, and a
 * --lang value with the exit code and message it must give. No state is shared between tests: each
 * works in its own temporary folder.
 */
#include "support/save_fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program with --screenshot, as scripts/run.sh starts it on a machine without a display.
class ScreenshotModeTest : public QObject {
    Q_OBJECT

private slots:
    void badFileFailsFastWithTheWarningOnStderr_data();
    void badFileFailsFastWithTheWarningOnStderr();
    void goodFileGivesPictures();
    void languageOptionChoosesTheTexts_data();
    void languageOptionChoosesTheTexts();
    void englishPicturesFitTheJapaneseWindow();

private:
    // What one editor run left behind. finished is false when the 60-second wait ran out and the
    // process had to be killed; exitCode and errors are then whatever the killed process left, so
    // tests check finished first.
    struct Run {
        bool finished = false;
        int exitCode = -1;
        QString errors;
        qint64 milliseconds = 0;
    };
    static Run runEditor(const QString &shots, const QString &file, const QStringList &options = {});
};

ScreenshotModeTest::Run ScreenshotModeTest::runEditor(const QString &shots, const QString &file,
                                                      const QStringList &options)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the editor build and grab its windows with no display, as on a
    // headless machine.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    // Started before the process, so milliseconds includes the editor's startup as well as its
    // work.
    clock.start();
    process.start(QStringLiteral(ALDERVALE_EDITOR),
                  options + QStringList{QStringLiteral("--screenshot"), shots, file});
    Run run;
    // Waits at most a minute; a run that ends earlier returns at once.
    run.finished = process.waitForFinished(60000);
    run.milliseconds = clock.elapsed();
    // A run still going is killed and waited for, so the QProcess is not destroyed while its
    // process runs.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    // Only stderr is read; the warnings the tests look for are expected there, and stdout is
    // ignored.
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void ScreenshotModeTest::badFileFailsFastWithTheWarningOnStderr_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Named on the command line: the path it names, not the remembered file's message.
    QTest::newRow("missing") << "missing"
                             << "ファイル %1 が見つかりません";
    QTest::newRow("short") << "short"
                           << "ファイルのサイズが8192バイトに足りません";
    // The file is grown to 2 GiB, far over the limit the message names, so the editor must refuse
    // it by its size.
    QTest::newRow("huge") << "huge"
                          << "ファイル %1 は大きすぎるため開けません（16 MiB まで）";
    // makeImage(0) sets no slot bit, so the image holds no valid save at all.
    QTest::newRow("no valid slot") << "noslot"
                                   << "セーブデータがありません";
}

void ScreenshotModeTest::badFileFailsFastWithTheWarningOnStderr()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("bad.srm"));
    // For "missing" nothing is written, so path names a file that does not exist.
    if (kind == QLatin1String("short"))
        fixtures::writeFile(dir, QStringLiteral("bad.srm"), fixtures::makeImage().left(4096));
    else if (kind == QLatin1String("huge")) {
        fixtures::writeFile(dir, QStringLiteral("bad.srm"), fixtures::makeImage());
        QVERIFY(QFile::resize(path, 2LL * 1024 * 1024 * 1024)); // sparse
    } else if (kind == QLatin1String("noslot"))
        fixtures::writeFile(dir, QStringLiteral("bad.srm"), fixtures::makeImage(0));

    const Run run = runEditor(QDir(dir.path()).filePath(QStringLiteral("shots")), path);
    QVERIFY2(run.finished, "the editor did not finish within a minute");
    // Half the minute runEditor allows: a bad file must be refused quickly, not after reading or
    // scanning it all.
    QVERIFY2(run.milliseconds < 30000, qPrintable(QStringLiteral("took %1 ms").arg(run.milliseconds)));
    QVERIFY(run.exitCode != 0);
    // Either the message as written, or with its %1 replaced by the path, must appear somewhere in
    // stderr.
    QVERIFY2(run.errors.contains(message.contains(QLatin1String("%1")) ? message.arg(path) : message),
             qPrintable(run.errors));
}

void ScreenshotModeTest::goodFileGivesPictures()
{
    QTemporaryDir dir;
    const QString shots = QDir(dir.path()).filePath(QStringLiteral("shots"));
    // The sample save kept beside the tests; a good file must give one picture per page, three in
    // all.
    const Run run = runEditor(shots, QStringLiteral(QT_TESTCASE_SOURCEDIR "/../samples/sample.srm"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    for (const char *name : {"page-1.png", "page-2.png", "page-3.png"})
        QVERIFY(QFile::exists(QDir(shots).filePath(QLatin1String(name))));
}

void ScreenshotModeTest::languageOptionChoosesTheTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Both known languages give exit code 2 for the short file, each in its own words; an unknown
    // one gives 1 with the usage message naming the bad value.
    QTest::newRow("English") << "en" << 2 << "The file is shorter than 8192 bytes.";
    QTest::newRow("Japanese") << "ja" << 2 << "ファイルのサイズが8192バイトに足りません";
    QTest::newRow("unknown") << "de" << 1 << "aldervale-editor: --lang takes ja or en, not \"de\"";
}

void ScreenshotModeTest::languageOptionChoosesTheTexts()
{
    QFETCH(QString, language);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path =
        fixtures::writeFile(dir, QStringLiteral("short.srm"), fixtures::makeImage().left(4096));
    const QString shots = QDir(dir.path()).filePath(QStringLiteral("shots"));
    const Run run = runEditor(shots, path, {QStringLiteral("--lang"), language});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    // A language the editor does not speak is refused before anything is done.
    if (language == QLatin1String("de"))
        QVERIFY(!QFileInfo::exists(shots));
}

void ScreenshotModeTest::englishPicturesFitTheJapaneseWindow()
{
    // The same pictures in both languages; the English texts fit the window the Japanese ones size.
    QTemporaryDir dir;
    const QString sample = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../samples/sample.srm");
    const QDir japanese(dir.filePath(QStringLiteral("ja")));
    const QDir english(dir.filePath(QStringLiteral("en")));
    // Each folder's name, "ja" or "en", is also the --lang value, so both runs use the same sample
    // and differ only in language.
    for (const QDir &shots : {japanese, english}) {
        const Run run = runEditor(shots.path(), sample, {QStringLiteral("--lang"), shots.dirName()});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
    }
    // Sorted by name so that the two lists can be compared with QCOMPARE whatever order the folder
    // gives.
    const QStringList pictures = japanese.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QVERIFY(pictures.contains(QStringLiteral("page-1.png")));
    QCOMPARE(english.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), pictures);
    // The Japanese first page is taken as the window's size; every English page must fit within
    // it, e.g. 600x515 in Japanese allows 600x515 or less in English.
    const QSize window = QImage(japanese.filePath(QStringLiteral("page-1.png"))).size();
    for (const char *page : {"page-1.png", "page-2.png", "page-3.png"}) {
        const QSize shown = QImage(english.filePath(QLatin1String(page))).size();
        QVERIFY2(shown.width() <= window.width() && shown.height() <= window.height(),
                 qPrintable(QStringLiteral("%1: %2x%3 in English, %4x%5 in Japanese")
                                .arg(QLatin1String(page))
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(window.width())
                                .arg(window.height())));
    }
}

// The test process itself needs no GUI; only the editor it starts draws windows.
QTEST_GUILESS_MAIN(ScreenshotModeTest)
#include "tst_screenshot_mode.moc"
