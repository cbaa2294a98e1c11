#pragma once

#include "support/test_support.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class MainWindow;

// The editor as a user meets it: a shown main window with its own settings file in a temporary
// folder, a save opened from disk, edits through the controls, File > 保存, and the file read back.
namespace support {

class EditorSession {
public:
    // Shows a fresh window and waits until it is active.
    EditorSession();
    ~EditorSession();

    MainWindow *window() const { return m_window.get(); }
    // Writes image to a file and opens it; true when the pages are shown on the first tab.
    bool open(const QByteArray &image);
    // Picks a party member with a click on its row; true when it became current.
    bool selectCharacter(int character);
    // Shows page index (0 character, 1 party, 2 world) by its tab; true when it is shown.
    bool showPage(int index);
    // Clicks the push button with that objectName; false when there is none or it is disabled.
    bool click(const QString &name);
    // Triggers the menu entry with that objectName; false when there is none or it is disabled.
    bool trigger(const QString &name);
    // Replaces the text of a NumberEdit by typing, as the user would.
    void type(const QString &name, const QString &text);
    // Triggers File > 保存 and returns the file as written (empty when nothing could be read).
    QByteArray saveAndReadBack();
    // The working image as the editor holds it.
    QByteArray working() const;
    QString path() const { return m_path; }

    // The one control with that objectName, or nullptr.
    template <typename T> T *control(const QString &name) const { return findChildNamed<T>(root(), name); }

private:
    const QObject *root() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_path;
};

} // namespace support
