/*
 * Tests the save-file layer end to end: loading an image and the bytes after it from a path or any
 * QIODevice, refusing files that are missing, short or over the size limit, and writing with
 * numbered backups, checked writes, kept owner, group and mode, and refusal when the file changed
 * since it was read. Two small devices stand in for a disk that fills up and for a stream without
 * end. SaveDocument is tested on top of this: edits, saves, reloads and whether it sees changes on
 * disk. Several tests set hooks and switches in the testing namespace and reset them before any
 * check, so no later test sees them. Tests that need root or a mounted small disk skip themselves
 * when they cannot have them.
 */
#include "document/save_document.h"
#include "save/save_file.h"
#include "support/save_fixtures.h"
#include "support/small_disk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace save;

namespace {
// Takes at most chunk bytes per write and refuses everything after limit bytes, like a disk that fills up.
class RefusingDevice : public QIODevice {
public:
    // limit caps the total bytes ever accepted and chunk caps what a single writeData call takes,
    // so both short writes and a final refusal can be staged.
    RefusingDevice(qint64 limit, qint64 chunk) : m_limit(limit), m_chunk(chunk) {}
    // Every byte accepted so far, compared by the test with the first limit bytes of what was
    // meant to be written.
    QByteArray written;

protected:
    // The device is only written to; any read reports an error.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // Takes the smallest of the request, the chunk and what is left before the limit. With
        // limit 5000 and chunk 100, after 4900 bytes a request for 3292 gets 100; the next call
        // gets 0 and is refused.
        const qint64 room = std::min({size, m_chunk, m_limit - qint64(written.size())});
        // Returning -1 makes QIODevice::write report an error rather than a short write, which is
        // what the writer has to notice.
        if (room <= 0)
            return -1;
        written.append(data, room);
        return room;
    }

private:
    qint64 m_limit;
    qint64 m_chunk;
};

// Endless zero bytes that counts what was read.
class EndlessDevice : public QIODevice {
public:
    qint64 delivered = 0;
    // Being sequential, the device offers no size up front, so the reader has to stop on its own
    // once it has read past the limit.
    bool isSequential() const override { return true; }

protected:
    // Every request is filled completely and end of data is never reported, so only the reader's
    // own limit can end the reading.
    qint64 readData(char *data, qint64 size) override
    {
        std::fill_n(data, size, '\0');
        delivered += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

// Covers loading, writing, backups, file ownership, changes made by other programs, and
// SaveDocument on top of these.
class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and gives it an empty folder of its own.
    void init();

    void loadsImageAndTail();
    void loadFailures_data();
    void loadFailures();
    void readsFromAnyDevice();
    void fileOverTheLimitIsRefusedBeforeReading();
    void deviceReadStopsAtTheLimit();

    void backupsAreNumberedAndNeverOverwritten();
    void backupSearchEndsAfterLastNumber();
    void backupThatCannotBeMadeAbortsTheSave();
    void failedWriteLeavesFileAndReferenceAlone();
    void fullDiskLeavesTheFileByteForByte_data();
    void fullDiskLeavesTheFileByteForByte();
    void saveKeepsOwnerGroupAndMode_data();
    void saveKeepsOwnerGroupAndMode();
    void sharedGroupSurvivesAnotherMembersSave_data();
    void sharedGroupSurvivesAnotherMembersSave();
    void changeDuringTheWriteIsPutBack_data();
    void changeDuringTheWriteIsPutBack();
    void folderOfALinkedSaveIsSynced();
    void writesAreCheckedOnAnyDevice_data();
    void writesAreCheckedOnAnyDevice();

    void changeOnDiskIsSeenByContents_data();
    void changeOnDiskIsSeenByContents();

    void documentSaveChecksumsOnlyTheWrittenCopy();
    void failedLoadChangesNothing();

private:
    // Held through a pointer so that init can replace it; replacing it deletes the previous folder
    // together with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SaveFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// Bytes after the first SaveImage::kSize are kept as the tail. Here that is the five bytes of
// "extra".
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
    QTest::addColumn<qint64>("size"); // the size the result reports, -1 for none
    QTest::newRow("missing") << "missing" << int(LoadError::Missing) << qint64(-1);
    QTest::newRow("empty path") << "empty" << int(LoadError::Missing) << qint64(-1);
    QTest::newRow("folder") << "folder" << int(LoadError::Unreadable) << qint64(-1);
    QTest::newRow("short") << "short" << int(LoadError::TooShort) << qint64(8191);
    QTest::newRow("empty file") << "emptyfile" << int(LoadError::TooShort) << qint64(0);
}

// Each row builds its own kind of bad path, and the result must carry the error, the path exactly
// as given, and the size that was seen.
void SaveFileTest::loadFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(qint64, size);

    QString path;
    // The "empty" kind matches no branch, so path stays an empty string and is expected to count
    // as Missing.
    if (kind == QLatin1String("missing"))
        path = QDir(m_dir->path()).filePath(QStringLiteral("gone.srm"));
    else if (kind == QLatin1String("folder"))
        path = m_dir->path();
    else if (kind == QLatin1String("short"))
        path = fixtures::writeFile(*m_dir, QStringLiteral("short.srm"), fixtures::makeImage().left(8191));
    else if (kind == QLatin1String("emptyfile"))
        path = fixtures::writeFile(*m_dir, QStringLiteral("empty.srm"), QByteArray());

    // The short row reports 8191 and the empty file reports 0, because the size is known; missing
    // paths and folders report -1.
    const LoadResult result = loadSaveFile(path);
    QCOMPARE(int(result.error), error);
    QCOMPARE(result.path, path);
    QCOMPARE(result.size, size);
}

// readSaveImage takes any open device, and a name that stands in for the path. With
// makeImage(0x2), the checks below expect slot 1 to be valid and slot 0 not.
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

void SaveFileTest::fileOverTheLimitIsRefusedBeforeReading()
{
    // Sparse: 8 GiB on the folder's disk costs nothing, but reading it would exhaust the memory.
    const QString huge = fixtures::writeFile(*m_dir, QStringLiteral("huge.srm"), fixtures::makeImage());
    // Resizing to 8 GiB makes a sparse file. It must be refused on its reported size alone, and
    // that size must come back in the result.
    QVERIFY(QFile::resize(huge, 8LL * 1024 * 1024 * 1024));
    LoadResult result = loadSaveFile(huge);
    QCOMPARE(result.error, LoadError::TooLarge);
    QCOMPARE(result.path, huge);
    QCOMPARE(result.size, 8LL * 1024 * 1024 * 1024);

    // One byte over is refused; a padded dump of exactly the limit still loads and keeps its tail.
    QVERIFY(QFile::resize(huge, 16 * 1024 * 1024 + 1));
    QCOMPARE(loadSaveFile(huge).error, LoadError::TooLarge);
    QVERIFY(QFile::resize(huge, 16 * 1024 * 1024));
    result = loadSaveFile(huge);
    QVERIFY(result.ok());
    // At exactly 16 MiB the file loads, and everything after the first 8192 bytes becomes the
    // tail.
    QCOMPARE(result.image.tail().size(), 16 * 1024 * 1024 - 8192);
}

void SaveFileTest::deviceReadStopsAtTheLimit()
{
    EndlessDevice device;
    QVERIFY(device.open(QIODevice::ReadOnly));
    // The stream never ends, so the reader must give up on its own with TooLarge.
    const LoadResult result = readSaveImage(device, QStringLiteral("stream"));
    QCOMPARE(result.error, LoadError::TooLarge);
    QCOMPARE(result.path, QStringLiteral("stream"));
    // The reported size is what was read, which has to go past kMaxFileSize for the limit to be
    // detected.
    QVERIFY(result.size > kMaxFileSize);
    // Reading may go only a little past the 16 MiB limit: at most 17 MiB in all.
    QVERIFY(device.delivered <= 17 * 1024 * 1024);
}

void SaveFileTest::backupsAreNumberedAndNeverOverwritten()
{
    // A .bak2 already exists before the first save, so the numbering must step over it.
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("save.srm"), QByteArray(8192, '\1'));
    fixtures::writeFile(*m_dir, QStringLiteral("save.srm.bak2"), QByteArray("older"));

    // The first save takes .bak1, which is free. The second finds .bak1 and .bak2 taken and uses
    // .bak3. No file that already exists is overwritten.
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

    // With backups off, no .bak4 appears, even though the save succeeds.
    QVERIFY(writeSaveFile(path, QByteArray(8192, '\4'), false).ok());
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak4")));
}

void SaveFileTest::backupSearchEndsAfterLastNumber()
{
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("full.srm"), QByteArray(8192, '\1'));
    // Creates an empty file for every backup number from 1 to kMaxBackupNumber, so that no number
    // is left free.
    for (int n = 1; n <= kMaxBackupNumber; ++n)
        QVERIFY(QFile(path + QStringLiteral(".bak") + QString::number(n)).open(QIODevice::WriteOnly));
    QCOMPARE(nextBackupPath(path), QString());

    // With no free number, the save is refused as a Backup error, and the save file keeps its old
    // bytes.
    const WriteResult result = writeSaveFile(path, QByteArray(8192, '\2'), true);
    QCOMPARE(result.error, WriteError::Backup);
    QCOMPARE(result.failedPath, path + QStringLiteral(".bak10000"));
    QCOMPARE(fixtures::readFile(path), QByteArray(8192, '\1'));
}

void SaveFileTest::backupThatCannotBeMadeAbortsTheSave()
{
    // The file was removed behind the editor's back: there is nothing to back up, so nothing is written.
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("vanished.srm"));
    // There is nothing to copy, so making the backup fails. The save is then not written, and
    // neither the file nor .bak1 is created.
    const WriteResult result = writeSaveFile(path, QByteArray(8192, '\2'), true);
    QCOMPARE(result.error, WriteError::Backup);
    QCOMPARE(result.failedPath, path + QStringLiteral(".bak1"));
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
    // After loading, the folder is replaced by a plain file of the same name. Creating anything
    // inside it must now fail.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile(folder).open(QIODevice::WriteOnly)); // a plain file where the folder was

    // The edit gives the document something to save. The save fails as Write, naming the save
    // file.
    document.edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0x10, 0x99); });
    const WriteResult result = document.save(false);
    QCOMPARE(result.error, WriteError::Write);
    QCOMPARE(result.failedPath, path);
    // The reference image is only replaced after a successful write, so it still matches the
    // original bytes.
    QCOMPARE(document.reference().bytes(), original); // still what the file held
}

// The save and its backup each take 8192 bytes. At 12288 free bytes the backup fits but the new
// save does not; at 32768 both fit.
void SaveFileTest::fullDiskLeavesTheFileByteForByte_data()
{
    QTest::addColumn<bool>("backup");
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<bool>("fits");
    QTest::newRow("no room") << false << 0 << false;
    QTest::newRow("half the save fits") << false << 4096 << false;
    QTest::newRow("no room, backups on") << true << 0 << false;
    QTest::newRow("half the backup fits") << true << 4096 << false;
    QTest::newRow("backup fits, save does not") << true << 12288 << false;
    QTest::newRow("room for both") << true << 32768 << true;
}

void SaveFileTest::fullDiskLeavesTheFileByteForByte()
{
    QFETCH(bool, backup);
    QFETCH(int, freeBytes);
    QFETCH(bool, fits);
    // A 64 KiB file system set up under the temporary folder, so that the disk can really run
    // full. The test is skipped when it cannot be mounted.
    SmallDisk disk(QDir(m_dir->path()).filePath(QStringLiteral("disk")), 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("save.srm"));
    const QByteArray original = fixtures::makeImage(0x3);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(original), original.size());
    }
    // Fills the disk with a file named filler until only freeBytes are left free.
    QVERIFY(disk.fillLeaving(freeBytes));

    const QByteArray changed = fixtures::makeImage(0xC);
    const WriteResult result = writeSaveFile(path, changed, backup);
    if (fits) {
        QVERIFY(result.ok());
        QCOMPARE(fixtures::readFile(path), changed);
        QCOMPARE(fixtures::readFile(path + QStringLiteral(".bak1")), original);
        return;
    }
    QCOMPARE(fixtures::readFile(path), original);
    // The backup copies the 8192-byte original, so it can only be made with at least 8192 bytes
    // free. Example: 4096 free with backups on gives a Backup error on .bak1, while 12288 free
    // gives the backup but then a Write error on the save.
    const bool backupMade = freeBytes >= 8192;
    if (backup && !backupMade) {
        QCOMPARE(result.error, WriteError::Backup);
        QCOMPARE(result.failedPath, path + QStringLiteral(".bak1"));
    } else {
        QCOMPARE(result.error, WriteError::Write);
        QCOMPARE(result.failedPath, path);
    }
    // Nothing is left behind: nothing cut short, and no backup of a save that did not happen.
    QCOMPARE(result.backupPath, QString());
    // Hidden files are listed too, so any temporary file or backup left behind by the failed write
    // would show up here.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("filler"), QStringLiteral("save.srm")}));
}

void SaveFileTest::saveKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("backup");
    QTest::newRow("640 of another user") << 0640u << false;
    QTest::newRow("444, with a backup") << 0444u << true;
    QTest::newRow("set-group-id and sticky") << 03660u << false;
}

void SaveFileTest::saveKeepsOwnerGroupAndMode()
{
    QFETCH(uint, mode);
    QFETCH(bool, backup);
    // chown to other ids only works for root.
    if (::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("theirs.srm"), fixtures::makeImage(0x1));
    const QByteArray native = QFile::encodeName(path);
    // Gives the file to ids 1234 and 5678, which do not need to exist, so that the writer cannot
    // fall back on its own ids and still pass.
    QCOMPARE(::chown(native.constData(), 1234, 5678), 0);
    QCOMPARE(::chmod(native.constData(), mode), 0);

    QVERIFY(writeSaveFile(path, fixtures::makeImage(0x3), backup).ok());
    QCOMPARE(fixtures::readFile(path), fixtures::makeImage(0x3));
    // The backup is the owner's as much as the save: the same owner, group and mode.
    for (const QString &file :
         backup ? QStringList{path, path + QStringLiteral(".bak1")} : QStringList{path}) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        // The 07777 mask keeps the set-user-id, set-group-id and sticky bits, so the 03660 row
        // checks that these survive the save too.
        QCOMPARE(uint(status.st_mode & 07777), mode);
        QCOMPARE(uint(status.st_uid), 1234u);
        QCOMPARE(uint(status.st_gid), 5678u);
    }
}

void SaveFileTest::sharedGroupSurvivesAnotherMembersSave_data()
{
    // member decides whether the saving user is given group 2000. Without it, only a mode open to
    // all lets that user write at all.
    QTest::addColumn<bool>("member");
    QTest::addColumn<uint>("mode");
    QTest::newRow("a member of the save's group") << true << 0660u;
    QTest::newRow("no member, the save open to all") << false << 0666u;
}

void SaveFileTest::sharedGroupSurvivesAnotherMembersSave()
{
    // A 0660 save of 1000:2000 in a shared folder, fixed by user 1001 of group 2000: the save and its
    // backup keep group 2000, so that their owner still reads them. Someone of neither may not save it:
    // its owner would be locked out.
    QFETCH(bool, member);
    QFETCH(uint, mode);
    if (::geteuid() != 0)
        QSKIP("taking another user's ids needs root");
    // 0x7777 sets every Qt read, write and execute flag, so user 1001 can create files, such as
    // the backup, in the folder.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("shared.srm"), fixtures::makeImage(0x1));
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chown(native.constData(), 1000, 2000), 0);
    QCOMPARE(::chmod(native.constData(), mode), 0);

    // The other user's save, in a child that takes that user's ids for good.
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {2000};
        // setgroups must come first, and setresgid before setresuid: once the user id is no longer
        // root, neither group change is allowed any more.
        if (::setgroups(member ? 1 : 0, groups) != 0 || ::setresgid(1001, 1001, 1001) != 0 ||
            ::setresuid(1001, 1001, 1001) != 0)
            ::_exit(100);
        // _exit leaves the child without running the parent's exit handlers or flushing its
        // buffers. The exit code tells the parent what happened: 0 for saved, 1 for refused
        // because the owner would not be kept, 2 for any other failure, 100 when the ids could not
        // be taken.
        const WriteResult result = writeSaveFile(path, fixtures::makeImage(0x3), true);
        ::_exit(result.ok() ? 0 : result.ownerNotKept ? 1 : 2);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // A user outside the group would give the file a group its owner may not read, so the save
    // must be refused as ownerNotKept. Nothing may change or be left behind.
    if (!member) {
        QCOMPARE(WEXITSTATUS(status), 1);
        QCOMPARE(fixtures::readFile(path), fixtures::makeImage(0x1));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("shared.srm")});
        return;
    }
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(fixtures::readFile(path), fixtures::makeImage(0x3));
    // The writer becomes the owner, but the group and the mode stay those of the original, for the
    // new save and its backup alike.
    for (const QString &file : {path, path + QStringLiteral(".bak1")}) {
        struct stat written {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &written), 0);
        QCOMPARE(uint(written.st_uid), 1001u);
        QCOMPARE(uint(written.st_gid), 2000u);
        QCOMPARE(uint(written.st_mode & 07777), mode);
    }
}

void SaveFileTest::changeDuringTheWriteIsPutBack_data()
{
    QTest::addColumn<bool>("exchange");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("lastInstant"); // after every look at the file that comes before the rename
    QTest::newRow("exchanged, written in place") << true << true << false;
    QTest::newRow("exchanged, replaced by a rename") << true << false << false;
    QTest::newRow("exchanged, written in place at the last instant") << true << true << true;
    QTest::newRow("exchanged, replaced at the last instant") << true << false << true;
    QTest::newRow("no exchange, written in place") << false << true << false;
    QTest::newRow("no exchange, replaced by a rename") << false << false << false;
}

namespace {
// The hook is given writeAsAnotherProgram, which takes no arguments, so the path and the way of
// writing travel through these globals.
QString g_otherWriterPath;
bool g_otherWriterInPlace = false;
// Another program (an emulator, which takes no lock) writes the save at the last moment.
void writeAsAnotherProgram()
{
    QByteArray theirs = fixtures::makeImage(0x1);
    // One byte differs from the original, so the test can tell that the other program's write is
    // what is left on disk.
    theirs[0x10] = char(0x63);
    if (g_otherWriterInPlace) {
        // ReadWrite opens the existing file without truncating it, so its bytes are overwritten in
        // place in the same file.
        QFile file(g_otherWriterPath);
        if (file.open(QIODevice::ReadWrite))
            file.write(theirs);
        return;
    }
    // The other way: write a new file and rename it over the save, which gives the save path a
    // different file.
    QFile file(g_otherWriterPath + QStringLiteral(".new"));
    if (file.open(QIODevice::WriteOnly) && file.write(theirs) == theirs.size()) {
        file.close();
        QFile::remove(g_otherWriterPath);
        QFile::rename(file.fileName(), g_otherWriterPath);
    }
}
} // namespace

void SaveFileTest::changeDuringTheWriteIsPutBack()
{
    // A program that takes no lock writes the save after it was read, even after the last look before
    // the rename: what it wrote stays, nothing of this save is left, its backup neither.
    QFETCH(bool, exchange);
    QFETCH(bool, inPlace);
    QFETCH(bool, lastInstant);
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("save.srm"), fixtures::makeImage(0x1));
    // The fingerprint of the file as it was read. writeSaveFile compares against it to see that
    // someone else wrote in between.
    const FileFingerprint read = currentFingerprint(path);
    g_otherWriterPath = path;
    g_otherWriterInPlace = inPlace;
    testing::withoutExchange = !exchange;
    (lastInstant ? testing::beforeSaveTakesItsPlace : testing::beforeSaveIsNamed) = writeAsAnotherProgram;
    const WriteResult result = writeSaveFile(path, fixtures::makeImage(0x3), true, &read);
    // The hooks are reset before any QCOMPARE, because a failed check returns at once and would
    // leave them set for the tests that follow.
    testing::beforeSaveIsNamed = nullptr;
    testing::beforeSaveTakesItsPlace = nullptr;
    testing::withoutExchange = false;

    // In every row, the save must be reported as ChangedMeanwhile, and the other program's bytes
    // must be what is left on disk.
    QCOMPARE(result.error, WriteError::ChangedMeanwhile);
    QByteArray theirs = fixtures::makeImage(0x1);
    theirs[0x10] = char(0x63);
    QCOMPARE(fixtures::readFile(path), theirs);
    // No backup of a save that did not happen, and nothing of the write left.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("save.srm")});
}

void SaveFileTest::folderOfALinkedSaveIsSynced()
{
    // A save reached through a symbolic link from another folder is replaced in its own folder, and that
    // folder is synced, so that the rename survives a power cut.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("saves")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("links")));
    const QString saves = QDir(m_dir->path()).filePath(QStringLiteral("saves"));
    const QString links = QDir(m_dir->path()).filePath(QStringLiteral("links"));
    const QString target =
        fixtures::writeFile(*m_dir, QStringLiteral("saves/game.srm"), fixtures::makeImage(0x1));
    const QString link = QDir(links).filePath(QStringLiteral("game.srm"));
    QVERIFY(QFile::link(target, link));

    // Static, because the hook is given a lambda without captures. It is cleared so that only this
    // save's syncs are counted.
    static QStringList synced;
    synced.clear();
    testing::folderSynced = [](const QString &folder) { synced.append(folder); };
    const FileFingerprint read = currentFingerprint(link);
    const WriteResult result = writeSaveFile(link, fixtures::makeImage(0x3), false, &read);
    testing::folderSynced = nullptr;
    QVERIFY(result.ok());
    QCOMPARE(fixtures::readFile(target), fixtures::makeImage(0x3));
    // The link must stay a link, and the save must go to the file it points to, not replace the
    // link with a plain file.
    QVERIFY(QFileInfo(link).isSymLink());
    // Exactly one folder is synced: the canonical path of the folder that holds the target, not
    // the folder of the link.
    QCOMPARE(synced, QStringList{QFileInfo(saves).canonicalFilePath()});
}

void SaveFileTest::writesAreCheckedOnAnyDevice_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<bool>("ok");
    QTest::newRow("refuses at once") << 0 << 8192 << false;
    QTest::newRow("refuses after 4096") << 4096 << 8192 << false;
    QTest::newRow("refuses the last byte") << 8191 << 8192 << false;
    QTest::newRow("short writes, refused in the end") << 5000 << 100 << false;
    // With chunk 100, the 8192 bytes take 82 calls, 81 of 100 bytes and a last one of 92, so
    // writeAll has to keep going after short writes.
    QTest::newRow("short writes that add up") << 8192 << 100 << true;
    QTest::newRow("room enough") << 100000 << 8192 << true;
}

void SaveFileTest::writesAreCheckedOnAnyDevice()
{
    QFETCH(int, limit);
    QFETCH(int, chunk);
    QFETCH(bool, ok);
    RefusingDevice device(limit, chunk);
    // Unbuffered sends each write straight to writeData, so writeAll sees each short write and
    // each refusal itself.
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray contents = fixtures::makeImage();
    QCOMPARE(writeAll(device, contents), ok);
    // Whether the write succeeds or fails, the device holds exactly the first limit bytes, or all
    // of them when the limit is larger.
    QCOMPARE(device.written, contents.left(limit));
}

void SaveFileTest::changeOnDiskIsSeenByContents_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");
    QTest::newRow("untouched") << "none" << false;
    QTest::newRow("other bytes, same size") << "bytes" << true;
    QTest::newRow("grown") << "grow" << true;
    QTest::newRow("replaced by a rename") << "rename" << true;
    QTest::newRow("same bytes written again") << "same" << false;
    // A removed file does not count as changed, and that row skips the save checks below.
    QTest::newRow("removed: written anew") << "remove" << false;
}

void SaveFileTest::changeOnDiskIsSeenByContents()
{
    QFETCH(QString, change);
    QFETCH(bool, changed);
    const QByteArray original = fixtures::makeImage();
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("watched.srm"), original);
    SaveDocument document;
    QVERIFY(document.load(path).ok());
    QVERIFY(!document.changedOnDisk());

    QByteArray other = original;
    // Inverting one byte keeps the size the same, so only a comparison of contents can see the
    // change.
    other[0x123] = char(~other[0x123]);
    if (change == QLatin1String("bytes"))
        fixtures::writeFile(*m_dir, QStringLiteral("watched.srm"), other);
    else if (change == QLatin1String("grow"))
        fixtures::writeFile(*m_dir, QStringLiteral("watched.srm"), original + "x");
    else if (change == QLatin1String("rename")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(fixtures::writeFile(*m_dir, QStringLiteral("new.tmp"), other), path));
    } else if (change == QLatin1String("same")) {
        // The wait lets the modification time move on while the bytes stay the same. The change
        // must still not be seen, because changes are judged by contents.
        QTest::qWait(20);
        fixtures::writeFile(*m_dir, QStringLiteral("watched.srm"), original);
    } else if (change == QLatin1String("remove"))
        QVERIFY(QFile::remove(path));
    QCOMPARE(document.changedOnDisk(), changed);

    // A save over a change nobody was shown is refused; one over the contents shown (the player chose to
    // overwrite them) makes the file the document's own again.
    if (QFile::exists(path)) {
        // The fingerprint of what the player would be shown, passed to the second save as the
        // state they chose to overwrite.
        const FileFingerprint shown = currentFingerprint(path);
        const QByteArray onDisk = fixtures::readFile(path);
        // A save that is given no fingerprint checks against the file as it was loaded. A changed
        // file must be refused and left exactly as it was on disk.
        QCOMPARE(document.save(false).error, changed ? WriteError::ChangedMeanwhile : WriteError::None);
        if (changed) {
            QCOMPARE(fixtures::readFile(path), onDisk);
            QVERIFY(document.save(false, &shown).ok());
        }
        // After a successful save, or after no change at all, the file on disk is the document's
        // own again.
        QVERIFY(!document.changedOnDisk());
    }
}

void SaveFileTest::documentSaveChecksumsOnlyTheWrittenCopy()
{
    const QByteArray original = fixtures::makeImage(0x5);
    const QString path = fixtures::writeFile(*m_dir, QStringLiteral("doc.srm"), original);
    SaveDocument document;
    QVERIFY(document.load(path).ok());
    document.setCurrentSlot(1); // an invalid slot is still checksummed
    document.edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU16(0, 0x4242); });
    QVERIFY(document.save(false).ok());

    const QByteArray written = fixtures::readFile(path);
    const SaveImage image = SaveImage::fromFileContents(written);
    // After the save, the stored checksum of every one of the four slots matches its computed
    // checksum.
    for (int s = 0; s < 4; ++s)
        QCOMPARE(image.storedChecksum(s), image.computeChecksum(s));
    QCOMPARE(image.marker(1), quint16(0)); // markers as loaded
    QCOMPARE(image.marker(2), quint16(0xE41B));
    // After a successful save, the reference is what was written to disk.
    QCOMPARE(document.reference().bytes(), written);
}

void SaveFileTest::failedLoadChangesNothing()
{
    const QString good = fixtures::writeFile(*m_dir, QStringLiteral("good.srm"), fixtures::makeImage());
    const QString shortFile = fixtures::writeFile(*m_dir, QStringLiteral("short.srm"), QByteArray(100, '\7'));
    SaveDocument document;
    QVERIFY(document.load(good).ok());
    document.edit(QStringLiteral("test"), [](save::Slot slot) { slot.setU8(0, 0x11); });
    // A copy of the working image, taken while it holds the unsaved edit, to compare with after
    // the failed load.
    const SaveImage working = document.working();
    // A failed load must keep the path, the working image with its edit, and the reference of the
    // good file.
    QCOMPARE(document.load(shortFile).error, LoadError::TooShort);
    QCOMPARE(document.filePath(), good);
    QVERIFY(document.working() == working);
    QCOMPARE(document.reference().bytes(), fixtures::makeImage());
}

QTEST_GUILESS_MAIN(SaveFileTest)
#include "tst_save_file.moc"
