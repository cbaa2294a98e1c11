/*
 * Tests the modal-answering helpers in support. An answer is armed before a blocking exec() or
 * static QMessageBox call, and its callback runs on the next modal that opens. Afterwards the
 * answer reports whether it answered, what the dialog showed, or why it failed. The cases cover
 * nested dialogs, a missing modal, a dialog left open, the wrong dialog class, a missing button,
 * child lookup messages and row clicks.
 */
#include "support/test_support.h"

#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

// The modal-answering helper is what every dialog test stands on, so its own failures must be
// reported, not hang or pass silently.
class TestSupportTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxIsAnsweredAndDescribed();
    void answerFromInsideAnAnswer();
    void missingModalFailsWithAMessage();
    void modalLeftOpenIsRejected();
    void wrongDialogClassIsReported();
    void pressEndsTheDialogEvenWithoutItsButton();
    void childLookupExplainsWhatIsMissing();
    void rowsAreClickedAndDoubleClicked();
};

// pressOkOnNextMessageBox records the box's title, text, icon and buttons, and these are read back
// after warning() returns Ok.
void TestSupportTest::messageBoxIsAnsweredAndDescribed()
{
    auto answer = support::pressOkOnNextMessageBox();
    const int result = QMessageBox::warning(nullptr, QStringLiteral("警告"), QStringLiteral("本文"));
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(result, int(QMessageBox::Ok));
    QCOMPARE(answer.title(), QStringLiteral("警告"));
    QCOMPARE(answer.text(), QStringLiteral("本文"));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QCOMPARE(answer.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestSupportTest::answerFromInsideAnAnswer()
{
    // A dialog that opens a message box: the inner answer is armed while the dialog is modal and
    // must wait for the message box, not take the dialog again.
    QDialog dialog;
    auto *button = new QPushButton(QStringLiteral("x"), &dialog);
    connect(button, &QPushButton::clicked, &dialog,
            [&dialog] { QMessageBox::warning(&dialog, QStringLiteral("警告"), QStringLiteral("inner")); });
    QString innerText;
    auto outer = support::acceptNextDialog([&](QDialog *) {
        auto inner = support::pressOkOnNextMessageBox();
        button->click();
        // inner.wait() turns true only once the message box has been answered, and only then is
        // its text read.
        if (inner.wait())
            innerText = inner.text();
    });
    // acceptNextDialog accepts the outer dialog after its callback, so exec() returns Accepted.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    VERIFY_MODAL_ANSWERED(outer);
    QCOMPARE(innerText, QStringLiteral("inner"));
}

void TestSupportTest::missingModalFailsWithAMessage()
{
    auto answer = support::acceptNextDialog();
    // No modal ever opens, so wait(50) returns false, and the failure message says that no modal
    // came.
    QVERIFY(!answer.wait(50));
    QVERIFY(!answer.answered());
    QVERIFY(answer.failureMessage().contains(QStringLiteral("no modal")));
}

void TestSupportTest::modalLeftOpenIsRejected()
{
    QDialog dialog;
    // A callback that does nothing leaves the dialog open. The helper then rejects it so that
    // exec() can return, and it records leftOpen() along with a "still open" message.
    auto answer = support::answerNextModal([](QWidget *) {});
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!answer.wait());
    QVERIFY(answer.leftOpen());
    QVERIFY2(answer.failureMessage().contains(QStringLiteral("still open")),
             qPrintable(answer.failureMessage()));
}

void TestSupportTest::wrongDialogClassIsReported()
{
    QDialog dialog;
    bool called = false;
    // The next modal is a plain QDialog, not a QInputDialog, so the callback is never run; the
    // dialog is rejected, and the message names the class that was expected.
    auto answer = support::answerNextDialog<QInputDialog>([&](QInputDialog *) { called = true; });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!called);
    QVERIFY(!answer.wait());
    QVERIFY2(answer.failureMessage().contains(QStringLiteral("QInputDialog")),
             qPrintable(answer.failureMessage()));
}

void TestSupportTest::pressEndsTheDialogEvenWithoutItsButton()
{
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("Button1"));
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto pressed =
        support::answerNextModal([](QWidget *modal) { support::press(modal, QStringLiteral("Button1")); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    VERIFY_MODAL_ANSWERED(pressed);

    // A wrong name is reported, and the dialog is rejected rather than left waiting.
    auto missing =
        support::answerNextModal([](QWidget *modal) { support::press(modal, QStringLiteral("Button9")); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!missing.wait());
    // The failure here is the missing button, not a dialog left open, so leftOpen() is false.
    QVERIFY(!missing.leftOpen());
    QVERIFY2(missing.failureMessage().contains(QLatin1String("Button9")),
             qPrintable(missing.failureMessage()));
}

void TestSupportTest::childLookupExplainsWhatIsMissing()
{
    QWidget parent;
    parent.setObjectName(QStringLiteral("Form"));
    auto *label = new QLabel(&parent);
    label->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i < 2; ++i)
        (new QPushButton(&parent))->setObjectName(QStringLiteral("Twice"));

    QCOMPARE(support::findChildNamed<QLabel>(&parent, QStringLiteral("Label1")), label);
    // findChildNamed returns null when two widgets share a name, just as it does when none has it.
    QVERIFY(!support::findChildNamed<QPushButton>(&parent, QStringLiteral("Twice")));

    // missingChildMessage explains each case: the wrong class lists the classes that do carry the
    // name, and a count of 2 for the duplicated name suggests searching from a narrower parent.
    const QString wrongClass =
        support::missingChildMessage(&parent, QStringLiteral("Label1"), "QPushButton", 0);
    QVERIFY2(wrongClass.contains(QStringLiteral("only: QLabel")), qPrintable(wrongClass));
    const QString nothing = support::missingChildMessage(&parent, QStringLiteral("Nope"), "QLabel", 0);
    QVERIFY2(nothing.contains(QStringLiteral("nothing named 'Nope'")), qPrintable(nothing));
    const QString twice = support::missingChildMessage(&parent, QStringLiteral("Twice"), "QPushButton", 2);
    QVERIFY2(twice.contains(QStringLiteral("narrower parent")), qPrintable(twice));
}

void TestSupportTest::rowsAreClickedAndDoubleClicked()
{
    QWidget window;
    auto *list = new QListWidget(&window);
    (new QVBoxLayout(&window))->addWidget(list);
    for (int i = 0; i < 100; ++i)
        list->addItem(QString::number(i));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy doubleClicks(list, &QListWidget::itemDoubleClicked);
    // Row 80 lies far down a 100-row list. A single click makes it current without emitting
    // itemDoubleClicked, and a double click on row 3 makes that row current and emits the signal
    // exactly once.
    support::clickRow(list, 80);
    QCOMPARE(list->currentRow(), 80);
    QCOMPARE(doubleClicks.count(), 0);
    support::doubleClickRow(list, 3);
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(doubleClicks.count(), 1);
}

QTEST_MAIN(TestSupportTest)
#include "tst_test_support.moc"
