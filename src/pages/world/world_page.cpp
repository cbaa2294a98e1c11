/*
 * Assembles the world tab from its sections and two buttons. One button asks the position section
 * for a destination; the other gathers the vehicles around the party. Sections are registered with
 * the page in slot order, and the page's revert span covers them as one run of bytes. Gathering
 * reads the party's position and the vehicles from the working slot, and also passes the reference
 * slot. It then either warns that the party is off the world map or writes the vehicles, and
 * possibly the countdown, in one edit.
 */
#include "pages/world/world_page.h"

#include "document/save_document.h"
#include "pages/editor_section.h"
#include "pages/world/position_section.h"
#include "pages/world/timer_section.h"
#include "pages/world/vehicle_section.h"
#include "pages/world/world_flags_section.h"
#include "save/slot_layout.h"
#include "save/world_flags.h"
#include "widgets/group_grid.h"
#include "widgets/tab_order.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The six vehicle groups in record order, titled as the field table names the vehicles; they stand in
// two rows of three.
const VehicleControls kVehicleControls[save::kVehicleCount] = {
    {"GroupBoxCho",
     "CheckBoxCho",
     "ComboBoxCho",
     {{"NumberEditCho1", "vehicles[].x"}, {"NumberEditCho2", "vehicles[].y"}}},
    {"GroupBoxBlac",
     "CheckBoxBlac",
     "ComboBoxBlac",
     {{"NumberEditBlac1", "vehicles[].x"}, {"NumberEditBlac2", "vehicles[].y"}}},
    {"GroupBoxDrag",
     "CheckBoxDrag",
     "ComboBoxDrag",
     {{"NumberEditDrag1", "vehicles[].x"}, {"NumberEditDrag2", "vehicles[].y"}}},
    {"GroupBoxMar",
     "CheckBoxMar",
     "ComboBoxMar",
     {{"NumberEditMar1", "vehicles[].x"}, {"NumberEditMar2", "vehicles[].y"}}},
    {"GroupBoxShip",
     "CheckBoxShip",
     "ComboBoxShip",
     {{"NumberEditShip1", "vehicles[].x"}, {"NumberEditShip2", "vehicles[].y"}}},
    {"GroupBoxAir",
     "CheckBoxAir",
     "ComboBoxAir",
     {{"NumberEditAir1", "vehicles[].x"}, {"NumberEditAir2", "vehicles[].y"}}},
};
// Vehicle v sits at row v / 3 and column v % 3, so vehicle 4 lands in row 1, column 1.
constexpr int kVehiclesPerRow = 3;

} // namespace

WorldPage::WorldPage(SaveDocument *document, QWidget *parent) : EditorPage(document, parent)
{
    setObjectName(QStringLiteral("TabSheet3"));

    m_flags = new WorldFlagsSection(document, this);
    m_position = new PositionSection(document, this);
    for (int v = 0; v < save::kVehicleCount; ++v)
        m_vehicles[std::size_t(v)] = new VehicleSection(document, v, kVehicleControls[v], this);
    m_timer = new TimerSection(document, this);
    // Filled and stored in the order of the slot: flags, position, vehicles, timer.
    addSection(m_flags);
    addSection(m_position);
    for (VehicleSection *vehicle : m_vehicles)
        addSection(vehicle);
    addSection(m_timer);
    // The gaps inside a section are page background: let moves there reach the page's hint handling.
    for (EditorSection *section : findChildren<EditorSection *>(Qt::FindDirectChildrenOnly))
        section->setMouseTracking(true);

    auto *move = makeRowButton(QStringLiteral("ButtonEx2"), tr("キャラクタ位置変更"), this);
    // The move button connects straight to the position section, which runs the dialog and makes
    // the edit itself.
    connect(move, &QPushButton::clicked, m_position, &PositionSection::chooseDestination);
    auto *gather = makeRowButton(QStringLiteral("ButtonEx1"), tr("乗り物を周りに集める"), this);
    connect(gather, &QPushButton::clicked, this, &WorldPage::gatherVehicles);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->setSpacing(4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(move);
    buttons->addStretch(1);
    buttons->addWidget(gather);
    page->addLayout(buttons);
    page->addWidget(m_position);

    auto *vehicles = new QGridLayout;
    vehicles->setSpacing(4);
    for (int v = 0; v < save::kVehicleCount; ++v)
        vehicles->addWidget(m_vehicles[std::size_t(v)], v / kVehiclesPerRow, v % kVehiclesPerRow);
    page->addLayout(vehicles);

    page->addWidget(m_flags, 0, Qt::AlignLeft);
    page->addWidget(m_timer, 0, Qt::AlignLeft);
    // The revert-all button sits over the lower right corner.
    page->addStretch(1);
    // The tab order follows the layout built above, so this call must come after every widget is
    // placed.
    setTabOrderAsLaidOut(this);
}

std::span<const save::layout::Range> WorldPage::revertRanges() const
{
    namespace layout = save::layout;
    // The world flags, position, vehicles and the countdown, with the game's bytes between them.
    static constexpr layout::Range kRanges[] = {{layout::kWorldFlagsA, layout::kCountdownTimer + 1}};
    // The one range runs from the first world-flag byte through the countdown byte; the +1 makes
    // the end exclusive.
    return kRanges;
}

void WorldPage::gatherVehicles()
{
    const save::ConstSlot slot = document()->workingSlot();
    const save::PartyPosition party = save::readPartyPosition(slot);
    // The outcome is computed from the working slot's position and vehicles together with the
    // reference slot; nothing is written until it is known.
    const save::GatherOutcome outcome = save::gatherVehicles(
        party.place, party.x, party.y, save::readVehicles(slot), document()->referenceSlot());
    // Off the world map nothing changes: the warning is modal, and the method returns without an
    // edit.
    if (outcome.kind == save::GatherOutcome::Kind::OffWorldMap) {
        QMessageBox box(QMessageBox::Warning, tr("警告"), tr("現在フィールドにいません"), QMessageBox::Ok,
                        this);
        box.exec();
        return;
    }
    // One labeled edit carries the vehicles and, only when the outcome includes one, the timer, so
    // both change together.
    document()->edit(tr("乗り物を周りに集める"), [&](save::Slot written) {
        save::writeVehicles(written, outcome.vehicles);
        if (outcome.timer)
            save::writeCountdownTimer(written, *outcome.timer);
    });
}
