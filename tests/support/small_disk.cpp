/*
 * Mounts a size-limited tmpfs on a folder by calling the mount program, and unmounts it when the
 * object is destroyed. Tests can then hit a full or read-only disk for real. Each command runs
 * through run, which merges stdout and stderr. A command counts as success only if it exits
 * normally with code zero within ten seconds. The constructor keeps that output as the reason when
 * mounting fails.
 */
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return ok;
}
} // namespace

SmallDisk::SmallDisk(const QString &folder, qint64 sizeBytes) : m_folder(folder)
{
    QDir().mkpath(folder);
    QString output;
    m_mounted = run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1,mode=0777").arg(sizeBytes), QStringLiteral("tmpfs"), folder},
                    &output);
    if (!m_mounted)
        m_why = QStringLiteral("cannot mount a small tmpfs here (needs root): %1").arg(output);
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

bool SmallDisk::fillLeaving(qint64 freeBytes)
{
    QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, 'x');
    // Writes are unbuffered, so a write that does not fit whole shows up at once and ends the
    // loop.
    while (filler.write(page) == page.size()) {
    }
    filler.close();
    const qint64 size = QFile(filler.fileName()).size();
    // Shrinking the filler hands back exactly freeBytes. For example, a 1048576-byte filler with
    // freeBytes 8192 becomes 1040384 bytes. It fails when the filler is smaller than freeBytes.
    return size >= freeBytes && QFile::resize(filler.fileName(), size - freeBytes);
}

bool SmallDisk::remountReadOnly()
{
    return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder});
}
