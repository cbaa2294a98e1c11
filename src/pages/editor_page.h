#pragma once

#include <QSize>
#include <QWidget>

class SaveDocument;

// The main window's revert-all button sits over the lower right corner of every page; pages keep
// that corner free.
inline constexpr QSize kRevertAllButtonSize(81, 64);

// One tab of the main window. load() fills its controls from the current slot of the working
// image; store() writes its pending fields back. Fields that dialogs and buttons write at once
// are only shown by load() and never written by store().
class EditorPage : public QWidget {
    Q_OBJECT

public:
    explicit EditorPage(SaveDocument *document, QWidget *parent = nullptr);

    virtual void load() = 0;
    virtual void store() = 0;

protected:
    SaveDocument *document() const { return m_document; }

private:
    SaveDocument *m_document;
};
