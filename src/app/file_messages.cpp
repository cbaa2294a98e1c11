#include "app/file_messages.h"

#include "app/shown_names.h"
#include "save/save_file.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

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
        return FileMessages::tr("ファイル %1 が見つかりません").arg(shownPath(result.path));
    case save::LoadError::Unreadable:
        return FileMessages::tr("ファイル %1 は開けません").arg(shownPath(result.path));
    case save::LoadError::TooShort:
        return FileMessages::tr("ファイルのサイズが8192バイトに足りません");
    case save::LoadError::TooLarge:
        // One arg() call: chained ones would fill a %2 written in the file's name.
        return FileMessages::tr("ファイル %1 は大きすぎるため開けません（%2 MiB まで）")
            .arg(shownPath(result.path), QString::number(save::kMaxFileSize / (1024 * 1024)));
    }
    return QString();
}

QString writeFailureText(const save::WriteResult &result)
{
    switch (result.error) {
    case save::WriteError::None:
        break;
    case save::WriteError::Backup:
        return FileMessages::tr("バックアップファイル %1 を作成できません").arg(shownPath(result.failedPath));
    case save::WriteError::Write:
    case save::WriteError::ChangedMeanwhile: // the editor asks about such a file before it saves
    case save::WriteError::Busy:
        return FileMessages::tr("ファイル %1 を作成できません").arg(shownPath(result.failedPath));
    }
    return QString();
}

namespace {

// The system's reason in the player's words; empty when there is none.
QString systemReason(int error)
{
    switch (error) {
    case 0:
        return {};
    case ENOENT:
        return FileMessages::tr("その名前のファイルはありません。");
    case ENOTDIR:
        return FileMessages::tr("パスの途中にフォルダーでないものがあります。");
    case EACCES:
    case EPERM:
        return FileMessages::tr("アクセスする権限がありません。");
    case EROFS:
        return FileMessages::tr("読み取り専用のドライブです。");
    case ENOSPC:
    case EDQUOT:
        return FileMessages::tr("ディスクがいっぱいです。");
    case EISDIR:
        return FileMessages::tr("フォルダーです。");
    case EIO:
        return FileMessages::tr("ディスクの読み書きでエラーが起きました。");
    case ENAMETOOLONG:
        return FileMessages::tr("名前が長すぎます。");
    case ELOOP:
        return FileMessages::tr("シンボリックリンクの階層が多すぎます。");
    default:
        return FileMessages::tr("システムのエラーです（%1）。")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Reason and advice as one line, either part possibly empty: Japanese runs the sentences together,
// English puts a space between them.
QString reasonAndAdvice(const QString &reason, const QString &advice)
{
    if (reason.isEmpty() || advice.isEmpty())
        return reason + advice;
    return FileMessages::tr("%1%2", "the reason for a file error, then what to do").arg(reason, advice);
}

QString saveElsewhereAdvice()
{
    return FileMessages::tr("「名前を付けて保存」で別の場所に保存してください");
}

// A file another user owns, saved by a member of its group who may not give it that group.
QString ownerNotKeptReason()
{
    return FileMessages::tr("ファイルの所有者もグループも引き継げないため、所有者が読めなくなります。");
}

QString otherFileAdvice()
{
    return FileMessages::tr("エミュレーターが書き出した .srm ファイルを選んでください");
}

} // namespace

QString loadFailureDetails(const save::LoadResult &result, FileOrigin origin)
{
    switch (result.error) {
    case save::LoadError::None:
        break;
    case save::LoadError::Missing:
        if (origin == FileOrigin::Remembered) {
            const QString reason =
                reasonAndAdvice(FileMessages::tr("%1 を開けませんでした。").arg(shownPath(result.path)),
                                systemReason(result.systemError));
            return reasonAndAdvice(reason,
                                   FileMessages::tr("ファイル > 開く で開くファイルを選んでください"));
        }
        return reasonAndAdvice(systemReason(result.systemError),
                               FileMessages::tr("場所と名前を確かめて、もう一度開いてください"));
    case save::LoadError::Unreadable:
        if (result.notRegularFile) {
            return reasonAndAdvice(
                result.systemError == EISDIR
                    ? systemReason(EISDIR)
                    : FileMessages::tr("デバイスやパイプなどで、普通のファイルではありません。"),
                otherFileAdvice());
        }
        if (result.systemError == EACCES || result.systemError == EPERM)
            return reasonAndAdvice(
                FileMessages::tr("読み取る権限がありません。"),
                FileMessages::tr(
                    "ファイルのアクセス権を確かめるか、読める場所にコピーしてから開いてください"));
        if (result.systemError == ELOOP)
            return reasonAndAdvice(
                systemReason(ELOOP),
                FileMessages::tr("リンクの指す先を確かめるか、ファイルそのものを開いてください"));
        return reasonAndAdvice(systemReason(result.systemError),
                               FileMessages::tr("ディスクを確かめて、もう一度開いてください"));
    case save::LoadError::TooShort:
        return reasonAndAdvice(
            FileMessages::tr("このファイルは %1 バイトで、セーブデータには足りません。").arg(result.size),
            otherFileAdvice());
    case save::LoadError::TooLarge:
        return reasonAndAdvice(
            FileMessages::tr("このファイルは %1 バイトあり、セーブデータにしては大きすぎます。")
                .arg(result.size),
            otherFileAdvice());
    }
    return QString();
}

QString writeFailureDetails(const save::WriteResult &result)
{
    const int error = result.systemError;
    const bool full = error == ENOSPC || error == EDQUOT;
    switch (result.error) {
    case save::WriteError::None:
        break;
    case save::WriteError::Backup: {
        QString reason = result.ownerNotKept ? ownerNotKeptReason() : systemReason(error);
        QString advice =
            FileMessages::tr("ファイルは保存していません。「バックアップファイルを作成」を外すか、"
                             "「名前を付けて保存」で別の場所に保存してください");
        if (error == 0)
            reason = FileMessages::tr("バックアップの番号が %1 まで全て使われています。")
                         .arg(save::kMaxBackupNumber);
        if (error == 0)
            advice = FileMessages::tr(
                "ファイルは保存していません。古いバックアップファイルを削除してから保存してください");
        else if (full)
            advice = FileMessages::tr("ファイルは保存していません。空きを作ってからもう一度保存してください");
        return reasonAndAdvice(reason, advice);
    }
    case save::WriteError::Write:
        if (result.ownerNotKept)
            return reasonAndAdvice(ownerNotKeptReason(), saveElsewhereAdvice());
        if (full)
            return reasonAndAdvice(
                systemReason(error),
                FileMessages::tr(
                    "空きを作ってからもう一度保存するか、「名前を付けて保存」で別の場所に保存してください"));
        if (error == EACCES || error == EPERM) {
            // The save itself is refused, or the folder that its new contents go to first.
            const QString reason = result.refusedPath == result.failedPath
                                       ? FileMessages::tr("読み取り専用です。")
                                       : FileMessages::tr("フォルダー %1 に書き込む権限がありません。")
                                             .arg(shownPath(result.refusedPath));
            return reasonAndAdvice(reason, saveElsewhereAdvice());
        }
        return reasonAndAdvice(systemReason(error), saveElsewhereAdvice());
    case save::WriteError::ChangedMeanwhile:
        return reasonAndAdvice(
            FileMessages::tr("保存の間に別のプログラムがファイルを書き換えました。"),
            FileMessages::tr("ファイルは保存していません。もう一度保存すると、上書きするかどうかを"
                             "確かめます"));
    case save::WriteError::Busy:
        return reasonAndAdvice(
            FileMessages::tr("別のプログラムがファイルに書き込んでいます。"),
            FileMessages::tr("ファイルは保存していません。少し待ってからもう一度保存してください"));
    }
    return QString();
}

QString noSaveText()
{
    return FileMessages::tr("セーブデータがありません");
}

QString noSaveDetails()
{
    return reasonAndAdvice(
        FileMessages::tr("4つのスロットのどれにもセーブデータの印がありません。"),
        FileMessages::tr("ゲームでセーブしたあとにエミュレーターが書き出した .srm ファイルを"
                         "選んでください"));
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

QString cannotOpenThatDetails(const QString &path)
{
    if (path.isEmpty())
        return reasonAndAdvice(FileMessages::tr("ファイルが選ばれていません。"),
                               FileMessages::tr("開くファイルを選んでください"));
    return reasonAndAdvice(FileMessages::tr("名前が .srm で終わっていません。"), otherFileAdvice());
}

QString noFileOpenText()
{
    return FileMessages::tr("現在ファイルを開いていません");
}
