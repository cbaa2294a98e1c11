#pragma once

#include "pages/editor_section.h"
#include "pages/number_fields.h"

class QLabel;

// The party's position: X, Y and place ID with the place's name beside them.
class PositionSection : public EditorSection {
    Q_OBJECT

public:
    explicit PositionSection(SaveDocument *document, QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

    // Asks for one of the fixed destinations and moves the party there.
    void chooseDestination();

protected:
    void fill() override;

private:
    void showPlaceName();

    NumberFields m_fields;
    QLabel *m_placeName = nullptr;
};
