#include "cli/command_support.h"

#include "save/save_file.h"

#include <QTextStream>

namespace cli {

using save::SaveImage;

namespace {

const QString kProgram = QStringLiteral("aldervale-srm");
} // namespace

void complain(Output io, const QString &message)
{
    io.err << kProgram << ": " << message << Qt::endl;
}

QString hex16(quint16 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString hexOffset(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(3, QLatin1Char('0'));
}

Loaded load(const QString &path)
{
    Loaded loaded;
    const save::LoadResult result = save::loadSaveFile(path);
    switch (result.error) {
    case save::LoadError::None:
        loaded.image = result.image;
        loaded.size = result.image.bytes().size() + result.image.tail().size();
        return loaded;
    case save::LoadError::Missing:
        loaded.problem = QStringLiteral("%1: no such file").arg(path);
        break;
    case save::LoadError::Unreadable:
        loaded.problem = QStringLiteral("%1: cannot be read").arg(path);
        break;
    case save::LoadError::TooLarge:
        loaded.problem = QStringLiteral("%1: %2 bytes; larger than any save file (at most %3)")
                             // One arg() call: a path holding "%2" comes out as it is.
                             .arg(path, QString::number(result.size), QString::number(save::kMaxFileSize));
        break;
    case save::LoadError::TooShort:
        loaded.problem = QStringLiteral("%1: %2 bytes; a save file holds at least %3")
                             // One arg() call: a path holding "%2" comes out as it is.
                             .arg(path, QString::number(result.size), QString::number(SaveImage::kSize));
        break;
    }
    loaded.exitCode = kFileError;
    return loaded;
}

int writeSave(const QString &path, const SaveImage &image, bool backup, Output io)
{
    const save::WriteResult result = save::writeSaveFile(path, image.fileContents(), backup);
    switch (result.error) {
    case save::WriteError::None:
        if (!result.backupPath.isEmpty())
            io.out << "backup: " << result.backupPath << Qt::endl;
        return kSuccess;
    case save::WriteError::Backup:
        complain(io, QStringLiteral("%1: no backup could be made; nothing was written").arg(path));
        return kWriteFailed;
    case save::WriteError::Write:
        break;
    }
    complain(io, QStringLiteral("%1: cannot be written; the file is unchanged").arg(path));
    return kWriteFailed;
}

} // namespace cli
