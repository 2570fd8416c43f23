#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "features/rewards/RandomRewardRolls.h"
#include "userdata/records/ItemInfo.h"

namespace features {

// Turns a reward row into the items it pays.
class IChallengeRewardDropLogic {
public:
    virtual ~IChallengeRewardDropLogic() = default;
    virtual std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) = 0;
};

// The row's own item, once; nothing for a row without one.
class DefaultChallengeRewardDropLogic final : public IChallengeRewardDropLogic {
public:
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;
};

// `quantity` pieces, each rolled on its own from the row's random-equipment
// id.
class EquipmentChallengeRewardDropLogic final : public IChallengeRewardDropLogic {
public:
    explicit EquipmentChallengeRewardDropLogic(RandomRewardRolls rolls) : rolls(std::move(rolls)) {}
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;

private:
    RandomRewardRolls rolls;
};

// `quantity` pets, each rolled on its own from the row's random-pet id.
class PetChallengeRewardDropLogic final : public IChallengeRewardDropLogic {
public:
    explicit PetChallengeRewardDropLogic(RandomRewardRolls rolls) : rolls(std::move(rolls)) {}
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;

private:
    RandomRewardRolls rolls;
};

// `quantity` runes rolled from the row's random-rune id, merged by kind and
// rarity: one item per kind and rarity, in the order they first came, with
// the quantities of the later ones added to it.
class RuneChallengeRewardDropLogic final : public IChallengeRewardDropLogic {
public:
    explicit RuneChallengeRewardDropLogic(RandomRewardRolls rolls) : rolls(std::move(rolls)) {}
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;

private:
    RandomRewardRolls rolls;
};

}  // namespace features
