/*
 * Builds the editor's single window and routes every file and slot action through one shared
 * SaveDocument. Menus, drops and recent entries go through confirmDiscardEdits to loadFile, which
 * loads the document, shows its first save through showSlotsAfterChange and starts watching the
 * file. Slot commands edit through editImage, whose imageEdited signal comes back to
 * showSlotsAfterChange, while slotEdited and the undo stack drive page refreshes and the undo and
 * redo entry texts. Saving goes through writeFile, which retries with a FileFingerprint once the
 * user agrees to overwrite a file another program changed. The flags m_fileOpen, m_unattended and
 * m_askingAboutChange decide which entries are enabled, whether questions are asked, and whether
 * disk-change notices are handled.
 */
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/change_list.h"
#include "app/changes_dialog.h"
#include "app/file_drop.h"
#include "app/file_messages.h"
#include "app/file_watch.h"
#include "app/history_window.h"
#include "app/import_slot_dialog.h"
#include "app/page_tabs.h"
#include "app/questions.h"
#include "app/restore_slot_dialog.h"
#include "app/settings.h"
#include "app/shown_names.h"
#include "app/status_hints.h"
#include "document/save_document.h"
#include "pages/character/character_page.h"
#include "pages/party/party_page.h"
#include "pages/world/world_page.h"
#include "save/slot_layout.h"
#include "widgets/selection_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
// A function, not a constant: the text is translated when the window is made.
QString programCaption()
{
    return MainWindow::tr("Aldervale セーブデータ改造ツール");
}
} // namespace

// Reads and writes the options at the same path.
MainWindow::MainWindow(const QString &settingsPath, QWidget *parent)
    : MainWindow(SettingsLocation{settingsPath, settingsPath}, parent)
{
}

// m_fileWatch is built from m_document, which works because m_document is declared before it in
// the class and so is initialized first.
MainWindow::MainWindow(const SettingsLocation &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_document(new SaveDocument(this)),
      m_fileWatch(new FileWatch(m_document, this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(programCaption());
    setAcceptDrops(true);
    // With a fixed size set below, maximizing has nothing to offer, so the button is removed.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    // Menus must exist before connectMenus and connectHistory wire them, and pages before the
    // remembered file is loaded into them.
    m_menus = buildMainMenus(menuBar());
    connectMenus();
    buildPages();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    m_hints = new StatusHints(this, statusBar());
    // Which save is shown, at the right of the status bar; the hints keep the rest.
    m_slotLabel = new QLabel(statusBar());
    m_slotLabel->setObjectName(QStringLiteral("SlotLabel"));
    m_slotLabel->hide();
    statusBar()->addPermanentWidget(m_slotLabel);
    // Whatever shows an edited byte follows the image.
    connect(m_document, &SaveDocument::slotEdited, this, [this](int slot, int begin, int end) {
        // A copy into another slot also reports edits, but the pages only show the current slot,
        // so those ranges are skipped.
        if (slot != m_document->currentSlot())
            return;
        for (EditorPage *page : m_pages)
            page->refresh(begin, end);
    });
    connect(m_document, &SaveDocument::currentCharacterChanged, this, &MainWindow::showPages);
    connectHistory();
    connect(m_document, &SaveDocument::modifiedChanged, this, &MainWindow::updateModified);
    connect(m_fileWatch, &FileWatch::changedOnDisk, this, &MainWindow::fileChangedOnDisk);

    setFixedSize(kFixedSize);

    // Options are read after the menus exist, because they are applied as check states on menu
    // actions.
    const EditorSettings options = EditorSettings::read(m_settings.readPath);
    if (options.notRegularFile)
        statusBar()->showMessage(
            tr("設定ファイル %1 は普通のファイルではないため使いません。オプションは既定の値です")
                .arg(shownPath(m_settings.readPath)));
    // Taken before the remembered file loads, so that loadFile's rememberRecent adds to the saved
    // list instead of being replaced by it.
    m_recentFiles = options.recentFiles;
    rebuildRecentMenu();
    SelectionDialog::setRememberedSize(options.selectionDialogSize);
    m_menus.autoRead->setChecked(options.autoRead);
    if (options.autoRead) {
        // A path that fails to load stays remembered, so the next start reports it again.
        m_document->setFilePath(options.autoReadFile);
        // Remembered lets loadFailureText and loadFailureDetails word the failure as a file from
        // the last run.
        loadFile(options.autoReadFile, FileOrigin::Remembered);
    }
    // These check states are set before their toggled signals are tied to noteUnwritableSettings
    // below, so startup values never raise that note. doubleClick was already tied to the document
    // in connectMenus, so its value does reach the document.
    m_menus.backUp->setChecked(options.backUp);
    m_menus.doubleClick->setChecked(options.confirmByDoubleClick);
    // The menu shows the language this run speaks (--lang may differ from the setting); a choice is kept
    // for the next start.
    m_language = options.language;
    (runningLanguage() == InterfaceLanguage::English ? m_menus.english : m_menus.japanese)->setChecked(true);
    connect(m_menus.japanese, &QAction::triggered, this,
            [this] { chooseLanguage(InterfaceLanguage::Japanese); });
    connect(m_menus.english, &QAction::triggered, this,
            [this] { chooseLanguage(InterfaceLanguage::English); });

    // Options the user changes from here on are meant for the next start too.
    for (QAction *option : {m_menus.autoRead, m_menus.backUp, m_menus.doubleClick})
        connect(option, &QAction::toggled, this, &MainWindow::noteUnwritableSettings);
}

// Options are written at destruction as well as when a language is chosen.
MainWindow::~MainWindow()
{
    writeSettings();
    // The document goes first among the children, and its stack announces being emptied.
    m_document->undoStack()->disconnect(this);
}

void MainWindow::writeSettings()
{
    EditorSettings settings;
    settings.autoRead = m_menus.autoRead->isChecked();
    // Kept whole: a name relative to where this run started means nothing to the next one.
    const QString path = m_document->filePath();
    // An empty path stays empty, so no file is remembered for the next start.
    settings.autoReadFile = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    settings.backUp = m_menus.backUp->isChecked();
    settings.confirmByDoubleClick = m_menus.doubleClick->isChecked();
    settings.recentFiles = m_recentFiles;
    settings.language = m_language;
    settings.selectionDialogSize = SelectionDialog::rememberedSize();
    settings.write(m_settings.writePath);
}

// Written at once rather than only at destruction, so the choice is kept even if the run ends some
// other way.
void MainWindow::chooseLanguage(InterfaceLanguage language)
{
    m_language = language;
    writeSettings();
    noteUnwritableSettings();
    // The running language cannot change in place, so the user is told only when the choice
    // differs from it. Nothing is shown when unattended.
    if (language != runningLanguage() && !m_unattended)
        tellLanguageAtNextStart(this);
}

void MainWindow::noteUnwritableSettings()
{
    // Checks writability on each change until the note has been shown once; after that, later
    // changes stay silent.
    if (m_settingsNoteShown || settingsWritable(m_settings.writePath))
        return;
    m_settingsNoteShown = true;
    statusBar()->showMessage(
        tr("設定ファイル %1 を書き込めないため、オプションの変更は次回の起動に引き継がれません")
            .arg(shownPath(m_settings.writePath)));
}

void MainWindow::connectMenus()
{
    connect(m_menus.open, &QAction::triggered, this, &MainWindow::openFromDialog);
    connect(m_menus.save, &QAction::triggered, this, &MainWindow::saveFile);
    connect(m_menus.saveAs, &QAction::triggered, this, &MainWindow::saveAsFromDialog);
    // Save As, Changes and Compare follow Save's enabled state, so updateSaveEntry controls all
    // four.
    for (QAction *withSave : {m_menus.saveAs, m_menus.changes, m_menus.compare})
        connect(m_menus.save, &QAction::enabledChanged, withSave, &QAction::setEnabled);
    connect(m_menus.changes, &QAction::triggered, this, &MainWindow::showChanges);
    connect(m_menus.compare, &QAction::triggered, this, &MainWindow::compareFromDialog);
    connect(m_menus.exit, &QAction::triggered, this, &QWidget::close);
    // s is captured by value so each entry chooses its own slot index.
    for (int s = 0; s < int(m_menus.saveSlots.size()); ++s)
        connect(m_menus.saveSlots[s], &QAction::triggered, this, [this, s] { chooseSlot(s); });
    connect(m_menus.doubleClick, &QAction::toggled, m_document, &SaveDocument::setConfirmByDoubleClick);
    connect(m_menus.about, &QAction::triggered, this, &MainWindow::showAbout);
    for (int s = 0; s < save::SaveImage::kSlotCount; ++s) {
        connect(m_menus.copyTo[s], &QAction::triggered, this, [this, s] { copySlotTo(s); });
        connect(m_menus.swapWith[s], &QAction::triggered, this, [this, s] { swapSlotWith(s); });
    }
    connect(m_menus.clearSlot, &QAction::triggered, this, &MainWindow::clearSlot);
    connect(m_menus.restoreSlot, &QAction::triggered, this, &MainWindow::restoreSlot);
    connect(m_menus.importSlot, &QAction::triggered, this, &MainWindow::importSlot);
    // The int each editImage callback below returns is the slot to show afterwards.
    connect(m_document, &SaveDocument::imageEdited, this, &MainWindow::showSlotsAfterChange);
}

void MainWindow::connectHistory()
{
    QUndoStack *stack = m_document->undoStack();
    connect(m_menus.undo, &QAction::triggered, stack, &QUndoStack::undo);
    connect(m_menus.redo, &QAction::triggered, stack, &QUndoStack::redo);
    // The entries name the step they would take back or take again.
    const auto named = [](const QString &action, const QString &step) {
        // For action "A" and step "B" this gives "A: B"; an empty step leaves "A" alone, as on an
        // empty stack.
        return step.isEmpty() ? action : QStringLiteral("%1: %2").arg(action, menuCaption(step));
    };
    connect(stack, &QUndoStack::canUndoChanged, m_menus.undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, m_menus.redo, &QAction::setEnabled);
    // Steps are named when asked for (stepText), so the names follow the stack's index.
    connect(stack, &QUndoStack::indexChanged, this, [this, stack, named](int index) {
        m_menus.undo->setText(
            named(MainMenus::tr("元に戻す"), index > 0 ? m_document->stepText(index - 1) : QString()));
        m_menus.redo->setText(named(MainMenus::tr("やり直し"),
                                    index < stack->count() ? m_document->stepText(index) : QString()));
    });
    connect(m_document, &SaveDocument::stepLocationRequested, this, &MainWindow::showStepLocation);
    // There, the control of what changed is pointed out.
    connect(m_document, &SaveDocument::stepRestored, this,
            [this](const QList<const schema::Leaf *> &changed) {
                // The cast holds because buildPages adds only EditorPage widgets as tabs.
                static_cast<EditorPage *>(m_pageControl->currentWidget())->reveal(changed);
            });
    connect(m_menus.history, &QAction::toggled, this, &MainWindow::showHistory);
    // Keystrokes are one step while they go into the same field; leaving it ends the step.
    connect(qApp, &QApplication::focusChanged, m_document, &SaveDocument::endTyping);
}

// The slot is chosen first because chooseSlot refreshes the pages; the character is then set on
// that slot. A page index outside the tabs, such as -1, leaves the tab as it is.
void MainWindow::showStepLocation(int slot, int page, int character)
{
    if (slot != m_document->currentSlot())
        chooseSlot(slot);
    if (character != m_document->currentCharacter())
        m_document->setCurrentCharacter(character);
    if (page >= 0 && page < m_pageControl->count())
        m_pageControl->setCurrentIndex(page);
}

// Made on first use and afterwards only hidden, so it keeps its place and contents between
// showings. Its closed signal unchecks the menu entry, which comes back here with show false and
// just hides it.
void MainWindow::showHistory(bool show)
{
    if (!show) {
        if (m_history)
            m_history->hide();
        return;
    }
    if (!m_history) {
        m_history = new HistoryWindow(m_document, this);
        connect(m_history, &HistoryWindow::closed, m_menus.history,
                [this] { m_menus.history->setChecked(false); });
        // Beside the editor, where it hides nothing, as far as the screen has room.
        const QRect room = screen()->availableGeometry();
        const QPoint beside = frameGeometry().topRight() + QPoint(8, 0);
        // Clamped to the available area. For example, with room 0..1919 and a 400-wide window, a
        // wanted x of 708 stays 708 and 1700 becomes 1520. The y coordinate is kept.
        m_history->move(std::max(room.left(),
                                 std::min(beside.x(), room.right() + 1 - m_history->frameGeometry().width())),
                        beside.y());
    }
    m_history->show();
    m_history->raise();
}

void MainWindow::buildPages()
{
    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);

    m_pageControl = new PageTabs(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    // The pages are made without a parent; addTab gives them the tab widget as parent.
    m_pages = {new CharacterPage(m_document), new PartyPage(m_document), new WorldPage(m_document)};
    // Titles are in the same order as m_pages.
    const QString titles[] = {tr("キャラクタ"), tr("パーティ"), tr("その他")};
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pageControl->addTab(m_pages[i], titles[i]);
    // Steps remember the page they were taken on.
    m_document->setCurrentPage(m_pageControl->currentIndex());
    connect(m_pageControl, &QTabWidget::currentChanged, m_document, &SaveDocument::setCurrentPage);

    // Sits over the lower right corner of the pages.
    m_revertAllButton = new QPushButton(tr("全て戻す"), central);
    m_revertAllButton->setObjectName(QStringLiteral("ButtonStatusAll"));
    m_revertAllButton->setFixedSize(kRevertAllButtonSize);
    connect(m_revertAllButton, &QPushButton::clicked, this, &MainWindow::revertVisiblePage);

    // What the window says where it has no pages to show.
    m_emptyText = new QLabel(central);
    m_emptyText->setObjectName(QStringLiteral("EmptyText"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    m_emptyText->setContentsMargins(24, 24, 24, 24);
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);

    grid->addWidget(m_pageControl, 0, 0);
    // The button shares the tabs' grid cell, aligned bottom right, so it overlaps the page corner
    // instead of taking its own row.
    grid->addWidget(m_revertAllButton, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    // The empty text takes the same cell, and showPageArea shows either it or the pages.
    grid->addWidget(m_emptyText, 0, 0);
    grid->setRowStretch(0, 1);

    for (QWidget *widget :
         {static_cast<QWidget *>(m_pageControl), static_cast<QWidget *>(m_revertAllButton)}) {
        // Kept sizes stop the cell from collapsing while the pages are hidden, which keeps them
        // hidden until a file with a save is shown.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
    m_emptyText->setText(noFileOpenHintText());
    setCentralWidget(central);
}

void MainWindow::showPageArea(const QString &emptyText)
{
    // An empty text is what selects the pages.
    const bool pages = emptyText.isEmpty();
    m_pageControl->setVisible(pages);
    m_revertAllButton->setVisible(pages);
    m_emptyText->setText(emptyText);
    m_emptyText->setVisible(!pages);
}

void MainWindow::setUnattended(bool unattended)
{
    m_unattended = unattended;
    // Unattended runs stop watching; otherwise watching resumes on the document's file, or on
    // nothing if its path is empty.
    watchFile(unattended ? QString() : m_document->filePath());
}

void MainWindow::warn(const QString &message, const QString &details)
{
    // Set in both modes, so hasWarned reports warnings that went to stderr too.
    m_warned = true;
    if (m_unattended) {
        // Written as UTF-8, with details on a line of their own when present.
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        if (!details.isEmpty())
            std::fprintf(stderr, "%s\n", details.toUtf8().constData());
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("警告"), message, QMessageBox::Ok, this);
    box.setInformativeText(details);
    // Plain text keeps file names from being read as markup.
    showAsPlainText(box);
    box.exec();
}

void MainWindow::openFile(const QString &path)
{
    if (confirmDiscardEdits())
        loadFile(path);
}

bool MainWindow::loadFile(const QString &path, FileOrigin origin)
{
    // On failure only the warning happens: m_fileOpen, the watch, the title and the recent list
    // are left as they were.
    const save::LoadResult result = m_document->load(path);
    if (!result.ok()) {
        warn(loadFailureText(result, origin), loadFailureDetails(result, origin));
        return false;
    }
    m_fileOpen = true;
    // The open dialog starts from the last file that was loaded.
    m_openDialogFile = path;
    clearChangedOnDiskNote();
    // A file without a save opens all the same, the window saying so: a save cleared in it can be restored.
    showSlotsAfterChange(m_document->working().firstSaveSlot());
    watchFile(path);
    updateTitle();
    rememberRecent(path);
    // With auto-read on, this path is meant for the next start, so an unwritable settings file is
    // worth a note.
    if (m_menus.autoRead->isChecked())
        noteUnwritableSettings(); // the file to open next time is not remembered either
    return true;
}

void MainWindow::openFromDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), m_openDialogFile,
                                                      tr("SRMファイル (*.srm);;すべてのファイル (*)"));
    if (path.isEmpty()) {
        warn(cannotOpenThatText(), cannotOpenThatDetails(path));
        return;
    }
    if (confirmDiscardEdits())
        loadFile(path);
}

bool MainWindow::event(QEvent *event)
{
    // Menus announce their entries' (empty) status tips, which would wipe the current hint; the status
    // bar belongs to the button hints alone.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    acceptLocalFileDrag(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = takeDroppedFile(event);
    if (path.isEmpty())
        return;
    // The extension is checked before asking about unsaved edits, so a wrong file never costs the
    // user a question.
    if (!hasSaveExtension(path)) {
        warn(cannotOpenThatText(), cannotOpenThatDetails(path));
        return;
    }
    if (confirmDiscardEdits())
        loadFile(path);
}

// The document's slot changes first so the entries and the refreshed pages read the new one.
void MainWindow::chooseSlot(int slot)
{
    m_document->setCurrentSlot(slot);
    updateSlotEntries();
    showPages();
}

void MainWindow::updateSlotEntries()
{
    updateSaveEntry();
    // isVisibleTo ignores whether the window itself is shown yet, so entries are right even before
    // show().
    const bool shown = m_pageControl->isVisibleTo(this);
    const int current = m_document->currentSlot();
    const save::SaveImage &image = m_document->working();
    bool clearedSave = false;
    for (int s = 0; s < save::SaveImage::kSlotCount; ++s) {
        // An entry is usable only for a slot that holds a valid save in an open file.
        m_menus.saveSlots[s]->setEnabled(m_fileOpen && image.isSlotValid(s));
        m_menus.saveSlots[s]->setChecked(shown && s == current);
        // Copying or swapping a slot with itself is ruled out.
        m_menus.copyTo[s]->setEnabled(s != current);
        m_menus.swapWith[s]->setEnabled(s != current);
        // One cleared save in any slot is enough to enable restoring.
        clearedSave = clearedSave || image.holdsClearedSave(s);
    }
    for (QMenu *menu : {m_menus.copySlot, m_menus.swapSlot})
        menu->setEnabled(shown);
    m_menus.clearSlot->setEnabled(shown);
    m_menus.restoreSlot->setEnabled(m_fileOpen && clearedSave);
    m_menus.importSlot->setEnabled(shown);
    // The label copies the current slot's menu text, so the two always read alike.
    m_slotLabel->setText(m_menus.saveSlots[current]->text());
    m_slotLabel->setVisible(shown);
}

void MainWindow::showSlotsAfterChange(int slot)
{
    // Only a save is shown: an undone restore names a slot that holds none again.
    if (slot >= 0 && m_document->working().isSlotValid(slot)) {
        showPageArea(QString());
        chooseSlot(slot);
        return;
    }
    // The file stays open with no save in it: it can still be saved, the clearing undone or a cleared
    // save restored.
    showPageArea(noSaveInFileText());
    updateSlotEntries();
}

void MainWindow::updateSaveEntry()
{
    // A file opened without a save has nothing to write until a save is restored in it; one whose last
    // save was cleared here has the clearing to write.
    m_menus.save->setEnabled(m_fileOpen &&
                             (m_document->working().firstSaveSlot() >= 0 || m_document->isModified()));
}

void MainWindow::copySlotTo(int target)
{
    const int current = m_document->currentSlot();
    // The question is asked only when the target holds a valid save; unattended runs overwrite
    // without asking.
    if (m_document->working().isSlotValid(target) && !m_unattended && !askToOverwriteSlot(this, target))
        return;
    // Slots are 0-based inside and 1-based in the step name: copying slot 0 to slot 2 reads as 1
    // and 3.
    m_document->editImage(tr("セーブデータ%1をセーブデータ%2にコピー").arg(current + 1).arg(target + 1),
                          [&](save::SaveImage &image) {
                              // copySlot reads from a separate image, so a snapshot taken before
                              // the edit is passed as the source while image itself is written.
                              const save::SaveImage source = image;
                              image.copySlot(source, current, target);
                              return current;
                          });
}

void MainWindow::swapSlotWith(int other)
{
    // A swap asks nothing because neither save is lost.
    const int current = m_document->currentSlot();
    // The shown slot follows its data.
    m_document->editImage(tr("セーブデータ%1とセーブデータ%2の入れ替え").arg(current + 1).arg(other + 1),
                          [&](save::SaveImage &image) {
                              image.swapSlots(current, other);
                              return other;
                          });
}

void MainWindow::clearSlot()
{
    const int current = m_document->currentSlot();
    // The clearing is tried on a copy first so the question can say whether no save would remain;
    // the document is untouched until the user agrees.
    save::SaveImage after = m_document->working();
    after.clearSlot(current);
    if (!m_unattended && !askToClearSlot(this, current, after.firstSaveSlot() < 0))
        return;
    m_document->editImage(tr("セーブデータ%1の消去").arg(current + 1), [&](save::SaveImage &image) {
        image.clearSlot(current);
        // -1 when the last save is gone, which leaves the window showing the no-save text.
        return image.firstSaveSlot();
    });
}

void MainWindow::restoreSlot()
{
    RestoreSlotDialog::run(this, m_document);
}

void MainWindow::importSlot()
{
    // The dialog starts in the folder of the open file.
    const QString path = QFileDialog::getOpenFileName(this, tr("他のファイルから取り込む"),
                                                      QFileInfo(m_document->filePath()).absolutePath(),
                                                      tr("SRMファイル (*.srm);;すべてのファイル (*)"));
    if (!path.isEmpty())
        importSlotFrom(path);
}

void MainWindow::importSlotFrom(const QString &path)
{
    // The other file is loaded on its own; the document is not touched until the dialog copies
    // from it.
    const save::LoadResult other = save::loadSaveFile(path);
    if (!other.ok()) {
        warn(loadFailureText(other), loadFailureDetails(other));
        return;
    }
    // A file with no save has nothing to import, so it is refused before the dialog.
    if (other.image.firstSaveSlot() < 0) {
        warn(noSaveText(), noSaveDetails());
        return;
    }
    ImportSlotDialog::run(this, m_document, other.image, path);
}

void MainWindow::revertVisiblePage()
{
    // Only the visible page's ranges: edits on the other pages stay.
    const auto *page = static_cast<const EditorPage *>(m_pageControl->currentWidget());
    // The step is named after the button's text.
    m_document->revert(m_revertAllButton->text(), page->revertRanges());
}

bool MainWindow::saveFile()
{
    if (m_document->filePath().isEmpty()) {
        warn(noFileOpenText());
        return false;
    }
    // The backup option applies to every save of the document's own file.
    if (!writeFile(m_document->filePath(), m_menus.backUp->isChecked()))
        return false;
    // The save replaced the file: watch the new one.
    watchFile(m_document->filePath());
    rememberRecent(m_document->filePath());
    clearChangedOnDiskNote();
    updateSlotEntries(); // fresh checksums may make a cleared save restorable
    return true;
}

// The first attempt passes no fingerprint. When the file changed meanwhile, the user is asked and
// the fingerprint of the version shown is kept, and the next attempt passes it so only that
// version is overwritten. If it changes again, the loop asks again. Any other error warns once and
// gives up, and unattended runs never overwrite a changed file.
bool MainWindow::writeFile(const QString &path, bool backup)
{
    std::optional<save::FileFingerprint> shown;
    for (;;) {
        const save::WriteResult result = m_document->saveAs(path, backup, shown ? &*shown : nullptr);
        if (result.ok())
            return true;
        if (result.error != save::WriteError::ChangedMeanwhile) {
            warn(writeFailureText(result), writeFailureDetails(result));
            return false;
        }
        // emplace replaces the previous fingerprint each round, so the one passed always matches
        // the latest question.
        if (m_unattended || !confirmOverwrite(path, &shown.emplace()))
            return false;
    }
}

void MainWindow::saveAsFromDialog()
{
    QFileDialog dialog(this, tr("名前を付けて保存"), m_document->filePath(),
                       tr("SRMファイル (*.srm);;すべてのファイル (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix is a save: emulators look for ".srm". The dialog adds it before
    // it asks about overwriting, so the question names the file that would be replaced.
    dialog.setDefaultSuffix(QStringLiteral("srm"));
    // Canceling, or accepting with no file, writes nothing.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveFileAs(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveFileAs(const QString &path)
{
    // A new file has nothing to back up; a file there already is backed up first, as 保存 does.
    const bool backUp = m_menus.backUp->isChecked() && QFileInfo::exists(path);
    if (!writeFile(path, backUp))
        return false;
    // The window edits the new file from here on.
    m_openDialogFile = path;
    clearChangedOnDiskNote();
    watchFile(path);
    updateTitle();
    rememberRecent(path);
    updateSlotEntries(); // fresh checksums may make a cleared save restorable
    return true;
}

void MainWindow::showChanges()
{
    // Compares the file as loaded or saved (reference) with the working image.
    ChangesDialog::run(
        this, tr("変更点"),
        tr("%1 (ファイル) → 編集中の内容").arg(shownPath(QFileInfo(m_document->filePath()).fileName())),
        describeChanges(m_document->reference(), m_document->working()));
}

void MainWindow::compareFromDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("ファイルと比較"),
                                                      QFileInfo(m_document->filePath()).absolutePath(),
                                                      tr("SRMファイル (*.srm *.bak*);;すべてのファイル (*)"));
    if (!path.isEmpty())
        compareWithFile(path);
}

void MainWindow::compareWithFile(const QString &path)
{
    const save::LoadResult other = save::loadSaveFile(path);
    if (!other.ok()) {
        warn(loadFailureText(other), loadFailureDetails(other));
        return;
    }
    // The loaded file stands on the left of the comparison and the working image on the right.
    ChangesDialog::run(this, tr("ファイルと比較"),
                       tr("%1 → 編集中の内容").arg(shownPath(QFileInfo(path).fileName())),
                       describeChanges(other.image, m_document->working()));
}

void MainWindow::rememberRecent(const QString &path)
{
    // Paths are compared in absolute form, so relative and absolute names of one file count once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    // For example, with [a, b, c], remembering b gives [b, a, c]; beyond kRecentFileCount the
    // oldest entries drop off.
    while (m_recentFiles.size() > EditorSettings::kRecentFileCount)
        m_recentFiles.removeLast();
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu()
{
    QMenu *menu = m_menus.recent;
    // clear drops the previous entries and their connections before the list is rebuilt.
    menu->clear();
    if (m_recentFiles.isEmpty()) {
        QAction *none = menu->addAction(tr("（なし）"));
        none->setObjectName(QStringLiteral("RecentNone"));
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles.at(i);
        QAction *entry = menu->addAction(
            QStringLiteral("&%1 %2").arg(QString::number(i + 1), menuCaption(shownPath(path))));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
}

void MainWindow::openRecent(const QString &path)
{
    // A missing file is removed from the list at once, so the menu stops offering it.
    if (!QFileInfo::exists(path)) {
        m_recentFiles.removeAll(path);
        rebuildRecentMenu();
        warn(tr("ファイル %1 は見つかりません。最近使ったファイルから削除しました").arg(shownPath(path)));
        return;
    }
    if (confirmDiscardEdits())
        loadFile(path);
}

bool MainWindow::confirmDiscardEdits()
{
    // Unattended runs never stop for unsaved edits.
    if (m_unattended || !hasUnsavedEdits())
        return true;
    switch (askToSaveEdits(this, describeChanges(m_document->reference(), m_document->working()))) {
    case SaveEditsAnswer::Save:
        // A failed or refused save returns false, so the caller does not go on and lose the edits.
        return saveFile();
    case SaveEditsAnswer::Discard:
        return true;
    case SaveEditsAnswer::Cancel:
        break;
    }
    return false;
}

// Closing waits on the same question as opening another file; Cancel keeps the window open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (confirmDiscardEdits())
        event->accept();
    else
        event->ignore();
}

void MainWindow::updateModified()
{
    updateSaveEntry();
    // Fills the title's [*] marker.
    setWindowModified(hasUnsavedEdits());
}

void MainWindow::updateTitle()
{
    // The [*] placeholder is where Qt shows the modified marker that updateModified sets.
    if (m_fileOpen)
        setWindowTitle(
            QStringLiteral("%1[*] - %2")
                .arg(titleText(shownPath(QFileInfo(m_document->filePath()).fileName())), programCaption()));
    else
        setWindowTitle(programCaption());
    // Run after each title change so the marker and the Save entry agree with it.
    updateModified();
}

bool MainWindow::confirmOverwrite(const QString &path, save::FileFingerprint *shown)
{
    const save::LoadResult now = save::loadSaveFile(path);
    *shown = now.ok() ? now.fingerprint : save::currentFingerprint(path);
    // What changed since the editor last loaded or saved its own file; another file has no such past.
    QStringList details;
    // QFileInfo equality tells whether path is the document's own file; only then does reference
    // describe what the file held before.
    if (now.ok() && QFileInfo(path) == QFileInfo(m_document->filePath())) {
        details = describeChanges(m_document->reference(), now.image);
        if (!details.isEmpty())
            details.prepend(tr("前回の読み込み・保存時 → 今のファイル"));
    }
    // Held across the modal question so that disk-change notices arriving meanwhile are ignored by
    // fileChangedOnDisk.
    m_askingAboutChange = true;
    const bool overwrite = askToOverwrite(this, path, details);
    m_askingAboutChange = false;
    return overwrite;
}

void MainWindow::watchFile(const QString &path)
{
    // Unattended runs pass an empty path, which leaves nothing watched.
    m_fileWatch->watch(m_unattended ? QString() : path);
}

void MainWindow::fileChangedOnDisk(const QString &path)
{
    // Nothing is asked while another question about the file is open, or when no file is loaded.
    if (m_askingAboutChange || !m_fileOpen)
        return;
    // With unsaved edits only a note is shown; writeFile asks about the change at save time
    // instead of reloading over the edits.
    if (hasUnsavedEdits()) {
        m_changedOnDiskNote = changedOnDiskNote(path);
        statusBar()->showMessage(m_changedOnDiskNote);
        return;
    }
    m_askingAboutChange = true;
    const bool reloadIt = askToReload(this, path);
    m_askingAboutChange = false;
    // The reload happens after the flag is cleared, so it runs like any other load.
    if (reloadIt)
        reload();
}

QString MainWindow::changedOnDiskNote(const QString &path) const
{
    const QString note = MainWindow::tr("%1 が他のプログラムで変更されました（保存時に確認します）");
    // The file's name, shortened in the middle where the whole line would not fit beside the slot.
    const QFontMetrics metrics = statusBar()->fontMetrics();
    // The 16 pixels are a margin beside the slot label, which takes no room while hidden.
    const int slotRoom = m_slotLabel->isVisibleTo(this) ? m_slotLabel->sizeHint().width() + 16 : 0;
    // The bar is as wide as the window's fixed size, laid out or not yet.
    const int barWidth = std::max(statusBar()->width(), width());
    // For example, a 651-pixel bar with a 96-pixel slot allowance and 300 pixels of surrounding
    // text leaves 239 pixels for the name; a negative room becomes 0.
    const int room = barWidth - slotRoom - 16 - metrics.horizontalAdvance(note.arg(QString()));
    return note.arg(
        metrics.elidedText(shownPath(QFileInfo(path).fileName()), Qt::ElideMiddle, std::max(room, 0)));
}

void MainWindow::clearChangedOnDiskNote()
{
    // Only the note itself is cleared, so a newer status message stays.
    if (!m_changedOnDiskNote.isEmpty() && statusBar()->currentMessage() == m_changedOnDiskNote)
        statusBar()->clearMessage();
    m_changedOnDiskNote.clear();
}

bool MainWindow::hasUnsavedEdits() const
{
    return m_fileOpen && m_document->isModified();
}

void MainWindow::reload()
{
    // loadFile shows the first valid slot, so the slot shown before is recorded to return to it.
    const int slot = m_document->currentSlot();
    // For example, if slot 2 was shown and the reload shows slot 0, slot 2 is chosen again if it
    // still holds a save; a failed load returns early.
    if (!loadFile(m_document->filePath()) || slot == m_document->currentSlot() ||
        !m_document->working().isSlotValid(slot))
        return;
    chooseSlot(slot); // stay on the slot that was shown
}

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::showPages()
{
    // Without a range, each page refreshes everything it shows.
    for (EditorPage *page : m_pages)
        page->refresh();
}
