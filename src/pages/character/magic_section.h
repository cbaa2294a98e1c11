#pragma once

#include "pages/editor_section.h"
#include "widgets/number_field_table.h"

// The "GroupBoxMagic" box: the current character's level in each of the five magic schools, and
// "全て", which fills the game maxima or restores the saved levels.
class MagicSection : public EditorSection {
    Q_OBJECT

public:
    explicit MagicSection(SaveDocument *document, QWidget *parent = nullptr);

    void load() override;
    void store() override;

private:
    NumberFieldTable m_fields;
};
