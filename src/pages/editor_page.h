#pragma once

// Pages: one tab of the main window each, made of sections (src/pages/editor_section.h) that show
// their fields and write the user's changes through at once. A page lays its sections out, shows
// them again when the image changes, and names the slot ranges that "全て戻す" restores while it is
// visible. Each page's folder holds its sections and the dialogs they open.

#include "save/slot_layout.h"

#include <QSize>
#include <QWidget>

#include <span>
#include <vector>

class EditorSection;
class SaveDocument;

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

protected:
    // Registers a section for refreshes; the page lays the section out itself.
    void addSection(EditorSection *section);
    SaveDocument *document() const { return m_document; }

private:
    SaveDocument *m_document;
    std::vector<EditorSection *> m_sections;
};
