#pragma once

#include "save/slot.h"
#include "save/slot_layout.h"

#include <QWidget>

#include <functional>
#include <initializer_list>

class QListWidget;
class SaveDocument;

namespace schema {
struct Leaf;
}

// One group of a page, usually one group box: it shows its fields from the current slot of the
// working image, and every change the user makes to one of its controls is written through the
// document at once. Nothing waits in a control: a refresh only shows what the image holds.
class EditorSection : public QWidget {
    Q_OBJECT

public:
    explicit EditorSection(SaveDocument *document, QWidget *parent = nullptr);

    // Sets every control from the working image. The controls' signals meanwhile are no edits.
    void refresh();
    // Whether slot bytes [begin, end) hold anything the section shows (of the current character).
    virtual bool shows(int begin, int end) const = 0;
    // Marks the control that shows leaf (markControl, markRow), so that the player sees the field an undo
    // or redo changed; false when the section does not show it (of the current character).
    virtual bool reveal(const schema::Leaf &leaf);

    // A user's change of one of the section's controls: written through the document, unless the
    // section is only showing the image. True when a byte changed.
    // name is the action's, for the undo step (SaveDocument::edit): empty where a control changes its own
    // field. typingIn is the field being typed into, whose keystrokes are one step.
    bool edit(const QString &name, const std::function<void(save::Slot)> &write,
              const void *typingIn = nullptr);
    // Whether the section is setting its controls from the image.
    bool isShowing() const { return m_showing; }
    // Whether one of the section's own edits is being written (and the image shown again because of it).
    bool isEditing() const { return m_editing; }

    SaveDocument *document() const { return m_document; }

protected:
    // Shows the working image in the controls; runs inside refresh().
    virtual void fill() = 0;

private:
    SaveDocument *m_document;
    bool m_showing = false;
    bool m_editing = false;
};

// The mark of a changed field's control: the focus, and a number field's text selected. True.
bool markControl(QWidget *control);
// The mark of a changed list row: the current and selected row, scrolled into view, with the focus. True.
bool markRow(QListWidget *list, int row);

// Whether [begin, end) overlaps any of the ranges.
bool overlaps(int begin, int end, std::initializer_list<save::layout::Range> ranges);
bool overlaps(int begin, int end, const save::layout::Range &range);
