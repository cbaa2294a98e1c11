#pragma once

#include "pages/editor_section.h"
#include "widgets/number_field_table.h"

#include <memory>

// The castle countdown, the raw byte as the game keeps it.
class TimerSection : public EditorSection {
    Q_OBJECT

public:
    explicit TimerSection(SaveDocument *document, QWidget *parent = nullptr);
    ~TimerSection() override;

    void load() override;
    void store() override;

    void showTimer(quint8 timer);

private:
    std::unique_ptr<NumberFieldTable> m_field;
};
