#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// Helpers shared by the widget tests.
namespace support {

// ---------------------------------------------------------------------------------------------
// Answering modal dialogs and message boxes
//
// A modal runs its own event loop inside exec(), so the test cannot answer it after the click
// that opens it. Arm an answer BEFORE the click instead; it polls
// QApplication::activeModalWidget() and runs its callback on the first modal that was not
// already open when it was armed:
//
//     auto answer = support::pressOkOnNextMessageBox();
//     QTest::mouseClick(button, Qt::LeftButton);
//     VERIFY_MODAL_ANSWERED(answer);
//     QCOMPARE(answer.title(), QStringLiteral("警告"));
//
// The callback must end the modal (accept, reject, close, click a button). If the modal is still
// open some seconds after the callback returned, the helper rejects it so that exec() returns and
// the test fails with a message instead of hanging.
//
// The answer stops polling when it is destroyed, so an answer that was never needed cannot
// swallow a modal of a later test. Keep it alive until the click has returned.
class ModalAnswer {
public:
    using Callback = std::function<void(QWidget *)>;

    explicit ModalAnswer(Callback callback);
    ModalAnswer(ModalAnswer &&other) noexcept;
    ModalAnswer &operator=(ModalAnswer &&other) noexcept;
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;
    ~ModalAnswer();

    // Waits up to timeoutMs for a modal to be answered; true when it was answered, closed by the
    // callback, and no problem was recorded. Returns at once when that has already happened.
    bool wait(int timeoutMs = 5000);
    // Whether a modal has appeared and the callback has run on it.
    bool answered() const;
    // Whether the modal was still open after the callback and had to be rejected by the helper.
    bool leftOpen() const;
    // Why wait() failed, for QVERIFY2.
    QString failureMessage() const;

    // What was seen on the modal just before the callback ran.
    QString className() const;
    QString objectName() const;
    QString title() const;
    // Message box only: the message text, its details, informative text, icon and standard buttons.
    QString text() const;
    QString detailedText() const;
    QString informativeText() const;
    QMessageBox::Icon icon() const;
    QMessageBox::StandardButtons standardButtons() const;
    // Texts of all push buttons of the modal, in layout order of their creation.
    QStringList buttonTexts() const;

    // Internal.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

// Called from inside an answer's callback: records a problem (no OK button, a modal of the wrong
// class...) on that answer, so that its wait() fails with this text.
void reportModalProblem(const QString &problem);

// Called from inside an answer's callback: clicks the dialog's button (push button, check box...)
// with that objectName. A missing one is recorded as a problem and the dialog rejected, so that the
// modal always ends.
void press(QWidget *dialog, const QString &name);

// Runs callback on the next modal widget.
[[nodiscard]] ModalAnswer answerNextModal(ModalAnswer::Callback callback);

// Runs callback on the next modal, which must be a T (a QDialog subclass); a modal of another
// class is recorded as a problem and rejected. The callback must end the dialog itself.
template <typename T> [[nodiscard]] ModalAnswer answerNextDialog(std::function<void(T *)> callback);

// Runs `before` (if any) on the next dialog, then accepts / rejects it.
[[nodiscard]] ModalAnswer acceptNextDialog(std::function<void(QDialog *)> before = {});
[[nodiscard]] ModalAnswer rejectNextDialog(std::function<void(QDialog *)> before = {});
// Closes the next modal as the window's close button or Alt+F4 would (QWidget::close()).
[[nodiscard]] ModalAnswer closeNextModal();
// Clicks the OK button of the next message box; its title, text, icon and buttons are kept in
// the answer. A modal that is not a message box or has no OK button is recorded as a problem.
[[nodiscard]] ModalAnswer pressOkOnNextMessageBox();
// Clicks the button captioned buttonText of the next message box, after running before (which may
// arm the answer to a modal that the click will open).
[[nodiscard]] ModalAnswer pressButtonOnNextMessageBox(const QString &buttonText,
                                                      std::function<void()> before = {});

// Fails the current test function with a clear message unless a modal was answered cleanly.
#define VERIFY_MODAL_ANSWERED(answer) QVERIFY2((answer).wait(), qPrintable((answer).failureMessage()))

// ---------------------------------------------------------------------------------------------
// Finding children by objectName

// Every descendant of parent named name that is a T (recursive).
template <typename T> QList<T *> childrenNamed(const QObject *parent, const QString &name)
{
    return parent ? parent->findChildren<T *>(name) : QList<T *>();
}

// The one descendant of parent named name that is a T, or nullptr when there is none or more
// than one. Use FIND_CHILD in test functions to get a clear failure instead.
template <typename T> T *findChildNamed(const QObject *parent, const QString &name)
{
    const QList<T *> found = childrenNamed<T>(parent, name);
    return found.size() == 1 ? found.first() : nullptr;
}

// Explains why findChildNamed came back empty: nothing with that name, only objects of other
// classes, or several matches.
QString missingChildMessage(const QObject *parent, const QString &name, const char *typeName, int matches);

// Declares `Type *variable` as the one descendant of parent with that objectName, or fails the
// test function: FIND_CHILD(ok, QPushButton, dialog, "Button2");
#define FIND_CHILD(variable, Type, parent, name)                                                             \
    Type *variable = ::support::findChildNamed<Type>((parent), (name));                                      \
    QVERIFY2(variable,                                                                                       \
             qPrintable(::support::missingChildMessage(                                                      \
                 (parent), (name), #Type, int(::support::childrenNamed<Type>((parent), (name)).size()))))

// ---------------------------------------------------------------------------------------------
// Mouse on item views (lists): the row is scrolled into view first. The view must be visible.

void clickRow(QAbstractItemView *view, int row);
// A real double-click: press and release (which select the row), then the double-click.
void doubleClickRow(QAbstractItemView *view, int row);

// ---------------------------------------------------------------------------------------------

template <typename T> ModalAnswer answerNextDialog(std::function<void(T *)> callback)
{
    return ModalAnswer([callback](QWidget *modal) {
        if (auto *dialog = qobject_cast<T *>(modal)) {
            callback(dialog);
            return;
        }
        reportModalProblem(QStringLiteral("expected a %1 but the modal was a %2 named '%3'")
                               .arg(QLatin1String(T::staticMetaObject.className()),
                                    QLatin1String(modal->metaObject()->className()), modal->objectName()));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
}

} // namespace support
