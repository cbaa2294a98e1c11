// Helper of tst_crash_safety: opens the save at argv[1] and saves it over and over through the
// editor's save path, alternating between the file's first contents and the second image of
// argv[2], until it is killed.

#include "document/save_document.h"
#include "save/save_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile other(QString::fromLocal8Bit(argv[2]));
    if (!other.open(QIODevice::ReadOnly))
        return 2;
    const save::SaveImage second = save::SaveImage::fromFileContents(other.readAll());

    SaveDocument document;
    if (!document.load(path).ok())
        return 2;
    const save::SaveImage first = document.working();
    std::puts("saving");
    std::fflush(stdout);
    for (unsigned n = 0;; ++n) {
        document.working() = n % 2 ? first : second;
        if (!document.save(false).ok())
            return 1;
    }
}
