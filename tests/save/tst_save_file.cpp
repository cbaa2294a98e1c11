#include "document/save_document.h"
#include "save/save_file.h"
#include "support/save_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace save;

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void loadsImageAndTail();
    void loadFailures_data();
    void loadFailures();
    void readsFromAnyDevice();

    void backupsAreNumberedAndNeverOverwritten();
    void backupSearchEndsAfterLastNumber();
    void backupThatCannotBeMadeAbortsTheSave();
    void failedWriteLeavesFileAndReferenceAlone();

    void documentSaveChecksumsOnlyTheWrittenCopy();
    void failedLoadChangesNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SaveFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void SaveFileTest::loadsImageAndTail()
{
    QByteArray contents = fixtures::makeImage();
    contents += QByteArray("extra", 5);
    const LoadResult result = loadSaveFile(fixtures::writeFile(*m_dir, QStringLiteral("long.srm"), contents));
    QVERIFY(result.ok());
    QCOMPARE(result.image.bytes(), contents.left(SaveImage::kSize));
    QCOMPARE(result.image.tail(), QByteArray("extra", 5));
}

void SaveFileTest::loadFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << int(LoadError::Missing) << "前回開いたファイルが存在しません";
    QTest::newRow("empty path") << "empty" << int(LoadError::Missing) << "前回開いたファイルが存在しません";
    QTest::newRow("folder") << "folder" << int(LoadError::Unreadable) << "ファイル %1 は開けません";
    QTest::newRow("short") << "short" << int(LoadError::TooShort)
                           << "ファイルのサイズが8192バイトに足りません";
    QTest::newRow("empty file") << "emptyfile" << int(LoadError::TooShort)
                                << "ファイルのサイズが8192バイトに足りません";
}

void SaveFileTest::loadFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(QString, message);

    QString path;
    if (kind == QLatin1String("missing"))
        path = QDir(m_dir->path()).filePath(QStringLiteral("gone.srm"));
    else if (kind == QLatin1String("folder"))
        path = m_dir->path();
    else if (kind == QLatin1String("short"))
        path = fixtures::writeFile(*m_dir, QStringLiteral("short.srm"), fixtures::makeImage().left(8191));
    else if (kind == QLatin1String("emptyfile"))
        path = fixtures::writeFile(*m_dir, QStringLiteral("empty.srm"), QByteArray());

    const LoadResult result = loadSaveFile(path);
    QCOMPARE(int(result.error), error);
    QCOMPARE(result.message, message.contains(QLatin1String("%1")) ? message.arg(path) : message);
}

void SaveFileTest::readsFromAnyDevice()
{
    QByteArray contents = fixtures::makeImage(0x2);
    QBuffer buffer(&contents);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const LoadResult result = readSaveImage(buffer, QStringLiteral("buffer"));
    QVERIFY(result.ok());
    QVERIFY(result.image.isSlotValid(1));
    QVERIFY(!result.image.isSlotValid(0));
}

void SaveFileTest::backupsAreNumberedAndNeverOverwritten()
{
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("save.srm"), QByteArray(8192, '\1'));
    fixtures::writeFile(*m_dir, QStringLiteral("save.srm.bak2"), QByteArray("older"));

    WriteResult first = writeSaveFile(path, QByteArray(8192, '\2'), true);
    QVERIFY(first.ok());
    QCOMPARE(first.backupPath, path + QStringLiteral(".bak1"));
    WriteResult second = writeSaveFile(path, QByteArray(8192, '\3'), true);
    QVERIFY(second.ok());
    QCOMPARE(second.backupPath, path + QStringLiteral(".bak3")); // .bak2 was taken

    QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak1")), QByteArray(8192, '\1'));
    QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak2")), QByteArray("older"));
    QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak3")), QByteArray(8192, '\2'));
    QCOMPARE(fixtures::readFile(path), QByteArray(8192, '\3'));

    QVERIFY(writeSaveFile(path, QByteArray(8192, '\4'), false).ok());
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak4")));
}

void SaveFileTest::backupSearchEndsAfterLastNumber()
{
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("full.srm"), QByteArray(8192, '\1'));
    for (int n = 1; n <= kMaxBackupNumber; ++n)
        QVERIFY(QFile(path + QStringLiteral(".bak") + QString::number(n)).open(QIODevice::WriteOnly));
    QCOMPARE(nextBackupPath(path), QString());

    const WriteResult result = writeSaveFile(path, QByteArray(8192, '\2'), true);
    QCOMPARE(result.error, WriteError::Backup);
    QCOMPARE(
        result.message,
        QStringLiteral("バックアップファイル %1 を作成できません").arg(path + QStringLiteral(".bak10000")));
    QCOMPARE(fixtures::readFile(path), QByteArray(8192, '\1'));
}

void SaveFileTest::backupThatCannotBeMadeAbortsTheSave()
{
    // The file was removed behind the editor's back: there is nothing to back up, so nothing is written.
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("vanished.srm"));
    const WriteResult result = writeSaveFile(path, QByteArray(8192, '\2'), true);
    QCOMPARE(result.error, WriteError::Backup);
    QCOMPARE(result.message,
             QStringLiteral("バックアップファイル %1 を作成できません").arg(path + QStringLiteral(".bak1")));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak1")));
}

void SaveFileTest::failedWriteLeavesFileAndReferenceAlone()
{
    // The save's folder turned into a file: the write cannot even start.
    const QString folder = QDir(m_dir->path()).filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("save.srm"));
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    QFile::resize(path, 0);
    const QByteArray original = fixtures::makeImage();
    fixtures::writeFile(*m_dir, QStringLiteral("folder/save.srm"), original);

    SaveDocument document;
    QVERIFY(document.load(path).ok());
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile(folder).open(QIODevice::WriteOnly)); // a plain file where the folder was

    document.workingSlot().setU8(0x10, 0x99);
    const WriteResult result = document.save(false);
    QCOMPARE(result.error, WriteError::Write);
    QCOMPARE(result.message, QStringLiteral("ファイル %1 を作成できません").arg(path));
    QCOMPARE(document.reference().bytes(), original); // still what the file held
}

void SaveFileTest::documentSaveChecksumsOnlyTheWrittenCopy()
{
    const QByteArray original = fixtures::makeImage(0x5);
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("doc.srm"), original);
    SaveDocument document;
    QVERIFY(document.load(path).ok());
    document.setCurrentSlot(1); // an invalid slot is still checksummed
    document.workingSlot().setU16(0, 0x4242);
    QVERIFY(document.save(false).ok());

    const QByteArray written = fixtures::readFile(path);
    const SaveImage image = SaveImage::fromFileContents(written);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(image.storedChecksum(s), image.computeChecksum(s));
    QCOMPARE(image.marker(1), quint16(0)); // markers as loaded
    QCOMPARE(image.marker(2), quint16(0xE41B));
    QCOMPARE(document.reference().bytes(), written);
}

void SaveFileTest::failedLoadChangesNothing()
{
    const QString good = fixtures::writeFile(*m_dir, QStringLiteral("good.srm"), fixtures::makeImage());
    const QString shortFile = fixtures::writeFile(*m_dir, QStringLiteral("short.srm"), QByteArray(100, '\7'));
    SaveDocument document;
    QVERIFY(document.load(good).ok());
    document.workingSlot().setU8(0, 0x11);
    const SaveImage working = document.working();
    QCOMPARE(document.load(shortFile).error, LoadError::TooShort);
    QCOMPARE(document.filePath(), good);
    QVERIFY(document.working() == working);
    QCOMPARE(document.reference().bytes(), fixtures::makeImage());
}

QTEST_GUILESS_MAIN(SaveFileTest)
#include "tst_save_file.moc"
