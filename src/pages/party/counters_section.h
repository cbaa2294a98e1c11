#pragma once

#include "pages/editor_section.h"
#include "widgets/number_field_table.h"

#include <memory>

class NumberEdit;

// Money, play time and the four progress counters of the party. They wait in their fields until the
// slot is stored; a double-click on a counter steps it through stored value, game maximum and zero.
class CountersSection : public EditorSection {
    Q_OBJECT

public:
    explicit CountersSection(SaveDocument *document, QWidget *parent = nullptr);
    ~CountersSection() override;

    void load() override;
    void store() override;

private:
    void cycle(int row);

    std::unique_ptr<NumberFieldTable> m_counters;
    NumberEdit *m_hours = nullptr;
    NumberEdit *m_minutes = nullptr;
};
