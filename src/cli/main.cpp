// aldervale-srm: the editor's knowledge of Aldervale saves on the command line.

#include "cli/command_line.h"
#include "cli/command_support.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Standard output written straight to its descriptor, as the shell opened it (appended to where it was
// opened to append), every write checked: the first refusal is kept with the system's reason, which a
// QFile loses when part of a write got through.
class StandardOutput : public QIODevice {
public:
    StandardOutput() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    // The errno of the first refused write, or 0.
    int refusal() const { return m_refusal; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            const ssize_t written = ::write(STDOUT_FILENO, data + done, size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (m_refusal == 0)
                    m_refusal = written < 0 ? errno : EIO;
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    int m_refusal = 0;
};
} // namespace

int main(int argc, char *argv[])
{
    // A write beyond the file-size limit then fails (EFBIG) and is reported like any other, instead of
    // the signal ending the program with a core dump.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("aldervale-srm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ALDERVALE_VERSION));
    const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
    StandardOutput standardOutput;
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    int exitCode =
        cli::run(QCoreApplication::arguments(), QCoreApplication::applicationVersion(), {out, err});
    out.flush();
    // What a command said is part of its work: output that did not arrive whole is a failure. Some file
    // systems report a failed write only when the file is closed.
    int refusal = standardOutput.refusal();
    if (refusal == 0 && out.status() != QTextStream::Ok)
        refusal = EIO;
    if (refusal == 0 && outputOpen && ::close(STDOUT_FILENO) != 0)
        refusal = errno;
    if (refusal != 0) {
        err << "aldervale-srm: standard output cannot be written" << cli::systemReason(refusal) << Qt::endl;
        exitCode = cli::kWriteFailed;
    }
    err.flush();
    return exitCode;
}
