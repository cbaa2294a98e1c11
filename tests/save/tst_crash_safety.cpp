#include "save/save_file.h"
#include "save/save_image.h"
#include "support/save_fixtures.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

// A program killed at any moment while it saves leaves the old file or the new one, whole, with
// right checksums: never a torn, short or empty file.
class CrashSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLeavesAWholeFile();
    void killedBeforeNamingLeavesNothing_data();
    void killedBeforeNamingLeavesNothing();
};

namespace {

QByteArray imageWithChecksums(unsigned validSlots, char tailByte)
{
    QByteArray image = fixtures::makeImage(validSlots);
    for (int i = 0; i < 0x1C00; i += 5)
        image[i] = char(image[i] ^ tailByte);
    fixtures::writeChecksums(image);
    return image + QByteArray(100, tailByte);
}

} // namespace

void CrashSafetyTest::killedBeforeNamingLeavesNothing_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("backup written") << QStringLiteral("--killed-before-backup-is-named");
    QTest::newRow("save written") << QStringLiteral("--killed-before-save-is-named");
}

void CrashSafetyTest::killedBeforeNamingLeavesNothing()
{
    // Killed after the bytes of the backup or of the new save are written and before they have a name:
    // no .bak1 (an empty one would be skipped by every later save), no temporary file, the save as it
    // was, and the next backup takes .bak1.
    QFETCH(QString, when);
    QTemporaryDir dir;
    const QByteArray before = imageWithChecksums(0x3, '\x33');
    const QString path = fixtures::writeFile(dir, QStringLiteral("save.srm"), before);
    QProcess saver;
    saver.start(QStringLiteral(ALDERVALE_CRASH_SAVER), {when, path});
    QVERIFY(saver.waitForFinished(20000));
    QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
    QCOMPARE(fixtures::readFile(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("save.srm")});
    QCOMPARE(save::nextBackupPath(path), path + QStringLiteral(".bak1"));
}

void CrashSafetyTest::killedWhileSavingLeavesAWholeFile()
{
    // The default run kills a few times; the long run (ctest -L long) a few hundred.
    const int trials = qEnvironmentVariableIsSet("ALDERVALE_CRASH_TRIALS")
                           ? qEnvironmentVariableIntValue("ALDERVALE_CRASH_TRIALS")
                           : 12;
    QTemporaryDir dir;
    const QByteArray first = imageWithChecksums(0xF, '\x11');
    const QByteArray second = imageWithChecksums(0x5, '\x22');
    QVERIFY(first != second && first.size() == second.size());
    const QString secondPath = fixtures::writeFile(dir, QStringLiteral("second.bin"), second);

    QRandomGenerator random(0xC7A5);
    int sawFirst = 0;
    int sawSecond = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const QByteArray before = trial % 2 ? second : first;
        const QString path = fixtures::writeFile(dir, QStringLiteral("save %1.srm").arg(trial), before);
        QProcess saver;
        saver.start(QStringLiteral(ALDERVALE_CRASH_SAVER), {path, secondPath});
        // Anywhere within a few saves, whatever a save takes on this machine: after 0 to 3 finished
        // saves, and a moment more.
        const int savesFirst = int(random.bounded(4));
        int saved = -1; // "saving" comes first
        while (saved < savesFirst) {
            if (!saver.canReadLine())
                QVERIFY2(saver.waitForReadyRead(20000), qPrintable(saver.errorString()));
            while (saver.canReadLine() && saved < savesFirst) {
                saver.readLine();
                ++saved;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(2000)));
        saver.kill(); // SIGKILL
        QVERIFY(saver.waitForFinished(20000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QByteArray after = fixtures::readFile(path);
        QVERIFY2(after == first || after == second,
                 qPrintable(QStringLiteral("trial %1: the file holds %2 bytes of neither save")
                                .arg(trial)
                                .arg(after.size())));
        const save::SaveImage image = save::SaveImage::fromFileContents(after);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(image.storedChecksum(s), image.computeChecksum(s));
        (after == first ? sawFirst : sawSecond) += 1;
        // Only the save is left: a temporary file of the write never takes the save's name.
        const QStringList saves = QDir(dir.path()).entryList({QStringLiteral("save %1.srm").arg(trial)});
        QCOMPARE(saves.size(), 1);
    }
    qInfo("%d trials: %d ended on the first image, %d on the second", trials, sawFirst, sawSecond);
    if (trials >= 12)
        QVERIFY2(sawFirst > 0 && sawSecond > 0, "the saver never got to write");
}

QTEST_GUILESS_MAIN(CrashSafetyTest)
#include "tst_crash_safety.moc"
