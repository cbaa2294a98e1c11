#pragma once

#include "pages/editor_section.h"
#include "pages/number_fields.h"

// The castle countdown, the raw byte as the game keeps it.
class TimerSection : public EditorSection {
    Q_OBJECT

public:
    explicit TimerSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    NumberFields m_field;
};
