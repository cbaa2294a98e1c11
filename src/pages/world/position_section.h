#pragma once

#include "pages/editor_section.h"
#include "save/world_position.h"
#include "widgets/number_field_table.h"

#include <memory>

class QLabel;

// The party's position: X, Y and place ID with the place's name beside them.
class PositionSection : public EditorSection {
    Q_OBJECT

public:
    explicit PositionSection(SaveDocument *document, QWidget *parent = nullptr);
    ~PositionSection() override;

    void load() override;
    void store() override;

    // The position the fields hold now.
    save::PartyPosition position() const;
    // Asks for one of the fixed destinations and moves the party there; the place name follows on
    // OK even without a choice.
    void chooseDestination();

private:
    void showPlaceName();

    std::unique_ptr<NumberFieldTable> m_fields;
    QLabel *m_placeName = nullptr;
};
