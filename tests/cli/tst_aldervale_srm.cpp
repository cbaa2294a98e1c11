#include "cli/command_table.h"
#include "save/save_image.h"
#include "schema/slot_properties.h"
#include "support/save_fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the real aldervale-srm in dir with the given arguments.
Run srm(const QString &dir, const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral(ALDERVALE_SRM), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    Run run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A run of aldervale-srm with its standard input from /dev/zero or closed, its time (on the clock and on
// the processor, which a busy machine does not stretch) and the most memory it held. Without sanitizers
// (whose shadow memory needs a vast address space) it also runs under a 256 MiB address-space limit.
enum class Input { Inherited, Zero, Closed };
struct MeasuredRun {
    int exitCode = -1;
    qint64 milliseconds = 0;
    qint64 processorMilliseconds = 0;
    long maxResidentKiB = 0;
    QByteArray err;
};
constexpr rlim_t kMemoryLimit = 256 * 1024 * 1024;

// Runs aldervale-srm in dir with its standard error captured; prepare(), called in the child before
// exec, may make only async-signal-safe calls and returns false to give up (exit 127).
struct SpawnedRun {
    int exitCode = -1; // -1: ended by a signal, or it could not be run
    QByteArray err;
    rusage usage{};
};
template <typename Prepare>
SpawnedRun spawnSrm(const QString &dir, const QStringList &arguments, Prepare prepare)
{
    std::vector<QByteArray> owned{QByteArray(ALDERVALE_SRM)};
    for (const QString &argument : arguments)
        owned.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray where = QFile::encodeName(dir);
    int errPipe[2];
    if (::pipe2(errPipe, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) { // only async-signal-safe calls until exec
        ::dup2(errPipe[1], 2);
        if (::chdir(where.constData()) == 0 && prepare())
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    SpawnedRun run;
    char buffer[4096];
    for (ssize_t got; (got = ::read(errPipe[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, got);
    ::close(errPipe[0]);
    int status = 0;
    if (child < 0 || ::wait4(child, &status, 0, &run.usage) != child)
        return {};
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

MeasuredRun srmMeasured(const QString &dir, const QStringList &arguments, Input input)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool limitAddressSpace = false;
#else
    constexpr bool limitAddressSpace = true;
#endif
    QElapsedTimer timer;
    timer.start();
    const SpawnedRun spawned = spawnSrm(dir, arguments, [input] {
        if (input == Input::Zero) {
            const int zero = ::open("/dev/zero", O_RDONLY);
            ::dup2(zero, 0);
        } else if (input == Input::Closed) {
            ::close(0);
        }
        if (limitAddressSpace) {
            const rlimit limit{kMemoryLimit, kMemoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        return true;
    });
    MeasuredRun run;
    run.milliseconds = timer.elapsed();
    const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    run.processorMilliseconds = ms(spawned.usage.ru_utime) + ms(spawned.usage.ru_stime);
    run.exitCode = spawned.exitCode;
    run.maxResidentKiB = spawned.usage.ru_maxrss;
    run.err = spawned.err;
    return run;
}

// A run of aldervale-srm with its standard output opened as a shell would open it (O_APPEND for >>,
// O_TRUNC for >) and, when fileSizeLimit is set, under that limit on the size of files it writes (ulimit -f).
struct RedirectedRun {
    int exitCode = -1; // -1: ended by a signal
    QByteArray err;
};
RedirectedRun srmRedirected(const QString &dir, const QStringList &arguments, const QString &output,
                            int outputFlags, rlim_t fileSizeLimit = RLIM_INFINITY)
{
    const QByteArray outputPath = QFile::encodeName(output);
    const SpawnedRun spawned = spawnSrm(dir, arguments, [&outputPath, outputFlags, fileSizeLimit] {
        const int out = ::open(outputPath.constData(), O_WRONLY | O_CREAT | outputFlags, 0644);
        if (out < 0 || ::dup2(out, 1) < 0)
            return false;
        ::signal(SIGXFSZ, SIG_DFL); // as a shell leaves it
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return true;
    });
    return {spawned.exitCode, spawned.err};
}

QByteArray sample()
{
    return fixtures::readFile(QStringLiteral(ALDERVALE_SOURCE_DIR "/samples/sample.srm"));
}

quint16 word(const QByteArray &bytes, int offset)
{
    return quint16(quint8(bytes.at(offset)) | quint8(bytes.at(offset + 1)) << 8);
}

void setWord(QByteArray &bytes, int offset, quint16 value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}

// The offsets at which two equally long byte arrays differ.
QList<int> differingOffsets(const QByteArray &a, const QByteArray &b)
{
    QList<int> offsets;
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            offsets.append(i);
    }
    return offsets;
}

// The sample with values no table names and bits no control shows, in slot 1 (index 0).
QByteArray outOfTableSave()
{
    QByteArray bytes = sample();
    const int record1 = 0x50;
    bytes[record1 + 0x00] = char(0x3E);                // hero 6, bits 5-3 set
    bytes[record1 + 0x01] = char(23);                  // job beyond the 22 jobs
    bytes[record1 + 0x3D] = char(0x9F);                // magic nibbles above the editor's maxima
    bytes[record1 + 0x3F] = char(0x4A);                // low nibble of the last magic byte
    bytes[record1 + 0x16] = char(0x50);                // unnamed ability
    bytes[record1 + 0x41] = char(0x84);                // equippable bits without a category
    bytes[0x3F7 + 0x14 * 1 + 0] = char(0x48);          // learned-ability bits without an ability
    bytes[0x3F7 + 0x14 * 1 + 18] = char(0x5A);         // bytes 18-19 are not ours
    setWord(bytes, 0x343 + 0x2C * 1 + 2 * 21, 0xF123); // the base class's word
    bytes[0x465] = char(0x77);                         // unknown area
    bytes[0x5E1] = char(0xAB);                         // vehicle 1 in world 5, its unused bits set
    bytes[0x5E2] = char(0x7F);
    setWord(bytes, 0x5D6, 0x0500); // a place beyond the editor's 1023, and a stale copy
    setWord(bytes, 0x5D4, 0x1234);
    setWord(bytes, 0x44A, quint16(7777800 & 0xFFFF)); // play time with 30 seconds
    setWord(bytes, 0x44C, quint16(7777800 >> 16));
    bytes[0x496] = char(0x05); // a name code that is no character
    bytes[0x553] = char(0xF5); // world flag bytes with bits of their own
    bytes[0x561] = char(0xDF);
    return bytes;
}

} // namespace

class AldervaleSrmTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void helpAndVersion();
    void helpFollowsTheCommandTable_data();
    void helpFollowsTheCommandTable();
    void infoAndCheck_data();
    void infoAndCheck();
    void gameTextsFollowTheLanguage_data();
    void gameTextsFollowTheLanguage();
    void englishExportAddsNamesBesideTheJapanese();
    void checkReportsEveryFile();
    void fixRewritesOnlyTheChecksums();

    void roundTripLeavesFileUnchanged_data();
    void roundTripLeavesFileUnchanged();
    void importRestoresASlotFromItsExport();
    void editedExportChangesExactlyThoseBytes();
    void exportWritesIntoPipesAndStandardOutput();
    void readOnlySaveIsLeftAloneWithoutABackup();
    void importLeavesAnotherProgramsWriteAlone();
    void importOfAPipeNobodyWritesToEnds();
    void endlessOrClosedInputIsRefusedAtOnce_data();
    void endlessOrClosedInputIsRefusedAtOnce();
    void importOfAnOldExportDoesNotSetBackLaterChanges();
    void hostileTextReachesTheTerminalEscapedAndCut();
    void slotCommandsMoveWholeSlots_data();
    void slotCommandsMoveWholeSlots();
    void diffListsExactlyTheChangedFields();
    void diffComparesTwoSlotsAndWholeFiles();
    void diffComparesSlotsWithoutASaveByteForByte_data();
    void diffComparesSlotsWithoutASaveByteForByte();
    void importNamesTheOtherChecksumsItRewrites();
    void importTakesValuesBeyondTheEditorsRange_data();
    void importTakesValuesBeyondTheEditorsRange();

    void refusalsLeaveEveryFileUntouched_data();
    void refusalsLeaveEveryFileUntouched();

    void schemaDocumentNamesEveryKey();
    void importIntoAnotherSlotSaysSo();

    void racingImportsLoseNoWrite();
    void lockedSaveIsRefusedAfterAWait();
    void standardOutputIsWrittenAsItIs_data();
    void standardOutputIsWrittenAsItIs();
    void failedOutputIsAFailure_data();
    void failedOutputIsAFailure();
    void longestNameSaves();

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    QString write(const QString &name, const QByteArray &bytes)
    {
        return fixtures::writeFile(*m_dir, name, bytes);
    }
    QJsonObject exportSlot(const QString &file, int slot);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void AldervaleSrmTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QCOMPARE(sample().size(), 8192);
}

QJsonObject AldervaleSrmTest::exportSlot(const QString &file, int slot)
{
    const Run run =
        srm(m_dir->path(), {QStringLiteral("export"), file, QStringLiteral("--slot"), QString::number(slot)});
    if (run.exitCode != 0)
        qWarning() << run.err;
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

void AldervaleSrmTest::helpAndVersion()
{
    const Run help = srm(m_dir->path(), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    for (const char *command : {"info", "check", "fix", "export", "import", "diff"})
        QVERIFY2(help.out.contains(QStringLiteral("  %1 ").arg(QLatin1String(command))), command);
    const Run version = srm(m_dir->path(), {QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out.trimmed(), QStringLiteral("aldervale-srm 1.10"));
    const Run commandHelp = srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("--help")});
    QCOMPARE(commandHelp.exitCode, 0);
    QVERIFY(commandHelp.out.startsWith(QStringLiteral("Usage: aldervale-srm import FILE JSON")));
    QVERIFY(commandHelp.out.contains(QStringLiteral("--backup")));
}

void AldervaleSrmTest::helpFollowsTheCommandTable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");          // a whole line of the output, spaces aside
    QTest::addColumn<QStringList>("mentioned"); // further words the output must hold

    for (const cli::Command &command : cli::commands()) {
        const QString name = QString::fromUtf8(command.name);
        QStringList mentioned{QString::fromUtf8(command.description)};
        for (const cli::Positional &positional : command.positionals)
            mentioned.append(QStringLiteral("  %1  ").arg(QString::fromUtf8(positional.name)));
        for (const cli::OptionUse &use : command.options)
            mentioned.append(QStringLiteral("--") + QString::fromUtf8(cli::optionInfo(use.id).longName));
        for (const cli::Option option : cli::commonOptions())
            mentioned.append(QStringLiteral("--") + QString::fromUtf8(cli::optionInfo(option).longName));
        QTest::addRow("%s --help", command.name)
            << QStringList{name, QStringLiteral("--help")}
            << QStringLiteral("Usage: aldervale-srm %1 %2 [options]").arg(name, cli::arguments(command))
            << mentioned;
        QTest::addRow("overview lists %s", command.name)
            << QStringList{QStringLiteral("--help")}
            << QStringLiteral("%1 %2 %3")
                   .arg(name, cli::synopsis(command), QString::fromUtf8(command.summary))
            << QStringList();
    }
    for (const cli::Option option : cli::commonOptions()) {
        const cli::OptionInfo &info = cli::optionInfo(option);
        QTest::addRow("overview lists --%s", info.longName)
            << QStringList{QStringLiteral("--help")}
            << QStringLiteral("--%1 %2 %3")
                   .arg(QLatin1String(info.longName), QLatin1String(info.valueName),
                        QString::fromUtf8(info.description))
            << QStringList{QStringLiteral("Usage: aldervale-srm [--%1 %2] COMMAND")
                               .arg(QLatin1String(info.longName), QLatin1String(info.valueName))};
    }
    for (const cli::ExitCodeMeaning &exitCode : cli::kExitCodeMeanings) {
        QTest::addRow("overview lists exit code %d", int(exitCode.code))
            << QStringList{QStringLiteral("--help")}
            << QStringLiteral("%1 %2").arg(int(exitCode.code)).arg(QString::fromUtf8(exitCode.meaning))
            << QStringList();
    }
}

void AldervaleSrmTest::helpFollowsTheCommandTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QFETCH(QStringList, mentioned);

    const Run run = srm(m_dir->path(), arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QStringList lines = run.out.split(QLatin1Char('\n'));
    for (QString &printed : lines)
        printed = printed.simplified();
    QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n---\n") + run.out));
    for (const QString &word : mentioned)
        QVERIFY2(run.out.contains(word), qPrintable(word + QStringLiteral("\n---\n") + run.out));
}

void AldervaleSrmTest::infoAndCheck_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("checkExit");
    QTest::addColumn<QStringList>("infoLines"); // lines info must print (stdout), or its message (stderr)

    const QByteArray valid = sample();
    QByteArray mismatching = valid;
    mismatching[0x700 + 0x02] = char(quint8(mismatching.at(0x700 + 0x02)) + 1); // slot 2's first level
    QByteArray invalidSlot = valid;
    fixtures::setMarker(invalidSlot, 2, 0x1234);
    invalidSlot[0xE00] = char(0x55); // no checksum is checked for a slot without a save

    QTest::newRow("valid")
        << valid << 0
        << QStringList{
               QStringLiteral("save.srm: 8192 bytes"),
               QStringLiteral("slot 1: valid, checksum 0x%1 (computed 0x%1, match)")
                   .arg(QString::number(word(valid, 0x1FF0), 16).toUpper().rightJustified(4, '0')),
               QStringLiteral(
                   "  1. ハルヴィン \"ハルヴィン\"  present, front row  無紋  level 5  HP 96/120  MP 12/18"),
               QStringLiteral(
                   "  4. ネフィラ \"ネフィラ\"  absent, back row  無紋  level 1  HP 38/38  MP 8/8"),
               QStringLiteral("  money: 1530 ペルタ"),
               QStringLiteral("  play time: 1:12"),
               QStringLiteral("  place: 灯籠街道 (17)"),
               QStringLiteral("  chests: 3%")};
    QTest::newRow("mismatching") << mismatching << 1 << QStringList{QStringLiteral("mismatch")};
    QTest::newRow("slot without save")
        << invalidSlot << 0 << QStringList{QStringLiteral("slot 3: no save (marker 0x1234)")};
    QTest::newRow("padded")
        << valid + QByteArray(100, 'x') << 0
        << QStringList{
               QStringLiteral("save.srm: 8292 bytes (100 beyond the 8192-byte image, kept as they are)")};
    QTest::newRow("short") << valid.left(8191) << 2
                           << QStringList{QStringLiteral(
                                  "aldervale-srm: save.srm: 8191 bytes; a save file holds at least 8192")};
    QTest::newRow("empty") << QByteArray() << 2
                           << QStringList{QStringLiteral(
                                  "aldervale-srm: save.srm: 0 bytes; a save file holds at least 8192")};
}

void AldervaleSrmTest::infoAndCheck()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, checkExit);
    QFETCH(QStringList, infoLines);
    write(QStringLiteral("save.srm"), contents);

    const Run check = srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("save.srm")});
    QCOMPARE(check.exitCode, checkExit);
    QCOMPARE((check.out + check.err).count(QLatin1Char('\n')), 1);
    QVERIFY((check.exitCode == 2 ? check.err : check.out).startsWith(QStringLiteral("save.srm: ")) ||
            check.err.startsWith(QStringLiteral("aldervale-srm: save.srm: ")));

    const Run info = srm(m_dir->path(), {QStringLiteral("info"), QStringLiteral("save.srm")});
    QCOMPARE(info.exitCode, checkExit == 2 ? 2 : 0);
    const QStringList printed = (checkExit == 2 ? info.err : info.out).split(QLatin1Char('\n'));
    for (const QString &line : infoLines) {
        const bool found =
            std::any_of(printed.begin(), printed.end(), [&](const QString &p) { return p.contains(line); });
        QVERIFY2(found, qPrintable(line + QStringLiteral("\n---\n") + printed.join(QLatin1Char('\n'))));
    }
    QCOMPARE(fixtures::readFile(path(QStringLiteral("save.srm"))), contents);
}

void AldervaleSrmTest::gameTextsFollowTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // whole lines the output must hold
    QTest::addColumn<bool>("ascii");        // no character beyond ASCII in the whole output

    const QString info = QStringLiteral("info");
    const QString diff = QStringLiteral("diff");
    const QString a = QStringLiteral("a.srm");
    const QString b = QStringLiteral("b.srm");
    const QString lang = QStringLiteral("--lang");
    const QString en = QStringLiteral("en");
    const QString ja = QStringLiteral("ja");
    // The heroes' names as the player gave them stay the game's kana in either language.
    const QStringList japaneseInfo{
        QStringLiteral(
            "  1. ハルヴィン \"ハルヴィン\"  present, front row  無紋  level 5  HP 96/120  MP 12/18"),
        QStringLiteral("  money: 1530 ペルタ"), QStringLiteral("  place: 灯籠街道 (17)")};
    const QStringList englishInfo{
        QStringLiteral(
            "  1. Halvin \"ハルヴィン\"  present, front row  Crestless  level 5  HP 96/120  MP 12/18"),
        QStringLiteral("  4. Nephila \"ネフィラ\"  absent, back row  Crestless  level 1  HP 38/38  MP 8/8"),
        QStringLiteral("  money: 1530 Pelta"), QStringLiteral("  place: Lantern Road (17)")};
    const QStringList japaneseDiff{QStringLiteral("inventory[0].item: 224 (癒し草) -> 225 (大癒し草)"),
                                   QStringLiteral("key_items[0] (風鳴きの鍵): true -> false"),
                                   QStringLiteral("chest_flags[7] (癒し草): false -> true"),
                                   QStringLiteral("characters[0].job: 21 (無紋) -> 0 (灯火騎士)")};
    const QStringList englishDiff{QStringLiteral("inventory[0].item: 224 (Mendleaf) -> 225 (Great Mendleaf)"),
                                  QStringLiteral("key_items[0] (Windcry Key): true -> false"),
                                  QStringLiteral("chest_flags[7] (Mendleaf): false -> true"),
                                  QStringLiteral("characters[0].job: 21 (Crestless) -> 0 (Lampknight)")};
    QStringList englishWholeFileDiff;
    for (const QString &line : englishDiff)
        englishWholeFileDiff.append(QStringLiteral("slot 1: ") + line);

    QTest::newRow("info in Japanese by default") << QStringList{info, a} << 0 << japaneseInfo << false;
    QTest::newRow("info --lang ja") << QStringList{info, a, lang, ja} << 0 << japaneseInfo << false;
    QTest::newRow("info --lang en") << QStringList{info, a, lang, en} << 0 << englishInfo << false;
    QTest::newRow("--lang en before the command")
        << QStringList{lang, en, info, a} << 0 << englishInfo << false;
    QTest::newRow("--lang=en") << QStringList{info, QStringLiteral("--lang=en"), a} << 0 << englishInfo
                               << false;
    QTest::newRow("--lang=en before the command")
        << QStringList{QStringLiteral("--lang=en"), info, a} << 0 << englishInfo << false;
    QTest::newRow("diff in Japanese")
        << QStringList{diff, a, b, QStringLiteral("--slot"), QStringLiteral("1")} << 1 << japaneseDiff
        << false;
    QTest::newRow("diff --lang en") << QStringList{diff, a, b, QStringLiteral("--slot"), QStringLiteral("1"),
                                                   lang, en}
                                    << 1 << englishDiff << true;
    QTest::newRow("whole-file diff in English")
        << QStringList{lang, en, diff, a, b} << 1 << englishWholeFileDiff << true;
    QTest::newRow("check says the same in English")
        << QStringList{lang, en, QStringLiteral("check"), a} << 0
        << QStringList{QStringLiteral("a.srm: ok (slots 1, 2, 3, 4)")} << true;
}

// info and diff print the game's texts in the language --lang names, before or after the command.
void AldervaleSrmTest::gameTextsFollowTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    QFETCH(bool, ascii);

    write(QStringLiteral("a.srm"), sample());
    QByteArray changed = sample();
    changed[0x01] = char(0);                                 // slot 1, first character: job 0
    changed[0x140] = char(0xE1);                             // the first inventory item
    changed[0x4D4] = char(quint8(changed.at(0x4D4)) ^ 0x80); // chest 7 opened
    changed[0x54B] = char(quint8(changed.at(0x54B)) ^ 0x80); // the first key item gone
    write(QStringLiteral("b.srm"), changed);

    const Run run = srm(m_dir->path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, QString());
    const QStringList printed = run.out.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line + QStringLiteral("\n---\n") + run.out));
    if (ascii) {
        const bool plain =
            std::all_of(run.out.cbegin(), run.out.cend(), [](QChar c) { return c.unicode() < 0x80; });
        QVERIFY2(plain, qPrintable(run.out));
    }
}

namespace {

// The document with every "name_en" taken out.
QJsonValue withoutEnglishNames(const QJsonValue &value)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withoutEnglishNames(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object;
    const QJsonObject in = value.toObject();
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (it.key() != QLatin1String("name_en"))
            object.insert(it.key(), withoutEnglishNames(it.value()));
    }
    return object;
}

// How many objects carry "name", and how many of them "name_en" beside it; false when a "name_en" stands
// without its "name".
bool countNames(const QJsonValue &value, int &names, int &englishNames)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [&](const QJsonValue &element) {
            return countNames(element, names, englishNames);
        });
    }
    if (!value.isObject())
        return true;
    const QJsonObject object = value.toObject();
    const bool named = object.contains(QStringLiteral("name"));
    const bool english = object.contains(QStringLiteral("name_en"));
    names += named ? 1 : 0;
    englishNames += english ? 1 : 0;
    if (english && !named)
        return false;
    return std::all_of(object.begin(), object.end(),
                       [&](const QJsonValue &child) { return countNames(child, names, englishNames); });
}

} // namespace

// An English export is the Japanese one with "name_en" beside every "name"; "name" stays Japanese, so a
// reader of it sees no change, and import reads past both.
void AldervaleSrmTest::englishExportAddsNamesBesideTheJapanese()
{
    const QString file = write(QStringLiteral("save.srm"), sample());
    const QJsonObject japanese = exportSlot(QStringLiteral("save.srm"), 1);
    const Run run =
        srm(m_dir->path(), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("export"),
                            QStringLiteral("save.srm"), QStringLiteral("--slot"), QStringLiteral("1")});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject english = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QVERIFY(!japanese.isEmpty() && !english.isEmpty());

    QCOMPARE(withoutEnglishNames(english).toObject(), japanese);
    int names = 0;
    int englishNames = 0;
    QVERIFY(countNames(japanese, names, englishNames));
    QVERIFY(names > 0);
    QCOMPARE(englishNames, 0);
    names = englishNames = 0;
    QVERIFY(countNames(english, names, englishNames));
    QCOMPARE(englishNames, names);

    const QJsonObject first = english.value(QStringLiteral("characters")).toArray().at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("job")).toObject(),
             (QJsonObject{{QStringLiteral("id"), 21},
                          {QStringLiteral("name"), QStringLiteral("無紋")},
                          {QStringLiteral("name_en"), QStringLiteral("Crestless")}}));
    const QJsonObject firstJob = first.value(QStringLiteral("jobs")).toArray().at(0).toObject();
    QCOMPARE(firstJob.value(QStringLiteral("name")).toString(), QStringLiteral("灯火騎士"));
    QCOMPARE(firstJob.value(QStringLiteral("name_en")).toString(), QStringLiteral("Lampknight"));
    const QJsonObject item = english.value(QStringLiteral("inventory"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("item"))
                                 .toObject();
    QCOMPARE(item.value(QStringLiteral("name_en")).toString(), QStringLiteral("Mendleaf"));

    // Import goes by the identifier whatever either name says.
    const QByteArray edit = R"({"characters": [{"job": {"id": 3, "name": "無紋", "name_en": "Crestless"},
                                 "jobs": [{"name_en": "anything", "level": 2}]}, {}, {}, {}]})";
    QByteArray jobs = edit;
    jobs.replace(R"([{"name_en": "anything", "level": 2}])",
                 "[" + QByteArray(R"({"name_en": "anything", "level": 2},)") +
                     QByteArray("{},").repeated(20) + "{}]");
    write(QStringLiteral("edit.json"), jobs);
    const Run imported =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("edit.json")});
    QCOMPARE(imported.exitCode, 0);
    const QJsonObject after = exportSlot(QStringLiteral("save.srm"), 1);
    const QJsonObject firstAfter = after.value(QStringLiteral("characters")).toArray().at(0).toObject();
    QCOMPARE(firstAfter.value(QStringLiteral("job")).toObject().value(QStringLiteral("id")).toInt(), 3);
    QCOMPARE(firstAfter.value(QStringLiteral("jobs"))
                 .toArray()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("level"))
                 .toInt(),
             2);
    QVERIFY(fixtures::readFile(file) != sample());
}

void AldervaleSrmTest::checkReportsEveryFile()
{
    QByteArray mismatching = sample();
    setWord(mismatching, 0x1FF2, word(mismatching, 0x1FF2) ^ 0x0101);
    write(QStringLiteral("a.srm"), sample());
    write(QStringLiteral("b.srm"), mismatching);
    write(QStringLiteral("c.srm"), QByteArray(10, '\0'));

    Run run = srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("a.srm"), QStringLiteral("b.srm")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out,
             QStringLiteral("a.srm: ok (slots 1, 2, 3, 4)\n"
                            "b.srm: checksum mismatch: slot 2 stored 0x%1, computed 0x%2\n")
                 .arg(QString::number(word(mismatching, 0x1FF2), 16).toUpper().rightJustified(4, '0'),
                      QString::number(word(sample(), 0x1FF2), 16).toUpper().rightJustified(4, '0')));

    // A file that cannot be read outranks a mismatch; every file still gets its line.
    run = srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("c.srm"), QStringLiteral("b.srm"),
                              QStringLiteral("missing.srm"), QStringLiteral("a.srm")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out.count(QLatin1Char('\n')), 2);
    QVERIFY(run.err.contains(QStringLiteral("c.srm: 10 bytes")));
    QVERIFY(run.err.contains(QStringLiteral("missing.srm: no such file")));

    // What is no regular file is named for what it is.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.srm")));
    QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.srm"))).constData(), 0600), 0);
    run = srm(m_dir->path(),
              {QStringLiteral("check"), QStringLiteral("folder.srm"), QStringLiteral("pipe.srm")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("folder.srm: is a folder, not a save file")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("pipe.srm: is a pipe, not a save file")), qPrintable(run.err));
    // Links that lead round in a circle are no missing file; like any unreadable one, they fail with 2.
    QVERIFY(QFile::link(QStringLiteral("loop2.srm"), path(QStringLiteral("loop1.srm"))));
    QVERIFY(QFile::link(QStringLiteral("loop1.srm"), path(QStringLiteral("loop2.srm"))));
    run = srm(m_dir->path(), {QStringLiteral("info"), QStringLiteral("loop1.srm")});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("aldervale-srm: loop1.srm: too many levels of symbolic links\n"));

    // A name that looks like a placeholder is printed as it is.
    write(QStringLiteral("d%1 %2.srm"), QByteArray(10, '\0'));
    run = srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("d%1 %2.srm")});
    QVERIFY2(run.err.contains(QStringLiteral("d%1 %2.srm: 10 bytes; a save file holds at least 8192")),
             qPrintable(run.err));
}

void AldervaleSrmTest::fixRewritesOnlyTheChecksums()
{
    const QByteArray tail("kept tail", 9);
    QByteArray broken = sample() + tail;
    setWord(broken, 0x1FF0, 0x0000);
    setWord(broken, 0x1FF6, 0xFFFF);
    const QString file = write(QStringLiteral("save.srm"), broken);

    Run run =
        srm(m_dir->path(), {QStringLiteral("fix"), QStringLiteral("save.srm"), QStringLiteral("--backup")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QStringLiteral("backup: ")));
    QCOMPARE(fixtures::readFile(file), sample() + tail);
    QCOMPARE(fixtures::readFile(file + QStringLiteral(".bak1")), broken);

    // Nothing to fix: nothing written, no second backup.
    run = srm(m_dir->path(), {QStringLiteral("fix"), QStringLiteral("save.srm"), QStringLiteral("--backup")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QStringLiteral("already matches")));
    QVERIFY(!QFile::exists(file + QStringLiteral(".bak2")));
    QCOMPARE(srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("save.srm")}).exitCode, 0);
}

void AldervaleSrmTest::roundTripLeavesFileUnchanged_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("language");
    for (int slot = 1; slot <= 4; ++slot)
        QTest::addRow("sample slot %d", slot) << sample() << slot << QStringLiteral("ja");
    QTest::newRow("out-of-table values") << outOfTableSave() << 1 << QStringLiteral("ja");
    QTest::newRow("English names") << sample() << 2 << QStringLiteral("en");
    QTest::newRow("out-of-table values, English names") << outOfTableSave() << 1 << QStringLiteral("en");
}

void AldervaleSrmTest::roundTripLeavesFileUnchanged()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, slot);
    QFETCH(QString, language);
    const QString file = write(QStringLiteral("save.srm"), contents);
    const QString json = path(QStringLiteral("slot.json"));
    Run run = srm(m_dir->path(), {QStringLiteral("export"), QStringLiteral("save.srm"),
                                  QStringLiteral("--slot"), QString::number(slot), QStringLiteral("--output"),
                                  json, QStringLiteral("--lang"), language});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject document = QJsonDocument::fromJson(fixtures::readFile(json)).object();
    QCOMPARE(document.value(QStringLiteral("schema")).toInt(), 1);
    QCOMPARE(document.value(QStringLiteral("slot")).toInt(), slot);

    run = srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                              QString::number(slot), json, QStringLiteral("--backup")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fixtures::readFile(file), contents);
    QVERIFY(!QFile::exists(file + QStringLiteral(".bak1")));
}

void AldervaleSrmTest::importRestoresASlotFromItsExport()
{
    // Slot 1 of the sample written over with slot 4's values, then slot 1's own export brought back:
    // every known field and the checksum return, so the file is the sample again.
    const QString file = write(QStringLiteral("save.srm"), outOfTableSave());
    const QJsonObject slot1 = exportSlot(QStringLiteral("save.srm"), 1);
    const QJsonObject slot4 = exportSlot(QStringLiteral("save.srm"), 4);
    QVERIFY(!slot1.isEmpty() && !slot4.isEmpty());

    // The stored values, not the editor's clamped ones.
    const QJsonObject second = slot1.value(QStringLiteral("characters")).toArray().at(1).toObject();
    QCOMPARE(second.value(QStringLiteral("job")).toObject().value(QStringLiteral("id")).toInt(), 23);
    QCOMPARE(second.value(QStringLiteral("hero")).toObject().value(QStringLiteral("id")).toInt(), 6);
    QCOMPARE(second.value(QStringLiteral("magic_levels")).toObject().value(QStringLiteral("white")).toInt(),
             15);
    QCOMPARE(second.value(QStringLiteral("jobs"))
                 .toArray()
                 .at(21)
                 .toObject()
                 .value(QStringLiteral("level"))
                 .toInt(),
             15);

    const auto at = [](const QJsonValue &value, const QString &path) {
        QJsonValue node = value;
        for (const QString &step : path.split(QLatin1Char('/')))
            node = step.front().isDigit() ? node.toArray().at(step.toInt()) : node.toObject().value(step);
        return node;
    };
    QCOMPARE(at(slot1, QStringLiteral("vehicles/1/world/id")).toInt(), 5);
    QCOMPARE(at(slot1, QStringLiteral("position/place/id")).toInt(), 0x500);
    QCOMPARE(at(slot1, QStringLiteral("play_time")).toInteger(), 7777800);
    QVERIFY(at(slot1, QStringLiteral("hero_names/1")).isArray()); // codes: no text gives them back
    write(QStringLiteral("slot1.json"), QJsonDocument(slot1).toJson());
    write(QStringLiteral("slot4.json"), QJsonDocument(slot4).toJson());
    const QByteArray before = fixtures::readFile(file);
    Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("slot4.json")});
    QCOMPARE(run.exitCode, 0);
    const QByteArray overwritten = fixtures::readFile(file);
    QVERIFY(overwritten != before);
    // Slot 1 has changed since its export: bringing the export back sets that back, so it takes --force.
    run = srm(m_dir->path(),
              {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
               QStringLiteral("1"), QStringLiteral("-")},
              QJsonDocument(slot1).toJson());
    QCOMPARE(run.exitCode, 8);
    QVERIFY2(run.err.contains(QStringLiteral("has changed since this document was exported")),
             qPrintable(run.err));
    QCOMPARE(fixtures::readFile(file), overwritten);
    run = srm(m_dir->path(),
              {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
               QStringLiteral("1"), QStringLiteral("-"), QStringLiteral("--force")},
              QJsonDocument(slot1).toJson());
    QCOMPARE(run.exitCode, 0);

    // Every field is back and the bits of no field were never touched; only the place's copy, written
    // with the place, now matches it.
    QByteArray expected = before;
    setWord(expected, 0x5D4, 0x0500); // the place's copy written with it
    QByteArray after = fixtures::readFile(file);
    setWord(expected, 0x1FF0, word(after, 0x1FF0));
    const QList<int> left = differingOffsets(after, expected);
    QVERIFY2(left.isEmpty(), qPrintable(QString::number(left.value(0), 16)));
    QCOMPARE(srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("save.srm")}).exitCode, 0);
}

void AldervaleSrmTest::editedExportChangesExactlyThoseBytes()
{
    const QString file = write(QStringLiteral("save.srm"), sample());
    QJsonObject document = exportSlot(QStringLiteral("save.srm"), 2);
    QJsonArray characters = document.value(QStringLiteral("characters")).toArray();
    QJsonObject third = characters.at(2).toObject();
    third[QStringLiteral("level")] = 77;
    QJsonObject equipment = third.value(QStringLiteral("equipment")).toObject();
    QVERIFY(equipment.value(QStringLiteral("head")).toObject().value(QStringLiteral("id")).toInt() != 0x41);
    equipment[QStringLiteral("head")] =
        QJsonObject{{QStringLiteral("id"), 0x41}, {QStringLiteral("name"), QStringLiteral("ignored")}};
    third[QStringLiteral("equipment")] = equipment;
    QJsonArray jobs = third.value(QStringLiteral("jobs")).toArray();
    QJsonObject job5 = jobs.at(5).toObject();
    const int oldLevel = job5.value(QStringLiteral("level")).toInt();
    QVERIFY(job5.value(QStringLiteral("ap")).toInt() != 0x2B7);
    job5[QStringLiteral("ap")] = 0x2B7;
    job5[QStringLiteral("level")] = oldLevel ^ 1;
    jobs[5] = job5;
    third[QStringLiteral("jobs")] = jobs;
    characters[2] = third;
    document[QStringLiteral("characters")] = characters;

    // Party and world: the money, one inventory line, a hero's name, a vehicle.
    const int money = document.value(QStringLiteral("money")).toInt() + 0x10101;
    document[QStringLiteral("money")] = money;
    QJsonArray inventory = document.value(QStringLiteral("inventory")).toArray();
    const QJsonObject line7 = inventory.at(7).toObject();
    QVERIFY(line7.value(QStringLiteral("count")).toInt() != 42);
    QVERIFY(line7.value(QStringLiteral("item")).toObject().value(QStringLiteral("id")).toInt() != 0x30);
    inventory[7] = QJsonObject{{QStringLiteral("item"), QJsonObject{{QStringLiteral("id"), 0x30}}},
                               {QStringLiteral("count"), 42}};
    document[QStringLiteral("inventory")] = inventory;
    QJsonArray names = document.value(QStringLiteral("hero_names")).toArray();
    QVERIFY(names.at(2) != names.at(0));
    names[2] = names.at(0);
    document[QStringLiteral("hero_names")] = names;
    QJsonArray vehicles = document.value(QStringLiteral("vehicles")).toArray();
    QJsonObject submarine = vehicles.at(3).toObject();
    const int vehicleX = submarine.value(QStringLiteral("x")).toInt() ^ 1;
    submarine[QStringLiteral("x")] = vehicleX;
    vehicles[3] = submarine;
    document[QStringLiteral("vehicles")] = vehicles;
    write(QStringLiteral("edit.json"), QJsonDocument(document).toJson());

    const Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("2"), QStringLiteral("edit.json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("9 values changed")), qPrintable(run.out));
    const QByteArray after = fixtures::readFile(file);
    const int slot = 0x700;
    const int record = slot + 0xA0;
    const int jobWord = slot + 0x39B + 2 * 5;
    QCOMPARE(quint8(after.at(record + 0x02)), quint8(77));
    QCOMPARE(quint8(after.at(record + 0x0E)), quint8(0x41));
    QCOMPARE(word(after, jobWord), quint16((oldLevel ^ 1) << 12 | 0x2B7));
    QCOMPARE(word(after, slot + 0x447) | quint8(after.at(slot + 0x449)) << 16, money);
    QCOMPARE(quint8(after.at(slot + 0x147)), quint8(0x30));
    QCOMPARE(quint8(after.at(slot + 0x247)), quint8(42));
    QCOMPARE(after.mid(slot + 0x49C, 6), sample().mid(slot + 0x490, 6));
    QCOMPARE(quint8(after.at(slot + 0x5E9 + 2)), quint8(vehicleX));
    QList<int> allowed{record + 0x02, record + 0x0E, jobWord,      jobWord + 1,
                       0x1FF2,        0x1FF3,        slot + 0x447, slot + 0x448,
                       slot + 0x449,  slot + 0x147,  slot + 0x247, slot + 0x5E9 + 2};
    for (int i = 0; i < 6; ++i)
        allowed.append(slot + 0x49C + i);
    for (int offset : differingOffsets(sample(), after))
        QVERIFY2(allowed.contains(offset), qPrintable(QString::number(offset, 16)));
    QVERIFY(word(after, 0x1FF2) != word(sample(), 0x1FF2));
    QCOMPARE(srm(m_dir->path(), {QStringLiteral("check"), QStringLiteral("save.srm")}).exitCode, 0);
}

namespace {

// Sets the value at a key of the field table ("magic_levels.blade", "jobs[].level") in a JSON object,
// taking element 0 of every array on the way.
QJsonValue withValueAt(QJsonValue node, QStringList parts, const QJsonValue &value)
{
    if (parts.isEmpty())
        return value;
    QString part = parts.takeFirst();
    const bool array = part.endsWith(QLatin1String("[]"));
    part.chop(array ? 2 : 0);
    QJsonObject object = node.toObject();
    QJsonValue child = object.value(part);
    if (array) {
        QJsonArray elements = child.toArray();
        elements[0] = withValueAt(elements.at(0), parts, value);
        child = elements;
    } else {
        child = withValueAt(child, parts, value);
    }
    object[part] = child;
    return object;
}

} // namespace

void AldervaleSrmTest::importTakesValuesBeyondTheEditorsRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("character");
    QTest::addColumn<int>("value");
    // Every field whose editor takes less than the save can hold: import writes what it is given.
    for (const schema::Property &property : schema::properties()) {
        if (property.editorMaximum() >= property.maximum)
            continue;
        const bool character = property.scope == schema::Scope::Character;
        for (quint32 value : {property.editorMaximum() + 1, property.maximum})
            QTest::addRow("%s = %u", property.key, value)
                << QString::fromLatin1(property.key) << character << int(value);
    }
}

void AldervaleSrmTest::importTakesValuesBeyondTheEditorsRange()
{
    QFETCH(QString, key);
    QFETCH(bool, character);
    QFETCH(int, value);

    write(QStringLiteral("save.srm"), sample());
    QJsonObject document = exportSlot(QStringLiteral("save.srm"), 1);
    const QStringList parts =
        (character ? QStringLiteral("characters[].") + key : key).split(QLatin1Char('.'));
    document = withValueAt(document, parts, value).toObject();
    write(QStringLiteral("edit.json"), QJsonDocument(document).toJson());
    const Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("edit.json")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));

    QJsonValue node = exportSlot(QStringLiteral("save.srm"), 1);
    for (QString part : parts) {
        const bool array = part.endsWith(QLatin1String("[]"));
        part.chop(array ? 2 : 0);
        node = node.toObject().value(part);
        if (array)
            node = node.toArray().at(0);
    }
    QCOMPARE(node.isObject() ? node.toObject().value(QStringLiteral("id")).toInt() : node.toInt(), value);
}

void AldervaleSrmTest::exportWritesIntoPipesAndStandardOutput()
{
    write(QStringLiteral("save.srm"), sample());
    const Run plain = srm(m_dir->path(), {QStringLiteral("export"), QStringLiteral("save.srm"),
                                          QStringLiteral("--slot"), QStringLiteral("2")});
    QCOMPARE(plain.exitCode, 0);

    // "-" is standard output.
    const Run dash =
        srm(m_dir->path(), {QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("2"), QStringLiteral("--output"), QStringLiteral("-")});
    QCOMPARE(dash.exitCode, 0);
    QCOMPARE(dash.out, plain.out);
    QVERIFY(!QFile::exists(path(QStringLiteral("-"))));

    // A pipe is written into, as a shell redirection would, and stays a pipe: a rename over it would
    // have left a regular file (over /dev/null, a broken system).
    const QByteArray fifo = QFile::encodeName(path(QStringLiteral("pipe")));
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    // Opened for reading first, so that the export's open does not wait; drained until it is done.
    const int readEnd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(readEnd >= 0);
    QByteArray received;
    std::atomic<bool> exported = false;
    std::thread reader([&] {
        char buffer[4096];
        for (;;) {
            pollfd wait{readEnd, POLLIN, 0};
            ::poll(&wait, 1, 50);
            const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
            if (got > 0)
                received.append(buffer, got);
            else if (exported)
                break;
        }
    });
    const Run piped =
        srm(m_dir->path(), {QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("2"), QStringLiteral("--output"), QStringLiteral("pipe")});
    exported = true;
    reader.join();
    ::close(readEnd);
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(QString::fromUtf8(received), plain.out);
    struct stat status {};
    QCOMPARE(lstat(fifo.constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void AldervaleSrmTest::importOfAnOldExportDoesNotSetBackLaterChanges()
{
    // Export slot 2, the game then raises character 2 to level 30; the export, with only its money edited,
    // must not quietly set the level back.
    const QString file = write(QStringLiteral("save.srm"), sample());
    QJsonObject document = exportSlot(QStringLiteral("save.srm"), 2);
    QVERIFY(document.value(QStringLiteral("slot_hash")).isString());
    document[QStringLiteral("money")] = document.value(QStringLiteral("money")).toInt() + 1;
    write(QStringLiteral("edited.json"), QJsonDocument(document).toJson());
    QByteArray played = sample();
    QVERIFY(quint8(played[0x700 + 0x50 + 0x02]) != 30);
    played[0x700 + 0x50 + 0x02] = char(30);
    write(QStringLiteral("save.srm"), played);

    const QStringList import{QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                             QStringLiteral("2"), QStringLiteral("edited.json")};
    Run run = srm(m_dir->path(), import);
    QCOMPARE(run.exitCode, 8);
    QVERIFY2(run.err.contains(QStringLiteral("would set back characters[1].level, money")),
             qPrintable(run.err));
    QCOMPARE(fixtures::readFile(file), played);

    // Into another slot, or with the slot unchanged, there is nothing to set back.
    QJsonObject fresh = exportSlot(QStringLiteral("save.srm"), 2);
    fresh[QStringLiteral("money")] = fresh.value(QStringLiteral("money")).toInt() + 1;
    write(QStringLiteral("fresh.json"), QJsonDocument(fresh).toJson());
    run = srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                              QStringLiteral("2"), QStringLiteral("fresh.json")});
    QCOMPARE(run.exitCode, 0);

    run = srm(m_dir->path(), import + QStringList{QStringLiteral("--force")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(quint8(fixtures::readFile(file)[0x700 + 0x50 + 0x02]),
             quint8(quint8(sample()[0x700 + 0x50 + 0x02])));
}

void AldervaleSrmTest::importOfAPipeNobodyWritesToEnds()
{
    // A named pipe without a writer reads as empty: refused at once, not waited on forever.
    const QString file = write(QStringLiteral("save.srm"), sample());
    QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("nobody.json"))).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    const Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("nobody.json")});
    QCOMPARE(run.exitCode, 5);
    QVERIFY(timer.elapsed() < 20000);
    QCOMPARE(fixtures::readFile(file), sample());
}

void AldervaleSrmTest::endlessOrClosedInputIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("/dev/zero as the file") << QStringLiteral("/dev/zero") << int(Input::Inherited) << 5
                                           << QByteArray("/dev/zero: larger than 16 MiB");
    QTest::newRow("/dev/zero as standard input")
        << QStringLiteral("-") << int(Input::Zero) << 5 << QByteArray("standard input: larger than 16 MiB");
    QTest::newRow("closed standard input")
        << QStringLiteral("-") << int(Input::Closed) << 2 << QByteArray("standard input: cannot be read");
}

void AldervaleSrmTest::endlessOrClosedInputIsRefusedAtOnce()
{
    QFETCH(QString, json);
    QFETCH(int, input);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    const QString file = write(QStringLiteral("save.srm"), sample());
    const MeasuredRun run = srmMeasured(m_dir->path(),
                                        {QStringLiteral("import"), QStringLiteral("save.srm"),
                                         QStringLiteral("--slot"), QStringLiteral("1"), json},
                                        Input(input));
    QVERIFY2(run.err.contains(message), run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
    // Reading on would take the processor for good; the clock gets slack for a loaded machine.
    QVERIFY2(run.processorMilliseconds < 1000,
             qPrintable(QStringLiteral("took %1 ms of processor time").arg(run.processorMilliseconds)));
    QVERIFY2(run.milliseconds < 10000, qPrintable(QStringLiteral("took %1 ms").arg(run.milliseconds)));
    QVERIFY2(rlim_t(run.maxResidentKiB) * 1024 < kMemoryLimit,
             qPrintable(QStringLiteral("held %1 KiB").arg(run.maxResidentKiB)));
    QCOMPARE(fixtures::readFile(file), sample());
}

void AldervaleSrmTest::importLeavesAnotherProgramsWriteAlone()
{
    // Another program writes the save after import read it: import refuses, and the file is what that
    // program wrote, with no backup left of a save that did not happen.
    const QString file = write(QStringLiteral("save.srm"), sample());
    write(QStringLiteral("money.json"), QByteArray(R"({"money": 4321})"));
    QProcess importer;
    importer.setWorkingDirectory(m_dir->path());
    importer.start(QStringLiteral(ALDERVALE_CONCURRENT_IMPORTER), {file, QStringLiteral("money.json")});
    QVERIFY(importer.waitForFinished(60000));
    QCOMPARE(importer.exitCode(), 7);
    QVERIFY2(importer.readAllStandardError().contains("another program wrote the file meanwhile"),
             "no message");
    QByteArray theirs = sample();
    theirs[0x02] = char(0x63);
    QCOMPARE(fixtures::readFile(file), theirs);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("money.json"), QStringLiteral("save.srm")}));

    // Without another writer the same import goes through.
    const Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("money.json")});
    QCOMPARE(run.exitCode, 0);
}

void AldervaleSrmTest::readOnlySaveIsLeftAloneWithoutABackup()
{
    // An unprivileged user whose folder is writable must still not replace a save marked read-only.
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
    if (::geteuid() != 0 || runuser.isEmpty())
        QSKIP("running as another user needs root and runuser");
    QByteArray stale = sample();
    setWord(stale, 0x1FF0, word(stale, 0x1FF0) ^ 1);
    const QString file = write(QStringLiteral("save.srm"), stale);
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(file,
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    QProcess process;
    process.start(runuser,
                  {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                   QStringLiteral(ALDERVALE_SRM), QStringLiteral("fix"), file, QStringLiteral("--backup")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 6);
    QVERIFY2(process.readAllStandardError().contains("cannot be written"), "no message");
    QCOMPARE(fixtures::readFile(file), stale);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("save.srm")});
}

void AldervaleSrmTest::hostileTextReachesTheTerminalEscapedAndCut()
{
    write(QStringLiteral("save.srm"), sample());
    const auto refusal = [this](const QByteArray &document) {
        return srm(m_dir->path(),
                   {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                    QStringLiteral("1"), QStringLiteral("-")},
                   document);
    };
    // A key that would retitle the terminal and ring its bell.
    Run run = refusal(QByteArray("{\"\\u001b]0;owned\\u0007\": 1}"));
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains(QStringLiteral("\\u001b]0;owned\\u0007")), qPrintable(run.err));
    for (const QChar c : run.err)
        QVERIFY2(c == QLatin1Char('\n') || c.category() != QChar::Other_Control,
                 qPrintable(run.err.toUtf8().toHex()));

    // A 2 MB name is cut, and the line still says what is wrong with which key.
    run = refusal("{\"hero_names\": [\"" + QByteArray(2 << 20, 'x') + "\", \"\", \"\", \"\", \"\"]}");
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.size() < 1000, qPrintable(QString::number(run.err.size())));
    QVERIFY2(run.err.contains(QStringLiteral("hero_names[0]")), qPrintable(run.err));
    QCOMPARE(fixtures::readFile(path(QStringLiteral("save.srm"))), sample());
}

void AldervaleSrmTest::diffListsExactlyTheChangedFields()
{
    write(QStringLiteral("a.srm"), sample());
    const QString fileB = write(QStringLiteral("b.srm"), sample());

    // Four values of slot 3 and one byte no field owns.
    QJsonObject document;
    QJsonArray characters{QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{}};
    characters[0] =
        QJsonObject{{QStringLiteral("captured_monster"), QJsonObject{{QStringLiteral("id"), 0x8D}}},
                    {QStringLiteral("conditions"), QJsonObject{{QStringLiteral("poison"), true}}}};
    characters[3] = QJsonObject{{QStringLiteral("back_row"), false}};
    document[QStringLiteral("characters")] = characters;
    const int money = exportSlot(QStringLiteral("a.srm"), 3).value(QStringLiteral("money")).toInt();
    document[QStringLiteral("money")] = money + 5;
    write(QStringLiteral("edit.json"), QJsonDocument(document).toJson());
    QCOMPARE(srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("b.srm"), QStringLiteral("--slot"),
                                 QStringLiteral("3"), QStringLiteral("edit.json")})
                 .exitCode,
             0);
    QByteArray bytes = fixtures::readFile(fileB);
    bytes[0xE00 + 0x466] = char(quint8(bytes.at(0xE00 + 0x466)) ^ 0x5A);
    write(QStringLiteral("b.srm"), bytes);

    const QJsonObject before = exportSlot(QStringLiteral("a.srm"), 3);
    const auto characterA = [&](int c) {
        return before.value(QStringLiteral("characters")).toArray().at(c).toObject();
    };
    const int monsterA = characterA(0)
                             .value(QStringLiteral("captured_monster"))
                             .toObject()
                             .value(QStringLiteral("id"))
                             .toInt();
    QVERIFY(monsterA != 0x8D);
    QVERIFY(!characterA(0)
                 .value(QStringLiteral("conditions"))
                 .toObject()
                 .value(QStringLiteral("poison"))
                 .toBool());
    QVERIFY(characterA(3).value(QStringLiteral("back_row")).toBool());

    const Run run =
        srm(m_dir->path(), {QStringLiteral("diff"), QStringLiteral("a.srm"), QStringLiteral("b.srm"),
                            QStringLiteral("--slot"), QStringLiteral("3")});
    QCOMPARE(run.exitCode, 1);
    const QString monsterName = characterA(0)
                                    .value(QStringLiteral("captured_monster"))
                                    .toObject()
                                    .value(QStringLiteral("name"))
                                    .toString();
    const QString zero =
        QString::number(quint8(sample().at(0xE00 + 0x466)), 16).toUpper().rightJustified(2, '0');
    const QString changed =
        QString::number(quint8(sample().at(0xE00 + 0x466)) ^ 0x5A, 16).toUpper().rightJustified(2, '0');
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.takeFirst(), QStringLiteral("money: %1 -> %2").arg(money).arg(money + 5));
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("characters[0].conditions.poison: false -> true")),
             qPrintable(run.out));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("characters[0].captured_monster: %1 (%2) -> 141 (")
                                        .arg(monsterA)
                                        .arg(monsterName)),
             qPrintable(run.out));
    QCOMPARE(lines.at(2), QStringLiteral("characters[3].back_row: true -> false"));
    QCOMPARE(lines.at(3), QStringLiteral("bytes 0x466: %1 -> %2").arg(zero, changed));

    // The same file, or the same slot, differs in nothing.
    const Run same =
        srm(m_dir->path(), {QStringLiteral("diff"), QStringLiteral("a.srm"), QStringLiteral("b.srm"),
                            QStringLiteral("--slot"), QStringLiteral("1")});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, QString());
}

void AldervaleSrmTest::diffComparesTwoSlotsAndWholeFiles()
{
    QByteArray other = sample();
    fixtures::setMarker(other, 3, 0);
    other[0x1C10] = char(0x99);
    other[0x50] = char(quint8(other.at(0x50)) ^ 0x28); // row byte bits no control shows
    write(QStringLiteral("a.srm"), sample());
    write(QStringLiteral("b.srm"), other + "tail");

    Run run = srm(m_dir->path(), {QStringLiteral("diff"), QStringLiteral("a.srm"), QStringLiteral("a.srm"),
                                  QStringLiteral("--slot"), QStringLiteral("1"), QStringLiteral("--slot-b"),
                                  QStringLiteral("2")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.contains(QStringLiteral("characters[0].level: 5 -> 24\n")));

    run = srm(m_dir->path(), {QStringLiteral("diff"), QStringLiteral("a.srm"), QStringLiteral("b.srm")});
    QCOMPARE(run.exitCode, 1);
    const auto hex = [](char byte) {
        return QString::number(quint8(byte), 16).toUpper().rightJustified(2, '0');
    };
    QCOMPARE(run.out, QStringLiteral("slot 1: bytes 0x050: %1 -> %2\nslot 4: save in A only\n"
                                     "image bytes 0x1C10: %3 -> 99\n"
                                     "size: 8192 -> 8196 bytes, B is longer by 4 bytes\n")
                          .arg(hex(sample().at(0x50)), hex(other.at(0x50)), hex(sample().at(0x1C10))));
    QCOMPARE(srm(m_dir->path(), {QStringLiteral("diff"), QStringLiteral("a.srm"), QStringLiteral("a.srm")})
                 .exitCode,
             0);
}

// A cleared slot keeps its bytes so that the save can be brought back: a backup that differs there is
// not the same file.
void AldervaleSrmTest::diffComparesSlotsWithoutASaveByteForByte_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QString>("said");

    QByteArray cleared = sample();
    fixtures::setMarker(cleared, 3, 0);
    const int slot4 = fixtures::imageOffset(3, 0);
    const auto bytesAt = [](const QByteArray &image, int offset, int length) {
        return QString::fromLatin1(image.mid(offset, length).toHex(' ').toUpper());
    };
    QByteArray changed = cleared;
    changed[slot4 + 0x466] = char(0x5A);
    QTest::newRow("a byte outside every field")
        << cleared << changed
        << QStringLiteral("slot 4: bytes 0x466: %1 -> 5A\n").arg(bytesAt(cleared, slot4 + 0x466, 1));
    QTest::newRow("cleared since, and a byte changed")
        << sample() << changed
        << QStringLiteral("slot 4: save in A only\nslot 4: bytes 0x466: %1 -> 5A\n")
               .arg(bytesAt(cleared, slot4 + 0x466, 1));
    changed = cleared;
    changed[slot4 + 0x52] = char(quint8(cleared.at(slot4 + 0x52)) ^ 0xFF); // the second character's level
    changed[slot4 + 0x53] = char(quint8(cleared.at(slot4 + 0x53)) ^ 0xFF); // and experience
    QTest::newRow("bytes of fields") << cleared << changed
                                     << QStringLiteral("slot 4: bytes 0x052-0x053: %1 -> %2\n")
                                            .arg(bytesAt(cleared, slot4 + 0x52, 2),
                                                 bytesAt(changed, slot4 + 0x52, 2));
    QByteArray markedOne = cleared;
    fixtures::setMarker(markedOne, 3, 0x0001);
    QTest::newRow("the marker word") << markedOne << cleared
                                     << QStringLiteral("slot 4: marker 0x0001 -> 0x0000\n");
}

void AldervaleSrmTest::diffComparesSlotsWithoutASaveByteForByte()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QString, said);
    write(QStringLiteral("a.srm"), a);
    write(QStringLiteral("b.srm"), b);

    const Run run =
        srm(m_dir->path(), {QStringLiteral("diff"), QStringLiteral("a.srm"), QStringLiteral("b.srm")});
    QCOMPARE(run.out, said);
    QCOMPARE(run.exitCode, 1);
}

// The save writes every slot's checksum; one that did not match its slot is named as fix names it.
void AldervaleSrmTest::importNamesTheOtherChecksumsItRewrites()
{
    QByteArray image = sample();
    setWord(image, 0x1FF2, 0x1234);
    fixtures::setMarker(image, 2, 0);
    setWord(image, 0x1FF4, 0x0000);
    write(QStringLiteral("save.srm"), image);
    write(QStringLiteral("in.json"), R"({"money": 4321})");

    const Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("in.json")});
    QCOMPARE(run.exitCode, 0);
    const auto hex = [](quint16 value) {
        return QString::number(value, 16).toUpper().rightJustified(4, '0');
    };
    QCOMPARE(run.out, QStringLiteral("save.srm: slot 1: 1 value changed\n"
                                     "save.srm: slot 2 checksum 0x1234 -> 0x%1\n"
                                     "save.srm: slot 3 checksum 0x0000 -> 0x%2\n")
                          .arg(hex(word(sample(), 0x1FF2)), hex(word(sample(), 0x1FF4))));
}

void AldervaleSrmTest::slotCommandsMoveWholeSlots_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // What the file must hold, from the one it held: (image, other file's image) -> expected image.
    QTest::addColumn<int>("kind");
    const QString save = QStringLiteral("save.srm");
    const QString slot = QStringLiteral("--slot");
    QTest::newRow("copy into an empty slot")
        << QStringList{QStringLiteral("copy"), save, slot, QStringLiteral("2"), QStringLiteral("--to"),
                       QStringLiteral("3")}
        << "save.srm: slot 2 copied to slot 3" << 0;
    QTest::newRow("copy over a save, with a backup") << QStringList{QStringLiteral("copy"),
                                                                    save,
                                                                    slot,
                                                                    QStringLiteral("2"),
                                                                    QStringLiteral("--to"),
                                                                    QStringLiteral("1"),
                                                                    QStringLiteral("--backup")}
                                                     << "save.srm: slot 2 copied to slot 1" << 1;
    QTest::newRow("copy from another file") << QStringList{QStringLiteral("copy"),
                                                           save,
                                                           slot,
                                                           QStringLiteral("4"),
                                                           QStringLiteral("--to"),
                                                           QStringLiteral("3"),
                                                           QStringLiteral("--from"),
                                                           QStringLiteral("other.srm")}
                                            << "save.srm: slot 4 of other.srm copied to slot 3" << 2;
    QTest::newRow("copy from another file, %3 in its name")
        << QStringList{QStringLiteral("copy"),
                       save,
                       slot,
                       QStringLiteral("4"),
                       QStringLiteral("--to"),
                       QStringLiteral("3"),
                       QStringLiteral("--from"),
                       QStringLiteral("other %3.srm")}
        << "save.srm: slot 4 of other %3.srm copied to slot 3" << 2;
    QTest::newRow("swap with an empty slot")
        << QStringList{QStringLiteral("swap"), save, slot, QStringLiteral("1"), QStringLiteral("--with"),
                       QStringLiteral("3")}
        << "save.srm: slots 1 and 3 exchanged" << 3;
    QTest::newRow("clear") << QStringList{QStringLiteral("clear"), save, slot, QStringLiteral("2")}
                           << "save.srm: slot 2 cleared" << 4;
    QTest::newRow("restore a cleared save, with a backup")
        << QStringList{QStringLiteral("restore"), save, slot, QStringLiteral("3"), QStringLiteral("--backup")}
        << "save.srm: slot 3 restored" << 5;
}

void AldervaleSrmTest::slotCommandsMoveWholeSlots()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QFETCH(int, kind);
    constexpr int kSlotSize = 0x700;
    // Slot 3 holds no save, and slot 4's stored checksum is stale: only written slots get fresh ones.
    QByteArray image = sample();
    fixtures::setMarker(image, 2, 0);
    setWord(image, 0x1FF6, word(image, 0x1FF6) ^ 0x0101);
    QByteArray other = fixtures::makeImage(0xF);
    write(QStringLiteral("save.srm"), image);
    write(QStringLiteral("other.srm"), other);
    write(QStringLiteral("other %3.srm"), other);

    QByteArray expected = image;
    const auto slotOf = [](const QByteArray &bytes, int s) { return bytes.mid(s * kSlotSize, kSlotSize); };
    const auto put = [&](int s, const QByteArray &bytes, quint16 marker) {
        expected.replace(s * kSlotSize, kSlotSize, bytes);
        fixtures::setMarker(expected, s, marker);
    };
    const auto markerOf = [](const QByteArray &bytes, int s) { return word(bytes, 0x1FF8 + 2 * s); };
    std::vector<int> written;
    switch (kind) {
    case 0:
    case 1:
        put(kind == 0 ? 2 : 0, slotOf(image, 1), 0xE41B);
        written = {kind == 0 ? 2 : 0};
        break;
    case 2:
        put(2, slotOf(other, 3), 0xE41B);
        written = {2};
        break;
    case 3:
        put(0, slotOf(image, 2), markerOf(image, 2));
        put(2, slotOf(image, 0), markerOf(image, 0));
        written = {0, 2};
        break;
    case 4:
        fixtures::setMarker(expected, 1, 0);
        break;
    case 5:
        fixtures::setMarker(expected, 2, 0xE41B); // the bytes and their checksum stay
        break;
    }
    for (int s : written)
        setWord(expected, 0x1FF0 + 2 * s, save::endAroundCarrySum(expected.mid(s * kSlotSize, 0x600)));

    const Run run = srm(m_dir->path(), arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(said), qPrintable(run.out));
    QCOMPARE(fixtures::readFile(path(QStringLiteral("save.srm"))).toHex(), expected.toHex());
    QCOMPARE(fixtures::readFile(path(QStringLiteral("other.srm"))), other);
    if (arguments.contains(QStringLiteral("--backup")))
        QCOMPARE(fixtures::readFile(path(QStringLiteral("save.srm.bak1"))), image);
}

void AldervaleSrmTest::refusalsLeaveEveryFileUntouched_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QStringList import{QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                             QStringLiteral("1"), QStringLiteral("in.json")};
    QTest::newRow("invalid JSON") << import << QByteArray("{\"characters\": [") << 5
                                  << "in.json: not valid JSON";
    QTest::newRow("not an object")
        << import << QByteArray("[1, 2]") << 5
        << "in.json: the document must be an object, not an array; nothing was written";
    QTest::newRow("true, not an object")
        << import << QByteArray(" true ") << 5 << "in.json: the document must be an object, not true";
    // JSON as the standard has it: what it leaves out is not read, with the byte it went wrong at.
    QTest::newRow("no digit after the point") << import << QByteArray(R"({"money": 2.e3})") << 5
                                              << "in.json: not valid JSON at byte 12: invalid number; "
                                                 "expected digit after '.'; nothing was written";
    // Names beside identifiers are read past, so these would otherwise be taken.
    QTest::newRow("raw tab in a string")
        << import << QByteArray("{\"characters\": [{\"hero\": {\"id\": 1, \"name\": \"a\tb\"}}, {}, {}, {}]}")
        << 5
        << "in.json: not valid JSON at byte 45: invalid string: control character U+0009 (HT) must be "
           "escaped";
    QTest::newRow("escape \\a")
        << import << QByteArray(R"({"characters": [{"hero": {"id": 1, "name": "\a"}}, {}, {}, {}]})") << 5
        << "in.json: not valid JSON at byte 45: invalid string: forbidden character after backslash";
    QTest::newRow("NUL byte after the document")
        << import << QByteArray("{\"money\": 1}\0{}", 15) << 5
        << "in.json: not valid JSON at byte 12: unexpected NUL byte; expected end of input";
    QTest::newRow("too deeply nested")
        << import << "{\"characters\": " + QByteArray(1024, '[') + QByteArray(1024, ']') + '}' << 5
        << "in.json: too deeply nested at byte 1038: more than 1024 levels of objects and arrays";
    QTest::newRow("beyond any number") << import << QByteArray(R"({"money": 1e999})") << 5
                                       << "in.json: the number at byte 10 is too large to read";
    // Cases of the public conformance suite the reader is tested against, end to end.
    const auto suiteCase = [](const char *name) {
        return fixtures::readFile(
            QStringLiteral(ALDERVALE_SOURCE_DIR "/tests/data/jsontestsuite/test_parsing/") +
            QLatin1String(name));
    };
    for (const char *name : {"n_number_2.e3.json", "n_string_unescaped_tab.json", "n_string_escape_x.json",
                             "n_multidigit_number_then_00.json", "n_structure_100000_opening_arrays.json"})
        QTest::addRow("%s", name) << import << suiteCase(name) << 5 << "in.json: not valid JSON at byte ";
    QTest::newRow("y_structure_lonely_true.json") << import << suiteCase("y_structure_lonely_true.json") << 5
                                                  << "in.json: the document must be an object, not true";
    QTest::newRow("i_number_huge_exp.json")
        << import << suiteCase("i_number_huge_exp.json") << 5 << "in.json: ";
    // The parser would keep one of the two values without a word.
    QTest::newRow("key twice") << import << QByteArray(R"({"money": 1, "money": 2})") << 5
                               << "in.json: key \"money\" given twice (byte 13)";
    // Names that look like placeholders come out as they are.
    QTest::newRow("key twice, %2 in the document's name")
        << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("1"), QStringLiteral("in%2.json")}
        << QByteArray(R"({"money": 1, "money": 2})") << 5 << "in%2.json: key \"money\" given twice (byte 13)";
    QTest::newRow("nested key twice, once escaped")
        << import << QByteArray(R"({"characters": [{}, {"level": 3, "lev\u0065l": 4}, {}, {}]})") << 5
        << "key \"level\" given twice";
    QTest::newRow("option twice") << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"),
                                                 QStringLiteral("--slot"), QStringLiteral("1"),
                                                 QStringLiteral("-s"),     QStringLiteral("2"),
                                                 QStringLiteral("in.json")}
                                  << QByteArray("{}") << 3 << "--slot given more than once";
    QTest::newRow("flag twice") << QStringList{QStringLiteral("fix"), QStringLiteral("save.srm"),
                                               QStringLiteral("--backup"), QStringLiteral("--backup")}
                                << QByteArray() << 3 << "--backup given more than once";
    QTest::newRow("language before and after the command")
        << QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("info"),
                       QStringLiteral("save.srm"), QStringLiteral("--lang=ja")}
        << QByteArray() << 3 << "--lang given more than once";
    QTest::newRow("too many arguments")
        << QStringList{QStringLiteral("info"), QStringLiteral("save.srm"), QStringLiteral("extra")}
        << QByteArray() << 3 << "too many arguments: info expects FILE";
    QTest::newRow("unknown key") << import << QByteArray(R"({"characters": [{}, {"levle": 3}, {}, {}]})") << 5
                                 << "unknown key: characters[1].levle";
    QTest::newRow("wrong type") << import << QByteArray(R"({"characters": [{}, {}, {"present": 1}, {}]})")
                                << 5 << "characters[2].present: expected true or false, got a number";
    QTest::newRow("out of range") << import
                                  << QByteArray(R"({"characters": [{"jobs": [)" +
                                                QByteArray("{},").repeated(21) +
                                                R"({"ap": 4096}]}, {}, {}, {}]})")
                                  << 5 << "characters[0].jobs[21].ap: 4096 is out of range 0-4095";
    QTest::newRow("beyond any integer") << import << QByteArray(R"({"battles_fought": 1381e90})") << 5
                                        << "battles_fought: 1.381e+93 is out of range 0-65535";
    QTest::newRow("2^53 + 1, digit for digit")
        << import << QByteArray(R"({"battles_fought": 9007199254740993})") << 5
        << "battles_fought: 9007199254740993 is out of range 0-65535";
    for (const char *zero : {"-0", "-0.0", "-0e3", "-0.00E-2"})
        QTest::addRow("negative zero %s", zero)
            << import
            << QByteArray(R"({"note": "a \" -0", "characters": [{"level": )") + zero + "}, {}, {}, {}]}" << 5
            << "in.json: -0 at byte 45: values are integers 0 or more";
    QTest::newRow("slot 5, worded as slot 0 is")
        << import << QByteArray(R"({"schema": 1, "slot": 5})") << 5 << "slot: 5 is out of range 1-4";
    QTest::newRow("slot as text") << import << QByteArray(R"({"schema": 1, "slot": "2"})") << 5
                                  << "slot: expected an integer 1-4, got a string";
    QTest::newRow("fraction") << import << QByteArray(R"({"characters": [{"level": 2.5}, {}, {}, {}]})") << 5
                              << "characters[0].level: expected an integer 0-255, got 2.5";
    QTest::newRow("identifier out of range")
        << import << QByteArray(R"({"characters": [{"hero": {"id": 8}}, {}, {}, {}]})") << 5
        << "characters[0].hero.id: 8 is out of range 0-7";
    QTest::newRow("short array") << import << QByteArray(R"({"characters": [{}, {}, {}]})") << 5
                                 << "characters: expected an array of 4 entries, got 3 entries";
    QTest::newRow("later error, earlier value")
        << import << QByteArray(R"({"characters": [{"level": 9}, {}, {}, {"mp": -1}]})") << 5
        << "characters[3].mp: -1 is out of range 0-65535";
    QTest::newRow("slot out of the document's range")
        << import << QByteArray(R"({"schema": 1, "slot": 0})") << 5 << "slot: 0 is out of range 1-4";
    QTest::newRow("name the game cannot spell")
        << import << QByteArray(R"({"hero_names": ["漢字", "", "", "", ""]})") << 5
        << "hero_names[0]: \"漢字\" does not fit a name";
    QTest::newRow("name codes of the wrong length")
        << import << QByteArray(R"({"hero_names": [[1, 2], "", "", "", ""]})") << 5
        << "hero_names[0]: expected a name (a string) or an array of 6 character codes, got an array of 2 "
           "entries";
    QTest::newRow("other schema") << import << QByteArray(R"({"schema": 2})") << 5
                                  << "schema: version 2 is not supported";
    QTest::newRow("missing JSON") << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"),
                                                 QStringLiteral("--slot"), QStringLiteral("1"),
                                                 QStringLiteral("none.json")}
                                  << QByteArray() << 2 << "none.json: no such file";
    QTest::newRow("import into slot without save")
        << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("3"), QStringLiteral("in.json")}
        << QByteArray("{}") << 4 << "save.srm: slot 3 holds no save";
    QTest::newRow("export slot without save")
        << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("3")}
        << QByteArray() << 4 << "slot 3 holds no save";
    QTest::newRow("export over the save")
        << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("1"),      QStringLiteral("--output"), QStringLiteral("./save.srm")}
        << QByteArray() << 3 << "would overwrite the save itself";
    QTest::newRow("export to a missing folder")
        << QStringList{QStringLiteral("export"),   QStringLiteral("save.srm"),
                       QStringLiteral("--slot"),   QStringLiteral("1"),
                       QStringLiteral("--output"), QStringLiteral("no/such/dir.json")}
        << QByteArray() << 6 << "no/such/dir.json: cannot be written";
    QTest::newRow("slot out of range") << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"),
                                                      QStringLiteral("--slot"), QStringLiteral("5")}
                                       << QByteArray() << 3 << "--slot: expected 1-4, got '5'";
    for (const char *slot : {" 1", "+1", "01", "1 ", "１"})
        QTest::addRow("slot '%s'", slot) << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"),
                                                        QStringLiteral("--slot"), QString::fromUtf8(slot)}
                                         << QByteArray() << 3 << "--slot: expected 1-4";
    QTest::newRow("endless JSON") << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"),
                                                 QStringLiteral("--slot"), QStringLiteral("1"),
                                                 QStringLiteral("/dev/zero")}
                                  << QByteArray() << 5 << "/dev/zero: larger than 16 MiB";
    const QString save = QStringLiteral("save.srm");
    const QString slotOption = QStringLiteral("--slot");
    QTest::newRow("copy from an empty slot")
        << QStringList{QStringLiteral("copy"), save, slotOption, QStringLiteral("3"), QStringLiteral("--to"),
                       QStringLiteral("1")}
        << QByteArray() << 4 << "save.srm: slot 3 holds no save; nothing was written";
    QTest::newRow("copy from another file's empty slot")
        << QStringList{QStringLiteral("copy"),
                       save,
                       slotOption,
                       QStringLiteral("1"),
                       QStringLiteral("--to"),
                       QStringLiteral("2"),
                       QStringLiteral("--from"),
                       QStringLiteral("empty.srm")}
        << QByteArray() << 4 << "empty.srm: slot 1 holds no save";
    QTest::newRow("copy a slot onto itself")
        << QStringList{QStringLiteral("copy"), save, slotOption, QStringLiteral("2"), QStringLiteral("--to"),
                       QStringLiteral("2")}
        << QByteArray() << 3 << "slot 2 onto itself";
    QTest::newRow("copy a slot onto itself, %2 in the file's name")
        << QStringList{QStringLiteral("copy"), QStringLiteral("a%2.srm"), slotOption,
                       QStringLiteral("2"),    QStringLiteral("--to"),    QStringLiteral("2")}
        << QByteArray() << 3 << "a%2.srm: slot 2 onto itself";
    QTest::newRow("copy to slot 5")
        << QStringList{QStringLiteral("copy"), save, slotOption, QStringLiteral("2"), QStringLiteral("--to"),
                       QStringLiteral("5")}
        << QByteArray() << 3 << "--to: expected 1-4, got '5'";
    QTest::newRow("copy without --to")
        << QStringList{QStringLiteral("copy"), save, slotOption, QStringLiteral("2")} << QByteArray() << 3
        << "copy needs --to M (1-4)";
    QTest::newRow("copy from a missing file") << QStringList{QStringLiteral("copy"),
                                                             save,
                                                             slotOption,
                                                             QStringLiteral("1"),
                                                             QStringLiteral("--to"),
                                                             QStringLiteral("2"),
                                                             QStringLiteral("--from"),
                                                             QStringLiteral("gone.srm")}
                                              << QByteArray() << 2 << "gone.srm: no such file";
    QTest::newRow("copy into a missing file")
        << QStringList{QStringLiteral("copy"), QStringLiteral("gone.srm"), slotOption,
                       QStringLiteral("1"),    QStringLiteral("--to"),     QStringLiteral("2")}
        << QByteArray() << 2 << "gone.srm: no such file";
    QTest::newRow("swap a slot with itself") << QStringList{QStringLiteral("swap"),
                                                            save,
                                                            slotOption,
                                                            QStringLiteral("4"),
                                                            QStringLiteral("--with"),
                                                            QStringLiteral("4")}
                                             << QByteArray() << 3 << "slot 4 with itself";
    QTest::newRow("swap a slot with itself, %1 and %2 in the file's name")
        << QStringList{QStringLiteral("swap"), QStringLiteral("b%1 %2.srm"), slotOption,
                       QStringLiteral("4"),    QStringLiteral("--with"),     QStringLiteral("4")}
        << QByteArray() << 3 << "b%1 %2.srm: slot 4 with itself";
    QTest::newRow("clear an empty slot, %2 in the file's name")
        << QStringList{QStringLiteral("clear"), QStringLiteral("100%2.srm"), slotOption, QStringLiteral("3")}
        << QByteArray() << 4 << "100%2.srm: slot 3 holds no save; nothing was written";
    QTest::newRow("clear an empty slot")
        << QStringList{QStringLiteral("clear"), save, slotOption, QStringLiteral("3")} << QByteArray() << 4
        << "save.srm: slot 3 holds no save; nothing was written";
    QTest::newRow("restore a slot that holds a save")
        << QStringList{QStringLiteral("restore"), save, slotOption, QStringLiteral("1")} << QByteArray() << 4
        << "save.srm: slot 1 holds a save already; nothing was written";
    QTest::newRow("restore a slot changed since it was cleared")
        << QStringList{QStringLiteral("restore"), QStringLiteral("empty.srm"), slotOption,
                       QStringLiteral("1")}
        << QByteArray() << 4
        << "empty.srm: slot 1 no longer matches its checksum (stored 0x1234, computed 0x940C)";
    QTest::newRow("restore a slot that never held a save")
        << QStringList{QStringLiteral("restore"), QStringLiteral("blank.srm"), slotOption,
                       QStringLiteral("2"), QStringLiteral("--backup")}
        << QByteArray() << 4
        << "blank.srm: slot 2 has no save to restore: its bytes are all zero; nothing was written";
    QTest::newRow("clear a short file")
        << QStringList{QStringLiteral("clear"), QStringLiteral("short.srm"), slotOption, QStringLiteral("1")}
        << QByteArray() << 2 << "short.srm: 100 bytes";
    QTest::newRow("slot missing") << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"),
                                                 QStringLiteral("in.json")}
                                  << QByteArray("{}") << 3 << "import needs --slot N (1-4)";
    const QString lang = QStringLiteral("--lang");
    QTest::newRow("language before the command")
        << QStringList{lang, QStringLiteral("fr"), QStringLiteral("info"), save} << QByteArray() << 3
        << "--lang: expected en or ja, got 'fr'";
    QTest::newRow("language after the command")
        << QStringList{QStringLiteral("export"), save, slotOption,
                       QStringLiteral("1"),      lang, QStringLiteral("EN")}
        << QByteArray() << 3 << "--lang: expected en or ja, got 'EN'";
    QTest::newRow("empty language") << QStringList{QStringLiteral("--lang="), QStringLiteral("diff"), save,
                                                   save}
                                    << QByteArray() << 3 << "--lang: expected en or ja, got ''";
    QTest::newRow("language without a value before the command")
        << QStringList{lang} << QByteArray() << 3 << "--lang needs a language: en or ja";
    QTest::newRow("language without a value after the command")
        << QStringList{QStringLiteral("info"), save, lang} << QByteArray() << 3
        << "Missing value after '--lang'";
    QTest::newRow("import with an unknown language")
        << QStringList{QStringLiteral("import"),  save, slotOption,          QStringLiteral("1"),
                       QStringLiteral("in.json"), lang, QStringLiteral("de")}
        << QByteArray(R"({"money": 1})") << 3 << "--lang: expected en or ja, got 'de'";
    QTest::newRow("unknown command") << QStringList{QStringLiteral("edit"), QStringLiteral("save.srm")}
                                     << QByteArray() << 3 << "unknown command 'edit'";
    QTest::newRow("unknown option") << QStringList{QStringLiteral("fix"), QStringLiteral("save.srm"),
                                                   QStringLiteral("--force")}
                                    << QByteArray() << 3 << "Unknown option 'force'";
    QTest::newRow("extra argument") << QStringList{QStringLiteral("info"), QStringLiteral("save.srm"),
                                                   QStringLiteral("x")}
                                    << QByteArray() << 3 << "info expects FILE";
    QTest::newRow("fix short file") << QStringList{QStringLiteral("fix"), QStringLiteral("short.srm")}
                                    << QByteArray() << 2 << "short.srm: 100 bytes";
    QTest::newRow("fix missing file") << QStringList{QStringLiteral("fix"), QStringLiteral("gone.srm")}
                                      << QByteArray() << 2 << "gone.srm: no such file";
    QTest::newRow("fix without any save") << QStringList{QStringLiteral("fix"), QStringLiteral("empty.srm")}
                                          << QByteArray() << 4 << "no slot holds a save";
    const QString longName = QString(250, QLatin1Char('n')) + QStringLiteral(".srm");
    // The save's own name is as long as a name may be with its backup's .bak1 added.
    QTest::newRow("backup impossible")
        << QStringList{QStringLiteral("fix"), longName, QStringLiteral("--backup")} << QByteArray() << 6
        << "no backup could be made: File name too long; nothing was written";
}

void AldervaleSrmTest::refusalsLeaveEveryFileUntouched()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, json);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QByteArray broken = sample();
    fixtures::setMarker(broken, 2, 0);
    setWord(broken, 0x1FF0, 0x1234); // a wrong checksum that only a write would mend
    write(QStringLiteral("save.srm"), broken);
    write(QStringLiteral("short.srm"), QByteArray(100, '\x01'));
    QByteArray empty = broken;
    for (int slot = 0; slot < 4; ++slot)
        fixtures::setMarker(empty, slot, 0);
    write(QStringLiteral("empty.srm"), empty);
    write(QStringLiteral("blank.srm"), QByteArray(save::SaveImage::kSize, '\0'));
    write(QString(250, QLatin1Char('n')) + QStringLiteral(".srm"), broken);
    write(QStringLiteral("100%2.srm"), broken);
    // The document goes where the command looks for it.
    for (const QString &argument : arguments) {
        if (!json.isEmpty() && argument.endsWith(QLatin1String(".json")))
            write(argument, json);
    }

    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files))
        before.insert(name, fixtures::readFile(path(name)));

    const Run run = srm(m_dir->path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY2(run.err.startsWith(QStringLiteral("aldervale-srm: ")), qPrintable(run.err));
    QCOMPARE(run.out, QString());

    QMap<QString, QByteArray> after;
    for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden))
        after.insert(name, fixtures::readFile(path(name)));
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(after == before);
}

void AldervaleSrmTest::importIntoAnotherSlotSaysSo()
{
    write(QStringLiteral("save.srm"), sample());
    QJsonObject fromThird = exportSlot(QStringLiteral("save.srm"), 3);
    fromThird[QStringLiteral("money")] = 4321;
    write(QStringLiteral("third.json"), QJsonDocument(fromThird).toJson());
    Run run =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("third.json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("note: document from slot 3, written to slot 1")),
             qPrintable(run.err));
    // Back into its own slot there is nothing to note.
    run = srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                              QStringLiteral("3"), QStringLiteral("third.json")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.err.contains(QStringLiteral("note:")), qPrintable(run.err));
}

void AldervaleSrmTest::schemaDocumentNamesEveryKey()
{
    const QString document =
        QString::fromUtf8(fixtures::readFile(QStringLiteral(ALDERVALE_SOURCE_DIR "/docs/json-schema.md")));
    QVERIFY(!document.isEmpty());
    // Keys are unique across the character's and the slot's fields: the editor finds a field by its key.
    QSet<QString> keys;
    for (const schema::Property &property : schema::properties()) {
        const QString key = QString::fromLatin1(property.key);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        QVERIFY2(document.contains(QStringLiteral("`%1`").arg(key)), qPrintable(key));
    }
}

void AldervaleSrmTest::racingImportsLoseNoWrite()
{
    // Four imports started together on one save, each setting its own key: every one that says it
    // wrote finds its key in the file, the others said so with exit 7.
    const QStringList keys{QStringLiteral("money"), QStringLiteral("monsters_defeated"),
                           QStringLiteral("battles_fought"), QStringLiteral("times_saved")};
    const QList<int> values{4321, 1234, 2345, 3456};
    for (int k = 0; k < keys.size(); ++k)
        write(QStringLiteral("%1.json").arg(keys[k]),
              QStringLiteral(R"({"%1": %2})").arg(keys[k]).arg(values[k]).toUtf8());
    int written = 0;
    for (int round = 0; round < 20; ++round) {
        const QString file = write(QStringLiteral("save.srm"), sample());
        std::vector<std::unique_ptr<QProcess>> imports;
        for (const QString &key : keys) {
            imports.push_back(std::make_unique<QProcess>());
            imports.back()->setWorkingDirectory(m_dir->path());
            imports.back()->start(QStringLiteral(ALDERVALE_SRM),
                                  {QStringLiteral("import"), file, QStringLiteral("--slot"),
                                   QStringLiteral("1"), key + QStringLiteral(".json")});
        }
        const QJsonObject after = [&] {
            for (auto &import : imports)
                import->waitForFinished(60000);
            return exportSlot(file, 1);
        }();
        for (int k = 0; k < keys.size(); ++k) {
            QProcess &import = *imports[k];
            const QByteArray err = import.readAllStandardError();
            QCOMPARE(import.exitStatus(), QProcess::NormalExit);
            QVERIFY2(import.exitCode() == 0 || import.exitCode() == 7, err.constData());
            if (import.exitCode() == 7)
                continue;
            ++written;
            QVERIFY2(
                after.value(keys[k]).toInt() == values[k],
                qPrintable(QStringLiteral("round %1: the write of %2 was lost").arg(round).arg(keys[k])));
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), keys.size() + 1);
    }
    qInfo("%d of 80 imports wrote", written);
}

void AldervaleSrmTest::lockedSaveIsRefusedAfterAWait()
{
    // Another writer keeps the save locked: the import waits, then gives up without writing.
    const QString file = write(QStringLiteral("save.srm"), sample());
    write(QStringLiteral("money.json"), QByteArray(R"({"money": 4321})"));
    const int held = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    const Run refused =
        srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                            QStringLiteral("1"), QStringLiteral("money.json"), QStringLiteral("--backup")});
    ::close(held);
    QCOMPARE(refused.exitCode, 7);
    QVERIFY2(refused.err.contains(QStringLiteral("another program is writing save.srm")),
             qPrintable(refused.err));
    QCOMPARE(fixtures::readFile(file), sample());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("money.json"), QStringLiteral("save.srm")}));
    // Released, the same import goes through, and leaves no lock behind.
    QCOMPARE(srm(m_dir->path(), {QStringLiteral("import"), QStringLiteral("save.srm"),
                                 QStringLiteral("--slot"), QStringLiteral("1"), QStringLiteral("money.json")})
                 .exitCode,
             0);
    QCOMPARE(exportSlot(file, 1).value(QStringLiteral("money")).toInt(), 4321);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("money.json"), QStringLiteral("save.srm")}));
}

void AldervaleSrmTest::standardOutputIsWrittenAsItIs_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("-") << QStringLiteral("-");
    QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout");
    QTest::newRow("/dev/fd/1") << QStringLiteral("/dev/fd/1");
}

void AldervaleSrmTest::standardOutputIsWrittenAsItIs()
{
    // export --output NAME >> log: the export is added to the log, which keeps what it held.
    QFETCH(QString, output);
    write(QStringLiteral("save.srm"), sample());
    const QByteArray earlier = "an earlier line of the log\n";
    const QString log = write(QStringLiteral("log"), earlier);
    const RedirectedRun run =
        srmRedirected(m_dir->path(),
                      {QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("1"), QStringLiteral("--output"), output},
                      log, O_APPEND);
    QCOMPARE(run.exitCode, 0);
    const QByteArray json = srm(m_dir->path(), {QStringLiteral("export"), QStringLiteral("save.srm"),
                                                QStringLiteral("--slot"), QStringLiteral("1")})
                                .out.toUtf8();
    QVERIFY(json.startsWith('{'));
    QCOMPARE(fixtures::readFile(log), earlier + json);
}

void AldervaleSrmTest::failedOutputIsAFailure_data()
{
    // Standard output or --output going to a full disk (/dev/full) or past the file-size limit; the
    // limit also holds for the save's own new contents.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // standard output
    QTest::addColumn<int>("sizeLimit");  // bytes, 0: none
    QTest::addColumn<QByteArray>("reason");
    const QString full = QStringLiteral("/dev/full");
    const QByteArray noSpace = "No space left on device";
    const QByteArray tooLarge = "File too large";
    QTest::newRow("info > /dev/full")
        << QStringList{QStringLiteral("info"), QStringLiteral("save.srm")} << full << 0 << noSpace;
    QTest::newRow("check > /dev/full")
        << QStringList{QStringLiteral("check"), QStringLiteral("save.srm")} << full << 0 << noSpace;
    QTest::newRow("diff > /dev/full")
        << QStringList{QStringLiteral("diff"), QStringLiteral("save.srm"), QStringLiteral("other.srm")}
        << full << 0 << noSpace;
    QTest::newRow("export > /dev/full") << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"),
                                                       QStringLiteral("--slot"), QStringLiteral("1")}
                                        << full << 0 << noSpace;
    QTest::newRow("export > file, past the limit")
        << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("1")}
        << QStringLiteral("out.json") << 4096 << tooLarge;
    QTest::newRow("export --output, past the limit")
        << QStringList{QStringLiteral("export"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("1"),      QStringLiteral("--output"), QStringLiteral("old.json")}
        << QStringLiteral("log") << 4096 << tooLarge;
    QTest::newRow("import, the save past the limit")
        << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"), QStringLiteral("--slot"),
                       QStringLiteral("1"), QStringLiteral("money.json")}
        << QStringLiteral("log") << 4096 << tooLarge;
    QTest::newRow("import, its backup past the limit")
        << QStringList{QStringLiteral("import"), QStringLiteral("save.srm"),   QStringLiteral("--slot"),
                       QStringLiteral("1"),      QStringLiteral("money.json"), QStringLiteral("--backup")}
        << QStringLiteral("log") << 4096 << tooLarge;
}

void AldervaleSrmTest::failedOutputIsAFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, sizeLimit);
    QFETCH(QByteArray, reason);
    QByteArray other = sample();
    other[0x600] = char(~other[0x600]);
    write(QStringLiteral("save.srm"), sample());
    write(QStringLiteral("other.srm"), other);
    write(QStringLiteral("money.json"), QByteArray(R"({"money": 4321})"));
    write(QStringLiteral("old.json"), QByteArray("{}"));
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);

    const RedirectedRun run = srmRedirected(m_dir->path(), arguments, output, O_TRUNC,
                                            sizeLimit ? rlim_t(sizeLimit) : RLIM_INFINITY);
    QCOMPARE(run.exitCode, 6);
    QVERIFY2(run.err.contains(reason), run.err.constData());
    // Every file as it was; the output a shell made aside.
    QCOMPARE(fixtures::readFile(path(QStringLiteral("save.srm"))), sample());
    QCOMPARE(fixtures::readFile(path(QStringLiteral("old.json"))), QByteArray("{}"));
    QStringList after = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    after.removeAll(output);
    QCOMPARE(after, before);
}

void AldervaleSrmTest::longestNameSaves()
{
    // A name as long as the file system allows (255 bytes): the save goes through, leaving nothing else.
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".srm");
    const QString file = write(name, sample());
    write(QStringLiteral("money.json"), QByteArray(R"({"money": 4321})"));
    const Run run = srm(m_dir->path(), {QStringLiteral("import"), name, QStringLiteral("--slot"),
                                        QStringLiteral("1"), QStringLiteral("money.json")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(exportSlot(file, 1).value(QStringLiteral("money")).toInt(), 4321);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("money.json"), name}));
}

QTEST_GUILESS_MAIN(AldervaleSrmTest)
#include "tst_aldervale_srm.moc"
