#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/settings.h"
#include "app/status_hints.h"
#include "document/save_document.h"
#include "pages/character/character_page.h"
#include "pages/party/party_page.h"
#include "pages/world/world_page.h"
#include "save/slot_layout.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <cstdio>

namespace {

// The text from the last "." of the file name on, dot included; empty when the name has no dot.
QString extensionOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace

MainWindow::MainWindow(const QString &settingsPath, QWidget *parent)
    : MainWindow(SettingsLocation{settingsPath, settingsPath}, parent)
{
}

MainWindow::MainWindow(const SettingsLocation &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_document(new SaveDocument(this)),
      m_watcher(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Aldervale セーブデータ改造ツール"));
    setAcceptDrops(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    buildMenus();
    buildPages();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    m_hints = new StatusHints(this, statusBar());
    connect(m_document, &SaveDocument::refillRequested, this, &MainWindow::loadPages);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::fileChangedOnDisk);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::fileChangedOnDisk);

    // Fixed to the size its layout needs, with pages hidden or shown alike.
    adjustSize();
    setFixedSize(sizeHint().expandedTo(QSize(438, 458)));

    const EditorSettings options = EditorSettings::read(m_settings.readPath);
    m_autoReadAction->setChecked(options.autoRead);
    if (options.autoRead) {
        // A path that fails to load stays remembered, so the next start reports it again.
        m_document->setFilePath(options.autoReadFile);
        loadFile(options.autoReadFile);
    }
    m_backUpAction->setChecked(options.backUp);
    m_doubleClickAction->setChecked(options.confirmByDoubleClick);
}

MainWindow::~MainWindow()
{
    writeSettings();
}

void MainWindow::writeSettings()
{
    EditorSettings settings;
    settings.autoRead = m_autoReadAction->isChecked();
    settings.autoReadFile = m_document->filePath();
    settings.backUp = m_backUpAction->isChecked();
    settings.confirmByDoubleClick = m_doubleClickAction->isChecked();
    settings.write(m_settings.writePath);
}

void MainWindow::buildMenus()
{
    auto addAction = [this](QMenu *menu, const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("ファイル"));
    fileMenu->setObjectName(QStringLiteral("File1"));
    connect(addAction(fileMenu, "Open1", QStringLiteral("開く")), &QAction::triggered, this,
            &MainWindow::openFromDialog);
    m_saveAction = addAction(fileMenu, "Save1", QStringLiteral("保存"));
    m_saveAction->setEnabled(false);
    connect(m_saveAction, &QAction::triggered, this, &MainWindow::saveFile);
    fileMenu->addSeparator();
    connect(addAction(fileMenu, "Exit1", QStringLiteral("終了")), &QAction::triggered, this, &QWidget::close);

    QMenu *slotMenu = menuBar()->addMenu(QStringLiteral("データ選択"));
    slotMenu->setObjectName(QStringLiteral("Data1"));
    const char *const slotNames[] = {"N11", "N21", "N31", "N41"};
    for (int s = 0; s < 4; ++s) {
        QAction *action = addAction(slotMenu, slotNames[s], QStringLiteral("セーブデータ%1").arg(s + 1));
        action->setData(s); // the slot index, as the entry's tag
        action->setCheckable(true);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, s] { chooseSlot(s); });
        m_slotActions[s] = action;
    }

    QMenu *optionMenu = menuBar()->addMenu(QStringLiteral("オプション"));
    optionMenu->setObjectName(QStringLiteral("Option1"));
    m_autoReadAction = addAction(optionMenu, "srm1", QStringLiteral("srmファイルを自動読込"));
    m_autoReadAction->setCheckable(true);
    m_backUpAction = addAction(optionMenu, "N4", QStringLiteral("バックアップファイルを作成"));
    m_backUpAction->setCheckable(true);
    m_doubleClickAction = addAction(optionMenu, "N5", QStringLiteral("ダブルクリックで決定"));
    m_doubleClickAction->setCheckable(true);
    m_doubleClickAction->setChecked(true);
    connect(m_doubleClickAction, &QAction::toggled, m_document, &SaveDocument::setConfirmByDoubleClick);
    optionMenu->addSeparator();
    connect(addAction(optionMenu, "About1", QStringLiteral("バージョン情報")), &QAction::triggered, this,
            &MainWindow::showAbout);
}

void MainWindow::buildPages()
{
    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);

    m_pageControl = new QTabWidget(central);
    m_pageControl->setObjectName(QStringLiteral("PageControl"));
    m_pages = {new CharacterPage(m_document), new PartyPage(m_document), new WorldPage(m_document)};
    const QString titles[] = {QStringLiteral("キャラクタ"), QStringLiteral("パーティ"),
                              QStringLiteral("その他")};
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pageControl->addTab(m_pages[i], titles[i]);

    // Sits over the lower right corner of the pages.
    m_revertAllButton = new QPushButton(QStringLiteral("全て戻す"), central);
    m_revertAllButton->setObjectName(QStringLiteral("ButtonStatusAll"));
    m_revertAllButton->setFixedSize(kRevertAllButtonSize);
    connect(m_revertAllButton, &QPushButton::clicked, this, &MainWindow::revertVisiblePage);

    grid->addWidget(m_pageControl, 0, 0);
    grid->addWidget(m_revertAllButton, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->setRowStretch(0, 1);

    for (QWidget *widget :
         {static_cast<QWidget *>(m_pageControl), static_cast<QWidget *>(m_revertAllButton)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
    setCentralWidget(central);
}

void MainWindow::setUnattended(bool unattended)
{
    m_unattended = unattended;
    watchFile(unattended ? QString() : m_document->filePath());
}

void MainWindow::warn(const QString &message)
{
    m_warned = true;
    if (m_unattended) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("警告"), message, QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::openFile(const QString &path)
{
    loadFile(path);
}

bool MainWindow::loadFile(const QString &path)
{
    const save::LoadResult result = m_document->load(path);
    if (!result.ok()) {
        warn(result.message);
        return false;
    }
    m_openDialogFile = path;

    int firstValid = -1;
    for (int s = 0; s < save::SaveImage::kSlotCount; ++s) {
        const bool valid = m_document->working().isSlotValid(s);
        m_slotActions[s]->setEnabled(valid);
        m_slotActions[s]->setChecked(false);
        if (valid && firstValid < 0)
            firstValid = s;
    }
    if (firstValid < 0) {
        showNoFile();
        warn(QString::fromUtf8(save::messages::kNoSave));
        return false;
    }

    m_pageControl->show();
    m_revertAllButton->show();
    m_saveAction->setEnabled(true);
    m_slotActions[firstValid]->setChecked(true);
    m_document->setCurrentSlot(firstValid);
    loadPages();
    watchFile(path);
    return true;
}

void MainWindow::showNoFile()
{
    m_pageControl->hide();
    m_revertAllButton->hide();
    m_saveAction->setEnabled(false);
    for (QAction *action : m_slotActions) {
        action->setChecked(false);
        action->setEnabled(false);
    }
    m_openDialogFile.clear();
    m_document->clearImages();
    watchFile(QString());
}

void MainWindow::openFromDialog()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), m_openDialogFile, QStringLiteral("SRMファイル (*.srm);;すべてのファイル (*)"));
    if (path.isEmpty()) {
        warn(QString::fromUtf8(save::messages::kCannotOpenThat));
        return;
    }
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
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() &&
        std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    if (extensionOf(path) != QLatin1String(".srm")) {
        warn(QString::fromUtf8(save::messages::kCannotOpenThat));
        return;
    }
    loadFile(path);
}

void MainWindow::chooseSlot(int slot)
{
    for (QAction *action : m_slotActions)
        action->setChecked(false);
    m_slotActions[slot]->setChecked(true);
    storePages();
    m_document->setCurrentSlot(slot);
    loadPages();
}

void MainWindow::revertVisiblePage()
{
    const auto *page = static_cast<const EditorPage *>(m_pageControl->currentWidget());
    for (const save::layout::Range &range : page->revertRanges())
        m_document->revertRange(range.begin, range.end);
    loadPages();
}

void MainWindow::saveFile()
{
    if (m_document->filePath().isEmpty()) {
        warn(QString::fromUtf8(save::messages::kNoFileOpen));
        return;
    }
    storePages();
    if (!confirmOverwrite())
        return;
    const save::WriteResult result = m_document->save(m_backUpAction->isChecked());
    if (!result.ok()) {
        warn(result.message);
        return;
    }
    // The save replaced the file: watch the new one.
    watchFile(m_document->filePath());
}

bool MainWindow::confirmOverwrite()
{
    if (!m_document->changedOnDisk())
        return true;
    if (m_unattended)
        return false;
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"),
                    save::messages::changedOnDisk(m_document->filePath()), QMessageBox::NoButton, this);
    QPushButton *overwrite = box.addButton(QStringLiteral("上書き"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    m_askingAboutChange = true;
    box.exec();
    m_askingAboutChange = false;
    return box.clickedButton() == overwrite;
}

void MainWindow::watchFile(const QString &path)
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_changeSeen.clear();
    if (path.isEmpty() || m_unattended)
        return;
    // The folder too: a program that deletes the file and writes it anew ends the file's watch.
    m_watcher->addPath(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
}

void MainWindow::fileChangedOnDisk()
{
    const QString path = m_document->filePath();
    if (path.isEmpty() || m_askingAboutChange || !m_saveAction->isEnabled())
        return;
    // A file replaced by a rename is a new file to the watcher.
    if (!m_watcher->files().contains(path) && QFileInfo::exists(path))
        m_watcher->addPath(path);
    const save::FileFingerprint now = save::currentFingerprint(path);
    if (!now.exists || now.sameContents(m_document->fingerprint()) || now.hash == m_changeSeen)
        return;
    m_changeSeen = now.hash;

    if (hasUnsavedEdits()) {
        statusBar()->showMessage(
            QStringLiteral(
                "ファイル %1 は他のプログラムによって変更されました。保存するときに上書きするか確認します")
                .arg(path));
        return;
    }
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("確認"),
        QStringLiteral("ファイル %1 は他のプログラムによって変更されました。読み込み直しますか？").arg(path),
        QMessageBox::NoButton, this);
    QPushButton *reloadButton = box.addButton(QStringLiteral("読み込み直す"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(reloadButton);
    box.setEscapeButton(cancel);
    m_askingAboutChange = true;
    box.exec();
    m_askingAboutChange = false;
    if (box.clickedButton() == reloadButton)
        reload();
}

bool MainWindow::hasUnsavedEdits()
{
    // Pending page fields count too: store them into the working image, compare, and put it back.
    const save::SaveImage kept = m_document->working();
    storePages();
    const bool edited = m_document->workingDiffersFromReference();
    m_document->working() = kept;
    return edited;
}

void MainWindow::reload()
{
    const int slot = m_document->currentSlot();
    if (!loadFile(m_document->filePath()) || slot == m_document->currentSlot() ||
        !m_document->working().isSlotValid(slot))
        return;
    // Stay on the slot that was shown.
    for (QAction *action : m_slotActions)
        action->setChecked(false);
    m_slotActions[slot]->setChecked(true);
    m_document->setCurrentSlot(slot);
    loadPages();
}

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::loadPages()
{
    for (EditorPage *page : m_pages)
        page->load();
}

void MainWindow::storePages()
{
    for (EditorPage *page : m_pages)
        page->store();
}
