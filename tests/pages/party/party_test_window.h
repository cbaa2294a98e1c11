#pragma once

// A real main window on a save file, shown on the party page, for the party page's suites.

#include "app/main_window.h"
#include "document/save_document.h"
#include "support/save_fixtures.h"
#include "support/test_support.h"
#include "widgets/number_edit.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace party {

// Slot 0 is the slot shown after opening.
inline quint8 byteAt(const QByteArray &image, int slotOffset)
{
    return quint8(image[fixtures::imageOffset(0, slotOffset)]);
}
inline void setBytes(QByteArray &image, int slotOffset, const QByteArray &bytes)
{
    image.replace(fixtures::imageOffset(0, slotOffset), bytes.size(), bytes);
}
inline QByteArray bytesAt(const QByteArray &image, int slotOffset, int length)
{
    return image.mid(fixtures::imageOffset(0, slotOffset), length);
}

// A slot whose page fields are all in range, so that storing them unchanged writes the same bytes:
// whole minutes of play time, no spare bits in the bit lists. Everything else keeps the fixture's
// byte pattern.
inline QByteArray makeSlot()
{
    QByteArray image = fixtures::makeImage();
    for (int slot = 0; slot < 4; ++slot) {
        const int base = slot * 0x700;
        image.replace(base + 0x44A, 4, QByteArray("\x00\xA7\x76\x00", 4)); // 36 hours
        image[base + 0x342] = char(quint8(image[base + 0x342]) & 0xFC);
        image[base + 0x54B] = char(quint8(image[base + 0x54B]) & 0xE0);
    }
    return image;
}

class Window {
public:
    Window()
        : m_dir(std::make_unique<QTemporaryDir>()),
          m_window(std::make_unique<MainWindow>(QDir(m_dir->path()).filePath(QStringLiteral("editor.ini"))))
    {
        m_window->show();
        m_window->activateWindow();
    }

    // Opens the image and shows the party page.
    bool open(const QByteArray &image)
    {
        m_path = fixtures::writeFile(*m_dir, QStringLiteral("save.srm"), image);
        m_window->openFile(m_path);
        auto *pages = control<QTabWidget>("PageControl");
        if (!pages || !pages->isVisible())
            return false;
        pages->setCurrentIndex(1);
        return pages->currentWidget()->objectName() == QLatin1String("TabSheet2");
    }

    template <typename T> T *control(const char *name) const
    {
        return support::findChildNamed<T>(m_window.get(), QLatin1String(name));
    }
    template <typename T> T *control(const QString &name) const
    {
        return support::findChildNamed<T>(m_window.get(), name);
    }
    MainWindow *window() const { return m_window.get(); }
    QByteArray working() const { return m_window->document()->working().bytes(); }

    bool click(const char *button) const
    {
        auto *pushButton = control<QPushButton>(button);
        if (!pushButton)
            return false;
        QTest::mouseClick(pushButton, Qt::LeftButton);
        return true;
    }
    bool trigger(const char *action) const
    {
        auto *menuAction = control<QAction>(action);
        if (!menuAction)
            return false;
        menuAction->trigger();
        return true;
    }
    void type(const char *name, const QString &text) const
    {
        if (NumberEdit *edit = control<NumberEdit>(name)) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
    }
    // File > 保存, then the file as it is on disk.
    QByteArray saveAndReadBack() const
    {
        if (!trigger("Save1"))
            return {};
        return fixtures::readFile(m_path);
    }

    // Presses a page button and runs answer on the dialog it opens; false when none opened.
    template <typename T> bool answer(const char *button, const std::function<void(T *)> &answer) const
    {
        auto *pushButton = control<QPushButton>(button);
        if (!pushButton) {
            qWarning("the page has no %s", button);
            return false;
        }
        support::ModalAnswer modal = support::answerNextDialog<T>(answer);
        QTest::mouseClick(pushButton, Qt::LeftButton);
        if (!modal.wait()) {
            qWarning("%s", qPrintable(modal.failureMessage()));
            return false;
        }
        return true;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_path;
};

// Presses a button of an open dialog; when it is missing the problem is recorded and the dialog
// rejected, so that it always ends.
inline void press(QDialog *dialog, const QString &name)
{
    if (auto *button = support::findChildNamed<QPushButton>(dialog, name)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    support::reportModalProblem(QStringLiteral("the dialog has no %1").arg(name));
    dialog->reject();
}

} // namespace party
