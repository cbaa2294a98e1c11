#include "app/file_messages.h"

#include "save/save_file.h"

#include <QCoreApplication>

namespace {
struct FileMessages {
    Q_DECLARE_TR_FUNCTIONS(FileMessages)
};
} // namespace

QString loadFailureText(const save::LoadResult &result, FileOrigin origin)
{
    switch (result.error) {
    case save::LoadError::None:
        break;
    case save::LoadError::Missing:
        if (origin == FileOrigin::Remembered)
            return FileMessages::tr("前回開いたファイルが存在しません");
        return FileMessages::tr("ファイル %1 が見つかりません").arg(result.path);
    case save::LoadError::Unreadable:
        return FileMessages::tr("ファイル %1 は開けません").arg(result.path);
    case save::LoadError::TooShort:
        return FileMessages::tr("ファイルのサイズが8192バイトに足りません");
    case save::LoadError::TooLarge:
        // One arg() call: chained ones would fill a %2 written in the file's name.
        return FileMessages::tr("ファイル %1 は大きすぎるため開けません（%2 MiB まで）")
            .arg(result.path, QString::number(save::kMaxFileSize / (1024 * 1024)));
    }
    return QString();
}

QString writeFailureText(const save::WriteResult &result)
{
    switch (result.error) {
    case save::WriteError::None:
        break;
    case save::WriteError::Backup:
        return FileMessages::tr("バックアップファイル %1 を作成できません").arg(result.failedPath);
    case save::WriteError::Write:
    case save::WriteError::ChangedMeanwhile: // the editor asks about such a file before it saves
        return FileMessages::tr("ファイル %1 を作成できません").arg(result.failedPath);
    }
    return QString();
}

QString noSaveText()
{
    return FileMessages::tr("セーブデータがありません");
}

QString noFileOpenHintText()
{
    return FileMessages::tr("ファイル > 開く (Ctrl+O) で .srm ファイルを開くか、ここにドロップしてください");
}

QString noSaveInFileText()
{
    return FileMessages::tr("このファイルにはセーブデータがありません");
}

QString cannotOpenThatText()
{
    return FileMessages::tr("そのファイルは開けません");
}

QString noFileOpenText()
{
    return FileMessages::tr("現在ファイルを開いていません");
}
