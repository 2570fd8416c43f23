#pragma once

#include <memory>

#include "config/dungeon/daily/DailyChallengeUtils.h"
#include "features/dailychallenge/ChallengeCharacterGenerator.h"

namespace config {
class DailyChallengeConfig;
class DailyChallengeMonsterConfig;
class DailyChallengeRewardConfig;
}  // namespace config
namespace platform::engine {
class AssetStore;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The daily challenge's rules for the game: the table rules of
// config::DailyChallengeUtils, the tables of the play state's registry and
// the run's preset hero.
struct DailyChallengeUtils : config::DailyChallengeUtils {
    // The play state's tables; null without a registry or the table.
    static std::shared_ptr<const config::DailyChallengeConfig> GetConfig();
    static std::shared_ptr<const config::DailyChallengeRewardConfig> GetRewardConfig();
    static std::shared_ptr<const config::DailyChallengeMonsterConfig> GetMonsterConfig();

    // A new hero object of the preset of the hero's group. Presets that are
    // missing or do not read throw platform::Error: no run starts.
    static std::shared_ptr<userdata::MainCharacterData> GetCharacterPreset(const userdata::MainCharacterData& hero,
                                                                           platform::engine::AssetStore& assets);
    // That preset with what the player keeps carried over from the hero.
    static std::shared_ptr<userdata::MainCharacterData> GenerateCharacter(
        userdata::MainCharacterData& hero, platform::engine::AssetStore& assets,
        const ChallengeCharacterGenerator::Services& services);
};

}  // namespace features
