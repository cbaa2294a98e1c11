/*
 * Checks the lines of the editor's change review, opened from the 変更点を表示 menu entry or through
 * compareWithFile, and of describeChanges called directly. Each window test opens a save in an
 * editor session, changes one control, then reads the review's list in a modal handler. Expected
 * lines take the form slot / field: before → after, and a save with no edits gives the single line
 * 違いはありません.
 */
#include "app/change_list.h"
#include "app/main_window.h"
#include "document/save_document.h"
#include "support/editor_session.h"
#include "support/save_fixtures.h"
#include "support/slot_bytes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

// 変更点を表示 and ファイルと比較 list, in the player's words, exactly the fields that differ.
class ReviewChangesTest : public QObject {
    Q_OBJECT

private slots:
    void reviewNamesExactlyTheEditedFields_data();
    void reviewNamesExactlyTheEditedFields();
    void linesReadAsThePagesShowTheFields_data();
    void linesReadAsThePagesShowTheFields();
    void compareWithABackup();
    void slotCommandsAndUnknownBytesAreNamed();
};

namespace {

// Opens the review window through its menu entry and returns its lines.
QStringList reviewLines(support::EditorSession &session, const QString &entry, bool *ok)
{
    QStringList lines;
    // The handler is armed before the window opens because the review window is modal and the call
    // below returns only when it closes. The handler copies every row of ChangesList and presses
    // ChangesClose; with no list, lines stays empty.
    auto answer = support::answerNextModal([&lines](QWidget *window) {
        auto *list = support::findChildNamed<QListWidget>(window, QStringLiteral("ChangesList"));
        for (int row = 0; list && row < list->count(); ++row)
            lines << list->item(row)->text();
        support::press(window, QStringLiteral("ChangesClose"));
    });
    // An empty entry reviews unsaved edits through the Changes1 menu entry; any other entry is a
    // file path given to compareWithFile.
    if (entry.isEmpty())
        *ok = session.trigger(QStringLiteral("Changes1"));
    else {
        session.window()->compareWithFile(entry);
        *ok = true;
    }
    *ok = answer.wait() && *ok;
    // lines is filled by the handler during wait(). ok is true only when the trigger worked and
    // the modal was answered.
    return lines;
}

// The sample save with 36 hours, 0 minutes and 30 seconds played and, at inventory position 2, one of
// the items that share the name "アイテム００００".
QByteArray sampleToReview()
{
    QByteArray image = fixtures::sampleImage();
    // Little-endian 0x0076AE08 is 7,777,800, and 7,777,800 / 60 is 129,630 seconds: 36 hours, 0
    // minutes and 30 seconds, the 36:00:30 the play-time row expects.
    fixtures::setBytesAt(image, 0x44A, QByteArray::fromHex("08ae7600")); // 7,777,800 sixtieths
    // 0x6F is 111, the #111 in the same-name row; editInventoryLine(1, 0x70, 10) below turns it
    // into 0x70, which is 112.
    fixtures::setByteAt(image, 0x141, 0x6F);
    return image;
}

} // namespace

void ReviewChangesTest::reviewNamesExactlyTheEditedFields_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    // start and end are matched as prefix and suffix, so the unedited value between them is left
    // free. An empty end accepts any ending, and three rows build their end at run time.
    QTest::addColumn<QString>("start"); // the one line starts so
    QTest::addColumn<QString>("end");   // ... and ends so

    QTest::newRow("slot-wide number") << int(support::PartyPage) << "money"
                                      << "セーブデータ1 / 所持金: "
                                      << " → 4321";
    QTest::newRow("character number") << int(support::CharacterPage) << "level"
                                      << "セーブデータ1 / 1人目 レベル: "
                                      << " → 77";
    QTest::newRow("flag list entry") << int(support::PartyPage) << "key item"
                                     << "セーブデータ1 / 大事なもの "
                                     << "";
    QTest::newRow("check box") << int(support::WorldPage) << "world flag"
                               << "セーブデータ1 / "
                               << "";
    QTest::newRow("identifier") << int(support::CharacterPage) << "hero"
                                << "セーブデータ1 / 1人目 "
                                << "";
}

void ReviewChangesTest::reviewNamesExactlyTheEditedFields()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QString, end);

    support::EditorSession session;
    QVERIFY(session.open(fixtures::makeImage(0x1), page));
    bool ok = false;
    // The unedited session must review to the single no-difference line, so any line found later
    // comes from the edit alone.
    QCOMPARE(reviewLines(session, QString(), &ok), QStringList{QStringLiteral("違いはありません")});
    QVERIFY(ok);

    if (kind == QLatin1String("money")) {
        session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    } else if (kind == QLatin1String("level")) {
        session.type(QStringLiteral("NumberEditStatus1"), QStringLiteral("77"));
    } else if (kind == QLatin1String("key item")) {
        QListWidgetItem *item = session.control<QListWidget>(QStringLiteral("CheckListBoxParty2"))->item(1);
        // The expected ending is built from the state before the toggle, so the row passes
        // whichever way the sample starts.
        const bool wasChecked = item->checkState() == Qt::Checked;
        item->setCheckState(wasChecked ? Qt::Unchecked : Qt::Checked);
        end = QStringLiteral("%1: %2").arg(item->text(), wasChecked ? QStringLiteral("あり → なし")
                                                                    : QStringLiteral("なし → あり"));
    } else if (kind == QLatin1String("world flag")) {
        auto *box = session.control<QCheckBox>(QStringLiteral("CheckBoxEx2"));
        // The caption and state are read before click(), which flips isChecked and would reverse
        // the なし/あり order.
        end = QStringLiteral("%1: %2").arg(box->text(), box->isChecked() ? QStringLiteral("あり → なし")
                                                                         : QStringLiteral("なし → あり"));
        box->click();
    } else if (kind == QLatin1String("hero")) {
        auto *hero = session.control<QComboBox>(QStringLiteral("ComboBoxChara1"));
        // The next hero wraps around: with 5 entries at index 4, next is (4 + 1) % 5 = 0. The
        // expected name is trimmed because the line ends with the bare name.
        const int next = (hero->currentIndex() + 1) % hero->count();
        end = QStringLiteral(" → %1").arg(hero->itemText(next).trimmed());
        hero->setCurrentIndex(next);
    }

    const QStringList lines = reviewLines(session, QString(), &ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(start) && lines[0].endsWith(end), qPrintable(lines[0]));
}

void ReviewChangesTest::linesReadAsThePagesShowTheFields_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");

    QTest::newRow("member's number") << int(support::CharacterPage) << "level"
                                     << "セーブデータ1 / 1人目 レベル: 5 → 77";
    QTest::newRow("play time, hours:minutes:seconds") << int(support::PartyPage) << "play time"
                                                      << "セーブデータ1 / プレイ時間: 36:00:30 → 36:05";
    QTest::newRow("inventory count with its item") << int(support::PartyPage) << "inventory count"
                                                   << "セーブデータ1 / 個数 1番目（癒し草）: 3 → 9";
    QTest::newRow("items of one name")
        << int(support::PartyPage) << "same name"
        << "セーブデータ1 / アイテム 2番目: アイテム００００ #111 → アイテム００００ #112";
    QTest::newRow("vehicle") << int(support::WorldPage) << "vehicle"
                             << "セーブデータ1 / 所持 飛竜: なし → あり";
}

void ReviewChangesTest::linesReadAsThePagesShowTheFields()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    QFETCH(QString, line);

    support::EditorSession session;
    QVERIFY(session.open(sampleToReview(), page));
    // The inventory row at index 0 expects only its count, 3 → 9. Index 1 changes the item itself,
    // so its line names the item, from #111 to #112.
    if (kind == QLatin1String("level"))
        session.type(QStringLiteral("NumberEditStatus1"), QStringLiteral("77"));
    else if (kind == QLatin1String("play time"))
        session.type(QStringLiteral("NumberEditParty2"), QStringLiteral("5"));
    else if (kind == QLatin1String("inventory count"))
        QVERIFY(session.editInventoryLine(0, 0xE0, 9));
    else if (kind == QLatin1String("same name"))
        QVERIFY(session.editInventoryLine(1, 0x70, 10));
    else if (kind == QLatin1String("vehicle"))
        session.control<QCheckBox>(QStringLiteral("CheckBoxDrag"))->click();

    bool ok = false;
    QCOMPARE(reviewLines(session, QString(), &ok), QStringList{line});
    QVERIFY(ok);
}

void ReviewChangesTest::compareWithABackup()
{
    support::EditorSession session;
    const QByteArray original = fixtures::makeImage(0x1);
    QVERIFY(session.open(original, support::PartyPage));
    session.type(QStringLiteral("NumberEditParty3"), QStringLiteral("4321"));
    QByteArray backup = original;
    // Only the file on disk has this byte changed, so the review holds two lines: money from the
    // typed edit first, then battles fought.
    fixtures::setByteAt(backup, 0x4C0, 0x12); // battles fought differ from the backup too
    const QString path = fixtures::writeFile(session.folder(), QStringLiteral("save.srm.bak3"), backup);

    bool ok = false;
    const QStringList lines = reviewLines(session, path, &ok);
    QVERIFY(ok);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("セーブデータ1 / 所持金: ")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("セーブデータ1 / 戦闘回数: ")), qPrintable(lines[1]));
}

void ReviewChangesTest::slotCommandsAndUnknownBytesAreNamed()
{
    // Works on SaveImage values without a window, changing four places at once: a cleared slot, a
    // copySlot call, one byte inside slot 2 and two bytes outside every slot.
    const save::SaveImage from = save::SaveImage::fromFileContents(fixtures::makeImage(0x1));
    save::SaveImage to = from;
    to.clearSlot(0);
    // source is a snapshot taken after the clear, so copySlot reads from an image it does not
    // write.
    const save::SaveImage source = to;
    to.copySlot(source, 0, 2);
    QByteArray unknown(1, char(to.bytes()[0x6F0] ^ 0xFF));
    // 0x700 + 0x6F0 lands in セーブデータ2, and the expected line gives the offset relative to that
    // slot, as the one-byte range 0x6f0-0x6f0.
    to.writeBytes(0x700 + 0x6F0, unknown);        // past every field of slot 2
    to.writeBytes(0x1D00, QByteArray(2, '\x55')); // between the slots and the checksums
    const QStringList lines = describeChanges(from, to);
    QVERIFY2(lines.contains(QStringLiteral("セーブデータ1: セーブあり → セーブなし")),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("セーブデータ3: セーブなし → セーブあり")));
    QVERIFY2(lines.contains(QStringLiteral("セーブデータ2 / どの項目にも属さないバイト 0x6f0-0x6f0")),
             qPrintable(lines.join('\n')));
    // Bytes outside every slot come last, and only the start of that line is fixed.
    QVERIFY(lines.last().startsWith(QStringLiteral("スロット外のバイト 0x1d0")));
}

QTEST_MAIN(ReviewChangesTest)
#include "tst_review_changes.moc"
