#pragma once

#include "pages/editor_section.h"
#include "pages/number_fields.h"

class QCheckBox;
class QComboBox;

// The controls of one vehicle's group, by name.
struct VehicleControls {
    const char *group;
    const char *owned;
    const char *world;
    NumberFieldRow coordinates[2]; // X and Y of the vehicle's record
};

// One vehicle: owned, the world it is parked in, and where.
class VehicleSection : public EditorSection {
    Q_OBJECT

public:
    VehicleSection(SaveDocument *document, int vehicle, const VehicleControls &controls,
                   QWidget *parent = nullptr);

    bool shows(int begin, int end) const override;
    bool reveal(const schema::Leaf &leaf) override;

protected:
    void fill() override;

private:
    void write(const char *key, quint32 value);

    int m_vehicle;
    QCheckBox *m_owned = nullptr;
    QComboBox *m_world = nullptr;
    NumberFields m_coordinates;
};
