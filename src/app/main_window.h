#pragma once

// app/: the window around the pages: menus, the page list, revert-all, status-bar hints, settings,
// the About box, screenshots and main().

#include "app/file_messages.h"
#include "app/main_menus.h"
#include "app/settings.h"
#include "save/save_file.h"
#include "save/save_image.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class EditorPage;
class FileWatch;
class HistoryWindow;
class StatusHints;

class SaveDocument;

// The editor's only window: menus, the three pages, revert-all, the status bar, and the flow of
// opening, choosing a slot and saving.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window's one size, which every page and the revert-all button are tested to fit: pages hidden
    // at start need not be laid out before they are shown.
    static constexpr QSize kFixedSize{651, 512};

    // Reads the options from the settings file at settingsPath and, when asked to, opens the last file.
    explicit MainWindow(const QString &settingsPath, QWidget *parent = nullptr);
    // Reads the options from settings.readPath and writes them to settings.writePath.
    explicit MainWindow(const SettingsLocation &settings, QWidget *parent = nullptr);
    // Writes the options back.
    ~MainWindow() override;

    // Opens path as if it had been chosen in the open dialog.
    void openFile(const QString &path);
    // 他のファイルから取り込む with path as if it had been chosen in its file dialog: asks which of its saves
    // to copy into which slot (the shown one unless another is chosen).
    void importSlotFrom(const QString &path);
    // 名前を付けて保存 to path as if it had been chosen in its file dialog; true when written.
    bool saveFileAs(const QString &path);
    // ファイルと比較 with path as if it had been chosen in its file dialog.
    void compareWithFile(const QString &path);

    SaveDocument *document() const { return m_document; }

    // Without a user (pictures from the command line): warnings go to stderr instead of a message box,
    // and nothing asks a question or watches the file.
    void setUnattended(bool unattended);
    // Whether a warning has been given since the window was created.
    bool hasWarned() const { return m_warned; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectMenus();
    void connectHistory();
    void buildPages();
    // An undo or redo shows where its step was taken first.
    void showStepLocation(int slot, int page, int character);
    void showHistory(bool show);

    // Loads path and shows its first valid slot (none in a file without a save); on failure keeps what
    // was shown.
    bool loadFile(const QString &path, FileOrigin origin = FileOrigin::Named);
    // The pages, or in their place a line saying why there are none (emptyText not empty).
    void showPageArea(const QString &emptyText);
    void chooseSlot(int slot);
    // The slot entries follow which slots hold a save; then slot is shown, or none when it is -1.
    void showSlotsAfterChange(int slot);
    void updateSlotEntries();
    // 保存 (and the entries that follow it) is enabled when there is a save or an edit to write.
    void updateSaveEntry();
    // Slot commands on the shown slot.
    void copySlotTo(int target);
    void swapSlotWith(int other);
    void clearSlot();
    void restoreSlot();
    void importSlot();
    void openFromDialog();
    void revertVisiblePage();
    // True when the file was written.
    bool saveFile();
    // Before the user's edits would be lost: asks whether to save them. True when the caller may go
    // on (nothing to lose, saved, or the user chose not to save).
    bool confirmDiscardEdits();
    // Saves to path (the document's file, or Save As). When another program has changed the file since
    // it was loaded or saved, or changes it while the save runs, asks whether to overwrite it, showing
    // what changed, and overwrites only the version shown: asked again when it changes once more.
    // True when the file was written.
    bool writeFile(const QString &path, bool backup);
    // Whether to overwrite path, which now holds contents another program wrote; *shown is set to
    // what the question showed.
    bool confirmOverwrite(const QString &path, save::FileFingerprint *shown);
    void showAbout();

    // Watching the open file for writes by other programs.
    void watchFile(const QString &path);
    void fileChangedOnDisk(const QString &path);
    // The status-bar line about such a change, fitted to the status bar; gone once the file is
    // saved, reloaded or another is opened.
    QString changedOnDiskNote(const QString &path) const;
    void clearChangedOnDiskNote();
    // Whether the working image of an open file differs from the file as loaded or saved.
    bool hasUnsavedEdits() const;
    // The title names the open file and marks unsaved edits.
    void updateTitle();
    void updateModified();
    void reload();

    // Every page shows the current slot of the working image again.
    void showPages();

    // details: the box's informative text, the reason and what to do.
    void warn(const QString &message, const QString &details = QString());
    void writeSettings();
    // Keeps the language chosen in the menu for the next start.
    void chooseLanguage(InterfaceLanguage language);
    // 最近使ったファイル: path goes first; the menu follows.
    void rememberRecent(const QString &path);
    void rebuildRecentMenu();
    void openRecent(const QString &path);
    void saveAsFromDialog();
    void showChanges();
    void compareFromDialog();
    // Says once, in the status bar, that changed options cannot be kept for the next start.
    void noteUnwritableSettings();

    SettingsLocation m_settings;
    InterfaceLanguage m_language = InterfaceLanguage::Japanese; // as the settings file keeps it
    SaveDocument *m_document;
    QString m_openDialogFile;
    bool m_fileOpen = false; // a file is loaded, with or without a save in it
    bool m_unattended = false;
    bool m_warned = false;
    bool m_settingsNoteShown = false;
    QStringList m_recentFiles;

    FileWatch *m_fileWatch = nullptr;
    bool m_askingAboutChange = false;
    QString m_changedOnDiskNote;

    MainMenus m_menus;

    QTabWidget *m_pageControl = nullptr;
    QPushButton *m_revertAllButton = nullptr;
    QLabel *m_emptyText = nullptr;
    QLabel *m_slotLabel = nullptr;
    std::array<EditorPage *, 3> m_pages{}; // in tab order
    StatusHints *m_hints = nullptr;
    HistoryWindow *m_history = nullptr;
};
