#pragma once

#include <QCoreApplication>

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The menu bar's entries under their names and captions; the main window connects them.
struct MainMenus {
    Q_DECLARE_TR_FUNCTIONS(MainMenus)

public:
    QAction *open = nullptr;
    QAction *save = nullptr;    // disabled until a slot is shown
    QAction *saveAs = nullptr;  // enabled with save
    QMenu *recent = nullptr;    // the last files opened or saved
    QAction *changes = nullptr; // enabled with save
    QAction *compare = nullptr; // enabled with save
    QAction *exit = nullptr;
    QAction *undo = nullptr; // disabled while there is nothing to undo
    QAction *redo = nullptr;
    QAction *history = nullptr;           // checkable: shows the history window
    std::array<QAction *, 4> saveSlots{}; // checkable, disabled until their slot holds a save; data = slot
    // Slot commands on the shown slot; disabled while no slot is shown.
    QMenu *copySlot = nullptr;
    std::array<QAction *, 4> copyTo{};
    QMenu *swapSlot = nullptr;
    std::array<QAction *, 4> swapWith{};
    QAction *clearSlot = nullptr;
    QAction *restoreSlot = nullptr; // enabled while a slot holds a cleared save, with or without a slot shown
    QAction *importSlot = nullptr;
    QAction *autoRead = nullptr;
    QAction *backUp = nullptr;
    QAction *doubleClick = nullptr; // checked by default
    QAction *japanese = nullptr;    // checkable, exclusive with english
    QAction *english = nullptr;
    QAction *about = nullptr;
};

// Fills bar with the menus (ファイル, 編集, データ選択, オプション) and returns their entries.
MainMenus buildMainMenus(QMenuBar *bar);
