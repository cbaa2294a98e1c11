#pragma once

#include "pages/editor_section.h"
#include "widgets/selection_dialog.h"

#include <span>
#include <vector>

class QLabel;
class QPushButton;

// One byte of the current character's record that names an entry of a selection list: a button
// that opens the list and a label with the chosen name.
struct IdentifierRow {
    const char *buttonName;
    const char *caption; // the button's text (translated in the section's context); the dialog's title is
                         // the section's prefix + this
    const char *labelName;
    const char *key; // an identifier of the current character's record, e.g. "equipment.head"
    int element = 0; // of an array field ("commands[]")
};

// What a group of identifier rows looks like and which list it picks from. Its texts are translated in
// the context "IdentifierRowsSection" (QT_TRANSLATE_NOOP where they are declared).
struct IdentifierRowsShape {
    const char *groupName; // the group box; nullptr for bare rows, each button above its label
    const char *groupTitle;
    SelectionDialog::List list;
    const char *titlePrefix; // put before the caption in the dialog's title
    const char *headerName;  // a button above the rows (nullptr for none); the page connects it
    const char *headerCaption;
};

// Equipment, commands and the captured monster: rows that write their byte at once when a name is
// chosen, and show the names the image holds.
class IdentifierRowsSection : public EditorSection {
    Q_OBJECT

public:
    IdentifierRowsSection(SaveDocument *document, const IdentifierRowsShape &shape,
                          std::span<const IdentifierRow> rows, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

    // The button above the rows, or nullptr.
    QPushButton *headerButton() const { return m_header; }

protected:
    void fill() override;

private:
    // The row's button, wired to its dialog; its label goes to the end of m_labels.
    QPushButton *makeRow(int row, QWidget *parent);
    void choose(int row);
    QString nameOf(quint8 identifier) const;
    // Whether the identifier is one of its table's placeholders.
    bool isUnused(quint8 identifier) const;
    quint8 identifier(int row) const;

    IdentifierRowsShape m_shape;
    std::span<const IdentifierRow> m_rows;
    std::vector<QPushButton *> m_buttons;
    std::vector<QLabel *> m_labels;
    QPushButton *m_header = nullptr;
};
