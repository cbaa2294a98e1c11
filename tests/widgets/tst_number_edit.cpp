/*
 * Drives NumberEdit, a line edit that in number mode turns typing, pastes, input-method commits
 * and text set by code into a number within its range, shows it in decimal or upper-case hex, and
 * steps it with the arrow keys and the wheel. init gives each test function a fresh shown window
 * with the field (maximum 255) in a layout, and an event filter on the window counts key presses
 * and wheel turns the field lets through. cleanup destroys the window and the field with it.
 * Several tests spy on valueChanged to check what listeners see, and data-driven tests feed rows
 * through QFETCH.
 */
#include "support/test_support.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// Counts the key presses and wheel turns that reach the field's parent.
class EventCounter : public QObject {
public:
    // Reset to zero by init before each test function.
    int keyPresses = 0;
    int wheels = 0;

protected:
    // Only counts; returning false lets every event go on to the window as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++keyPresses;
        else if (event->type() == QEvent::Wheel)
            ++wheels;
        return false;
    }
};

// A turn of the wheel as the window system delivers it (spontaneous, so Qt would pass an
// unaccepted one on to the parent).
void turnWheel(QWidget *widget, int delta)
{
    // The centre in widget coordinates, so the turn lands inside the field; mapToGlobal gives the
    // matching screen position.
    const QPointF centre = QRectF(widget->rect()).center();
    // Only angleDelta is set, with 120 meaning one notch, and no pixel delta, phase or inversion.
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Synchronous delivery: counts and text can be checked as soon as this returns.
    QApplication::sendEvent(widget, &event);
}

// Pastes the way a user does from the right-click menu. This path is needed because the Ctrl+V
// shortcut is refused in number mode. The QVERIFYs here return only from this helper, so callers
// check QTest::currentTestFailed afterwards.
void pasteThroughContextMenu(NumberEdit *edit, const QString &clipboardText)
{
    QGuiApplication::clipboard()->setText(clipboardText);
    // The menu is deleted when this returns, after its action has run.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // Matches the English label with its shortcut marker removed, such as "&Paste" or
        // "Paste\tCtrl+V".
        if (action->text().remove(u'&').startsWith(QLatin1String("Paste")))
            paste = action;
    }
    QVERIFY2(paste, "the context menu has no paste entry");
    // QLineEdit enables Paste only for an editable field and non-empty clipboard text, so a
    // disabled entry would trigger nothing.
    QVERIFY(paste->isEnabled());
    paste->trigger();
}

} // namespace

class NumberEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void madeAsEveryFieldOfTheEditor();
    void typingIsFilteredAndHeld_data();
    void typingIsFilteredAndHeld();
    void clipboardShortcutsAreRejected();
    void selectAllThenTypingReplacesTheValue_data();
    void selectAllThenTypingReplacesTheValue();
    void contextMenuPasteIsHeld_data();
    void contextMenuPasteIsHeld();
    void shownTextIsTheStoredValue_data();
    void shownTextIsTheStoredValue();
    void leftEmptyShowsZero();
    void emptiedFieldKeepsItsFocusAway_data();
    void emptiedFieldKeepsItsFocusAway();
    void textSetByCodeIsHeld();
    void setValue_data();
    void setValue();
    void valueOfText_data();
    void valueOfText();
    void stepping_data();
    void stepping();
    void keysAndWheelStayWithTheField();
    void plainModeIsAPlainEdit();
    void doubleClickIsAnnounced();

private:
    // Owns the window, which as parent owns the field; resetting it deletes both.
    std::unique_ptr<QWidget> m_window;
    // Not owning; valid only between init and cleanup.
    NumberEdit *m_edit = nullptr;
    // Outlives each window and is installed again on every new one.
    EventCounter m_parentEvents;
};

void NumberEditTest::init()
{
    m_window = std::make_unique<QWidget>();
    // 255 becomes the maximum, as madeAsEveryFieldOfTheEditor checks.
    m_edit = new NumberEdit(255, m_window.get());
    (new QHBoxLayout(m_window.get()))->addWidget(m_edit);
    m_parentEvents.keyPresses = 0;
    m_parentEvents.wheels = 0;
    m_window->installEventFilter(&m_parentEvents);
    // Shown and exposed before setFocus, so the field really holds focus and simulated keys reach
    // it.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_edit->setFocus();
}

void NumberEditTest::cleanup()
{
    m_window.reset();
    m_edit = nullptr;
}

// The state every test starts from: text "0", number mode, decimal, range 0 to 255, right-aligned.
void NumberEditTest::madeAsEveryFieldOfTheEditor()
{
    QCOMPARE(m_edit->text(), QStringLiteral("0"));
    QVERIFY(m_edit->numOnly());
    QVERIFY(!m_edit->asHex());
    QCOMPARE(m_edit->minimum(), 0);
    QCOMPARE(m_edit->maximum(), 255);
    QVERIFY(m_edit->alignment() & Qt::AlignRight);
    // In the Tab order, and focusable by mouse.
    QCOMPARE(m_edit->focusPolicy(), Qt::StrongFocus);
}

void NumberEditTest::typingIsFilteredAndHeld_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    // Each row sets the maximum and base, types the keys into a fully selected field, and expects
    // the text shown and the stored value.
    QTest::newRow("in range") << 255 << false << "42"
                              << "42" << 42;
    // "3" and "0" show 30, and the third digit would make 300, so the field shows the maximum 255
    // instead.
    QTest::newRow("held as the third digit arrives") << 255 << false << "300"
                                                     << "255" << 255;
    QTest::newRow("held, then typing goes on") << 255 << false << "3005"
                                               << "255" << 255;
    QTest::newRow("wide field") << 16777215 << false << "99999999"
                                << "16777215" << 16777215;
    QTest::newRow("minus rejected") << 255 << false << "-5"
                                    << "5" << 5;
    QTest::newRow("space, letters, signs rejected") << 255 << false << "1 a+.,2"
                                                    << "12" << 12;
    // QTest::keyClicks sends '\b' as Backspace, so 1, 2, Backspace, 3 leaves 13.
    QTest::newRow("backspace") << 255 << false << "12\b3"
                               << "13" << 13;
    QTest::newRow("hex lower case shown upper") << 255 << true << "f"
                                                << "F" << 15;
    QTest::newRow("hex mixed case") << 255 << true << "aB"
                                    << "AB" << 0xAB;
    // Three F's would make FFF, or 4095, which is above 255, so FF is held.
    QTest::newRow("hex held") << 255 << true << "FFF"
                              << "FF" << 255;
    QTest::newRow("hex rejects g and minus") << 255 << true << "g-1"
                                             << "1" << 1;
}

void NumberEditTest::typingIsFilteredAndHeld()
{
    QFETCH(int, maximum);
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);

    m_edit->setMaximum(maximum);
    m_edit->setAsHex(hex);
    // Selected first so the typed text replaces the "0" the field starts with.
    m_edit->selectAll();
    QSignalSpy changes(m_edit, &NumberEdit::valueChanged);
    QTest::keyClicks(m_edit, typed);

    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(m_edit->value(), value);
    // Nobody listening ever sees a number out of range.
    QVERIFY(!changes.isEmpty());
    for (const QList<QVariant> &change : changes)
        QVERIFY2(change.at(0).toInt() >= 0 && change.at(0).toInt() <= maximum,
                 qPrintable(change.at(0).toString()));
    // The last announcement is the value finally held, and no earlier one was out of range.
    QCOMPARE(changes.last().at(0).toInt(), value);
}

void NumberEditTest::clipboardShortcutsAreRejected()
{
    m_edit->setText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    // With everything selected, copy or cut would write the clipboard, and paste or undo would
    // change "12". None of them may act.
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_Z}) {
        m_edit->selectAll();
        QTest::keyClick(m_edit, key, Qt::ControlModifier);
        QCOMPARE(m_edit->text(), QStringLiteral("12"));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("77"));
}

void NumberEditTest::selectAllThenTypingReplacesTheValue_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << false << "123"
                             << "7" << 7;
    QTest::newRow("hexadecimal") << true << "1F"
                                 << "a0" << 0xA0;
}

// Ctrl+A must select the whole number even with the cursor inside it, so the next keys replace it.
// For example "1F" becomes A0, which is 160.
void NumberEditTest::selectAllThenTypingReplacesTheValue()
{
    QFETCH(bool, hex);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(int, value);
    m_edit->setAsHex(hex);
    m_edit->setText(before);
    // The cursor in the middle of the number, nothing selected.
    m_edit->setCursorPosition(1);
    QVERIFY(!m_edit->hasSelectedText());

    // Ctrl+A here, unlike Ctrl+V, X, C and Z above, is still handled.
    QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_edit->selectedText(), before);
    QTest::keyClicks(m_edit, typed);
    QCOMPARE(m_edit->value(), value);
}

void NumberEditTest::contextMenuPasteIsHeld_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    // Pasting over the selected "0" must give the held value. Text that is no number leaves "0",
    // and "1ff", which is 511, is held to FF.
    QTest::newRow("in range") << false << "77"
                              << "77" << 77;
    QTest::newRow("above the maximum") << false << "300"
                                       << "255" << 255;
    QTest::newRow("negative") << false << "-5"
                              << "0" << 0;
    QTest::newRow("not a number is refused") << false << "12a"
                                             << "0" << 0;
    QTest::newRow("hex lower case shown upper") << true << "ff"
                                                << "FF" << 255;
    QTest::newRow("hex above the maximum") << true << "1ff"
                                           << "FF" << 255;
}

void NumberEditTest::contextMenuPasteIsHeld()
{
    QFETCH(bool, hex);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, value);

    m_edit->setAsHex(hex);
    m_edit->selectAll();
    QSignalSpy changes(m_edit, &NumberEdit::valueChanged);
    pasteThroughContextMenu(m_edit, pasted);
    // The helper's QVERIFY left only the helper, so this test function must stop here itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(m_edit->value(), value);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toInt(), value);
}

void NumberEditTest::shownTextIsTheStoredValue_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    // Every input arrives by three routes, pasted, committed by an input method, and set by code,
    // and each must end as the canonical text of its value. addRow formats names such as "pasted
    // leading space".
    for (const char *route : {"pasted", "composed", "code"}) {
        const QString r = QLatin1String(route);
        QTest::addRow("%s leading space", route) << r << false << " 50"
                                                 << "50" << 50;
        QTest::addRow("%s trailing ideographic space", route) << r << false << "12\u3000"
                                                              << "12" << 12;
        // Full-width 5 and 0 become the ASCII "50".
        QTest::addRow("%s full-width digits", route) << r << false << "\uFF15\uFF10"
                                                     << "50" << 50;
        QTest::addRow("%s full-width above the maximum", route) << r << false << "\uFF13\uFF10\uFF10"
                                                                << "255" << 255;
        QTest::addRow("%s leading zeros", route) << r << false << "007"
                                                 << "7" << 7;
        QTest::addRow("%s full-width hex", route) << r << true << "\uFF46\uFF21"
                                                  << "FA" << 0xFA;
    }
    // Typing goes through the key filter, which takes full-width digits as digits.
    QTest::newRow("typed full-width digits") << "typed" << false << "\uFF14\uFF12"
                                             << "42" << 42;
    QTest::newRow("typed full-width hex") << "typed" << true << "\uFF43"
                                          << "C" << 0xC;
    // What is no number at all leaves the field as it was.
    QTest::newRow("pasted words") << "pasted" << false << "abc"
                                  << "0" << 0;
    QTest::newRow("composed kana") << "composed" << false << "\u3042"
                                   << "0" << 0;
}

void NumberEditTest::shownTextIsTheStoredValue()
{
    QFETCH(QString, route);
    QFETCH(bool, hex);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(int, value);

    m_edit->setAsHex(hex);
    m_edit->selectAll();
    if (route == QLatin1String("pasted")) {
        pasteThroughContextMenu(m_edit, input);
        if (QTest::currentTestFailed())
            return;
    } else if (route == QLatin1String("composed")) {
        // A finished composition: a commit string with no preedit text.
        QInputMethodEvent composed;
        composed.setCommitString(input);
        QCoreApplication::sendEvent(m_edit, &composed);
    } else if (route == QLatin1String("typed")) {
        // As a keyboard layout that types full-width characters sends them (QTest sends Latin-1 only).
        for (const QChar c : input) {
            // Key_unknown with the character as text, so only the event's text can tell the field
            // what was typed.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_edit, &press);
        }
    } else {
        m_edit->setText(input);
    }
    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(m_edit->value(), value);
    // The shown text must be exactly what textFor makes of the stored value, so no stray spaces,
    // full-width digits or leading zeros remain.
    QCOMPARE(m_edit->textFor(m_edit->value()), m_edit->text());
}

void NumberEditTest::leftEmptyShowsZero()
{
    m_edit->setText(QStringLiteral("12"));
    m_edit->selectAll();
    // With everything selected, Backspace empties the field.
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    // Emptied while editing, it stays empty and counts as 0 ...
    QCOMPARE(m_edit->text(), QString());
    QCOMPARE(m_edit->value(), 0);
    // ... and shows the 0 it stores once the user moves on.
    m_edit->clearFocus();
    QCOMPARE(m_edit->text(), QStringLiteral("0"));
}

void NumberEditTest::emptiedFieldKeepsItsFocusAway_data()
{
    QTest::addColumn<bool>("popup"); // a popup menu rather than another window
    QTest::newRow("another window is active") << false;
    QTest::newRow("a popup menu is open") << true;
}

// The field is emptied, then its window loses activation to another window or to a popup. Neither
// may rewrite the text, but moving focus to another control inside the window does.
void NumberEditTest::emptiedFieldKeepsItsFocusAway()
{
    QFETCH(bool, popup);
    // Parented and placed in the layout so it can take focus inside the same window later.
    auto *neighbour = new QLineEdit(m_window.get());
    m_window->layout()->addWidget(neighbour);
    m_edit->setText(QStringLiteral("12"));
    m_edit->setFocus();
    QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Backspace);

    // The field is still its window's focus: the user types on into the empty text on coming back.
    QWidget other;
    QMenu menu(m_window.get());
    // A text entry, so the menu has something to show when it pops up.
    menu.addAction(QStringLiteral("-"));
    QWidget *away = popup ? static_cast<QWidget *>(&menu) : &other;
    if (popup) {
        menu.popup(m_edit->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    } else {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // Activation has moved away, yet the field still shows nothing.
    QCOMPARE(m_edit->text(), QString());
    away->close();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Polled, because focus comes back asynchronously after the window is activated again.
    QTRY_VERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->text(), QString());
    QTest::keyClick(m_edit, Qt::Key_5);
    QCOMPARE(m_edit->text(), QStringLiteral("5"));

    // Moving on to another control shows the 0 an emptied field stores.
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    // A Tab focus change inside the window, which is the case that shows the stored 0.
    neighbour->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_edit->text(), QStringLiteral("0"));
}

void NumberEditTest::textSetByCodeIsHeld()
{
    // Text set by code is held like typed text: 300 becomes 20, 3 becomes 10, and the emptied
    // field counts as 0 and becomes 10. Three valueChanged signals come across the three calls.
    m_edit->setRange(10, 20);
    QSignalSpy changes(m_edit, &NumberEdit::valueChanged);
    m_edit->setText(QStringLiteral("300"));
    QCOMPARE(m_edit->text(), QStringLiteral("20"));
    m_edit->setText(QStringLiteral("3"));
    QCOMPARE(m_edit->text(), QStringLiteral("10"));
    // An emptied field counts as 0, which is below this minimum.
    m_edit->clear();
    QCOMPARE(m_edit->text(), QStringLiteral("10"));
    QCOMPARE(changes.count(), 3);
}

void NumberEditTest::setValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    // The rows show that a maximum of 0, or one below the minimum, means no range. They also show
    // that hex has no leading zeros and upper case, and that a negative number appears as 32-bit
    // two's complement, so -1 is FFFFFFFF.
    QTest::newRow("in range") << 0 << 255 << false << 7 << "7" << 7;
    QTest::newRow("above") << 0 << 255 << false << 300 << "255" << 255;
    QTest::newRow("below") << 0 << 255 << false << -1 << "0" << 0;
    QTest::newRow("no range, large") << 0 << 0 << false << 300 << "300" << 300;
    QTest::newRow("no range, negative") << 0 << 0 << false << -42 << "-42" << -42;
    QTest::newRow("max below min is no range") << 10 << 5 << false << 300 << "300" << 300;
    QTest::newRow("hex 0") << 0 << 255 << true << 0 << "0" << 0;
    QTest::newRow("hex one digit") << 0 << 255 << true << 0xF << "F" << 0xF;
    QTest::newRow("hex two digits") << 0 << 255 << true << 255 << "FF" << 255;
    QTest::newRow("hex held") << 0 << 255 << true << 256 << "FF" << 255;
    QTest::newRow("hex four digits") << 0 << 0 << true << 0x1000 << "1000" << 0x1000;
    QTest::newRow("hex five digits") << 0 << 0 << true << 0xFFFFF << "FFFFF" << 0xFFFFF;
    QTest::newRow("hex six digits") << 0 << 0 << true << 0x100000 << "100000" << 0x100000;
    QTest::newRow("hex eight digits") << 0 << 0 << true << 0x7FFFFFFF << "7FFFFFFF" << 0x7FFFFFFF;
    QTest::newRow("hex negative, two's complement") << 0 << 0 << true << -1 << "FFFFFFFF" << -1;
}

void NumberEditTest::setValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, hex);
    QFETCH(int, written);
    QFETCH(QString, shown);
    QFETCH(int, value);

    m_edit->setRange(minimum, maximum);
    m_edit->setAsHex(hex);
    QSignalSpy changes(m_edit, &NumberEdit::valueChanged);
    // Goes through setValue, not setText, so the stored number is formatted by the field itself.
    m_edit->setValue(written);
    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(m_edit->value(), value);
    QCOMPARE(m_edit->textFor(value), shown);
    // The field starts at 0, so a row ending at 0 changes nothing and must announce nothing. For
    // example, "below" holds -1 to 0 with no signal.
    QCOMPARE(changes.count(), shown == QLatin1String("0") ? 0 : 1);
}

void NumberEditTest::valueOfText_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // a text that is no number gives way to the field's last one
    QTest::addColumn<int>("value");

    // With no range only parsing matters. A refused text leaves the field's previous "0", while an
    // empty text stays empty and counts as 0.
    QTest::newRow("empty") << false << ""
                           << "" << 0;
    QTest::newRow("decimal") << false << "123"
                             << "123" << 123;
    QTest::newRow("letters in decimal") << false << "12a"
                                        << "0" << 0;
    QTest::newRow("sign alone") << false << "-"
                                << "0" << 0;
    QTest::newRow("beyond 32 bits") << false << "99999999999"
                                    << "0" << 0;
    QTest::newRow("hex") << true << "1aF"
                         << "1AF" << 0x1AF;
    // The "0x" prefix is not accepted, so the text is refused.
    QTest::newRow("hex with prefix") << true << "0x10"
                                     << "0" << 0;
    // Eight hex digits are read as a 32-bit two's complement value, so FFFFFFFE is -2. Nine
    // digits, in the next row, are refused.
    QTest::newRow("hex negative") << true << "FFFFFFFE"
                                  << "FFFFFFFE" << -2;
    QTest::newRow("hex beyond 32 bits") << true << "100000000"
                                        << "0" << 0;
}

void NumberEditTest::valueOfText()
{
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, value);

    m_edit->setRange(0, 0);
    m_edit->setAsHex(hex);
    m_edit->setText(text);
    QCOMPARE(m_edit->text(), shown);
    QCOMPARE(m_edit->value(), value);
}

void NumberEditTest::stepping_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("shown");

    for (const bool wheel : {false, true}) {
        const char *by = wheel ? "wheel: " : "key: ";
        // Prefixes each row name with the way it is delivered, so every row runs once by key and
        // once by wheel.
        auto row = [by](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QLatin1String(by) + QLatin1String(name)));
        };
        row("up") << 0 << 255 << false << "7" << wheel << +1 << "8";
        row("down") << 0 << 255 << false << "7" << wheel << -1 << "6";
        // At either end of the range, a step goes no further.
        row("up at the maximum") << 0 << 255 << false << "255" << wheel << +1 << "255";
        row("down at the minimum") << 0 << 255 << false << "0" << wheel << -1 << "0";
        row("no range, up past anything") << 0 << 0 << false << "300" << wheel << +1 << "301";
        row("no range, down below zero") << 0 << 0 << false << "0" << wheel << -1 << "-1";
        row("max below min, up") << 10 << 5 << false << "20" << wheel << +1 << "21";
        row("max below min, down") << 10 << 5 << false << "3" << wheel << -1 << "2";
        row("hex gains a digit") << 0 << 255 << true << "F" << wheel << +1 << "10";
        // "007" steps to 8 and is rewritten without its zeros.
        row("leading zeros rewritten") << 0 << 255 << false << "007" << wheel << +1 << "8";
        // With no range a step wraps like a 32-bit int, so 2147483647 up gives -2147483648.
        row("no range wraps at 32 bits") << 0 << 0 << false << "2147483647" << wheel << +1 << "-2147483648";
    }
}

void NumberEditTest::stepping()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, hex);
    QFETCH(QString, start);
    QFETCH(bool, wheel);
    QFETCH(int, direction);
    QFETCH(QString, shown);

    m_edit->setRange(minimum, maximum);
    m_edit->setAsHex(hex);
    // Set by code first, so the starting text already passes the field's own rules before the
    // step.
    m_edit->setText(start);
    if (wheel)
        turnWheel(m_edit, direction * 120);
    else
        QTest::keyClick(m_edit, direction > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(m_edit->text(), shown);
}

// In number mode, Up, Down and the wheel are consumed by the field and never reach the window.
void NumberEditTest::keysAndWheelStayWithTheField()
{
    m_edit->setText(QStringLiteral("5"));
    QTest::keyClick(m_edit, Qt::Key_Up);
    QTest::keyClick(m_edit, Qt::Key_Down);
    QCOMPARE(m_parentEvents.keyPresses, 0);
    turnWheel(m_edit, 120);
    turnWheel(m_edit, -120);
    QCOMPARE(m_parentEvents.wheels, 0);

    // A turn without vertical movement (sideways, touchpad phases) steps nothing.
    turnWheel(m_edit, 0);
    QCOMPARE(m_edit->text(), QStringLiteral("5"));
    QCOMPARE(m_parentEvents.wheels, 0);
}

// With number mode off, the field neither filters nor holds input. value reads a non-number as 0,
// and setValue leaves the text alone.
void NumberEditTest::plainModeIsAPlainEdit()
{
    m_edit->setNumOnly(false);
    // Leaving number mode clears the "0" the field held.
    QCOMPARE(m_edit->text(), QString());
    QTest::keyClicks(m_edit, QStringLiteral("-x 300"));
    QCOMPARE(m_edit->text(), QStringLiteral("-x 300"));
    QCOMPARE(m_edit->value(), 0);
    m_edit->setValue(9);
    QCOMPARE(m_edit->text(), QStringLiteral("-x 300"));

    // The arrow keys move the cursor, go on to the parent, and the wheel does nothing at all.
    QTest::keyClick(m_edit, Qt::Key_Up);
    // Up is left to the parent here, unlike in number mode.
    QCOMPARE(m_parentEvents.keyPresses, 1);
    turnWheel(m_edit, 120);
    QCOMPARE(m_edit->text(), QStringLiteral("-x 300"));
    QCOMPARE(m_parentEvents.wheels, 0);

    // The paste shortcut works here, which shows number mode is what rejects it.
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    m_edit->selectAll();
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("77"));

    // Back in number mode, the text "77" is replaced by "0".
    m_edit->setNumOnly(true);
    QCOMPARE(m_edit->text(), QStringLiteral("0"));
}

void NumberEditTest::doubleClickIsAnnounced()
{
    // One double click must give exactly one doubleClicked.
    QSignalSpy doubleClicks(m_edit, &NumberEdit::doubleClicked);
    QTest::mouseDClick(m_edit, Qt::LeftButton);
    QCOMPARE(doubleClicks.count(), 1);
}

// A full QApplication, because the tests create and show widgets.
QTEST_MAIN(NumberEditTest)
#include "tst_number_edit.moc"
