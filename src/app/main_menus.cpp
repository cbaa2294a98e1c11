/*
 * Creates the menu bar's four menus and their entries, giving each an object name and its starting
 * state, and hands the actions back in a MainMenus for the main window to connect. The only
 * entries checked at start are ダブルクリックで決定 and 日本語. Each action is added to its menu, which owns
 * it, so the returned pointers live as long as the bar.
 */
#include "app/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
QAction *addEntry(QMenu *menu, const char *name, const QString &text)
{
    QAction *action = menu->addAction(text);
    // The object name stays the same in every language, unlike the caption.
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction *addOption(QMenu *menu, const char *name, const QString &text, bool checked)
{
    QAction *action = addEntry(menu, name, text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}
} // namespace

MainMenus buildMainMenus(QMenuBar *bar)
{
    MainMenus menus;
    QMenu *file = bar->addMenu(MainMenus::tr("ファイル"));
    file->setObjectName(QStringLiteral("File1"));
    menus.open = addEntry(file, "Open1", MainMenus::tr("開く"));
    menus.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menus.save = addEntry(file, "Save1", MainMenus::tr("保存"));
    menus.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.save->setEnabled(false);
    menus.saveAs = addEntry(file, "SaveAs1", MainMenus::tr("名前を付けて保存..."));
    // The platform's Save As keys, and Ctrl+Shift+S wherever it has none (most Linux desktops).
    QList<QKeySequence> saveAsKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    // If the platform already binds Ctrl+Shift+S to Save As it is not added twice; on a desktop
    // with no Save As keys the list becomes just Ctrl+Shift+S.
    if (!saveAsKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)))
        saveAsKeys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    menus.saveAs->setShortcuts(saveAsKeys);
    menus.saveAs->setEnabled(false);
    file->addSeparator();
    menus.changes = addEntry(file, "Changes1", MainMenus::tr("変更点を表示"));
    menus.changes->setEnabled(false);
    menus.compare = addEntry(file, "Compare1", MainMenus::tr("ファイルと比較..."));
    menus.compare->setEnabled(false);
    file->addSeparator();
    menus.recent = file->addMenu(MainMenus::tr("最近使ったファイル"));
    menus.recent->setObjectName(QStringLiteral("RecentMenu"));
    file->addSeparator();
    menus.exit = addEntry(file, "Exit1", MainMenus::tr("終了"));
    menus.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = bar->addMenu(MainMenus::tr("編集"));
    edit->setObjectName(QStringLiteral("Edit1"));
    menus.undo = addEntry(edit, "Undo1", MainMenus::tr("元に戻す"));
    menus.undo->setShortcuts(QKeySequence::Undo);
    menus.undo->setEnabled(false);
    menus.redo = addEntry(edit, "Redo1", MainMenus::tr("やり直し"));
    // The platform's redo keys, and Ctrl+Y wherever they lack it.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // On a platform whose Redo keys lack Ctrl+Y, say only Ctrl+Shift+Z, the list becomes
    // Ctrl+Shift+Z and Ctrl+Y.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    menus.redo->setShortcuts(redoKeys);
    menus.redo->setEnabled(false);
    edit->addSeparator();
    menus.history = addOption(edit, "History1", MainMenus::tr("履歴を表示"), false);

    QMenu *slotMenu = bar->addMenu(MainMenus::tr("データ選択"));
    slotMenu->setObjectName(QStringLiteral("Data1"));
    // Four names for the four entries of saveSlots; the loop's bound comes from the array, so the
    // two must stay the same length.
    const char *const slotNames[] = {"N11", "N21", "N31", "N41"};
    for (int s = 0; s < int(menus.saveSlots.size()); ++s) {
        QAction *action = addEntry(slotMenu, slotNames[s], MainMenus::tr("セーブデータ%1").arg(s + 1));
        action->setData(s); // the slot index, as the entry's tag
        action->setCheckable(true);
        action->setEnabled(false);
        menus.saveSlots[s] = action;
    }
    slotMenu->addSeparator();
    // Builds a submenu with one entry per slot, named entryName plus the slot counted from one
    // (CopyTo1 to CopyTo4), with the slot index as data, and disables the whole submenu.
    const auto addSlotTargets = [slotMenu](const char *menuName, const QString &text, const char *entryName,
                                           std::array<QAction *, 4> &entries) {
        QMenu *menu = slotMenu->addMenu(text);
        menu->setObjectName(QLatin1String(menuName));
        // The submenu's own entry in the parent menu gets a name too, such as CopySlotMenuEntry.
        menu->menuAction()->setObjectName(QLatin1String(menuName) + QStringLiteral("Entry"));
        for (int s = 0; s < int(entries.size()); ++s) {
            // qPrintable's buffer lasts only to the end of this statement, which is enough because
            // addEntry copies it into the object name at once.
            entries[s] = addEntry(menu, qPrintable(QLatin1String(entryName) + QString::number(s + 1)),
                                  MainMenus::tr("セーブデータ%1").arg(s + 1));
            entries[s]->setData(s);
        }
        menu->setEnabled(false);
        return menu;
    };
    menus.copySlot =
        addSlotTargets("CopySlotMenu", MainMenus::tr("このスロットをコピー"), "CopyTo", menus.copyTo);
    menus.swapSlot =
        addSlotTargets("SwapSlotMenu", MainMenus::tr("このスロットと入れ替え"), "SwapWith", menus.swapWith);
    menus.clearSlot = addEntry(slotMenu, "ClearSlot1", MainMenus::tr("このスロットを消去"));
    menus.clearSlot->setEnabled(false);
    menus.restoreSlot = addEntry(slotMenu, "RestoreSlot1", MainMenus::tr("消去したセーブデータを戻す…"));
    menus.restoreSlot->setEnabled(false);
    menus.importSlot = addEntry(slotMenu, "ImportSlot1", MainMenus::tr("他のファイルから取り込む..."));
    menus.importSlot->setEnabled(false);

    QMenu *options = bar->addMenu(MainMenus::tr("オプション"));
    options->setObjectName(QStringLiteral("Option1"));
    menus.autoRead = addOption(options, "srm1", MainMenus::tr("srmファイルを自動読込"), false);
    menus.backUp = addOption(options, "N4", MainMenus::tr("バックアップファイルを作成"), false);
    menus.doubleClick = addOption(options, "N5", MainMenus::tr("ダブルクリックで決定"), true);
    // Named in both languages, so that a player who reads only one finds it.
    QMenu *language = options->addMenu(QStringLiteral("言語 / Language"));
    language->setObjectName(QStringLiteral("LanguageMenu"));
    // The group is exclusive by default, so checking one language unchecks the other; the group
    // belongs to the language menu.
    auto *languages = new QActionGroup(language);
    menus.japanese = addOption(language, "LanguageJapanese", QStringLiteral("日本語"), true);
    menus.english = addOption(language, "LanguageEnglish", QStringLiteral("English"), false);
    languages->addAction(menus.japanese);
    languages->addAction(menus.english);
    options->addSeparator();
    menus.about = addEntry(options, "About1", MainMenus::tr("バージョン情報"));
    return menus;
}
