/*
 * Turns a reward pool into items in two steps: a weighted draw picks a reward id, then the item
 * type of that id's row picks the drop logic that makes the items. The random source is held by
 * reference, so each draw advances the caller's generator.
 */
#include "features/dailychallenge/DailyChallengeRewardGenerator.h"

#include <utility>

#include "helpers/utils/RandomUtils.h"

namespace features {

DailyChallengeRewardGenerator::DailyChallengeRewardGenerator(const config::DailyChallengeRewardConfig& config,
                                                             const config::DailyChallengeRewardConfig::Pool& rewardPool,
                                                             platform::engine::Random& random,
                                                             RandomRewardRolls rolls)
    : config(config), rewardPool(rewardPool), random(random), rolls(std::move(rolls)) {}

std::optional<std::vector<userdata::ItemInfo>> DailyChallengeRewardGenerator::Generate() {
    const config::DailyChallengeRewardConfig::Reward* reward = nullptr;
    // The row is used only after the lookup reports success. An unknown id gives nullopt, which a
    // caller can tell from an empty list of items.
    if (!config.FindRewardById(GenerateRewardId(), reward)) return std::nullopt;
    return GetDropLogic(reward->ItemType())->Drop(*reward);
}

int32_t DailyChallengeRewardGenerator::GenerateRewardId() {
    const std::vector<config::DailyChallengeRewardConfig::RewardRate>& rates = rewardPool.rewardRates;
    // The draw picks a position in the pool, not an id, so rows that share an id keep their own
    // weights. Rates of 50, 30 and 20 give positions 0, 1, 2 with 0.5, 0.3, 0.2; drawing position
    // 1 returns the second row's id.
    std::vector<int32_t> singletons;
    std::vector<float> probabilities;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        singletons.push_back(static_cast<int32_t>(i));
        // Dividing by 100.0 keeps the fraction even for a whole-number rate: 25 gives 0.25, not 0.
        probabilities.push_back(static_cast<float>(rates[i].rate / 100.0));
    }
    const int32_t index = helpers::Utils::Random(singletons, probabilities, random);
    return rates[static_cast<std::size_t>(index)].id;
}

// Makes a new logic for each call and hands it to the caller; Generate uses it for a single Drop.
std::unique_ptr<IChallengeRewardDropLogic> DailyChallengeRewardGenerator::GetDropLogic(
    userdata::ItemType itemType) const {
    switch (itemType) {
        case userdata::ItemType::RandomEquipment: return std::make_unique<EquipmentChallengeRewardDropLogic>(rolls);
        case userdata::ItemType::RandomRune: return std::make_unique<RuneChallengeRewardDropLogic>(rolls);
        case userdata::ItemType::RandomPet: return std::make_unique<PetChallengeRewardDropLogic>(rolls);
        default: return std::make_unique<DefaultChallengeRewardDropLogic>();
    }
}

}  // namespace features
