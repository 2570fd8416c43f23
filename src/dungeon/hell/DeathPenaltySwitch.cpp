/*
 * Combines two remote-config values, a difficulty number and an on/off flag, into one yes-or-no
 * answer.
 */
#include "dungeon/hell/DeathPenaltySwitch.h"

#include <string>

namespace dungeon {

platform::json::OrderedMap<platform::cloud::RemoteConfig::DefaultValue> DeathPenaltySwitch::Defaults() {
    return {{std::string(MODE_KEY), ALL_DIFFICULTIES}, {std::string(ENABLED_KEY), ENABLED_BY_DEFAULT}};
}

bool DeathPenaltySwitch::IsDeathPenaltyEnabled(const platform::cloud::RemoteConfig& remoteConfig,
                                               config::ScenarioDifficulty difficulty) {
    const int64_t mode = remoteConfig.GetValue(MODE_KEY).LongValue();
    // Mode 10 passes this test for every difficulty; another mode passes only the difficulty with
    // that number.
    if (mode != ALL_DIFFICULTIES && mode != static_cast<int64_t>(difficulty)) return false;
    return remoteConfig.GetValue(ENABLED_KEY).BooleanValue();
}

}  // namespace dungeon
