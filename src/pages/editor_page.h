#pragma once

// Pages: one tab of the main window each, made of sections (src/pages/editor_section.h) that show
// their fields and write the user's changes through at once. A page lays its sections out, shows
// them again when the image changes, and names the slot ranges that "全て戻す" restores while it is
// visible. Each page's folder holds its sections and the dialogs they open.

#include "save/slot_layout.h"

#include <QList>
#include <QSize>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <vector>

class EditorSection;
class QAbstractButton;
class SaveDocument;

namespace schema {
struct Leaf;
struct Property;
} // namespace schema

// The main window's revert-all button sits over the lower right corner of every page; pages keep
// that corner free.
inline constexpr QSize kRevertAllButtonSize(81, 64);

// One tab of the main window.
class EditorPage : public QWidget {
    Q_OBJECT

public:
    explicit EditorPage(SaveDocument *document, QWidget *parent = nullptr);

    // Every section shows the working image again.
    void refresh();
    // The sections that show any of slot bytes [begin, end) show the working image again.
    void refresh(int begin, int end);
    // The slot ranges that "全て戻す" copies back from the reference image while this page is visible.
    virtual std::span<const save::layout::Range> revertRanges() const = 0;
    // Marks the control of the first of the changed fields that the page shows (SaveDocument::
    // stepRestored): a section's control, else the button of the dialog that shows it. False for none.
    bool reveal(const QList<const schema::Leaf *> &changed);

protected:
    // Registers a section for refreshes; the page lays the section out itself.
    void addSection(EditorSection *section);
    // A button that opens a dialog of fields no section shows: it stands for the fields with those keys.
    void addDialogButton(QAbstractButton *button, std::initializer_list<const char *> keys);
    SaveDocument *document() const { return m_document; }

private:
    struct DialogButton {
        QAbstractButton *button;
        std::vector<const schema::Property *> fields;
    };

    SaveDocument *m_document;
    std::vector<EditorSection *> m_sections;
    std::vector<DialogButton> m_dialogButtons;
};
