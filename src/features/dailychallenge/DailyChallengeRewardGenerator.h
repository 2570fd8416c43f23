#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "features/dailychallenge/ChallengeRewardDropLogics.h"

namespace platform::engine {
class Random;
}

namespace features {

// One draw of a round's reward pool: a weighted pick of a row by its rate
// (as a fraction of 100) with a roll of the generator as it stands (no
// re-seed: in battle, as the battle stream's last draw left it), then the
// row's drop logic.
class DailyChallengeRewardGenerator {
public:
    // The table, the pool and the generator must outlive the generator.
    DailyChallengeRewardGenerator(const config::DailyChallengeRewardConfig& config,
                                  const config::DailyChallengeRewardConfig::Pool& rewardPool,
                                  platform::engine::Random& random, RandomRewardRolls rolls);

    // The items of one draw; none when the drawn id has no row.
    std::optional<std::vector<userdata::ItemInfo>> Generate();
    // The drawn row's id. A pool without rates, or whose rates pass 100,
    // throws core::ArgumentError (the table refuses such pools at load).
    int32_t GenerateRewardId();
    // RandomEquipment, RandomRune and RandomPet have their own logics; any
    // other kind the default one.
    std::unique_ptr<IChallengeRewardDropLogic> GetDropLogic(userdata::ItemType itemType) const;

private:
    const config::DailyChallengeRewardConfig& config;
    const config::DailyChallengeRewardConfig::Pool& rewardPool;
    platform::engine::Random& random;
    RandomRewardRolls rolls;
};

}  // namespace features
