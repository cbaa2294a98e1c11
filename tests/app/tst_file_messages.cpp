#include "app/file_messages.h"
#include "save/save_file.h"

#include <QTest>

// The editor's words for each file error, exactly as the user reads them; the window tests show them
// in their boxes, this table holds every one, whatever the disk allows.
class FileMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void errorsAreWordedAsShown_data();
    void errorsAreWordedAsShown();
    void onlyTheRememberedFileIsMissingFromLastTime();
};

void FileMessagesTest::errorsAreWordedAsShown_data()
{
    QTest::addColumn<bool>("load"); // a LoadError, else a WriteError
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    using save::LoadError;
    using save::WriteError;
    QTest::newRow("missing") << true << int(LoadError::Missing) << "/saves/gone.srm"
                             << "ファイル /saves/gone.srm が見つかりません";
    QTest::newRow("unreadable") << true << int(LoadError::Unreadable) << "/saves/セーブ データ.srm"
                                << "ファイル /saves/セーブ データ.srm は開けません";
    QTest::newRow("too short") << true << int(LoadError::TooShort) << "/saves/short.srm"
                               << "ファイルのサイズが8192バイトに足りません";
    QTest::newRow("too large") << true << int(LoadError::TooLarge) << "/saves/huge.srm"
                               << "ファイル /saves/huge.srm は大きすぎるため開けません（16 MiB まで）";
    QTest::newRow("too large, markers in the name")
        << true << int(LoadError::TooLarge) << "/saves/%1 of %2.srm"
        << "ファイル /saves/%1 of %2.srm は大きすぎるため開けません（16 MiB まで）";
    QTest::newRow("backup") << false << int(WriteError::Backup) << "/saves/a.srm.bak1"
                            << "バックアップファイル /saves/a.srm.bak1 を作成できません";
    QTest::newRow("write") << false << int(WriteError::Write) << "/saves/a.srm"
                           << "ファイル /saves/a.srm を作成できません";
}

void FileMessagesTest::errorsAreWordedAsShown()
{
    QFETCH(bool, load);
    QFETCH(int, error);
    QFETCH(QString, path);
    QFETCH(QString, text);
    if (load) {
        save::LoadResult result;
        result.error = save::LoadError(error);
        result.path = path;
        result.size = 100;
        QCOMPARE(loadFailureText(result), text);
    } else {
        save::WriteResult result;
        result.error = save::WriteError(error);
        result.failedPath = path;
        QCOMPARE(writeFailureText(result), text);
    }
}

void FileMessagesTest::onlyTheRememberedFileIsMissingFromLastTime()
{
    save::LoadResult result;
    result.error = save::LoadError::Missing;
    result.path = QStringLiteral("/saves/gone.srm");
    QCOMPARE(loadFailureText(result, FileOrigin::Remembered),
             QStringLiteral("前回開いたファイルが存在しません"));
    QCOMPARE(loadFailureText(result, FileOrigin::Named),
             QStringLiteral("ファイル /saves/gone.srm が見つかりません"));
    // Other failures read the same whichever way the path came.
    result.error = save::LoadError::TooShort;
    QCOMPARE(loadFailureText(result, FileOrigin::Remembered), loadFailureText(result, FileOrigin::Named));
}

QTEST_APPLESS_MAIN(FileMessagesTest)
#include "tst_file_messages.moc"
