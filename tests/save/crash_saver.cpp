// Helper of tst_crash_safety: saves over the save at argv[1] again and again through the editor's
// save path, alternating between the file's first contents and the image of argv[2] and printing the
// number of saves made after each, until it is killed; or makes one save whose backup is killed half way.

#include "document/save_document.h"
#include "save/save_file.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // crash_saver --killed-before-backup-is-named SAVE: one save with a backup, killed once the backup
    // is written and before it has its name.
    if (argc == 3 && std::strcmp(argv[1], "--killed-before-backup-is-named") == 0) {
        save::testing::beforeBackupIsNamed = [] { ::raise(SIGKILL); };
        const QString path = QString::fromLocal8Bit(argv[2]);
        return save::writeSaveFile(path, QByteArray(8192, '\x5A'), true).ok() ? 0 : 1;
    }
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Two documents on the same file, one holding each image.
    SaveDocument first;
    SaveDocument second;
    if (!first.load(path).ok() || !second.load(QString::fromLocal8Bit(argv[2])).ok())
        return 2;
    second.setFilePath(path);
    std::puts("saving");
    std::fflush(stdout);
    // Each finished save is announced, so that the test can let a few of them happen first.
    for (unsigned n = 0;; ++n) {
        if (!(n % 2 ? first : second).save(false).ok())
            return 1;
        std::printf("%u\n", n + 1);
        std::fflush(stdout);
    }
}
