#pragma once

#include <cstdint>
#include <string>

#include "config/registry/TableMaps.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace config {

// The arena's constants.
struct ArenaConstantConfig {
    // The duel's length in seconds, also its countdown.
    double battleTime = 120;
    double cooldownRatio = 0;
    // The hero level that unlocks the arena.
    int32_t levelUnlock = 0;
    int32_t cooldownRefreshLeaderboard = 0;
    int32_t cooldownSaveData = 0;
    // An ArenaTier member name.
    std::string tierEnableRune;
    bool enableRune = false;
    double timeToAutoSelectRune = 0;
    int32_t skillLevelEnableCooldown = 0;
    int32_t staminaRequire = 0;

    static const FieldTable<ArenaConstantConfig>& JsonFields();

    // CHAMPION, logged once, for a name that names no tier.
    userdata::ArenaTier GetTierEnableRune() const;
};

}  // namespace config
