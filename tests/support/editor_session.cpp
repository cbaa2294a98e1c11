/*
 * Drives the editor from tests as a user would. A session owns a temporary folder and a MainWindow
 * whose settings file lives in it. It finds controls by objectName below the window and clicks,
 * types into or triggers them. open writes the save and must come first; saveAndReadBack then
 * triggers the save action and reads that same path back. Modal dialogs are answered by a handler
 * set up before the action that opens them.
 */
#include "support/editor_session.h"

#include "app/main_window.h"
#include "document/save_document.h"
#include "save/save_image.h"
#include "support/save_fixtures.h"
#include "widgets/number_edit.h"
#include "widgets/selection_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace support {

EditorSession::EditorSession() : m_dir(std::make_unique<QTemporaryDir>())
{
    m_window = std::make_unique<MainWindow>(QDir(m_dir->path()).filePath(QStringLiteral("editor.ini")));
    m_window->show();
    m_window->activateWindow();
    // A window that does not become active only warns; the session still goes on.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("the editor window did not become active");
}

// Members go in reverse order of declaration, so the window is destroyed before the temporary
// folder is removed.
EditorSession::~EditorSession() = default;

const QObject *EditorSession::root() const
{
    return m_window.get();
}

bool EditorSession::open(const QByteArray &image, int page)
{
    // Each call overwrites save.srm and remembers its path for saveAndReadBack.
    m_path = fixtures::writeFile(*m_dir, QStringLiteral("save.srm"), image);
    m_window->openFile(m_path);
    auto *pages = control<QTabWidget>(QStringLiteral("PageControl"));
    // The open counts as failed when the tab widget is missing, hidden or not on the first tab.
    if (!pages || !pages->isVisible() || pages->currentIndex() != 0)
        return false;
    return page == 0 || showPage(page);
}

bool EditorSession::selectCharacter(int character)
{
    // Object names count from 1, so character 0 is RadioButtonChara1.
    auto *row = control<QRadioButton>(QStringLiteral("RadioButtonChara%1").arg(character + 1));
    if (!row)
        return false;
    QTest::mouseClick(row, Qt::LeftButton);
    // Both the button and the document must show the change.
    return row->isChecked() && m_window->document()->currentCharacter() == character;
}

bool EditorSession::showPage(int index)
{
    auto *pages = control<QTabWidget>(QStringLiteral("PageControl"));
    if (!pages || index < 0 || index >= pages->count())
        return false;
    // The click lands on the middle of the tab, as a user's would, instead of setting the index
    // directly.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
    return pages->currentIndex() == index;
}

bool EditorSession::click(const QString &name)
{
    auto *button = control<QPushButton>(name);
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool EditorSession::trigger(const QString &name)
{
    auto *action = m_window->findChild<QAction *>(name);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void EditorSession::type(const QString &name, const QString &text)
{
    NumberEdit *edit = field(name);
    QVERIFY2(edit, qPrintable(QStringLiteral("no field %1").arg(name)));
    edit->setFocus();
    // Selecting everything first makes the keystrokes replace the text rather than add to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Whatever the keystrokes queued (the title's edit mark) is done before the test looks.
    QCoreApplication::processEvents();
}

QByteArray EditorSession::saveAndReadBack()
{
    auto *save = m_window->findChild<QAction *>(QStringLiteral("Save1"));
    if (!save)
        return {};
    save->trigger();
    return fixtures::readFile(m_path);
}

NumberEdit *EditorSession::field(const QString &name) const
{
    return control<NumberEdit>(name);
}

bool EditorSession::editInventoryLine(int line, int identifier, int count)
{
    // The answer is set up before the double-click, because the dialog opens from that
    // double-click. Button2 confirms the dialog.
    auto answer = answerNextDialog<SelectionDialog>([&](SelectionDialog *dialog) {
        dialog->setIdentifier(quint8(identifier));
        dialog->showCount(count);
        press(dialog, QStringLiteral("Button2"));
    });
    doubleClickRow(control<QListWidget>(QStringLiteral("ListBoxParty")), line);
    return answer.wait();
}

bool EditorSession::waitFor(ModalAnswer &modal, const QString &button)
{
    // The button is clicked first and only then is the dialog waited for; each failure warns with
    // its own reason.
    if (!click(button)) {
        qWarning("no enabled button %s to open the dialog", qPrintable(button));
        return false;
    }
    if (!modal.wait()) {
        qWarning("%s", qPrintable(modal.failureMessage()));
        return false;
    }
    return true;
}

QByteArray EditorSession::working() const
{
    return m_window->document()->working().bytes();
}

} // namespace support
