#pragma once

#include "pages/editor_section.h"
#include "save/world_position.h"
#include "widgets/number_field_table.h"

#include <memory>

class QCheckBox;
class QComboBox;

// The controls of one vehicle's group, by name.
struct VehicleControls {
    const char *group;
    const char *caption; // "{bird}" stands for the riding bird's name
    const char *owned;
    const char *world;
    NumberFieldRow coordinates[2]; // X and Y, relative to the record
};

// One vehicle: owned, the world it is parked in, and where.
class VehicleSection : public EditorSection {
    Q_OBJECT

public:
    VehicleSection(SaveDocument *document, int vehicle, const VehicleControls &controls,
                   QWidget *parent = nullptr);
    ~VehicleSection() override;

    void load() override;
    void store() override;

    // The record as the controls show it; a world the selector has no entry for stays as loaded.
    save::VehicleRecord record() const;
    void showRecord(const save::VehicleRecord &record);

private:
    int m_vehicle;
    QCheckBox *m_owned = nullptr;
    QComboBox *m_world = nullptr;
    std::unique_ptr<NumberFieldTable> m_coordinates;
    quint8 m_shownWorld = 0;
};
