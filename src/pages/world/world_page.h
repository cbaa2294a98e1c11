#pragma once

#include "pages/editor_page.h"
#include "save/world_position.h"

#include <array>

class PositionSection;
class TimerSection;
class VehicleSection;
class WorldFlagsSection;

// The third tab: where the party stands, its six vehicles, the world flags and the castle countdown.
class WorldPage : public EditorPage {
    Q_OBJECT

public:
    explicit WorldPage(SaveDocument *document, QWidget *parent = nullptr);

    std::span<const save::layout::Range> revertRanges() const override;

private:
    // Parks every vehicle around the party, or puts them back when they already stand there.
    void gatherVehicles();

    PositionSection *m_position = nullptr;
    std::array<VehicleSection *, save::kVehicleCount> m_vehicles{};
    WorldFlagsSection *m_flags = nullptr;
    TimerSection *m_timer = nullptr;
};
