#include "support/test_support.h"
#include "tables/game_texts.h"
#include "tables/name_tables.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using List = SelectionDialog::List;

namespace {

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

bool rowOnScreen(const QListWidget *list, int row)
{
    return list->viewport()->rect().contains(list->visualItemRect(list->item(row)).center());
}

} // namespace

class SelectionDialogTest : public QObject {
    Q_OBJECT

private slots:
    void designedState();
    void listsHoldTheTableTexts();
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
};

void SelectionDialogTest::designedState()
{
    SelectionDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("TForm5"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("捕らえているモンスター"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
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
    QVERIFY(kind->asHex());
    QCOMPARE(kind->text(), QStringLiteral("0"));
    QCOMPARE(kind->maximum(), 255);
    QVERIFY(!count->asHex());
    QCOMPARE(count->maximum(), 255);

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
        if (!tables::isNamedAbility(quint8(id))) {
            QCOMPARE(tables::abilityRowOfIdentifier(id), -1);
            continue;
        }
        QCOMPARE(tables::abilityRowOfIdentifier(id), row);
        QCOMPARE(tables::abilityIdentifierOfRow(row), id);
        QCOMPARE(abilities->item(row)->text(), tables::abilityName(quint8(id)));
        ++row;
    }
    QCOMPARE(row, abilities->count());
    for (int d = 0; d < destinations->count(); ++d)
        QCOMPARE(destinations->item(d)->text(), tables::destinationName(d));

    for (QListWidget *list : {monsters, items, abilities, destinations}) {
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->flow(), QListView::TopToBottom);
        QVERIFY(list->isWrapping());
    }
}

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
    if (row >= 0)
        QVERIFY(rowOnScreen(abilities, row));
}

void SelectionDialogTest::typedIdentifierWithoutRowIsStillReturned()
{
    // The field is typed so that every intermediate value has no row either: 0xA14 is held to
    // 0xFF, then 0xAF, then 0xA1.
    int rowWhileTyping = -2;
    QString shown;
    auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        FIND_CHILD(abilities, QListWidget, dialog, QStringLiteral("ListBox3"));
        FIND_CHILD(kind, NumberEdit, dialog, QStringLiteral("NumberEdit1"));
        FIND_CHILD(ok, QPushButton, dialog, QStringLiteral("Button2"));
        support::clickRow(abilities, 20);
        QTest::mouseClick(kind, Qt::LeftButton);
        QTest::keyClick(kind, Qt::Key_Home);
        QTest::keyClick(kind, 'a');
        QCOMPARE(kind->text(), QStringLiteral("FF"));
        QTest::keyClick(kind, Qt::Key_Home);
        QTest::keyClick(kind, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(kind, 'a');
        QCOMPARE(kind->text(), QStringLiteral("AF"));
        QTest::keyClick(kind, Qt::Key_End);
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
    QCOMPARE(rowWhileTyping, 20);
    QCOMPARE(chosen, std::optional<quint8>(0xA1));
}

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

void SelectionDialogTest::countFieldToggles_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("0 becomes 99") << 0 << 99;
    QTest::newRow("99 becomes 0") << 99 << 0;
    QTest::newRow("50 becomes 99") << 50 << 99;
}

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
    QTest::newRow("nothing selected") << -1;
    QTest::newRow("first") << 0;
    QTest::newRow("a middle one") << 30;
    QTest::newRow("last") << tables::kDestinationCount - 1;
}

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

QTEST_MAIN(SelectionDialogTest)
#include "tst_selection_dialog.moc"
