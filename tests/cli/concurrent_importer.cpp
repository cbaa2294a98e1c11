// Helper of tst_aldervale_srm: runs aldervale-srm's import of argv[2] into slot 1 of the save at argv[1]
// with a backup, while "another program" (an emulator) writes the save between the import's write and
// its rename: it sets the first slot's first level byte to 0x63.

#include "cli/commands.h"
#include "save/save_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {
QString savePath;

void writeAsAnotherProgram()
{
    QFile file(savePath);
    if (file.open(QIODevice::ReadWrite) && file.seek(0x02))
        file.write("\x63", 1);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 100;
    savePath = QString::fromLocal8Bit(argv[1]);
    save::testing::beforeSaveIsNamed = writeAsAnotherProgram;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::importSlot(savePath, 0, QString::fromLocal8Bit(argv[2]), true, {out, err});
}
