/*
 * Arms per-test answers to modal dialogs and message boxes, finds children by objectName, and
 * clicks list rows. Each ModalAnswer owns a heap State whose poll timer checks the active modal
 * widget every 10 ms. The first visible, exposed modal that was not already open is snapshotted
 * and handed to the callback. Afterwards a single-shot guard rejects or closes that modal if it is
 * still open. While a callback runs, reported problems reach its answer through a global pointer.
 * wait and failureMessage turn those problems, a missing modal or a modal left open into one
 * message.
 */
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace support {

namespace {
// The poll fires inside the modal's own exec() loop, which is what lets an answer act before the
// click that opened the modal has returned.
constexpr int kPollIntervalMs = 10;
// Time a callback gets to end its modal before the helper rejects it.
constexpr int kCloseGraceMs = 3000;

// Names an object for messages as its class and objectName, adding the title only for top-level
// widgets that have one.
QString describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("(null)");
    const auto *widget = qobject_cast<const QWidget *>(object);
    QString text =
        QStringLiteral("%1 '%2'").arg(QLatin1String(object->metaObject()->className()), object->objectName());
    if (widget && widget->isWindow() && !widget->windowTitle().isEmpty())
        text += QStringLiteral(" titled '%1'").arg(widget->windowTitle());
    return text;
}
} // namespace

// Both timer lambdas capture a pointer to this State. It lives on the heap so that moving a
// ModalAnswer leaves that pointer valid.
struct ModalAnswer::State {
    Callback callback;
    // The modal that was active when the answer was armed. It is skipped, so a dialog the test is
    // already inside is not answered again.
    QPointer<QWidget> alreadyOpen;
    QTimer poll;
    // Single-shot, and started only when the modal outlives its callback; it fires kCloseGraceMs
    // later.
    QTimer closeGuard;
    // A QPointer, so a modal deleted after it closes reads as null instead of dangling.
    QPointer<QWidget> modal;
    QString modalDescription;
    // answered is set before the callback runs. leftOpen is set only when guardClose had to end
    // the modal itself.
    bool answered = false;
    bool leftOpen = false;
    QStringList problems;

    // A snapshot taken before the callback, so the accessors still work after the modal is gone.
    // The message-box fields stay empty for other widgets.
    QString className;
    QString objectName;
    QString title;
    QString text;
    QString detailedText;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    QStringList buttonTexts;

    void pollOnce();
    void answer(QWidget *widget);
    void guardClose();
};

namespace {
// The answer whose callback is running, for reportModalProblem.
ModalAnswer::State *g_answering = nullptr;
} // namespace

void ModalAnswer::State::pollOnce()
{
    QWidget *widget = QApplication::activeModalWidget();
    // With nothing modal, the modal that was already open, or a hidden one, polling simply
    // continues.
    if (!widget || widget == alreadyOpen || !widget->isVisible())
        return;
    // Clicks need the window on screen with its layout done.
    if (widget->windowHandle() && !widget->windowHandle()->isExposed())
        return;
    // Polling is never restarted, so one answer handles at most one modal.
    poll.stop();
    answer(widget);
}

void ModalAnswer::State::answer(QWidget *widget)
{
    modal = widget;
    modalDescription = describe(widget);
    className = QLatin1String(widget->metaObject()->className());
    objectName = widget->objectName();
    title = widget->windowTitle();
    if (const auto *box = qobject_cast<QMessageBox *>(widget)) {
        text = box->text();
        detailedText = box->detailedText();
        informativeText = box->informativeText();
        icon = box->icon();
        standardButtons = box->standardButtons();
    }
    // findChildren is recursive, so push buttons inside nested widgets are listed too.
    for (const QPushButton *button : widget->findChildren<QPushButton *>())
        buttonTexts.append(button->text());
    answered = true;

    // g_answering is saved and restored rather than cleared. If a callback opens a nested modal,
    // its own later problems still reach this answer after the inner callback returns.
    State *outer = g_answering;
    g_answering = this;
    callback(widget);
    g_answering = outer;

    // The callback may already have ended the modal; the grace timer starts only for one that is
    // still visible.
    if (modal && modal->isVisible()) {
        closeGuard.setSingleShot(true);
        closeGuard.start(kCloseGraceMs);
    }
}

// A QDialog is rejected so that its exec() returns; any other widget is closed. Setting leftOpen
// makes wait fail even though the modal then ends.
void ModalAnswer::State::guardClose()
{
    if (!modal || !modal->isVisible())
        return;
    leftOpen = true;
    if (auto *dialog = qobject_cast<QDialog *>(modal.data()))
        dialog->reject();
    else
        modal->close();
}

// Polling starts at once. The widget that is active now is remembered and never answered.
ModalAnswer::ModalAnswer(Callback callback) : m_state(std::make_unique<State>())
{
    State *state = m_state.get();
    state->callback = std::move(callback);
    state->alreadyOpen = QApplication::activeModalWidget();
    QObject::connect(&state->poll, &QTimer::timeout, [state] { state->pollOnce(); });
    QObject::connect(&state->closeGuard, &QTimer::timeout, [state] { state->guardClose(); });
    state->poll.start(kPollIntervalMs);
}

// A move transfers the State pointer. The moved-from answer holds no State, so its accessors must
// not be called.
ModalAnswer::ModalAnswer(ModalAnswer &&other) noexcept = default;
ModalAnswer &ModalAnswer::operator=(ModalAnswer &&other) noexcept = default;
// The State's timers are destroyed with it, and that is what stops the polling.
ModalAnswer::~ModalAnswer() = default;

// A timeout is not reported on its own. An unanswered or still-open modal is what makes
// failureMessage non-empty.
bool ModalAnswer::wait(int timeoutMs)
{
    State *state = m_state.get();
    (void)QTest::qWaitFor(
        [state] { return state->answered && (!state->modal || !state->modal->isVisible()); }, timeoutMs);
    return failureMessage().isEmpty();
}

bool ModalAnswer::answered() const
{
    return m_state->answered;
}
bool ModalAnswer::leftOpen() const
{
    return m_state->leftOpen;
}

// An empty result means success. Without an answer, only the missing modal is described. Otherwise
// recorded problems come first, then a modal that was rejected by the helper or is still open, all
// joined by '; '.
QString ModalAnswer::failureMessage() const
{
    const State &state = *m_state;
    if (!state.answered) {
        QString message = QStringLiteral("no modal dialog or message box appeared");
        if (state.alreadyOpen)
            message +=
                QStringLiteral(" (%1 was already open when the answer was armed, so it does not count)")
                    .arg(describe(state.alreadyOpen.data()));
        return message;
    }
    QStringList messages = state.problems;
    if (state.leftOpen)
        messages.append(QStringLiteral("%1 was still open after the answer; the helper rejected it")
                            .arg(state.modalDescription));
    else if (state.modal && state.modal->isVisible())
        messages.append(QStringLiteral("%1 is still open after the answer").arg(state.modalDescription));
    return messages.join(QStringLiteral("; "));
}

QString ModalAnswer::className() const
{
    return m_state->className;
}
QString ModalAnswer::objectName() const
{
    return m_state->objectName;
}
QString ModalAnswer::title() const
{
    return m_state->title;
}
QString ModalAnswer::text() const
{
    return m_state->text;
}
QMessageBox::Icon ModalAnswer::icon() const
{
    return m_state->icon;
}
QMessageBox::StandardButtons ModalAnswer::standardButtons() const
{
    return m_state->standardButtons;
}
QString ModalAnswer::detailedText() const
{
    return m_state->detailedText;
}

QString ModalAnswer::informativeText() const
{
    return m_state->informativeText;
}

QStringList ModalAnswer::buttonTexts() const
{
    return m_state->buttonTexts;
}

// Outside any callback, the problem becomes only a warning and fails no wait().
void reportModalProblem(const QString &problem)
{
    if (g_answering)
        g_answering->problems.append(problem);
    else
        qWarning("reportModalProblem outside an answer: %s", qPrintable(problem));
}

// findChildNamed returns null on zero or several matches, so an ambiguous name is treated as
// missing too.
void press(QWidget *dialog, const QString &name)
{
    if (auto *button = findChildNamed<QAbstractButton>(dialog, name)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    reportModalProblem(QStringLiteral("%1 has no %2").arg(describe(dialog), name));
    // Ending the modal here keeps its exec() from blocking the test.
    if (auto *modal = qobject_cast<QDialog *>(dialog))
        modal->reject();
    else
        dialog->close();
}

ModalAnswer answerNextModal(ModalAnswer::Callback callback)
{
    return ModalAnswer(std::move(callback));
}

namespace {
// Shared by acceptNextDialog and rejectNextDialog. A modal that is not a dialog is closed with a
// problem recorded.
ModalAnswer endNextDialog(std::function<void(QDialog *)> before, bool accept)
{
    return ModalAnswer([before = std::move(before), accept](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog) {
            reportModalProblem(QStringLiteral("expected a dialog but the modal was %1").arg(describe(modal)));
            modal->close();
            return;
        }
        if (before)
            before(dialog);
        // before may already have ended the dialog; it is then left as it is.
        if (!dialog->isVisible())
            return;
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}
} // namespace

ModalAnswer acceptNextDialog(std::function<void(QDialog *)> before)
{
    return endNextDialog(std::move(before), true);
}
ModalAnswer rejectNextDialog(std::function<void(QDialog *)> before)
{
    return endNextDialog(std::move(before), false);
}

ModalAnswer closeNextModal()
{
    return ModalAnswer([](QWidget *modal) { modal->close(); });
}

ModalAnswer pressOkOnNextMessageBox()
{
    return ModalAnswer([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // The pointer is null both for a modal that is not a message box and for a box without OK.
        // The box check picks which problem to report.
        QAbstractButton *ok = box ? box->button(QMessageBox::Ok) : nullptr;
        if (!ok) {
            reportModalProblem(
                box ? QStringLiteral("%1 has no OK button").arg(describe(modal))
                    : QStringLiteral("expected a message box but the modal was %1").arg(describe(modal)));
            if (box)
                box->reject();
            else
                modal->close();
            return;
        }
        // click() emits the button's signals directly, while press sends mouse events.
        ok->click();
    });
}

ModalAnswer pressButtonOnNextMessageBox(const QString &buttonText, std::function<void()> before)
{
    // buttonText and before are captured by value because the callback runs after this function
    // has returned.
    return ModalAnswer([buttonText, before](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QAbstractButton *chosen = nullptr;
        // Every button is scanned and the last match is kept, so with duplicate captions the last
        // one in buttons() is clicked.
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
            if (button->text() == buttonText)
                chosen = button;
        }
        if (!chosen) {
            reportModalProblem(QStringLiteral("%1 has no button '%2'").arg(describe(modal), buttonText));
            if (box)
                box->reject();
            else
                modal->close();
            return;
        }
        // before runs after the button is found and before the click, so any answer it arms is
        // already polling when the click opens the next modal.
        if (before)
            before();
        chosen->click();
    });
}

QString missingChildMessage(const QObject *parent, const QString &name, const char *typeName, int matches)
{
    if (!parent)
        return QStringLiteral("cannot look for %1 '%2': the parent is null")
            .arg(QLatin1String(typeName), name);
    // Several matches means the name exists but is ambiguous, so the message asks for a narrower
    // parent.
    if (matches > 1)
        return QStringLiteral("%1 objects of class %2 are named '%3' under %4; look under a narrower parent")
            .arg(matches)
            .arg(QLatin1String(typeName), name, describe(parent));
    // Lists the classes of every object with that name, to expose a name that exists on the wrong
    // type.
    QStringList others;
    for (const QObject *object : parent->findChildren<QObject *>(name))
        others.append(QLatin1String(object->metaObject()->className()));
    if (others.isEmpty())
        return QStringLiteral("nothing named '%1' under %2").arg(name, describe(parent));
    return QStringLiteral("no %1 named '%2' under %3, only: %4")
        .arg(QLatin1String(typeName), name, describe(parent), others.join(QStringLiteral(", ")));
}

namespace {
// Scrolls row into view and gives its centre in viewport coordinates, or fails the test.
bool rowCentre(QAbstractItemView *view, int row, QPoint *centre)
{
    if (!view || !view->model()) {
        QTest::qFail("no item view to click", __FILE__, __LINE__);
        return false;
    }
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    if (!index.isValid()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 has no row %2").arg(describe(view)).arg(row)), __FILE__,
                     __LINE__);
        return false;
    }
    if (!view->isVisible()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is not visible").arg(describe(view))), __FILE__, __LINE__);
        return false;
    }
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    // If the row's centre is still outside the viewport after scrolling, a click would land
    // elsewhere, so the test fails instead.
    if (!view->viewport()->rect().contains(rect.center())) {
        QTest::qFail(qPrintable(QStringLiteral("row %1 of %2 is not on screen").arg(row).arg(describe(view))),
                     __FILE__, __LINE__);
        return false;
    }
    *centre = rect.center();
    return true;
}
} // namespace

void clickRow(QAbstractItemView *view, int row)
{
    QPoint centre;
    // If rowCentre fails, the test has already been failed and nothing is clicked.
    if (rowCentre(view, row, &centre))
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
}

void doubleClickRow(QAbstractItemView *view, int row)
{
    QPoint centre;
    if (!rowCentre(view, row, &centre))
        return;
    // The viewport is held in a QPointer because handling the double-click may delete it; the
    // final release is then skipped.
    QPointer<QWidget> viewport = view->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
    if (viewport)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
}

} // namespace support
