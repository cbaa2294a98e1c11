// The keyboard in every dialog the pages open: Return confirms it, wherever the focus is inside it,
// except on キャンセル, which Return presses; Escape cancels. Confirmed dialogs write what they show,
// cancelled ones write nothing.

#include "support/editor_session.h"
#include "support/page_images.h"
#include "support/save_fixtures.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysConfirmOrCancel_data();
    void keysConfirmOrCancel();
};

// Each of the six dialogs gets five rows, or six when it names an inside control. So "learned
// magic" and "chests" get six rows each, and the other four get five.
void DialogKeysTest::keysConfirmOrCancel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("change"); // a button clicked before the key, so that OK has something to write
    QTest::addColumn<QString>("focus");  // where the key is pressed; empty: where the focus is at opening
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");

    const int party = support::PartyPage;
    const int character = support::CharacterPage;
    struct Dialog {
        const char *tag;
        int page;
        const char *opener;
        const char *name;
        const char *change;
        const char *inside; // a control inside the dialog that is no button
        // A button other than キャンセル, on which Return must still confirm the dialog.
        const char *otherButton;
        // The キャンセル button, on which Return must reject the dialog instead of confirming it.
        const char *cancel;
    };
    const Dialog dialogs[] = {
        {"learned magic", party, "ButtonParty3", "TForm8", "CheckBox1", "CheckBox40", "Button7", "Button1"},
        {"chests", party, "ButtonParty4", "TForm3", "Button1", "CheckListBox3", "Button1", "Button2"},
        {"name", party, "ButtonName1", "TForm2", "Button1", "", "Button216", "Button217"},
        {"job levels", character, "ButtonStatus3", "TForm4", "Button1", "", "Button4", "Button2"},
        {"equippable types", character, "ButtonEqu6", "TForm6", "Button1", "", "Button1", "Button2"},
        {"learned abilities", character, "ButtonCmd5", "TForm7", "Button1", "", "Button2", "Button3"},
    };
    for (const Dialog &d : dialogs) {
        // Row names read "tag: how", for example "chests: Escape". The page, opener, dialog name
        // and change come from the same dialog in each of its rows.
        const auto row = [&](const char *how, const char *focus, int key, bool accepted) {
            QTest::addRow("%s: %s", d.tag, how)
                << d.page << d.opener << d.name << d.change << focus << key << accepted;
        };
        row("Return where the focus opens", "", Qt::Key_Return, true);
        row("keypad Enter", "", Qt::Key_Enter, true);
        // An empty inside, as in the last four dialogs, has the terminator as its first character,
        // so it adds no row.
        if (*d.inside)
            row("Return in a list or box", d.inside, Qt::Key_Return, true);
        row("Return on another button", d.otherButton, Qt::Key_Return, true);
        row("Return on キャンセル", d.cancel, Qt::Key_Return, false);
        row("Escape", "", Qt::Key_Escape, false);
    }
}

void DialogKeysTest::keysConfirmOrCancel()
{
    QFETCH(int, page);
    QFETCH(QString, opener);
    QFETCH(QString, dialogName);
    QFETCH(QString, change);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, accepted);

    support::EditorSession session;
    // The party page opens on its own image, and the character page on the general one. The
    // working bytes are kept before any dialog opens so they can be compared once it closes.
    QVERIFY(session.open(page == support::PartyPage ? fixtures::makePartyPageImage() : fixtures::makeImage(),
                         page));
    const QByteArray before = session.working();

    // If the handler never runs, or the dialog is still visible after the key, result stays -1.
    // Then it matches neither Accepted nor Rejected, so the compare fails.
    int result = -1;
    QString pressedIn;
    QVERIFY(session.answer<QDialog>(opener, [&](QDialog *dialog) {
        if (dialog->objectName() != dialogName)
            support::reportModalProblem(QStringLiteral("opened %1").arg(dialog->objectName()));
        if (!QTest::qWaitForWindowActive(dialog))
            support::reportModalProblem(QStringLiteral("the dialog did not become active"));
        // The click makes the working bytes differ if the dialog is confirmed, so a confirmed
        // dialog that writes nothing can be told apart.
        if (auto *button = support::findChildNamed<QAbstractButton>(dialog, change))
            button->click(); // leaves the focus where it is
        else
            support::reportModalProblem(QStringLiteral("no button %1").arg(change));
        if (!focus.isEmpty()) {
            if (auto *target = support::findChildNamed<QWidget>(dialog, focus))
                target->setFocus(Qt::TabFocusReason);
            else
                support::reportModalProblem(QStringLiteral("no control %1").arg(focus));
        }
        // Reading the focus after setFocus records where the key really lands. After the answer,
        // this is compared with the requested control.
        QWidget *target = QApplication::focusWidget();
        pressedIn = target ? target->objectName() : QString();
        // Keypad Enter is sent with KeypadModifier, as the keypad delivers it. With no focus
        // widget, the key goes to the dialog itself.
        QTest::keyClick(target ? target : dialog, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A dialog that is still visible was neither accepted nor rejected by the key.
        result = dialog->isVisible() ? -1 : dialog->result();
    }));
    if (!focus.isEmpty())
        QCOMPARE(pressedIn, focus);
    QCOMPARE(result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // An accepted dialog must change the working bytes. A rejected one must leave them exactly as
    // they were before it opened.
    if (accepted)
        QVERIFY(session.working() != before);
    else
        QCOMPARE(session.working(), before);
}

QTEST_MAIN(DialogKeysTest)
#include "tst_dialog_keys.moc"
