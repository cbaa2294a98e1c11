#include "support/save_fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

private:
    struct Run {
        bool finished = false;
        int exitCode = -1;
        QString errors;
        qint64 milliseconds = 0;
    };
    static Run runEditor(const QString &shots, const QString &file);
};

ScreenshotModeTest::Run ScreenshotModeTest::runEditor(const QString &shots, const QString &file)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(ALDERVALE_EDITOR), {QStringLiteral("--screenshot"), shots, file});
    Run run;
    run.finished = process.waitForFinished(60000);
    run.milliseconds = clock.elapsed();
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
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
    QTest::newRow("huge") << "huge"
                          << "ファイル %1 は大きすぎるため開けません（16 MiB まで）";
    QTest::newRow("no valid slot") << "noslot"
                                   << "セーブデータがありません";
}

void ScreenshotModeTest::badFileFailsFastWithTheWarningOnStderr()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("bad.srm"));
    if (kind == QLatin1String("short"))
        fixtures::writeFile(dir, QStringLiteral("bad.srm"), fixtures::makeImage().left(4096));
    else if (kind == QLatin1String("huge")) {
        fixtures::writeFile(dir, QStringLiteral("bad.srm"), fixtures::makeImage());
        QVERIFY(QFile::resize(path, 2LL * 1024 * 1024 * 1024)); // sparse
    } else if (kind == QLatin1String("noslot"))
        fixtures::writeFile(dir, QStringLiteral("bad.srm"), fixtures::makeImage(0));

    const Run run = runEditor(QDir(dir.path()).filePath(QStringLiteral("shots")), path);
    QVERIFY2(run.finished, "the editor did not finish within a minute");
    QVERIFY2(run.milliseconds < 30000, qPrintable(QStringLiteral("took %1 ms").arg(run.milliseconds)));
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains(message.contains(QLatin1String("%1")) ? message.arg(path) : message),
             qPrintable(run.errors));
}

void ScreenshotModeTest::goodFileGivesPictures()
{
    QTemporaryDir dir;
    const QString shots = QDir(dir.path()).filePath(QStringLiteral("shots"));
    const Run run = runEditor(shots, QStringLiteral(QT_TESTCASE_SOURCEDIR "/../samples/sample.srm"));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    for (const char *name : {"page-1.png", "page-2.png", "page-3.png"})
        QVERIFY(QFile::exists(QDir(shots).filePath(QLatin1String(name))));
}

QTEST_GUILESS_MAIN(ScreenshotModeTest)
#include "tst_screenshot_mode.moc"
