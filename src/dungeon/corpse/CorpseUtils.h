#pragma once

#include <cstdint>

#include "config/dungeon/CorpseConfig.h"

namespace config {
class ConfigManager;
}

namespace dungeon::corpse {

// The corpse settings: row "1" of the corpse table, read at every call.
// Throws core::NullReferenceError ("CorpseConfig is null") without the table.
class CorpseUtils {
public:
    static config::CorpseInfo GetCorpseInfo(config::ConfigManager& configManager);
    static float CorpseStatMultiple(config::ConfigManager& configManager);
    static float PrayModiferAtackScale(config::ConfigManager& configManager);
    static float PrayModiferDefScale(config::ConfigManager& configManager);
    static float PrayModiferHpScale(config::ConfigManager& configManager);
    // Seconds.
    static float PrayModiferDuration(config::ConfigManager& configManager);
    static float DungeonTriggerCorpseRate(config::ConfigManager& configManager);
    static int32_t MinCorpsePerNode(config::ConfigManager& configManager);
};

}  // namespace dungeon::corpse
