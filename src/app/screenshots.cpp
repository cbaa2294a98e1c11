#include "app/screenshots.h"

#include "app/change_list.h"
#include "app/changes_dialog.h"
#include "app/import_slot_dialog.h"
#include "app/main_window.h"
#include "app/restore_slot_dialog.h"
#include "app/shown_names.h"
#include "app/status_hints.h"
#include "document/save_document.h"
#include "pages/character/equippable_types_dialog.h"
#include "pages/character/identifier_rows_section.h"
#include "pages/character/job_level_dialog.h"
#include "pages/character/learned_abilities_dialog.h"
#include "pages/party/chest_dialog.h"
#include "pages/party/inventory_section.h"
#include "pages/party/learned_magic_dialog.h"
#include "pages/party/name_entry_dialog.h"
#include "pages/world/position_section.h"
#include "save/character_record.h"
#include "save/inventory.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {
bool grabTo(QWidget &widget, const QString &path)
{
    QApplication::processEvents();
    return widget.grab().save(path);
}

// Dialogs are shown without a modal loop, pictured and closed again; they write nothing.
// A dialog shown in more than one way gets a suffix that tells the pictures apart.
bool grabDialog(QDialog &dialog, const QString &dir, const QString &suffix = QString())
{
    dialog.show();
    const bool ok = grabTo(
        dialog, QDir(dir).filePath(QStringLiteral("dialog-%1%2.png").arg(dialog.objectName(), suffix)));
    dialog.close();
    return ok;
}
// A menu opened as a click on its menu-bar entry opens it; a submenu opens beside its entry.
bool grabMenu(MainWindow &window, QMenu &menu, const QString &path)
{
    if (auto *parent = qobject_cast<QMenu *>(menu.menuAction()->parent()); parent && parent->isVisible()) {
        const QRect entry = parent->actionGeometry(menu.menuAction());
        menu.popup(parent->mapToGlobal(entry.topRight()));
    } else {
        const QRect entry = window.menuBar()->actionGeometry(menu.menuAction());
        menu.popup(window.menuBar()->mapToGlobal(entry.bottomLeft()));
    }
    return grabTo(menu, path);
}

// The データ選択 menu with its copy submenu, the change list after two edits, the import dialog listing
// this file's own saves, and the menu and dialog that restore a cleared save. The edits are undone and
// forgotten: the image ends as it was.
bool grabSlotManagement(MainWindow &window, const QString &dir)
{
    auto *slotMenu = window.findChild<QMenu *>(QStringLiteral("Data1"));
    auto *copyMenu = window.findChild<QMenu *>(QStringLiteral("CopySlotMenu"));
    auto *money = window.findChild<NumberEdit *>(QStringLiteral("NumberEditParty3"));
    auto *battles = window.findChild<NumberEdit *>(QStringLiteral("NumberEditParty5"));
    if (!slotMenu || !copyMenu || !money || !battles)
        return false;
    bool ok = grabMenu(window, *slotMenu, QDir(dir).filePath(QStringLiteral("menu-data.png")));
    ok = grabMenu(window, *copyMenu, QDir(dir).filePath(QStringLiteral("menu-copy-slot.png"))) && ok;
    copyMenu->hide();
    slotMenu->hide();

    SaveDocument *document = window.document();
    for (NumberEdit *field : {money, battles}) {
        document->endTyping();
        field->setValue(field->value() ^ 1);
    }
    {
        ChangesDialog dialog(MainWindow::tr("変更点"),
                             MainWindow::tr("%1 (ファイル) → 編集中の内容")
                                 .arg(shownPath(QFileInfo(document->filePath()).fileName())),
                             describeChanges(document->reference(), document->working()), &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    document->undoStack()->setIndex(0);
    document->undoStack()->clear();
    {
        ImportSlotDialog dialog(document, document->working(), document->filePath(), &window);
        ok = grabDialog(dialog, dir) && ok;
    }

    // The shown save cleared (its checksum made right, whatever the file held), so that the menu offers
    // it back and the restore dialog lists it; then undone and forgotten.
    const int shown = document->currentSlot();
    document->editImage(QString(), [shown](save::SaveImage &image) {
        image.clearSlot(shown);
        image.updateChecksum(shown);
        return image.firstSaveSlot();
    });
    ok = grabMenu(window, *slotMenu, QDir(dir).filePath(QStringLiteral("menu-data-restore.png"))) && ok;
    slotMenu->hide();
    {
        RestoreSlotDialog dialog(document, &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    document->undoStack()->setIndex(0);
    document->undoStack()->clear();
    return ok;
}

// The 編集 menu and the history window with a few steps taken and the last one undone, so that both entries
// name a step: a number typed on the party page, a key item ticked, and 最強 on the character page, which
// changes many fields. The steps are undone again and forgotten: nothing is written, the image ends as it
// was.
bool grabHistory(MainWindow &window, const QString &dir)
{
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    auto *money = window.findChild<NumberEdit *>(QStringLiteral("NumberEditParty3"));
    auto *keyItems = window.findChild<QListWidget *>(QStringLiteral("CheckListBoxParty2"));
    auto *strongest = window.findChild<QPushButton *>(QStringLiteral("ButtonStatus2"));
    auto *menu = window.findChild<QMenu *>(QStringLiteral("Edit1"));
    auto *history = window.findChild<QAction *>(QStringLiteral("History1"));
    QUndoStack *stack = window.document()->undoStack();
    if (!pages || !money || !keyItems || keyItems->count() == 0 || !strongest || !menu || !history)
        return false;
    pages->setCurrentIndex(1);
    window.document()->endTyping();
    money->setValue(money->value() == 9999 ? 8888 : 9999);
    QListWidgetItem *keyItem = keyItems->item(keyItems->count() - 1);
    keyItem->setCheckState(keyItem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    pages->setCurrentIndex(0);
    strongest->click();
    pages->setCurrentIndex(1);
    window.document()->endTyping();
    money->setValue(money->value() == 1234 ? 4321 : 1234);
    stack->undo();

    bool ok = true;
    history->setChecked(true);
    if (auto *historyWindow = window.findChild<QWidget *>(QStringLiteral("HistoryWindow")))
        ok = grabTo(*historyWindow, QDir(dir).filePath(QStringLiteral("window-history.png")));
    else
        ok = false;
    history->setChecked(false);
    ok = grabMenu(window, *menu, QDir(dir).filePath(QStringLiteral("menu-edit.png"))) && ok;
    menu->hide();

    stack->setIndex(0);
    stack->clear();
    pages->setCurrentIndex(0);
    return ok;
}
// A window of its own with no file open, as the editor first starts; its options go to a scratch file.
bool grabEmptyWindow(const QString &dir)
{
    QTemporaryDir scratch;
    MainWindow empty(scratch.filePath(QStringLiteral("empty.ini")));
    empty.setUnattended(true);
    empty.show();
    const bool ok = grabTo(empty, QDir(dir).filePath(QStringLiteral("window-empty.png")));
    empty.close();
    return ok;
}

// The status bar with the longest hint beside the shown slot's name.
bool grabStatusBar(MainWindow &window, const QString &dir)
{
    QStatusBar *bar = window.statusBar();
    bar->showMessage(StatusHints::hintFor(QStringLiteral("ButtonStatus2")));
    const bool ok = grabTo(*bar, QDir(dir).filePath(QStringLiteral("window-statusbar.png")));
    bar->clearMessage();
    return ok;
}
} // namespace

bool writeScreenshots(MainWindow &window, const QString &dir)
{
    QDir().mkpath(dir);
    window.show();

    // Everything is pictured on the shown slot's first character.
    if (auto *first = window.findChild<QRadioButton *>(QStringLiteral("RadioButtonChara1")))
        first->click();
    SaveDocument *document = window.document();

    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    bool ok = true;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        ok = grabTo(window, QDir(dir).filePath(QStringLiteral("page-%1.png").arg(i + 1))) && ok;
    }
    pages->setCurrentIndex(0);

    {
        JobLevelDialog dialog(document, &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        EquippableTypesDialog dialog(document, &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        LearnedAbilitiesDialog dialog(document, &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        // As the right-hand equipment button opens it.
        SelectionDialog dialog(&window);
        dialog.showList(SelectionDialog::List::Items);
        dialog.setWindowTitle(IdentifierRowsSection::tr("装備：") + IdentifierRowsSection::tr("右手"));
        dialog.setIdentifier(save::readEquipment(document->workingSlot(), document->currentCharacter(),
                                                 save::EquipmentSlot::RightHand));
        dialog.setConfirmByDoubleClick(document->confirmByDoubleClick());
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        // As the position button opens it: destinations only, nothing selected.
        SelectionDialog dialog(&window);
        dialog.showList(SelectionDialog::List::Destinations);
        dialog.setWindowTitle(PositionSection::tr("位置"));
        dialog.setConfirmByDoubleClick(document->confirmByDoubleClick());
        ok = grabDialog(dialog, dir, QStringLiteral("-position")) && ok;
    }
    {
        // Looking for a sword by part of its name.
        SelectionDialog dialog(&window);
        dialog.showList(SelectionDialog::List::Items);
        dialog.setWindowTitle(IdentifierRowsSection::tr("装備：") + IdentifierRowsSection::tr("右手"));
        dialog.setIdentifier(save::readEquipment(document->workingSlot(), document->currentCharacter(),
                                                 save::EquipmentSlot::RightHand));
        if (auto *filter = dialog.findChild<QLineEdit *>(QStringLiteral("EditFilter")))
            filter->setText(QCoreApplication::translate("Screenshots", "丸", "part of some weapons' names"));
        else
            ok = false;
        ok = grabDialog(dialog, dir, QStringLiteral("-filtered")) && ok;
    }
    {
        NameEntryDialog dialog(&window);
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        ChestDialog dialog(document, &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        LearnedMagicDialog dialog(document, &window);
        ok = grabDialog(dialog, dir) && ok;
    }
    {
        // As a double-click on the first inventory line opens it.
        const save::InventoryEntry entry = save::readInventoryEntry(document->workingSlot(), 0);
        SelectionDialog dialog(&window);
        dialog.showList(SelectionDialog::List::Items);
        dialog.setWindowTitle(InventorySection::tr("アイテム"));
        dialog.setIdentifier(entry.item);
        dialog.showCount(entry.count);
        dialog.setConfirmByDoubleClick(document->confirmByDoubleClick());
        ok = grabDialog(dialog, dir, QStringLiteral("-inventory")) && ok;
    }
    ok = grabHistory(window, dir) && ok;
    ok = grabSlotManagement(window, dir) && ok;
    ok = grabStatusBar(window, dir) && ok;
    ok = grabEmptyWindow(dir) && ok;
    return ok;
}
