// What the window tells a player about where they are: the line in place of the pages when there are
// none to show, the shown slot at the right of the status bar beside the hints, and the selection
// dialog's size kept between runs in a settings group of its own.

#include "app/main_window.h"
#include "app/status_hints.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"
#include "support/test_support.h"
#include "widgets/selection_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kNoFileText =
    QStringLiteral("ファイル > 開く (Ctrl+O) で .srm ファイルを開くか、ここにドロップしてください");
const QString kNoSaveText = QStringLiteral("このファイルにはセーブデータがありません");

// The room a status-bar message has: up to the slot label where it shows, else the bar's width.
int messageRoom(const QStatusBar *bar, const QLabel *slot)
{
    return slot->isVisible() ? slot->x() - 8 : bar->width() - 18;
}

} // namespace

class WindowGuidanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void emptyWindowSaysWhatToDo();
    void fileWithoutSavesSaysSo_data();
    void fileWithoutSavesSaysSo();
    void slotLabelNamesTheShownSlot();
    void hintsFitBesideTheSlotLabel();
    void selectionDialogSizeIsKeptInItsOwnGroup();

private:
    std::unique_ptr<MainWindow> makeWindow();
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("editor.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void WindowGuidanceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    SelectionDialog::setRememberedSize(QSize());
}

std::unique_ptr<MainWindow> WindowGuidanceTest::makeWindow()
{
    auto window = std::make_unique<MainWindow>(settingsPath());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not shown");
    return window;
}

void WindowGuidanceTest::emptyWindowSaysWhatToDo()
{
    auto window = makeWindow();
    FIND_CHILD(text, QLabel, window.get(), "EmptyText");
    FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
    QVERIFY(text->isVisible());
    QVERIFY(!pages->isVisible());
    QCOMPARE(text->text(), kNoFileText);
    // The whole text in view, inside the window.
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    QVERIFY(window->rect().contains(QRect(text->mapTo(window.get(), QPoint(0, 0)), text->size())));

    // A file opened: the pages take the place of the text.
    window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("a.srm"), fixtures::makeImage()));
    QVERIFY(pages->isVisible());
    QVERIFY(!text->isVisible());
}

void WindowGuidanceTest::fileWithoutSavesSaysSo_data()
{
    QTest::addColumn<bool>("cleared"); // the last save cleared in the window, else a file opened without one
    QTest::newRow("opened") << false;
    QTest::newRow("last save cleared") << true;
}

void WindowGuidanceTest::fileWithoutSavesSaysSo()
{
    QFETCH(bool, cleared);
    auto window = makeWindow();
    FIND_CHILD(text, QLabel, window.get(), "EmptyText");
    FIND_CHILD(pages, QTabWidget, window.get(), "PageControl");
    FIND_CHILD(undo, QAction, window.get(), "Undo1");
    if (cleared) {
        window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("one.srm"), fixtures::makeImage(0x4)));
        auto question = support::pressButtonOnNextMessageBox(QStringLiteral("消去"));
        FIND_CHILD(clear, QAction, window.get(), "ClearSlot1");
        clear->trigger();
        VERIFY_MODAL_ANSWERED(question);
    } else {
        // The window says it; no warning is needed on top.
        auto unexpected = support::answerNextModal([](QWidget *modal) { modal->close(); });
        window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("none.srm"), fixtures::makeImage(0)));
        QVERIFY2(!unexpected.answered(), qPrintable(unexpected.text()));
    }
    QVERIFY(!pages->isVisible());
    QVERIFY(text->isVisible());
    QCOMPARE(text->text(), kNoSaveText);

    if (cleared) {
        // Undoing the clearing brings the save and its pages back.
        undo->trigger();
        QVERIFY(pages->isVisible());
        QVERIFY(!text->isVisible());
    }
}

void WindowGuidanceTest::slotLabelNamesTheShownSlot()
{
    auto window = makeWindow();
    FIND_CHILD(slot, QLabel, window.get(), "SlotLabel");
    FIND_CHILD(bar, QStatusBar, window.get(), "StatusBar1");
    QVERIFY(!slot->isVisible()); // no file, no slot

    window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("two.srm"), fixtures::makeImage(0x5)));
    QVERIFY(slot->isVisible());
    QCOMPARE(slot->text(), QStringLiteral("セーブデータ1"));
    // At the right of the status bar, whole.
    QVERIFY(slot->x() > bar->width() / 2);
    QVERIFY(slot->geometry().right() < bar->width());
    QVERIFY(slot->width() >= slot->sizeHint().width());

    FIND_CHILD(third, QAction, window.get(), "N31");
    third->trigger();
    QCOMPARE(slot->text(), QStringLiteral("セーブデータ3"));

    // A hint comes and goes at the left; the slot stays.
    FIND_CHILD(revertAll, QPushButton, window.get(), "ButtonStatusAll");
    QTest::mouseMove(revertAll, revertAll->rect().center());
    QTRY_COMPARE(bar->currentMessage(), StatusHints::hintFor(QStringLiteral("ButtonStatusAll")));
    QVERIFY(slot->isVisible());
    QCOMPARE(slot->text(), QStringLiteral("セーブデータ3"));

    // Slot commands that show another slot move the label with it.
    FIND_CHILD(swap, QAction, window.get(), "SwapWith1");
    swap->trigger();
    QCOMPARE(window->document()->currentSlot(), 0);
    QCOMPARE(slot->text(), QStringLiteral("セーブデータ1"));
}

void WindowGuidanceTest::hintsFitBesideTheSlotLabel()
{
    auto window = makeWindow();
    window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("a.srm"), fixtures::makeImage()));
    FIND_CHILD(slot, QLabel, window.get(), "SlotLabel");
    FIND_CHILD(bar, QStatusBar, window.get(), "StatusBar1");
    const QFontMetrics metrics = bar->fontMetrics();
    for (const QString &name : StatusHints::hintedNames()) {
        const QString hint = StatusHints::hintFor(name);
        QVERIFY2(metrics.horizontalAdvance(hint) <= messageRoom(bar, slot), qPrintable(hint));
    }
}

void WindowGuidanceTest::selectionDialogSizeIsKeptInItsOwnGroup()
{
    {
        QSettings ini(settingsPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Option/BackUp"), QStringLiteral("1"));
        ini.setValue(QStringLiteral("SelectionDialog/Width"), 420);
        ini.setValue(QStringLiteral("SelectionDialog/Height"), 380);
    }
    const QSize enlarged(460, 400);
    {
        auto window = makeWindow();
        window->openFile(fixtures::writeFile(*m_dir, QStringLiteral("a.srm"), fixtures::makeImage()));
        QSize opened;
        auto answer = support::answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
            opened = dialog->size();
            dialog->resize(enlarged);
            dialog->reject(); // even a cancelled dialog keeps its size
        });
        FIND_CHILD(equipment, QPushButton, window.get(), "ButtonEqu1");
        equipment->click();
        VERIFY_MODAL_ANSWERED(answer);
        QCOMPARE(opened, QSize(420, 380));
    }
    QSettings ini(settingsPath(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SelectionDialog/Width")).toInt(), enlarged.width());
    QCOMPARE(ini.value(QStringLiteral("SelectionDialog/Height")).toInt(), enlarged.height());
    // The option keys stay as they always were, with nothing added among them.
    ini.beginGroup(QStringLiteral("Option"));
    QStringList keys = ini.childKeys();
    keys.sort();
    QCOMPARE(keys,
             (QStringList{QStringLiteral("AutoRead"), QStringLiteral("AutoReadFile"),
                          QStringLiteral("BackUp"), QStringLiteral("DblClick"), QStringLiteral("Version")}));
    QCOMPARE(ini.value(QStringLiteral("BackUp")).toString(), QStringLiteral("1"));
}

QTEST_MAIN(WindowGuidanceTest)
#include "tst_window_guidance.moc"
