#pragma once

#include "support/test_support.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <type_traits>

class MainWindow;
class NumberEdit;

// The editor as a user meets it: a shown main window with its own settings file in a temporary
// folder, a save opened from disk, edits through the controls, File > 保存, and the file read back.
namespace support {

// The tabs of the window, in order.
enum Page { CharacterPage, PartyPage, WorldPage };

class EditorSession {
public:
    // Shows a fresh window and waits until it is active.
    EditorSession();
    ~EditorSession();

    MainWindow *window() const { return m_window.get(); }
    // Holds the settings file, the save and whatever else a test writes beside them.
    const QTemporaryDir &folder() const { return *m_dir; }
    // Writes image to save.srm in the folder, opens it and shows page by its tab; true when the
    // pages came up on the first tab and that page is shown.
    bool open(const QByteArray &image, int page = CharacterPage);
    // Picks a party member with a click on its row; true when it became current.
    bool selectCharacter(int character);
    // Shows page index (a Page) by its tab; true when it is shown.
    bool showPage(int index);
    // Clicks the push button with that objectName; false when there is none or it is disabled.
    bool click(const QString &name);
    // Triggers the menu entry with that objectName; false when there is none or it is disabled.
    bool trigger(const QString &name);
    // Replaces the text of a NumberEdit by typing, as the user would; fails the test without one.
    void type(const QString &name, const QString &text);
    // Double-clicks inventory line on the party page and chooses identifier and count in the
    // dialog that opens; true when the dialog came and was confirmed.
    bool editInventoryLine(int line, int identifier, int count);
    // Triggers File > 保存 and returns the file as written (empty when nothing could be read).
    QByteArray saveAndReadBack();
    // The working image as the editor holds it.
    QByteArray working() const;
    QString path() const { return m_path; }

    // The one control with that objectName, or nullptr.
    template <typename T> T *control(const QString &name) const { return findChildNamed<T>(root(), name); }
    NumberEdit *field(const QString &name) const;

    // Clicks the push button and runs callback on the modal it opens, which must be a T; the
    // callback must end it (support::press). False, with a warning, when none was answered cleanly.
    template <typename T = QWidget>
    bool answer(const QString &button, const std::type_identity_t<std::function<void(T *)>> &callback);

private:
    const QObject *root() const;
    bool waitFor(ModalAnswer &modal, const QString &button);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_path;
};

template <typename T>
bool EditorSession::answer(const QString &button,
                           const std::type_identity_t<std::function<void(T *)>> &callback)
{
    ModalAnswer modal = answerNextDialog<T>(callback);
    return waitFor(modal, button);
}

} // namespace support
