#include "app/file_messages.h"

#include "save/save_file.h"

QString loadFailureText(const save::LoadResult &result, FileOrigin origin)
{
    switch (result.error) {
    case save::LoadError::None:
        break;
    case save::LoadError::Missing:
        if (origin == FileOrigin::Remembered)
            return QStringLiteral("前回開いたファイルが存在しません");
        return QStringLiteral("ファイル %1 が見つかりません").arg(result.path);
    case save::LoadError::Unreadable:
        return QStringLiteral("ファイル %1 は開けません").arg(result.path);
    case save::LoadError::TooShort:
        return QStringLiteral("ファイルのサイズが8192バイトに足りません");
    case save::LoadError::TooLarge:
        // One arg() call: chained ones would fill a %2 written in the file's name.
        return QStringLiteral("ファイル %1 は大きすぎるため開けません（%2 MiB まで）")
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
        return QStringLiteral("バックアップファイル %1 を作成できません").arg(result.failedPath);
    case save::WriteError::Write:
    case save::WriteError::ChangedMeanwhile: // the editor asks about such a file before it saves
        return QStringLiteral("ファイル %1 を作成できません").arg(result.failedPath);
    }
    return QString();
}

QString noSaveText()
{
    return QStringLiteral("セーブデータがありません");
}

QString noFileOpenHintText()
{
    return QStringLiteral("ファイル > 開く (Ctrl+O) で .srm ファイルを開くか、ここにドロップしてください");
}

QString noSaveInFileText()
{
    return QStringLiteral("このファイルにはセーブデータがありません");
}

QString cannotOpenThatText()
{
    return QStringLiteral("そのファイルは開けません");
}

QString noFileOpenText()
{
    return QStringLiteral("現在ファイルを開いていません");
}
