// Helper of tst_crash_safety: saves over the save at argv[1] again and again through the editor's
// save path, alternating between the file's first contents and the image of argv[2] and printing the
// number of saves made after each, until it is killed; or makes one save killed half way.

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
    // is written and before it has its name; --killed-before-save-is-named SAVE: the same once the new
    // contents are written and before they take the save's name (no backup).
    if (argc == 3 && (std::strcmp(argv[1], "--killed-before-backup-is-named") == 0 ||
                      std::strcmp(argv[1], "--killed-before-save-is-named") == 0)) {
        const bool backup = std::strcmp(argv[1], "--killed-before-backup-is-named") == 0;
        (backup ? save::testing::beforeBackupIsNamed : save::testing::beforeSaveIsNamed) = [] {
            ::raise(SIGKILL);
        };
        const QString path = QString::fromLocal8Bit(argv[2]);
        const save::FileFingerprint read = save::currentFingerprint(path);
        return save::writeSaveFile(path, QByteArray(8192, '\x5A'), backup, &read).ok() ? 0 : 1;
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
    // Each finished save is announced, so that the test can let a few of them happen first. Each
    // document overwrites what the other one wrote, as the player would after being asked.
    save::FileFingerprint onDisk = first.fingerprint();
    for (unsigned n = 0;; ++n) {
        SaveDocument &saving = n % 2 ? first : second;
        if (!saving.save(false, &onDisk).ok())
            return 1;
        onDisk = saving.fingerprint();
        std::printf("%u\n", n + 1);
        std::fflush(stdout);
    }
}
