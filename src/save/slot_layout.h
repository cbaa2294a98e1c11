#pragma once

// Where everything lives inside one 0x700-byte slot. Offsets are from the start of the slot;
// character fields are relative to the start of a character record.
namespace save::layout {

inline constexpr int kSlotSize = 0x700;
inline constexpr int kChecksummedSize = 0x600; // slot bytes covered by the checksum

// Character records: four of them at the start of the slot.
inline constexpr int kCharacterCount = 4;
inline constexpr int kCharacterRecordSize = 0x50;
inline constexpr int kCharacterRecords = 0x000;
inline constexpr int characterRecord(int character)
{
    return kCharacterRecords + kCharacterRecordSize * character;
}

namespace record {
inline constexpr int kRow = 0x00; // hero index, absence, back row
inline constexpr int kJob = 0x01;
inline constexpr int kLevel = 0x02;
inline constexpr int kExperience = 0x03; // 24 bits: word + high byte at 0x05
inline constexpr int kHp = 0x06;
inline constexpr int kMaxHp = 0x08;
inline constexpr int kMp = 0x0A;
inline constexpr int kMaxMp = 0x0C;
inline constexpr int kEquipHead = 0x0E;
inline constexpr int kEquipBody = 0x0F;
inline constexpr int kEquipAccessory = 0x10;
inline constexpr int kEquipRightHand = 0x13;
inline constexpr int kEquipLeftHand = 0x14;
inline constexpr int kCapturedMonster = 0x15;
inline constexpr int kCommands = 0x16; // four ability identifiers
inline constexpr int kCommandCount = 4;
inline constexpr int kConditions = 0x1A;
inline constexpr int kStrength = 0x24;
inline constexpr int kAgility = 0x25;
inline constexpr int kVitality = 0x26;
inline constexpr int kMagicPower = 0x27;
inline constexpr int kJobLevel = 0x3A;
inline constexpr int kAp = 0x3B;              // u16
inline constexpr int kMagicLevels = 0x3D;     // three bytes of nibbles
inline constexpr int kEquippableTypes = 0x40; // four bytes
inline constexpr int kEquippableTypesSize = 4;
} // namespace record

// Party-wide areas.
inline constexpr int kInventoryItems = 0x140;
inline constexpr int kInventoryCounts = 0x240;
inline constexpr int kInventorySize = 256;
inline constexpr int kLearnedJobs = 0x340; // 3 bytes, 22 jobs
inline constexpr int kLearnedJobsSize = 3;
inline constexpr int kJobCount = 22;
inline constexpr int kJobTable = 0x343; // u16 per job per character
inline constexpr int kJobTableStride = 0x2C;
inline constexpr int jobTableEntry(int character, int job)
{
    return kJobTable + kJobTableStride * character + 2 * job;
}
inline constexpr int kLearnedAbilityCounts = 0x3F3; // one byte per character
inline constexpr int kLearnedAbilities = 0x3F7;     // 20 bytes per character
inline constexpr int kLearnedAbilitiesStride = 0x14;
inline constexpr int learnedAbilities(int character)
{
    return kLearnedAbilities + kLearnedAbilitiesStride * character;
}
inline constexpr int kMoney = 0x447;            // 24 bits
inline constexpr int kPlayTime = 0x44A;         // u32, 1/60 s
inline constexpr int kMonstersDefeated = 0x44E; // u16
inline constexpr int kLearnedMagicLow = 0x450;  // 12 bytes, spells 1-95
inline constexpr int kLearnedMagicLowSize = 12;
inline constexpr int kLearnedMagicHigh = 0x460; // 4 bytes, spells 96-125
inline constexpr int kLearnedMagicHighSize = 4;
inline constexpr int kHeroNames = 0x490; // five fields of six codes
inline constexpr int kHeroNameSize = 6;
inline constexpr int kHeroCount = 5;
inline constexpr int heroName(int hero)
{
    return kHeroNames + kHeroNameSize * hero;
}
inline constexpr int kEscapes = 0x4B5;       // 24 bits
inline constexpr int kBattlesFought = 0x4C0; // u16
inline constexpr int kTimesSaved = 0x4C2;    // u16
inline constexpr int kChestFlags = 0x4D4;    // 252 bits, least significant first
inline constexpr int kChestFlagsSize = 32;
inline constexpr int kChestCount = 252;
inline constexpr int kKeyItems = 0x54B; // 3 bytes, 19 items
inline constexpr int kKeyItemsSize = 3;
inline constexpr int kKeyItemCount = 19;
inline constexpr int kWorldFlagsA = 0x553; // bits 3-0
inline constexpr int kWorldFlagsB = 0x561; // bit 5
inline constexpr int kPlaceIdCopy = 0x5D4; // written only
inline constexpr int kPlaceId = 0x5D6;
inline constexpr int kPartyX = 0x5D8;
inline constexpr int kPartyY = 0x5D9;
inline constexpr int kVehicles = 0x5DD; // six records of four bytes
inline constexpr int kVehicleRecordSize = 4;
inline constexpr int kVehicleCount = 6;
inline constexpr int kCountdownTimer = 0x5FC;

// A run of slot bytes, half-open: [begin, end).
struct Range {
    int begin;
    int end;
};

} // namespace save::layout
