#pragma once

#include "pages/editor_section.h"
#include "pages/number_fields.h"

class NumberEdit;

// Money, play time and the four progress counters of the party. A double-click on a counter steps
// it through the file's value, the game maximum and zero.
class CountersSection : public EditorSection {
    Q_OBJECT

public:
    explicit CountersSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    void cycle(int row);
    // Play time as the two fields show it, in whole minutes.
    void writePlayTime();

    NumberFields m_counters;
    NumberEdit *m_hours = nullptr;
    NumberEdit *m_minutes = nullptr;
};
