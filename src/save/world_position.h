#pragma once

#include "save/field.h"
#include "save/slot.h"
#include "save/slot_layout.h"

#include <QtGlobal>

#include <array>
#include <optional>

// Where the party stands and where its six vehicles are parked: typed reads and writes of the
// position fields and vehicle records of a slot, the position presets, and the gathering rule.
namespace save {

// The place ID as the world page shows it (the field is 16 bits wide).
inline constexpr int kMaxPlaceId = 1023;
// Place IDs 0-2 are the three world maps; every other place is an interior map.
inline constexpr int kWorldMapCount = 3;

inline constexpr Field kPlaceIdField{layout::kPlaceId, FieldWidth::U16};
inline constexpr Field kPartyXField{layout::kPartyX, FieldWidth::U8};
inline constexpr Field kPartyYField{layout::kPartyY, FieldWidth::U8};

struct PartyPosition {
    quint16 place = 0;
    quint8 x = 0;
    quint8 y = 0;

    friend bool operator==(const PartyPosition &, const PartyPosition &) = default;
};

// The place ID at 0x5D6 and the party's coordinates; the copy of the place ID is never read.
PartyPosition readPartyPosition(const ConstSlot &slot);
// Writes the place ID and its copy, then X and Y.
void writePartyPosition(Slot slot, const PartyPosition &position);
// Writes the place ID and its copy.
void writePlaceId(Slot slot, quint16 place);

// The vehicles in the order of their records.
enum class Vehicle { RidingBird, BlackRidingBird, Wyvern, Submarine, Ship, Airship };
inline constexpr int kVehicleCount = layout::kVehicleCount;

// The X and Y bytes of a vehicle record, relative to the record.
inline constexpr Field kVehicleXField{2, FieldWidth::U8};
inline constexpr Field kVehicleYField{3, FieldWidth::U8};

// Slot offset of the record of vehicle 0-5.
constexpr int vehicleRecord(int vehicle)
{
    return layout::kVehicles + layout::kVehicleRecordSize * vehicle;
}
// The kind number the game keeps in each record: 1 for the riding bird up to 6 for the airship.
constexpr quint8 vehicleKindNumber(int vehicle)
{
    return quint8(vehicle + 1);
}

struct VehicleRecord {
    quint8 world = 0; // 0-7 as stored; the game knows 0-2
    bool owned = false;
    quint8 x = 0;
    quint8 y = 0;

    friend bool operator==(const VehicleRecord &, const VehicleRecord &) = default;
};
using VehicleRecords = std::array<VehicleRecord, kVehicleCount>;

// World from bits 7-5 of the first byte, owned when bit 7 of the second is clear, X and Y.
VehicleRecord readVehicle(const ConstSlot &slot, int vehicle);
// Writes the world into bits 7-5 of the first byte, owned as bit 7 of the second (clear when owned),
// X and Y; the kind number and the unused bits keep their values. World values above 7 are cut to
// three bits.
void writeVehicle(Slot slot, int vehicle, const VehicleRecord &record);
VehicleRecords readVehicles(const ConstSlot &slot);
void writeVehicles(Slot slot, const VehicleRecords &records);

// One of the fixed places the party can be moved to.
struct Destination {
    quint16 place;
    quint8 x;
    quint8 y;
};
inline constexpr int kDestinationCount = 62;
// Place, X and Y of destination 0-61; nothing for any other index.
std::optional<PartyPosition> destinationPosition(int destination);

// Where gathering parks a vehicle, relative to the party; the offsets may leave the map.
struct VehicleOffset {
    int dx;
    int dy;
};
inline constexpr VehicleOffset kGatherOffsets[kVehicleCount] = {{0, 0},  {-1, 0}, {1, 0},
                                                                {-1, 1}, {1, 1},  {0, 1}};

// What a press of the gather button does with the vehicles.
struct GatherOutcome {
    enum class Kind {
        OffWorldMap, // the party is not on a world map: nothing changes
        Gathered,    // every vehicle is owned, in the party's world and next to it
        Restored,    // they already stood there: vehicles and timer as the reference slot has them
    };
    Kind kind = Kind::OffWorldMap;
    VehicleRecords vehicles{};   // the vehicles afterwards (unchanged when off the world maps)
    std::optional<quint8> timer; // the countdown timer afterwards, when it changes
};

// Gathers the vehicles around the party at place, x, y, as they stand now (vehicles); when all of
// them already stand at their places, puts them and the countdown timer back as reference has
// them. The comparison uses the targets before clamping, so a target off the map edge is never met
// and every press there gathers again; gathered coordinates are clamped to 0-255.
GatherOutcome gatherVehicles(quint16 place, int x, int y, const VehicleRecords &vehicles,
                             const ConstSlot &reference);

} // namespace save
