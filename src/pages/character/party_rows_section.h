#pragma once

#include "pages/editor_section.h"
#include "save/slot_layout.h"

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;

// The "RadioGroupChara" box: hero, presence and row of all four party members, and the radio buttons
// that pick the current character.
class PartyRowsSection : public EditorSection {
    Q_OBJECT

public:
    explicit PartyRowsSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    struct Row {
        QRadioButton *select = nullptr;
        QComboBox *hero = nullptr;
        QCheckBox *present = nullptr;
        QCheckBox *backRow = nullptr;
    };

    // Writes one of the row byte's values of character c.
    void writeRow(const char *key, int character, quint32 value);

    std::array<Row, save::layout::kCharacterCount> m_rows;
};
