/*
 * Builds one vehicle's group box from the named controls and keeps it in step with that vehicle's
 * record in the working slot. The owned box and the world combo write through their schema
 * properties on each change. The X and Y edits belong to a NumberFields bound to the same vehicle
 * index. fill reads the whole record at once, while shows and reveal decide whether a byte range
 * or schema leaf belongs to this vehicle.
 */
#include "pages/world/vehicle_section.h"

#include "document/save_document.h"
#include "save/world_position.h"
#include "schema/slot_properties.h"
#include "widgets/fitted_combo_box.h"
#include "widgets/group_grid.h"
#include "widgets/number_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

VehicleSection::VehicleSection(SaveDocument *document, int vehicle, const VehicleControls &controls,
                               QWidget *parent)
    : EditorSection(document, parent), m_vehicle(vehicle), m_coordinates(this, controls.coordinates, vehicle)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    QGridLayout *grid = nullptr;
    // The group's title is the owned property's element label for this vehicle index, so the six
    // groups are told apart by index alone.
    QGroupBox *group = makeGroupBox(QLatin1String(controls.group),
                                    schema::property("vehicles[].owned").elementLabel(vehicle), this, &grid);
    outer->addWidget(group);

    m_owned = new QCheckBox(schema::property("vehicles[].owned").caption(), group);
    m_owned->setObjectName(QLatin1String(controls.owned));
    m_world = new FittedComboBox(group);
    m_world->setObjectName(QLatin1String(controls.world));
    m_world->setFixedHeight(pageRowHeight(m_world));
    for (int world = 0; world < save::kWorldMapCount; ++world)
        m_world->addItem(tr("第%1世界").arg(world + 1));
    connect(m_owned, &QCheckBox::toggled, this, [this](bool owned) { write("vehicles[].owned", owned); });
    // fill sets index -1 for a world the game does not have, and the combo reports that change;
    // skipping it keeps the cleared selection from being written back into the slot.
    connect(m_world, &QComboBox::currentIndexChanged, this, [this](int world) {
        if (world >= 0)
            write("vehicles[].world", quint32(world));
    });

    auto *first = new QHBoxLayout;
    first->addWidget(m_owned);
    first->addWidget(m_world, 1);
    grid->addLayout(first, 0, 0);
    auto *second = new QHBoxLayout;
    for (int i = 0; i < m_coordinates.size(); ++i) {
        second->addWidget(m_coordinates.label(i));
        second->addWidget(m_coordinates.edit(i));
    }
    second->addStretch(1);
    grid->addLayout(second, 1, 0);
}

void VehicleSection::write(const char *key, quint32 value)
{
    const schema::Property &property = schema::property(key);
    // Each change is its own edit with an empty label, passing first index 0 and this section's
    // vehicle as the element.
    edit(QString(), [&](save::Slot slot) { property.write(slot, 0, m_vehicle, value); });
}

bool VehicleSection::shows(int begin, int end) const
{
    const int record = save::vehicleRecord(m_vehicle);
    // Every byte of the record counts, including bytes that no control here shows.
    return overlaps(begin, end, {record, record + save::layout::kVehicleRecordSize});
}

bool VehicleSection::reveal(const schema::Leaf &leaf)
{
    if (leaf.element != m_vehicle)
        return false;
    if (leaf.property == &schema::property("vehicles[].owned"))
        return markControl(m_owned);
    if (leaf.property == &schema::property("vehicles[].world"))
        return markControl(m_world);
    return m_coordinates.reveal(leaf);
}

void VehicleSection::fill()
{
    const save::VehicleRecord record = save::readVehicle(document()->workingSlot(), m_vehicle);
    // Worlds the game does not have show as no selection.
    m_world->setCurrentIndex(record.world < save::kWorldMapCount ? record.world : -1);
    m_owned->setChecked(record.owned);
    m_coordinates.fill();
}
