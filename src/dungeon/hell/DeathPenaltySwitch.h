#pragma once

#include <cstdint>
#include <string_view>

#include "config/enums/ScenarioDifficulty.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/json/OrderedMap.h"

namespace dungeon {

// The operator's switch of the hell-difficulty death penalty: the mode names
// the one difficulty with the penalty by its number, or every difficulty
// that has it with ALL_DIFFICULTIES; the flag turns it on or off.
struct DeathPenaltySwitch {
    static constexpr std::string_view MODE_KEY = "death_penalty_mode";
    static constexpr std::string_view ENABLED_KEY = "death_penalty_enabled";
    static constexpr int64_t ALL_DIFFICULTIES = 10;
    static constexpr bool ENABLED_BY_DEFAULT = true;

    // The two keys with their defaults, to register with the game's others.
    static platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> Defaults();

    // Whether the switch lets a loss in a dungeon of that difficulty cost the
    // hero's souls.
    static bool IsDeathPenaltyEnabled(const platform::cloud::RemoteConfig& remoteConfig,
                                      config::ScenarioDifficulty difficulty);
};

}  // namespace dungeon
