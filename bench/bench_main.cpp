// aldervale-bench: measures the editor's start (wall time and callgrind instructions), memory, slot switch,
// typing and save against their floors in one run on one machine and prints one table (scripts/bench.sh
// builds and runs it). A figure that misses its target is reported, not failed: machines differ, the table is
// for people.

#include "app/main_window.h"
#include "app/settings.h"
#include "document/save_document.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The argument vector posix_spawn takes, pointing into arguments.
std::vector<char *> argvOf(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Runs a program to its end with its output, and its error output if asked, thrown away: its exit
// status, -1 when it could not be started or did not exit.
int runSilenced(const std::vector<std::string> &arguments, bool silenceErrors = false)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (silenceErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv = argvOf(arguments);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ProcessRun {
    double startMs = -1;
    double peakRssKiB = -1;
};

// Starts a program that prints CLOCK_MONOTONIC at its first paint and exits: the time from spawn to
// that stamp, and the process's peak RSS.
ProcessRun runProcess(const std::vector<std::string> &arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char *> argv = argvOf(arguments);

    const long long begin = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(got));
    close(fds[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        return {};
    return {double(std::stoll(output) - begin) / 1e6, double(usage.ru_maxrss)};
}

// Runs a program to its end with its output thrown away: wall time in milliseconds, -1 on failure.
// Exit status 1 is fine too (check: a file whose checksum does not match).
double runToEnd(const std::vector<std::string> &arguments)
{
    const long long begin = monotonicNs();
    const int status = runSilenced(arguments);
    const long long end = monotonicNs();
    return status < 0 || status > 1 ? -1 : double(end - begin) / 1e6;
}

// Instructions a program runs from its first to its last, counted by callgrind: the start-up programs end
// at their first paint. Unlike wall time it hardly moves on a busy machine. -1 when valgrind fails or is
// missing.
double callgrindInstructions(const std::vector<std::string> &program, const QString &outFile)
{
    std::vector<std::string> arguments{"valgrind", "--tool=callgrind",
                                       "--callgrind-out-file=" + outFile.toStdString()};
    arguments.insert(arguments.end(), program.begin(), program.end());
    if (runSilenced(arguments, true) != 0)
        return -1;
    QFile out(outFile);
    if (!out.open(QIODevice::ReadOnly))
        return -1;
    while (!out.atEnd()) {
        const QByteArray line = out.readLine().trimmed();
        if (line.startsWith("summary:"))
            return line.mid(8).trimmed().toDouble();
    }
    return -1;
}

struct Row {
    QString figure;
    QString measured;
    QString floor;
    double ratio = -1; // measured / floor, or -1 when the figure has no floor
    QString target;
    bool met = false;
    bool judged = true; // false: shown for comparison, with no target of its own
};

QString milliseconds(double ms)
{
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 10 ? 2 : 1);
}

QString mebibytes(double kib)
{
    return QStringLiteral("%1 MiB").arg(kib / 1024.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: aldervale-bench SAVE.srm [PROCESS_RUNS]\n");
        return 2;
    }
    const QString sample = QString::fromLocal8Bit(argv[1]);
    // 0 process runs: only the figures measured in this process (slot switch, typing, undo, save, check).
    const int processRuns = argc > 2 ? (atoi(argv[2]) == 0 ? 0 : std::max(3, atoi(argv[2]))) : 40;
    // The files live beside the build, on the disk a player's saves would be on, not in a RAM /tmp.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
    const QString savePath = dir.filePath(QStringLiteral("bench.srm"));
    if (!QFile::copy(sample, savePath)) {
        std::fprintf(stderr, "cannot copy %s\n", argv[1]);
        return 2;
    }
    std::vector<Row> rows;

    // Start-up and memory: whole processes, alternating, after a warm-up of each.
    if (processRuns > 0) {
        const QString ini = dir.filePath(QStringLiteral("bench.ini"));
        EditorSettings settings;
        settings.autoRead = true;
        settings.autoReadFile = savePath;
        settings.write(ini);
        const std::vector<std::string> editor{ALDERVALE_BENCH_EDITOR_START, ini.toStdString()};
        const std::vector<std::string> bare{ALDERVALE_BENCH_BARE_WINDOW};
        std::vector<double> editorMs, bareMs, editorRss, bareRss;
        for (int warm = 0; warm < 3; ++warm) {
            runProcess(editor);
            runProcess(bare);
        }
        for (int run = 0; run < processRuns; ++run) {
            const ProcessRun e = runProcess(editor);
            const ProcessRun b = runProcess(bare);
            if (e.startMs < 0 || b.startMs < 0) {
                std::fprintf(stderr, "a start-up program failed\n");
                return 1;
            }
            editorMs.push_back(e.startMs);
            bareMs.push_back(b.startMs);
            editorRss.push_back(e.peakRssKiB);
            bareRss.push_back(b.peakRssKiB);
        }
        const double startRatio = median(editorMs) / median(bareMs);
        rows.push_back(
            {QStringLiteral("start, file auto-loaded, to first shown window (median of %1 processes)")
                 .arg(processRuns),
             milliseconds(median(editorMs)),
             QStringLiteral("%1 (bare window, one Japanese label)").arg(milliseconds(median(bareMs))),
             startRatio, QStringLiteral("≤ 1.4 ×"), startRatio <= 1.4});

        // The same two starts under callgrind, taking turns.
        constexpr int kCallgrindRuns = 3;
        std::vector<double> editorInstructions, bareInstructions;
        const QString outFile = dir.filePath(QStringLiteral("callgrind.out"));
        for (int run = 0; run < kCallgrindRuns; ++run) {
            editorInstructions.push_back(callgrindInstructions(editor, outFile));
            bareInstructions.push_back(callgrindInstructions(bare, outFile));
        }
        const bool counted =
            std::none_of(editorInstructions.begin(), editorInstructions.end(),
                         [](double n) { return n < 0; }) &&
            std::none_of(bareInstructions.begin(), bareInstructions.end(), [](double n) { return n < 0; });
        const double instructionRatio = counted ? median(editorInstructions) / median(bareInstructions) : -1;
        const auto millions = [](double n) { return QStringLiteral("%1 M").arg(n / 1e6, 0, 'f', 1); };
        rows.push_back(
            {QStringLiteral(
                 "start to first shown window, instructions (callgrind, whole process, median of %1)")
                 .arg(kCallgrindRuns),
             counted ? millions(median(editorInstructions)) : QStringLiteral("valgrind failed or missing"),
             counted ? QStringLiteral("%1 (same bare window)").arg(millions(median(bareInstructions)))
                     : QStringLiteral("—"),
             instructionRatio, QStringLiteral("≤ 1.6 ×"), counted && instructionRatio <= 1.6});

        // For comparison, the start with no file to open, where the window shows no page: how much of the
        // start is the first page's content.
        const QString emptyIni = dir.filePath(QStringLiteral("empty.ini"));
        EditorSettings nothingToOpen;
        nothingToOpen.autoRead = false;
        nothingToOpen.write(emptyIni);
        const std::vector<std::string> emptyEditor{ALDERVALE_BENCH_EDITOR_START, emptyIni.toStdString()};
        std::vector<double> emptyInstructions;
        for (int run = 0; run < kCallgrindRuns; ++run)
            emptyInstructions.push_back(callgrindInstructions(emptyEditor, outFile));
        const bool emptyCounted = counted && std::none_of(emptyInstructions.begin(), emptyInstructions.end(),
                                                          [](double n) { return n < 0; });
        rows.push_back(
            {QStringLiteral("the same with no file to open, the window showing no page (for comparison)"),
             emptyCounted ? millions(median(emptyInstructions))
                          : QStringLiteral("valgrind failed or missing"),
             emptyCounted ? QStringLiteral("%1 (same bare window)").arg(millions(median(bareInstructions)))
                          : QStringLiteral("—"),
             emptyCounted ? median(emptyInstructions) / median(bareInstructions) : -1, QStringLiteral("—"),
             true, false});

        const double rssRatio = median(editorRss) / median(bareRss);
        rows.push_back({QStringLiteral("peak memory (RSS, median)"), mebibytes(median(editorRss)),
                        QStringLiteral("%1 (same bare window)").arg(mebibytes(median(bareRss))), rssRatio,
                        QStringLiteral("≤ 1.15 ×"), rssRatio <= 1.15});
    }

    // Slot switch and save: in this process, through the real window and its menu entries.
    {
        MainWindow window(dir.filePath(QStringLiteral("inprocess.ini")));
        window.setUnattended(true);
        window.show();
        window.openFile(savePath);
        if (window.hasWarned()) {
            std::fprintf(stderr, "the sample did not load\n");
            return 1;
        }
        QList<QAction *> slotActions;
        for (const char *name : {"N11", "N21", "N31", "N41"}) {
            QAction *action = window.findChild<QAction *>(QLatin1String(name));
            if (action && action->isEnabled())
                slotActions.append(action);
        }
        constexpr int kSwitches = 2000;
        std::vector<double> switchUs;
        QElapsedTimer timer;
        for (int n = -100; n < kSwitches; ++n) {
            QAction *next = slotActions[n < 0 ? 0 : n % slotActions.size()];
            timer.start();
            next->trigger();
            const qint64 ns = timer.nsecsElapsed();
            if (n >= 0)
                switchUs.push_back(double(ns) / 1000.0);
            QCoreApplication::processEvents(); // the repaint is not part of the switch
        }
        const double switchMedian = median(switchUs);
        rows.push_back(
            {QStringLiteral("slot switch: refill of all three pages (median of %1)").arg(kSwitches),
             QStringLiteral("%1 µs").arg(switchMedian, 0, 'f', 1), QStringLiteral("—"), -1,
             QStringLiteral("≤ 200 µs"), switchMedian <= 200});

        // One digit typed into money on the party page: the key event, the write-through into the
        // image and the refresh of whatever shows the field. A backspace, not timed, takes it away again.
        window.findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(1);
        QCoreApplication::processEvents();
        auto *money = window.findChild<NumberEdit *>(QStringLiteral("NumberEditParty3"));
        if (!money) {
            std::fprintf(stderr, "no money field\n");
            return 1;
        }
        money->setFocus();
        money->setValue(1234);
        money->end(false);
        auto sendKey = [money](Qt::Key key, const QString &text) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(money, &press);
            QCoreApplication::sendEvent(money, &release);
        };
        constexpr int kKeys = 5000;
        std::vector<double> keyUs;
        for (int n = -100; n < kKeys; ++n) {
            const int digit = 1 + (n + 100) % 9;
            timer.start();
            sendKey(Qt::Key(Qt::Key_0 + digit), QString::number(digit));
            const qint64 ns = timer.nsecsElapsed();
            if (n >= 0)
                keyUs.push_back(double(ns) / 1000.0);
            sendKey(Qt::Key_Backspace, QString());
        }
        if (money->value() != 1234 || window.document()->workingSlot().u8(0x447) != (1234 & 0xFF)) {
            std::fprintf(stderr, "typing into money did not go as planned\n");
            return 1;
        }
        const double keyMedian = median(keyUs);
        rows.push_back(
            {QStringLiteral("one digit typed into money: write-through + refresh (median of %1)").arg(kKeys),
             QStringLiteral("%1 µs").arg(keyMedian, 0, 'f', 1), QStringLiteral("—"), -1,
             QStringLiteral("≤ 50 µs"), keyMedian <= 50});

        // Undo: steps of one field each, alternating between two fields so that none joins another;
        // the heap they hold, then undoing them one at a time with the refresh of the page.
        {
            auto *battles = window.findChild<NumberEdit *>(QStringLiteral("NumberEditParty5"));
            QAction *undo = window.findChild<QAction *>(QStringLiteral("Undo1"));
            QUndoStack *stack = window.document()->undoStack();
            constexpr int kSteps = 10000;
            window.document()->endTyping(); // as leaving the field after the typing above would
            const int stepsBefore = stack->index();
            const size_t heapBefore = mallinfo2().uordblks;
            for (int n = 0; n < kSteps; ++n)
                (n % 2 ? battles : money)->setValue(1000 + n);
            const size_t heapAfter = mallinfo2().uordblks;
            if (!battles || !undo || stack->index() != stepsBefore + kSteps) {
                std::fprintf(stderr, "the undo steps did not go as planned\n");
                return 1;
            }
            const double heapKiB = double(heapAfter - heapBefore) / 1024.0;
            rows.push_back({QStringLiteral("heap held by %1 single-field undo steps").arg(kSteps),
                            QStringLiteral("%1 MiB (%2 bytes a step)")
                                .arg(heapKiB / 1024.0, 0, 'f', 2)
                                .arg(heapKiB * 1024.0 / kSteps, 0, 'f', 0),
                            QStringLiteral("—"), -1, QStringLiteral("≤ 2 MiB"), heapKiB <= 2048});

            constexpr int kUndos = 2000;
            std::vector<double> undoUs;
            for (int n = 0; n < kUndos; ++n) {
                timer.start();
                undo->trigger();
                undoUs.push_back(double(timer.nsecsElapsed()) / 1000.0);
            }
            const double undoMedian = median(undoUs);
            rows.push_back(
                {QStringLiteral("undo of one field's step with its refresh (median of %1)").arg(kUndos),
                 QStringLiteral("%1 µs").arg(undoMedian, 0, 'f', 1), QStringLiteral("—"), -1,
                 QStringLiteral("≤ 200 µs"), undoMedian <= 200});
        }

        QAction *save = window.findChild<QAction *>(QStringLiteral("Save1"));
        const QByteArray contents = window.document()->working().fileContents();
        const QString floorPath = dir.filePath(QStringLiteral("floor.srm"));
        constexpr int kSaves = 200;
        std::vector<double> saveMs, floorMs;
        auto timeSave = [&] {
            timer.start();
            save->trigger();
            return timer.nsecsElapsed();
        };
        // The floor is a durable atomic write as such: the commit syncs the file, and the folder is
        // synced after it so that the rename itself lasts, as the save does.
        auto timeFloor = [&] {
            timer.start();
            QSaveFile file(floorPath);
            bool written =
                file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
            const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
            written = written && folder >= 0 && ::fsync(folder) == 0;
            if (folder >= 0)
                ::close(folder);
            return written ? timer.nsecsElapsed() : qint64(-1);
        };
        for (int n = -10; n < kSaves; ++n) {
            // Whichever syncs second may find the journal already flushed: take turns going first.
            qint64 saveNs = 0;
            qint64 floorNs = 0;
            if (n % 2) {
                saveNs = timeSave();
                floorNs = timeFloor();
            } else {
                floorNs = timeFloor();
                saveNs = timeSave();
            }
            if (floorNs < 0 || window.hasWarned()) {
                std::fprintf(stderr, "a save failed\n");
                return 1;
            }
            if (n >= 0) {
                saveMs.push_back(double(saveNs) / 1e6);
                floorMs.push_back(double(floorNs) / 1e6);
            }
        }
        const double saveRatio = median(saveMs) / median(floorMs);
        rows.push_back(
            {QStringLiteral("save: lock, checksums, atomic write, exchange and check, fsync of file and "
                            "folder (median of %1)")
                 .arg(kSaves),
             milliseconds(median(saveMs)),
             QStringLiteral("%1 (8 KiB QSaveFile write + commit, then fsync of the folder)")
                 .arg(milliseconds(median(floorMs))),
             saveRatio, QStringLiteral("≤ 1.55 ×"), saveRatio <= 1.55});
    }

    // aldervale-srm check over 10,000 saves, against cat of the same files, both from the page cache.
    {
        constexpr int kFiles = 10000;
        const QByteArray sampleBytes = [&] {
            QFile file(sample);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QDir(dir.path()).mkdir(QStringLiteral("many"));
        std::vector<std::string> catArguments{"cat"};
        std::vector<std::string> checkArguments{ALDERVALE_BENCH_SRM, "check"};
        for (int n = 0; n < kFiles; ++n) {
            QByteArray bytes = sampleBytes;
            bytes[0x4C2] = char(n & 0xFF); // each file its own, some with a stale checksum
            const QString path =
                dir.filePath(QStringLiteral("many/save-%1.srm").arg(n, 5, 10, QLatin1Char('0')));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            catArguments.push_back(path.toStdString());
            checkArguments.push_back(path.toStdString());
        }
        std::vector<double> catMs, checkMs;
        for (int run = -1; run < 7; ++run) {
            const double c = runToEnd(catArguments);
            const double k = runToEnd(checkArguments);
            if (c < 0 || k < 0) {
                std::fprintf(stderr, "cat or aldervale-srm check failed\n");
                return 1;
            }
            if (run >= 0) {
                catMs.push_back(c);
                checkMs.push_back(k);
            }
        }
        // Throughput is files per second: check's share of cat's is cat's time over check's.
        const double share = median(catMs) / median(checkMs);
        rows.push_back(
            {QStringLiteral("`aldervale-srm check` over %1 files (median of 7 runs)").arg(kFiles),
             milliseconds(median(checkMs)),
             QStringLiteral("%1 (`cat` of the same files to /dev/null)").arg(milliseconds(median(catMs))),
             share, QStringLiteral("≥ 0.5 × (throughput)"), share >= 0.5});
    }

    std::printf("| figure | measured | floor | ratio | target | met |\n|---|---|---|---|---|---|\n");
    bool allMet = true;
    for (const Row &row : rows) {
        allMet = allMet && (row.met || !row.judged);
        const QString ratio =
            row.ratio < 0 ? QStringLiteral("—") : QStringLiteral("%1 ×").arg(row.ratio, 0, 'f', 2);
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.figure), qPrintable(row.measured),
                    qPrintable(row.floor), qPrintable(ratio), qPrintable(row.target),
                    !row.judged ? "—"
                    : row.met   ? "yes"
                                : "**no**");
    }
    return allMet ? 0 : 3;
}
