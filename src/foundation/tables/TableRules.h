#pragma once
// The rules the game relies on across its tables, checked once when the game starts so a
// broken table stops it there with a TableError naming the asset, the row (its index in the
// file) and the field, instead of a dead fight, a silent feature or a run out of memory later.
//
//   every mission from -3 (the tutorial) to the last has a row, and so do the missions the
//     one-row tables name; every hero level from 1 up, pet upgrades below petMaxLevel, the six
//     pet slots, the seven login days, the background of mission 1 and the two bean kinds
//   every id a row names exists in its table (zombies of a wave, pets, hero levels)
//   lists read side by side have equal lengths, and a pet's growth list reaches petMaxLevel
//   counts are at least 1 and a mission's wave holds at most kMaxWaveZombies zombies
//   rates, speeds, intervals, cool-downs and durations are above 0; draw weights are above 0
//     (the wheel's may be 0, but not all of them)
//   the tables the game draws from (zombies, pets, levels, drop boxes, skills, ...) have rows
//
// Nothing here judges balance (how hit points or prices grow); the data test does that.

#include <cstdint>

#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/JsonTableLoader.h"

namespace bloomhold {

// The most zombies one mission's wave may hold (the field has room for about fourteen).
inline constexpr std::int64_t kMaxWaveZombies = 100;

// The rules above on the tables ConfigTables holds.
void CheckConfigTables(const ConfigTables& tables);

// Loads the tables their owners read on first use (skills and their prices, the ad store,
// sounds, quests, the tutorial script, the wheel, the star store and both language tables)
// through `loader` and checks them against the rules and `tables`.
void CheckOwnerTables(const ConfigTables& tables, const JsonTableLoader& loader = JsonTableLoader());

// What the program runs at start-up: the process-wide tables (ConfigTables::Get) and every
// owner's table, loaded and checked. Throws the first TableError.
void LoadAndCheckGameTables();

}  // namespace bloomhold
