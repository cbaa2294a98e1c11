// The keyboard on every page and in every dialog with number fields: Tab visits the controls in the
// order they are read, number fields included, and a field emptied to type into stays empty while the
// user types, storing 0 meanwhile, and shows "0" once the user moves on.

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

// Names of numbered controls: prefix followed by first..last.
QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

// Every Tab stop, from the focus widget until the focus comes back to it.
QStringList tabStops()
{
    QWidget *first = QApplication::focusWidget();
    if (!first)
        return {};
    QStringList stops{first->objectName()};
    for (int step = 0; step < 300; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == first)
            break;
        stops << now->objectName();
    }
    return stops;
}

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
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void emptiedFieldStaysEmptyWhileTyping_data();
    void emptiedFieldStaysEmptyWhileTyping();
    void emptiedFieldStaysEmptyWhileAnotherWindowIsActive();
};

void KeyboardTest::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("stops"); // from the first control (in a dialog, where it opens) round

    // After a page's controls come the window's own: the revert-all button and the page tabs.
    const QStringList window{"ButtonStatusAll", "qt_tabwidget_tabbar"};

    QStringList character{"RadioButtonChara1"};
    for (int c = 1; c <= 4; ++c)
        character << QStringLiteral("ComboBoxChara%1").arg(c) << QStringLiteral("CheckBoxChara%1").arg(c)
                  << QStringLiteral("CheckBoxChara%1").arg(c + 4);
    // The job and the vitals beside the rows; below them the left column, then the right one.
    character << "ComboBoxStatus" << numbered("NumberEditStatus", 1, 6) << "ButtonEqu6"
              << numbered("ButtonEqu", 1, 5) << "ButtonCmd5" << numbered("ButtonCmd", 1, 4)
              << numbered("NumberEditStatus", 7, 12)
              << QStringList{"ButtonStatus2", "ButtonStatus3", "CheckListBoxStatus", "Button1"}
              << numbered("NumberEditMagic", 1, 5) << "ButtonMagicAll"
              << "ButtonStatus4" << window;
    QTest::newRow("character page") << int(support::CharacterPage) << QString() << character;

    const QStringList party =
        QStringList{"NumberEditParty3", "NumberEditParty1",  "NumberEditParty2", "NumberEditParty7",
                    "NumberEditParty6", "NumberEditParty5",  "NumberEditParty4", "ButtonParty3",
                    "ButtonParty4",     "ButtonItem1",       "NumberEditItem",   "ButtonItem2",
                    "ButtonItem3",      "ListBoxParty",      "ButtonParty1",     "CheckListBoxParty1",
                    "ButtonParty2",     "CheckListBoxParty2"} +
        numbered("ButtonName", 1, 6) + window;
    QTest::newRow("party page") << int(support::PartyPage) << QString() << party;

    QStringList world{"ButtonEx2", "ButtonEx1", "NumberEditEx1", "NumberEditEx2", "NumberEditEx3"};
    for (const char *vehicle : {"Cho", "Blac", "Drag", "Mar", "Ship", "Air"}) {
        const QString name = QLatin1String(vehicle);
        world << "CheckBox" + name << "ComboBox" + name << "NumberEdit" + name + "1"
              << "NumberEdit" + name + "2";
    }
    world << numbered("CheckBoxEx", 1, 5) << "NumberEditEx4" << window;
    QTest::newRow("world page") << int(support::WorldPage) << QString() << world;

    // Dialogs: their fields, then their buttons.
    QTest::newRow("job levels") << int(support::CharacterPage) << QStringLiteral("ButtonStatus3")
                                << numbered("NumberEdit", 1, 42) +
                                       QStringList{"Button1", "Button4", "Button2", "Button3"};
    QTest::newRow("selection with a count")
        << int(support::PartyPage) << QStringLiteral("ListBoxParty")
        << QStringList{"EditFilter", "ListBox2", "NumberEdit1", "NumberEdit2", "Button1", "Button2"};
    QTest::newRow("learned abilities")
        << int(support::CharacterPage) << QStringLiteral("ButtonCmd5")
        << numbered("CheckBox", 1, 108) +
               QStringList{"NumberEdit1", "Button1", "Button2", "Button3", "Button4"};
}

void KeyboardTest::tabFollowsTheReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QString, opener);
    QFETCH(QStringList, stops);

    support::EditorSession session;
    QStringList shown;
    QVERIFY(onPageOrDialog(session, page, opener, [&](QWidget *where) {
        // A page from its first control; a dialog from where its focus is when it opens.
        if (opener.isEmpty())
            support::findChildNamed<QWidget>(where, stops.first())->setFocus(Qt::TabFocusReason);
        shown = tabStops();
    }));
    QVERIFY2(shown == stops, qPrintable(QStringLiteral("Tab visits: ") + shown.join(u' ')));
}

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
