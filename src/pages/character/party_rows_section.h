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

    void load() override;
    void store() override;

signals:
    // The page's pending fields must reach the record of the character that is still current.
    void storeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        QRadioButton *select = nullptr;
        QComboBox *hero = nullptr;
        QCheckBox *present = nullptr;
        QCheckBox *backRow = nullptr;
        quint8 loadedHero = 0; // kept when the selector has no entry for it
    };

    void changeCharacter(int character);

    std::array<Row, save::layout::kCharacterCount> m_rows;
    bool m_filling = false;
};
