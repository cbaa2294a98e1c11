#pragma once

#include "pages/editor_section.h"
#include "pages/number_fields.h"

// The "GroupBoxMagic" box: the current character's level in each of the five magic schools, and
// "全て", which fills the game maxima or restores the saved levels.
class MagicSection : public EditorSection {
    Q_OBJECT

public:
    explicit MagicSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    NumberFields m_fields;
};
