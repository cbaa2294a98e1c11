#include "pages/world/vehicle_section.h"

#include "document/save_document.h"
#include "tables/game_texts.h"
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

namespace {
enum Coordinate { X, Y };
} // namespace

VehicleSection::VehicleSection(SaveDocument *document, int vehicle, const VehicleControls &controls,
                               QWidget *parent)
    : EditorSection(document, parent), m_vehicle(vehicle)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    QString caption = QString::fromUtf8(controls.caption);
    caption.replace(QStringLiteral("{bird}"), tables::ridingBirdName());
    QGridLayout *grid = nullptr;
    QGroupBox *group = makeGroupBox(QLatin1String(controls.group), caption, this, &grid);
    outer->addWidget(group);

    m_owned = new QCheckBox(QStringLiteral("所持"), group);
    m_owned->setObjectName(QLatin1String(controls.owned));
    m_world = new FittedComboBox(group);
    m_world->setObjectName(QLatin1String(controls.world));
    m_world->setFixedHeight(pageRowHeight(m_world));
    for (int world = 0; world < save::kWorldMapCount; ++world)
        m_world->addItem(QStringLiteral("第%1世界").arg(world + 1));
    m_coordinates = std::make_unique<NumberFieldTable>(controls.coordinates, group);

    auto *first = new QHBoxLayout;
    first->addWidget(m_owned);
    first->addWidget(m_world, 1);
    grid->addLayout(first, 0, 0);
    auto *second = new QHBoxLayout;
    for (int i = 0; i < m_coordinates->size(); ++i) {
        if (QLabel *label = m_coordinates->label(i))
            second->addWidget(label);
        second->addWidget(m_coordinates->edit(i));
    }
    second->addStretch(1);
    grid->addLayout(second, 1, 0);
}

VehicleSection::~VehicleSection() = default;

void VehicleSection::load()
{
    showRecord(save::readVehicle(document()->workingSlot(), m_vehicle));
}

void VehicleSection::store()
{
    save::writeVehicle(document()->workingSlot(), m_vehicle, record());
}

save::VehicleRecord VehicleSection::record() const
{
    const int world = m_world->currentIndex();
    return {world >= 0 ? quint8(world) : m_shownWorld, m_owned->isChecked(),
            quint8(m_coordinates->edit(X)->value()), quint8(m_coordinates->edit(Y)->value())};
}

void VehicleSection::showRecord(const save::VehicleRecord &record)
{
    m_shownWorld = record.world;
    // Worlds the game does not have show as no selection.
    m_world->setCurrentIndex(record.world < save::kWorldMapCount ? record.world : -1);
    m_owned->setChecked(record.owned);
    showValue(m_coordinates->edit(X), record.x);
    showValue(m_coordinates->edit(Y), record.y);
}
