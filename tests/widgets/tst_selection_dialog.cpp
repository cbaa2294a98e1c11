/*
 * Drives SelectionDialog through Qt Test in two ways: as a widget built directly, and through its
 * static choose functions. It checks the designed layout, the four lists and their table texts,
 * how clicks and typing in the identifier field move the selection, the filter box above the
 * lists, the ways out of the dialog and the size kept between uses. A modal use is answered by a
 * callback armed with support::answerNextDialog before the blocking call, and
 * VERIFY_MODAL_ANSWERED checks that callback once the call returns. Widgets are looked up by
 * object name. The helpers in the anonymous namespace read the selected row, hidden rows and
 * on-screen state from a QListWidget.
 */
#include "support/test_support.h"
#include "support/unused_marks.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using List = SelectionDialog::List;

namespace {

// Returns -1 when nothing is selected, else the row of the first selected item; the lists use
// single selection, so that is the one selected row.
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// A row counts as on screen when the centre of its item rectangle lies inside the viewport, so a
// row cut off at an edge counts only if its centre still shows.
bool rowOnScreen(const QListWidget *list, int row)
{
    return list->viewport()->rect().contains(list->visualItemRect(list->item(row)).center());
}

// Types text as a user would: ASCII on the keyboard, everything else committed by the input method.
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Characters below 0x80 map one to one onto Latin-1, so keyClick can send them as plain
        // key presses.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // Kana, kanji and full-width forms have no key to press, so each one is delivered as its
        // own committed input-method event, one character at a time.
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(widget, &commit);
    }
}

// Collects the rows the filter has not hidden, in ascending order; this is why the expected lists
// are sorted before the comparison.
QList<int> visibleRows(const QListWidget *list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->isRowHidden(row))
            rows.append(row);
    }
    return rows;
}

// Inclusive at both ends, so rowRange(0x31, 0x37) gives seven rows; it gives an empty list when
// first > last.
QList<int> rowRange(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

// Maps each List value to the object name of its QListWidget; Destinations breaks out to the final
// return, which also catches any value the switch does not name.
const char *listName(List list)
{
    switch (list) {
    case List::Monsters:
        return "ListBox1";
    case List::Items:
        return "ListBox2";
    case List::Abilities:
        return "ListBox3";
    case List::Destinations:
        break;
    }
    return "ListBox4";
}

} // namespace

// Each private slot is one test case; a slot with a _data twin runs once for each row added there
// and reads that row's columns with QFETCH.
class SelectionDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void designedState();
    void listsHoldTheTableTexts();
    void placeholderRowsAreGreyed_data();
    void placeholderRowsAreGreyed();
    void abilityRowGivesIdentifier_data();
    void abilityRowGivesIdentifier();
    void abilityIdentifierSelectsRow_data();
    void abilityIdentifierSelectsRow();
    void typedIdentifierWithoutRowIsStillReturned();
    void clickingTheSelectedRowAgainTakesIt();
    void ctrlClickCannotEmptyTheChoice();
    void typingSelectsRowsAtOnce_data();
    void typingSelectsRowsAtOnce();
    void doubleClickConfirmsOnlyWhenAsked_data();
    void doubleClickConfirmsOnlyWhenAsked();
    void countFieldToggles_data();
    void countFieldToggles();
    void destinationIsTheSelectedRow_data();
    void destinationIsTheSelectedRow();
    void cancelReturnsNothing_data();
    void cancelReturnsNothing();

    void filterHidesRowsThatDoNotMatch_data();
    void filterHidesRowsThatDoNotMatch();
    void filteredRowsKeepTheirEntries();
    void keyboardFindsAndTakesARow_data();
    void keyboardFindsAndTakesARow();
    void returnInTheFilterTakesARowInSight_data();
    void returnInTheFilterTakesARowInSight();
    void sizeIsRememberedBetweenUses();
};

// Qt Test calls this before every test function and before every data row of one, because the
// remembered size is shared by all dialogs.
void SelectionDialogTest::init()
{
    // Each test starts from the dialog's own size.
    SelectionDialog::setRememberedSize(QSize());
}

// Checks a freshly built dialog before any list is shown: object names, texts, the window flags
// and both number fields.
void SelectionDialogTest::designedState()
{
    SelectionDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("TForm5"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("捕らえているモンスター"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    // The title bar keeps its title but has no close, min/max or system-menu buttons, and
    // double-click confirmation stays off until a caller turns it on.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
    QVERIFY(!dialog.confirmByDoubleClick());

    FIND_CHILD(label1, QLabel, &dialog, QStringLiteral("Label1"));
    FIND_CHILD(label2, QLabel, &dialog, QStringLiteral("Label2"));
    FIND_CHILD(kind, NumberEdit, &dialog, QStringLiteral("NumberEdit1"));
    FIND_CHILD(count, NumberEdit, &dialog, QStringLiteral("NumberEdit2"));
    FIND_CHILD(cancel, QPushButton, &dialog, QStringLiteral("Button1"));
    FIND_CHILD(ok, QPushButton, &dialog, QStringLiteral("Button2"));
    QCOMPARE(label1->text(), QStringLiteral("種類"));
    QCOMPARE(label2->text(), QStringLiteral("個数"));
    QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The kind field shows hex and the count field shows decimal; both stop at 255, the largest
    // value of one byte.
    QVERIFY(kind->asHex());
    QCOMPARE(kind->text(), QStringLiteral("0"));
    QCOMPARE(kind->maximum(), 255);
    QVERIFY(!count->asHex());
    QCOMPARE(count->maximum(), 255);

    // The dialog has been shown but showList was never called, so none of the four lists is
    // visible or has a selection, and the count row stays hidden.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(label1->isVisible());
    QVERIFY(kind->isVisible());
    QVERIFY(!label2->isVisible());
    QVERIFY(!count->isVisible());
    for (const char *name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}) {
        FIND_CHILD(list, QListWidget, &dialog, QLatin1String(name));
        QVERIFY2(!list->isVisible(), name);
        QVERIFY2(list->selectedItems().isEmpty(), name);
    }
    // Near its designed size, and large enough for every text.
    QVERIFY(dialog.width() >= 249 && dialog.height() >= 281);
    QVERIFY(dialog.size().width() >= dialog.minimumSizeHint().width());
    for (QWidget *widget :
         {static_cast<QWidget *>(label1), static_cast<QWidget *>(cancel), static_cast<QWidget *>(ok)})
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
}

// The monster and item lists hold all 256 byte values in identifier order, so row n is entry n;
// the ability list is shorter and needs the row and identifier tables to convert between the two.
void SelectionDialogTest::listsHoldTheTableTexts()
{
    SelectionDialog dialog;
    FIND_CHILD(monsters, QListWidget, &dialog, QStringLiteral("ListBox1"));
    FIND_CHILD(items, QListWidget, &dialog, QStringLiteral("ListBox2"));
    FIND_CHILD(abilities, QListWidget, &dialog, QStringLiteral("ListBox3"));
    FIND_CHILD(destinations, QListWidget, &dialog, QStringLiteral("ListBox4"));

    QCOMPARE(monsters->count(), 256);
    QCOMPARE(items->count(), 256);
    QCOMPARE(abilities->count(), 111);
    QCOMPARE(destinations->count(), tables::kDestinationCount);
    for (int id = 0; id < 256; ++id) {
        QCOMPARE(monsters->item(id)->text(), tables::monsterName(quint8(id)));
        QCOMPARE(items->item(id)->text(), tables::itemName(quint8(id)));
    }
    // The ability list holds exactly the named abilities, in identifier order.
    int row = 0;
    for (int id = 0; id < 256; ++id) {
        // Identifiers without a name must have no row, which the table reports as -1.
        if (!tables::isNamedAbility(quint8(id))) {
            QCOMPARE(tables::abilityRowOfIdentifier(id), -1);
            continue;
        }
        QCOMPARE(tables::abilityRowOfIdentifier(id), row);
        QCOMPARE(tables::abilityIdentifierOfRow(row), id);
        QCOMPARE(abilities->item(row)->text(), tables::abilityName(quint8(id)));
        ++row;
    }
    // Once the loop ends, row has counted the named abilities, and that count must equal the
    // list's 111 rows.
    QCOMPARE(row, abilities->count());
    for (int d = 0; d < destinations->count(); ++d)
        QCOMPARE(destinations->item(d)->text(), tables::destinationName(d));

    // All four lists share single selection and top-to-bottom flow with wrapping, so their items
    // run down in columns.
    for (QListWidget *list : {monsters, items, abilities, destinations}) {
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->flow(), QListView::TopToBottom);
        QVERIFY(list->isWrapping());
    }
}

void SelectionDialogTest::placeholderRowsAreGreyed_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QList<int>>("unused"); // rows drawn greyed, with the tooltip
    // Items have two ranges of greyed rows and abilities have two single rows; monsters and
    // destinations have none.
    QTest::newRow("items") << int(List::Items) << rowRange(0x6F, 0x7F) + rowRange(0xD1, 0xDF);
    QTest::newRow("abilities") << int(List::Abilities) << QList<int>{0x24, 0x27};
    QTest::newRow("monsters") << int(List::Monsters) << QList<int>{};
    QTest::newRow("destinations") << int(List::Destinations) << QList<int>{};
}

// A row counts as greyed when support::unusedMark gives it a non-empty mark. Every such mark must
// carry the same tooltip text, and the greyed rows, collected in order, must equal the expected
// list exactly.
void SelectionDialogTest::placeholderRowsAreGreyed()
{
    QFETCH(int, list);
    QFETCH(QList<int>, unused);

    SelectionDialog dialog;
    dialog.showList(List(list));
    FIND_CHILD(shown, QListWidget, &dialog, QLatin1String(listName(List(list))));
    QList<int> greyed;
    for (int row = 0; row < shown->count(); ++row) {
        const QString mark = support::unusedMark(shown->item(row));
        if (!mark.isEmpty()) {
            QCOMPARE(mark, QStringLiteral("ゲームでは使われない項目"));
            greyed << row;
        }
    }
    QCOMPARE(greyed, unused);
}

// Ability rows 0 to 77 stand for 0x00 to 0x4D, and row 78 onward starts at 0x80. Row 100 is
// therefore 0x80 + (100 - 78) = 0x96, and row 110 is 0xA0. The field shows upper-case hex without
// leading zeros.
void SelectionDialogTest::abilityRowGivesIdentifier_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("identifier");
    QTest::addColumn<QString>("shown");

    QTest::newRow("first") << 0 << 0x00 << "0";
    QTest::newRow("an active command") << 20 << 0x14 << "14";
    QTest::newRow("last before the gap") << 77 << 0x4D << "4D";
    QTest::newRow("first after the gap") << 78 << 0x80 << "80";
    QTest::newRow("a passive") << 100 << 0x96 << "96";
    QTest::newRow("last") << 110 << 0xA0 << "A0";
}

// The preset 0x30 is replaced by the click: the field, identifier() and the selection all follow
// the clicked row.
void SelectionDialogTest::abilityRowGivesIdentifier()
{
    QFETCH(int, row);
    QFETCH(int, identifier);
    QFETCH(QString, shown);

    SelectionDialog dialog;
    dialog.showList(List::Abilities);
    dialog.setIdentifier(0x30);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FIND_CHILD(abilities, QListWidget, &dialog, QStringLiteral("ListBox3"));
    FIND_CHILD(kind, NumberEdit, &dialog, QStringLiteral("NumberEdit1"));

    support::clickRow(abilities, row);
    QCOMPARE(kind->text(), shown);
    QCOMPARE(dialog.identifier(), identifier);
    QCOMPARE(selectedRow(abilities), row);
}

// Identifiers in the gap 0x4E to 0x7F, or above 0xA0, have no ability row, so nothing gets
// selected (-1), yet identifier() still returns the value that was set.
void SelectionDialogTest::abilityIdentifierSelectsRow_data()
{
    QTest::addColumn<int>("identifier");
    QTest::addColumn<int>("row");

    QTest::newRow("0x00") << 0x00 << 0;
    QTest::newRow("0x4D") << 0x4D << 77;
    QTest::newRow("0x80") << 0x80 << 78;
    QTest::newRow("0xA0") << 0xA0 << 110;
    QTest::newRow("0x4E has no row") << 0x4E << -1;
    QTest::newRow("0x7F has no row") << 0x7F << -1;
    QTest::newRow("0xA1 has no row") << 0xA1 << -1;
    QTest::newRow("0xFF has no row") << 0xFF << -1;
}

void SelectionDialogTest::abilityIdentifierSelectsRow()
{
    QFETCH(int, identifier);
    QFETCH(int, row);

    SelectionDialog dialog;
    dialog.showList(List::Abilities);
    dialog.setIdentifier(identifier);
    FIND_CHILD(abilities, QListWidget, &dialog, QStringLiteral("ListBox3"));
    QCOMPARE(selectedRow(abilities), row);
    QCOMPARE(dialog.identifier(), identifier);

    // Shown, the preset row is scrolled into view.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only a row that exists can be checked for visibility.
    if (row >= 0)
        QVERIFY(rowOnScreen(abilities, row));
}

void SelectionDialogTest::typedIdentifierWithoutRowIsStillReturned()
{
    // The field is typed so that every intermediate value has no row either: 0xA14 is held to
    // 0xFF, then 0xAF, then 0xA1.
    int rowWhileTyping = -2;
    QString shown;
    // The callback runs while the modal dialog is open, before chooseIdentifier returns.
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        FIND_CHILD(abilities, QListWidget, dialog, QStringLiteral("ListBox3"));
        FIND_CHILD(kind, NumberEdit, dialog, QStringLiteral("NumberEdit1"));
        FIND_CHILD(ok, QPushButton, dialog, QStringLiteral("Button2"));
        // Row 20 (identifier 0x14) is picked first, so the test can see whether typing an
        // identifier with no row disturbs that selection.
        support::clickRow(abilities, 20);
        QTest::mouseClick(kind, Qt::LeftButton);
        QTest::keyClick(kind, Qt::Key_Home);
        // Typing 'a' at the start of "14" makes A14, which is above 255, and the first check shows
        // it held to FF.
        QTest::keyClick(kind, 'a');
        QCOMPARE(kind->text(), QStringLiteral("FF"));
        QTest::keyClick(kind, Qt::Key_Home);
        // Shift+Right selects the first digit so that 'a' replaces it, and FF becomes AF.
        QTest::keyClick(kind, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(kind, 'a');
        QCOMPARE(kind->text(), QStringLiteral("AF"));
        QTest::keyClick(kind, Qt::Key_End);
        // Selecting the last digit and typing '1' turns AF into A1, which has no ability row.
        QTest::keyClick(kind, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(kind, '1');
        shown = kind->text();
        rowWhileTyping = selectedRow(abilities);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const std::optional<quint8> chosen =
        SelectionDialog::chooseIdentifier(nullptr, List::Abilities, QStringLiteral("コマンド1"), 0x05, true);
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(answer.title(), QStringLiteral("コマンド1"));
    QCOMPARE(shown, QStringLiteral("A1"));
    // Row 20 stays selected while the field holds A1, yet A1 is what the dialog returns.
    QCOMPARE(rowWhileTyping, 20);
    QCOMPARE(chosen, std::optional<quint8>(0xA1));
}

// Setting 0x14 and then 0xA1 leaves row 20 selected while the identifier is 0xA1, because 0xA1 has
// no row. Clicking that already-selected row must still take 0x14 back.
void SelectionDialogTest::clickingTheSelectedRowAgainTakesIt()
{
    SelectionDialog dialog;
    dialog.showList(List::Abilities);
    dialog.setIdentifier(0x14);
    dialog.setIdentifier(0xA1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FIND_CHILD(abilities, QListWidget, &dialog, QStringLiteral("ListBox3"));
    QCOMPARE(selectedRow(abilities), 20);
    support::clickRow(abilities, 20);
    QCOMPARE(dialog.identifier(), 0x14);
}

// In a plain single-selection QListWidget a Ctrl+click on the selected row would deselect it; here
// row 3 must stay chosen. For destinations the identifier is the row number.
void SelectionDialogTest::ctrlClickCannotEmptyTheChoice()
{
    SelectionDialog dialog;
    dialog.showList(List::Destinations);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FIND_CHILD(destinations, QListWidget, &dialog, QStringLiteral("ListBox4"));
    support::clickRow(destinations, 3);
    QTest::mouseClick(destinations->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      destinations->visualItemRect(destinations->item(3)).center());
    QCOMPARE(dialog.selectedDestination(), 3);
    QCOMPARE(dialog.identifier(), 3);
}

void SelectionDialogTest::typingSelectsRowsAtOnce_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("listName");

    QTest::newRow("monsters") << int(List::Monsters) << "ListBox1";
    QTest::newRow("items") << int(List::Items) << "ListBox2";
}

// Each keystroke in the kind field moves the selection at once, with no Return needed. Select-all
// then '3' gives 0x03, 'c' appends to make 0x3C, and Key_Up steps the value to 0x3D.
void SelectionDialogTest::typingSelectsRowsAtOnce()
{
    QFETCH(int, list);
    QFETCH(QString, listName);

    SelectionDialog dialog;
    dialog.showList(List(list));
    dialog.setIdentifier(0x10);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FIND_CHILD(shown, QListWidget, &dialog, listName);
    FIND_CHILD(kind, NumberEdit, &dialog, QStringLiteral("NumberEdit1"));
    QCOMPARE(selectedRow(shown), 0x10);

    kind->selectAll();
    QTest::keyClick(kind, '3');
    QCOMPARE(selectedRow(shown), 0x3);
    QTest::keyClick(kind, 'c');
    QCOMPARE(selectedRow(shown), 0x3C);
    QTest::keyClick(kind, Qt::Key_Up);
    QCOMPARE(selectedRow(shown), 0x3D);
    // Jumping to F0, far down the list, also checks that the newly selected row is scrolled into
    // view.
    kind->selectAll();
    QTest::keyClicks(kind, QStringLiteral("f0"));
    QCOMPARE(selectedRow(shown), 0xF0);
    QVERIFY(rowOnScreen(shown, 0xF0));
    QCOMPARE(dialog.identifier(), 0xF0);
}

void SelectionDialogTest::doubleClickConfirmsOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirm by double-click") << true;
    QTest::newRow("double-click only selects") << false;
}

// With confirm set, the double-click accepts the dialog, so it is already hidden when
// doubleClickRow returns. Without it, the double-click only selects the row and the OK button
// finishes the dialog. Either way 0x25 comes back.
void SelectionDialogTest::doubleClickConfirmsOnlyWhenAsked()
{
    QFETCH(bool, confirm);

    bool openAfterDoubleClick = false;
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        FIND_CHILD(items, QListWidget, dialog, QStringLiteral("ListBox2"));
        support::doubleClickRow(items, 0x25);
        openAfterDoubleClick = dialog->isVisible();
        if (dialog->isVisible()) {
            QCOMPARE(dialog->identifier(), 0x25);
            FIND_CHILD(ok, QPushButton, dialog, QStringLiteral("Button2"));
            QTest::mouseClick(ok, Qt::LeftButton);
        }
    });
    const std::optional<quint8> chosen =
        SelectionDialog::chooseIdentifier(nullptr, List::Items, QStringLiteral("装備：右手"), 0x07, confirm);
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(openAfterDoubleClick, !confirm);
    QCOMPARE(chosen, std::optional<quint8>(0x25));
}

// Double-clicking the count field toggles it: 0 becomes 99, 99 becomes 0, and any other value,
// such as 50, becomes 99.
void SelectionDialogTest::countFieldToggles_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("0 becomes 99") << 0 << 99;
    QTest::newRow("99 becomes 0") << 99 << 0;
    QTest::newRow("50 becomes 99") << 50 << 99;
}

// chooseItemWithCount shows the count label and field, and returns the item and the count as a
// pair; the item 0x21 passes through unchanged.
void SelectionDialogTest::countFieldToggles()
{
    QFETCH(int, before);
    QFETCH(int, after);

    bool countShown = false;
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        FIND_CHILD(count, NumberEdit, dialog, QStringLiteral("NumberEdit2"));
        FIND_CHILD(label, QLabel, dialog, QStringLiteral("Label2"));
        countShown = count->isVisible() && label->isVisible();
        QTest::mouseDClick(count, Qt::LeftButton);
        // Calling accept() directly, without the OK button, is enough to get the pair back.
        dialog->accept();
    });
    const auto chosen = SelectionDialog::chooseItemWithCount(nullptr, QStringLiteral("アイテム"), 0x21,
                                                             quint8(before), false);
    VERIFY_MODAL_ANSWERED(answer);
    QVERIFY(countShown);
    QCOMPARE(chosen, (std::optional<std::pair<quint8, quint8>>({0x21, quint8(after)})));
}

void SelectionDialogTest::destinationIsTheSelectedRow_data()
{
    QTest::addColumn<int>("row");
    // A test with -1 presses OK without clicking any row, and expects -1 back rather than an empty
    // optional.
    QTest::newRow("nothing selected") << -1;
    QTest::newRow("first") << 0;
    QTest::newRow("a middle one") << 30;
    QTest::newRow("last") << tables::kDestinationCount - 1;
}

// The destination list hides the kind label and field, opens with nothing selected and returns the
// selected row number.
void SelectionDialogTest::destinationIsTheSelectedRow()
{
    QFETCH(int, row);

    bool identifierHidden = false;
    int selectedAtOpen = -2;
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        FIND_CHILD(destinations, QListWidget, dialog, QStringLiteral("ListBox4"));
        FIND_CHILD(kind, NumberEdit, dialog, QStringLiteral("NumberEdit1"));
        FIND_CHILD(label, QLabel, dialog, QStringLiteral("Label1"));
        identifierHidden = !kind->isVisible() && !label->isVisible() && destinations->isVisible();
        selectedAtOpen = selectedRow(destinations);
        if (row >= 0)
            support::clickRow(destinations, row);
        FIND_CHILD(ok, QPushButton, dialog, QStringLiteral("Button2"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const std::optional<int> chosen =
        SelectionDialog::chooseDestination(nullptr, QStringLiteral("位置"), true);
    VERIFY_MODAL_ANSWERED(answer);
    QVERIFY(identifierHidden);
    QCOMPARE(selectedAtOpen, -1);
    QCOMPARE(chosen, std::optional<int>(row));
}

void SelectionDialogTest::cancelReturnsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("closing the window") << "close";
}

// Each of the three ways out rejects the dialog and gives std::nullopt, even though row 0x40 had
// been chosen first.
void SelectionDialogTest::cancelReturnsNothing()
{
    QFETCH(QString, how);

    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        FIND_CHILD(monsters, QListWidget, dialog, QStringLiteral("ListBox1"));
        support::clickRow(monsters, 0x40);
        QCOMPARE(dialog->identifier(), 0x40);
        if (how == QLatin1String("button")) {
            FIND_CHILD(cancel, QPushButton, dialog, QStringLiteral("Button1"));
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else if (how == QLatin1String("escape")) {
            // Escape is sent to the list, yet it must still cancel the whole dialog.
            QTest::keyClick(monsters, Qt::Key_Escape);
        } else {
            dialog->close();
        }
    });
    const std::optional<quint8> chosen = SelectionDialog::chooseIdentifier(
        nullptr, List::Monsters, QStringLiteral("捕らえているモンスター"), 0x12, true);
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(chosen, std::nullopt);
}

void SelectionDialogTest::filterHidesRowsThatDoNotMatch_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("visible");

    // Names are matched after trimming half- and full-width spaces, and hiragana, katakana and
    // half-width katakana count as the same. Identifiers are matched in hex, with or without 0x,
    // in either case and in full-width digits.
    const int items = int(List::Items);
    QTest::newRow("a whole name") << items << "霧断丸" << QList<int>{0x2E};
    QTest::newRow("part of a name") << items << "霧断" << QList<int>{0x2E};
    QTest::newRow("one kanji in several names")
        << items << "丸" << QList<int>{0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x85};
    QTest::newRow("white space around it") << items << " 霧断　" << QList<int>{0x2E};
    QTest::newRow("hiragana finds katakana") << items << "ろっど" << rowRange(0x31, 0x37);
    QTest::newRow("half-width katakana") << items << "ﾛｯﾄﾞ" << rowRange(0x31, 0x37);
    QTest::newRow("identifier") << items << "2e" << QList<int>{0x2E};
    QTest::newRow("identifier in upper case with 0x") << items << "0x2E" << QList<int>{0x2E};
    QTest::newRow("identifier in full-width digits") << items << "２Ｅ" << QList<int>{0x2E};
    // The partial hex "0xf" matches any identifier with an F digit: F0 to FF for the first digit
    // plus the fifteen others ending in F, 31 rows in all.
    QTest::newRow("part of identifiers")
        << items << "0xf" << rowRange(0xF0, 0xFF) + QList<int>{0x0F, 0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F,
                                                               0x8F, 0x9F, 0xAF, 0xBF, 0xCF, 0xDF, 0xEF};
    // "0x" alone and an empty filter both hide nothing.
    QTest::newRow("0x alone") << items << "0x" << rowRange(0, 255);
    QTest::newRow("nothing typed") << items << "" << rowRange(0, 255);
    QTest::newRow("no such name") << items << "存在しない名前" << QList<int>{};
    QTest::newRow("monsters by hiragana") << int(List::Monsters) << "こけ" << QList<int>{0x00};
    // Ability rows stand for identifiers 0x00-0x4D, then 0x80 onward.
    QTest::newRow("ability by identifier") << int(List::Abilities) << "0x80" << QList<int>{78};
    QTest::newRow("destinations by name") << int(List::Destinations) << "風鳴き" << QList<int>{5, 8};
    // A destination is a row, not an identifier: a digit finds names only.
    QTest::newRow("destinations have no identifiers") << int(List::Destinations) << "1" << QList<int>{0};
}

// The filter line edit must be visible and sit above the list; text reaches it through typeInto,
// so non-ASCII characters arrive as input-method commits.
void SelectionDialogTest::filterHidesRowsThatDoNotMatch()
{
    QFETCH(int, list);
    QFETCH(QString, typed);
    QFETCH(QList<int>, visible);

    SelectionDialog dialog;
    dialog.showList(List(list));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FIND_CHILD(filter, QLineEdit, &dialog, QStringLiteral("EditFilter"));
    FIND_CHILD(shown, QListWidget, &dialog, QLatin1String(listName(List(list))));
    QVERIFY(filter->isVisible());
    QVERIFY(filter->geometry().bottom() < shown->geometry().top()); // above the list
    typeInto(filter, typed);
    std::sort(visible.begin(), visible.end());
    QCOMPARE(visibleRows(shown), visible);
}

void SelectionDialogTest::filteredRowsKeepTheirEntries()
{
    SelectionDialog dialog;
    dialog.showList(List::Items);
    // 0x07 is preset so that the filter below hides it.
    dialog.setIdentifier(0x07);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    FIND_CHILD(filter, QLineEdit, &dialog, QStringLiteral("EditFilter"));
    FIND_CHILD(items, QListWidget, &dialog, QStringLiteral("ListBox2"));
    typeInto(filter, QStringLiteral("丸"));

    // Hidden, not removed: row n is still entry n, and a click on a match chooses its identifier.
    QCOMPARE(items->count(), 256);
    for (int id = 0; id < 256; ++id)
        QCOMPARE(items->item(id)->text(), tables::itemName(quint8(id)));
    // The preset row went out of sight, so the first match is the choice.
    QCOMPARE(selectedRow(items), 0x2B);
    QCOMPARE(dialog.identifier(), 0x2B);
    // A click on a matching row still yields that row's own identifier, because hidden rows keep
    // their places.
    support::clickRow(items, 0x85);
    QCOMPARE(dialog.identifier(), 0x85);
    QVERIFY(rowOnScreen(items, 0x85));

    // Emptying the filter shows every row again and keeps the choice.
    filter->clear();
    QCOMPARE(visibleRows(items).size(), 256);
    QCOMPARE(selectedRow(items), 0x85);
    QCOMPARE(dialog.identifier(), 0x85);
}

void SelectionDialogTest::keyboardFindsAndTakesARow_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    QTest::newRow("an item by name") << int(List::Items) << "霧断" << 0x2E;
    QTest::newRow("a monster in hiragana") << int(List::Monsters) << "こけね" << 0x00;
    QTest::newRow("a destination") << int(List::Destinations) << "地下迷宮" << 8;
}

// The filter holds focus when the dialog opens, so typing goes straight into it; Down moves focus
// into the list, and Return there accepts the highlighted row.
void SelectionDialogTest::keyboardFindsAndTakesARow()
{
    QFETCH(int, list);
    QFETCH(QString, typed);
    QFETCH(int, chosen);

    QString focusAtOpen;
    QString focusAfterDown;
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        // Waits for the dialog to become active, so that focusWidget() belongs to it and not to
        // another window.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        focusAtOpen = QApplication::focusWidget()->objectName();
        typeInto(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        focusAfterDown = QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // Destinations return an int row while the other lists return a quint8 identifier; both are
    // copied into the same optional<int> to compare.
    std::optional<int> result;
    if (List(list) == List::Destinations)
        result = SelectionDialog::chooseDestination(nullptr, QStringLiteral("位置"), true);
    else if (const auto identifier =
                 SelectionDialog::chooseIdentifier(nullptr, List(list), QStringLiteral("選択"), 0x07, true))
        result = *identifier;
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(focusAtOpen, QStringLiteral("EditFilter"));
    QCOMPARE(focusAfterDown, QLatin1String(listName(List(list))));
    QCOMPARE(result, std::optional<int>(chosen));
}

void SelectionDialogTest::returnInTheFilterTakesARowInSight_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");      // into the filter
    QTest::addColumn<QString>("identifier"); // then into the identifier field, if any
    QTest::addColumn<QString>("more");       // then into the filter again
    QTest::addColumn<int>("chosen");         // -1: Return left the dialog open

    const int items = int(List::Items);
    QTest::newRow("the selected row") << items << "霧断"
                                      << ""
                                      << "" << 0x2E;
    // Typing 07 into the field chooses 0x07, which the filter hides, so Return takes the first
    // match still in sight, 0x2B.
    QTest::newRow("a typed identifier the filter hides") << items << "丸"
                                                         << "07"
                                                         << "" << 0x2B;
    QTest::newRow("no row in sight") << items << "存在しない名前"
                                     << ""
                                     << "" << -1;
    // The extra filter text also hides 0x2B, the match chosen earlier, so Return has no row in
    // sight and the dialog stays open.
    QTest::newRow("the filter hides the row it chose") << items << "丸"
                                                       << ""
                                                       << "存在" << -1;
    QTest::newRow("a destination the filter hides") << int(List::Destinations) << "地下迷宮"
                                                    << ""
                                                    << "存在しない" << -1;
    QTest::newRow("a destination in sight") << int(List::Destinations) << "風鳴き"
                                            << ""
                                            << "" << 5;
}

// Return in the filter accepts only when a row is in sight. Otherwise the dialog stays open, and
// the test cancels it through Button1, so the result is empty.
void SelectionDialogTest::returnInTheFilterTakesARowInSight()
{
    QFETCH(int, list);
    QFETCH(QString, typed);
    QFETCH(QString, identifier);
    QFETCH(QString, more);
    QFETCH(int, chosen);

    bool leftOpen = false;
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        auto *filter = support::findChildNamed<QLineEdit>(dialog, QStringLiteral("EditFilter"));
        auto *field = support::findChildNamed<NumberEdit>(dialog, QStringLiteral("NumberEdit1"));
        // A missing widget is reported through support::reportModalProblem, and the callback
        // returns without typing.
        if (!filter || !field) {
            support::reportModalProblem(QStringLiteral("no filter or identifier field"));
            return;
        }
        typeInto(filter, typed);
        if (!identifier.isEmpty()) {
            field->setFocus();
            field->selectAll();
            typeInto(field, identifier);
            // Focus goes back to the filter so that the later text and the Return key both reach
            // it.
            filter->setFocus();
        }
        typeInto(filter, more);
        QTest::keyClick(filter, Qt::Key_Return);
        leftOpen = dialog->isVisible();
        // Button1 is cancel, so pressing it lets the modal call return with nothing.
        if (leftOpen)
            support::press(dialog, QStringLiteral("Button1"));
    });
    std::optional<int> result;
    if (List(list) == List::Destinations)
        result = SelectionDialog::chooseDestination(nullptr, QStringLiteral("位置"), true);
    else if (const auto taken =
                 SelectionDialog::chooseIdentifier(nullptr, List(list), QStringLiteral("選択"), 0x07, true))
        result = *taken;
    VERIFY_MODAL_ANSWERED(answer);
    QCOMPARE(leftOpen, chosen < 0);
    QCOMPARE(result, chosen < 0 ? std::nullopt : std::optional<int>(chosen));
}

// The size is held statically and shared by all SelectionDialog instances, whichever list each one
// shows.
void SelectionDialogTest::sizeIsRememberedBetweenUses()
{
    QSize enlarged;
    {
        SelectionDialog dialog;
        dialog.showList(List::Items);
        dialog.showCount(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.maximumSize() != dialog.minimumSize()); // resizable
        FIND_CHILD(items, QListWidget, &dialog, QStringLiteral("ListBox2"));
        const QSize listBefore = items->size();
        // The dialog grows by 160x120, and the list must take exactly that growth, so no other
        // widget stretches.
        enlarged = dialog.size() + QSize(160, 120);
        dialog.resize(enlarged);
        // QTRY_COMPARE keeps polling until the window system has applied the resize.
        QTRY_COMPARE(dialog.size(), enlarged);
        // The list takes the room.
        QCOMPARE(items->size(), listBefore + QSize(160, 120));
        dialog.accept();
    }
    // After the accepted dialog is destroyed, the stored size is the enlarged one.
    QCOMPARE(SelectionDialog::rememberedSize(), enlarged);
    {
        // Another use, another list: the same size.
        SelectionDialog dialog;
        dialog.showList(List::Destinations);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), enlarged);
        dialog.reject();
    }
    {
        // A remembered size never makes the dialog smaller than its contents need, nor larger than the
        // screen.
        SelectionDialog::setRememberedSize(QSize(20, 20));
        SelectionDialog small;
        small.showList(List::Items);
        // A 20x20 request is raised to the minimum size, and a 9000x9000 one is limited to the
        // primary screen's available area; both checks are made after showList, without show().
        QCOMPARE(small.size(), small.minimumSize());
        SelectionDialog::setRememberedSize(QSize(9000, 9000));
        SelectionDialog huge;
        huge.showList(List::Items);
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(huge.width() <= screen.width() && huge.height() <= screen.height());
    }
}

QTEST_MAIN(SelectionDialogTest)
#include "tst_selection_dialog.moc"
