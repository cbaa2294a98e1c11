/*
 * Converts the party's place and coordinates, and the six vehicle records, between slot bytes and
 * typed values. It also holds the fixed destination presets and decides what gathering does.
 * gatherVehicles writes nothing: it returns the vehicles and timer it arrives at, and the caller
 * writes them into a slot. writePartyPosition sends the place through writePlaceId so that the
 * copy of the ID is never left behind.
 */
#include "save/world_position.h"

#include "save/world_flags.h"

#include <algorithm>

namespace save {

namespace {

// The position presets, in the order of the destination list.
constexpr Destination kDestinations[kDestinationCount] = {
    {0, 157, 150}, {1, 206, 198}, {2, 183, 137}, {122, 10, 26}, {22, 20, 26},  {27, 19, 28},  {32, 32, 50},
    {40, 9, 20},   {43, 11, 25},  {51, 16, 45},  {59, 36, 49},  {72, 32, 45},  {89, 28, 53},  {64, 31, 35},
    {106, 8, 13},  {119, 16, 26}, {125, 16, 26}, {147, 28, 41}, {156, 8, 23},  {131, 23, 42}, {164, 22, 21},
    {131, 24, 42}, {176, 18, 43}, {182, 12, 10}, {170, 32, 47}, {200, 34, 51}, {199, 53, 8},  {206, 36, 49},
    {192, 38, 29}, {221, 7, 15},  {128, 16, 26}, {315, 47, 56}, {247, 24, 40}, {307, 13, 12}, {259, 6, 8},
    {253, 10, 21}, {265, 20, 50}, {361, 42, 46}, {281, 36, 38}, {291, 11, 38}, {299, 24, 39}, {326, 13, 27},
    {330, 14, 29}, {344, 14, 29}, {428, 23, 35}, {350, 28, 38}, {356, 14, 55}, {359, 47, 48}, {225, 18, 35},
    {276, 51, 55}, {378, 25, 53}, {387, 21, 60}, {393, 47, 18}, {311, 8, 5},   {414, 14, 29}, {422, 21, 41},
    {434, 15, 22}, {466, 1, 49},  {476, 11, 15}, {495, 22, 55}, {505, 53, 10}, {71, 14, 29},
};

// The world sits in bits 7-5 of a vehicle record's first byte. The other bits keep the kind number
// and are preserved on write.
constexpr int kWorldShift = 5;
constexpr quint8 kWorldBits = 0xE0;
// Bit 7 of the record's second byte is set when the vehicle is not owned.
constexpr quint8 kNotOwned = 0x80;

quint8 clampedCoordinate(int value)
{
    // A gather target of x = 0 with dx = -1 is -1 and is stored as 0.
    return quint8(std::clamp(value, 0, 0xFF));
}

} // namespace

PartyPosition readPartyPosition(const ConstSlot &slot)
{
    return {quint16(readField(slot, kPlaceIdField)), quint8(readField(slot, kPartyXField)),
            quint8(readField(slot, kPartyYField))};
}

void writePartyPosition(Slot slot, const PartyPosition &position)
{
    writePlaceId(slot, position.place);
    writeField(slot, kPartyXField, position.x);
    writeField(slot, kPartyYField, position.y);
}

void writePlaceId(Slot slot, quint16 place)
{
    // The game reads the place from the copy as well; both always carry the same ID.
    slot.setU16(layout::kPlaceIdCopy, place);
    // The copy and the main field take the same 16-bit value.
    writeField(slot, kPlaceIdField, place);
}

VehicleRecord readVehicle(const ConstSlot &slot, int vehicle)
{
    Q_ASSERT(vehicle >= 0 && vehicle < kVehicleCount);
    const int base = vehicleRecord(vehicle);
    // A first byte of 0x43 reads as world 0x43 >> 5 = 2. Owned is the inverse of the not-owned
    // bit.
    return {quint8(slot.u8(base) >> kWorldShift), !(slot.u8(base + 1) & kNotOwned),
            quint8(readField(slot, kVehicleXField.at(base))),
            quint8(readField(slot, kVehicleYField.at(base)))};
}

void writeVehicle(Slot slot, int vehicle, const VehicleRecord &record)
{
    Q_ASSERT(vehicle >= 0 && vehicle < kVehicleCount);
    const int base = vehicleRecord(vehicle);
    // Only the low three bits of world are stored: world 9 is written as 1.
    slot.setU8(base, quint8((slot.u8(base) & ~kWorldBits) | ((record.world & 0x7) << kWorldShift)));
    slot.setU8(base + 1, quint8((slot.u8(base + 1) & ~kNotOwned) | (record.owned ? 0x00 : kNotOwned)));
    writeField(slot, kVehicleXField.at(base), record.x);
    writeField(slot, kVehicleYField.at(base), record.y);
}

VehicleRecords readVehicles(const ConstSlot &slot)
{
    VehicleRecords records;
    for (int v = 0; v < kVehicleCount; ++v)
        records[std::size_t(v)] = readVehicle(slot, v);
    return records;
}

void writeVehicles(Slot slot, const VehicleRecords &records)
{
    for (int v = 0; v < kVehicleCount; ++v)
        writeVehicle(slot, v, records[std::size_t(v)]);
}

// An index outside 0-61 gives nullopt rather than a preset.
std::optional<PartyPosition> destinationPosition(int destination)
{
    if (destination < 0 || destination >= kDestinationCount)
        return std::nullopt;
    const Destination &preset = kDestinations[destination];
    return PartyPosition{preset.place, preset.x, preset.y};
}

GatherOutcome gatherVehicles(quint16 place, int x, int y, const VehicleRecords &vehicles,
                             const ConstSlot &reference)
{
    GatherOutcome outcome;
    outcome.vehicles = vehicles;
    // Places 3 and above are interior maps. The result is OffWorldMap, with the vehicles returned
    // as given and no timer.
    if (place >= kWorldMapCount)
        return outcome;

    bool allInPlace = true;
    for (int v = 0; v < kVehicleCount; ++v) {
        const VehicleRecord &vehicle = vehicles[std::size_t(v)];
        const int targetX = x + kGatherOffsets[v].dx;
        const int targetY = y + kGatherOffsets[v].dy;
        // Each of the six vehicles must be owned, in the party's world, and exactly on its
        // unclamped target. With the party at x = 0, the target -1 never equals a stored byte, so
        // this stays false.
        allInPlace = allInPlace && vehicle.owned && vehicle.world == place && vehicle.x == targetX &&
                     vehicle.y == targetY;
    }
    if (allInPlace) {
        outcome.kind = GatherOutcome::Kind::Restored;
        // Restored takes the vehicles and the timer from the reference slot, not from the vehicles
        // passed in.
        outcome.vehicles = readVehicles(reference);
        outcome.timer = readCountdownTimer(reference);
        return outcome;
    }

    outcome.kind = GatherOutcome::Kind::Gathered;
    for (int v = 0; v < kVehicleCount; ++v) {
        // Gathered leaves the timer empty. Since place is below 3 here, it fits the world field
        // unchanged.
        outcome.vehicles[std::size_t(v)] = {quint8(place), true, clampedCoordinate(x + kGatherOffsets[v].dx),
                                            clampedCoordinate(y + kGatherOffsets[v].dy)};
    }
    return outcome;
}

} // namespace save
