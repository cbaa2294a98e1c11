// The keyboard on every page and in every dialog with number fields: a field emptied to type into stays
// empty while the user types, storing 0 meanwhile, and shows "0" once the user moves on.

#include "app/main_window.h"
#include "document/save_document.h"
#include "pages/number_fields.h"
#include "schema/slot_properties.h"
#include "support/editor_session.h"
#include "support/page_images.h"
#include "support/test_support.h"
#include "widgets/number_edit.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Runs check on the page, or on the dialog that opener opens there (a button, or the inventory
// list, whose Return opens the selection dialog of its current line). The check gets the page or
// dialog; the dialog is cancelled afterwards.
bool onPageOrDialog(support::EditorSession &session, int page, const QString &opener,
                    const std::function<void(QWidget *)> &check)
{
    if (!session.open(fixtures::makePartyPageImage(), page))
        return false;
    if (opener.isEmpty()) {
        check(session.control<QTabWidget>(QStringLiteral("PageControl"))->currentWidget());
        return true;
    }
    const auto answer = [&](QDialog *dialog) {
        if (!QTest::qWaitForWindowActive(dialog))
            support::reportModalProblem(QStringLiteral("the dialog did not become active"));
        check(dialog);
        dialog->reject();
    };
    auto *list = session.control<QListWidget>(opener);
    if (!list)
        return session.answer<QDialog>(opener, answer);
    support::ModalAnswer modal = support::answerNextDialog<QDialog>(answer);
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    return modal.wait();
}

void openAndCloseContextMenu(QLineEdit *edit)
{
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    menu->popup(edit->mapToGlobal(edit->rect().center()));
    if (!QTest::qWaitForWindowExposed(menu.get()))
        qWarning("the context menu did not show");
    menu->close();
    QCoreApplication::processEvents();
}

void addPagesAndDialogs()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opener"); // empty: the page itself
    QTest::newRow("character page") << int(support::CharacterPage) << QString();
    QTest::newRow("party page") << int(support::PartyPage) << QString();
    QTest::newRow("world page") << int(support::WorldPage) << QString();
    QTest::newRow("job levels") << int(support::CharacterPage) << QStringLiteral("ButtonStatus3");
    QTest::newRow("selection with a count") << int(support::PartyPage) << QStringLiteral("ListBoxParty");
    QTest::newRow("learned abilities") << int(support::CharacterPage) << QStringLiteral("ButtonCmd5");
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void emptiedFieldStaysEmptyWhileTyping_data();
    void emptiedFieldStaysEmptyWhileTyping();
    void emptiedFieldStaysEmptyWhileAnotherWindowIsActive();
};

void KeyboardTest::emptiedFieldStaysEmptyWhileTyping_data()
{
    addPagesAndDialogs();
}

void KeyboardTest::emptiedFieldStaysEmptyWhileTyping()
{
    QFETCH(int, page);
    QFETCH(QString, opener);

    support::EditorSession session;
    QStringList problems;
    int fields = 0;
    QVERIFY(onPageOrDialog(session, page, opener, [&](QWidget *where) {
        const SaveDocument *document = session.window()->document();
        // What the field stores, for a field of the save that writes through at once.
        const auto stored = [&](const NumberEdit *edit) -> int {
            const QVariant key = edit->property(kFieldKeyProperty);
            if (!opener.isEmpty() || !key.isValid())
                return -1;
            return int(schema::property(key.toString().toLatin1().constData())
                           .read(document->workingSlot(), document->currentCharacter(),
                                 edit->property(kFieldElementProperty).toInt()));
        };
        for (NumberEdit *edit : where->findChildren<NumberEdit *>()) {
            if (!edit->isVisible())
                continue;
            ++fields;
            const QString name = edit->objectName();
            edit->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            // The field's context menu coming and going leaves the focus where it was.
            openAndCloseContextMenu(edit);
            if (!edit->text().isEmpty() || edit->value() != 0 || stored(edit) > 0)
                problems << QStringLiteral("%1 emptied shows '%2', stores %3")
                                .arg(name, edit->text())
                                .arg(stored(edit));
            QTest::keyClick(edit, Qt::Key_5);
            if (edit->text() != QLatin1String("5") || (stored(edit) >= 0 && stored(edit) != 5))
                problems << QStringLiteral("%1 shows '%2' after 5, stores %3")
                                .arg(name, edit->text())
                                .arg(stored(edit));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            edit->clearFocus();
            if (edit->text() != QLatin1String("0"))
                problems << QStringLiteral("%1 left empty shows '%2'").arg(name, edit->text());
        }
    }));
    QVERIFY(fields > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void KeyboardTest::emptiedFieldStaysEmptyWhileAnotherWindowIsActive()
{
    support::EditorSession session;
    QVERIFY(session.open(fixtures::makePartyPageImage(), support::PartyPage));
    SaveDocument *document = session.window()->document();
    const auto money = [&] { return schema::property("money").read(document->workingSlot(), 0, 0); };
    NumberEdit *edit = session.field(QStringLiteral("NumberEditParty3"));
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(money(), 0u);

    // Another window comes up (an input method's, another program's), and while it is active the
    // section is shown again: a step taken back from the history window, here an edit beside it.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    document->edit(QStringLiteral("test"),
                   [](save::Slot slot) { schema::property("battles_fought").write(slot, 0, 0, 9); });
    QCOMPARE(edit->text(), QString());

    session.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(session.window()));
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(money(), 5u);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
