#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "userdata/records/ItemInfo.h"

namespace features {

// The rolls a reward row of a random kind is paid with; a roll that has no
// row of its own answers none (logged by the roll) and pays nothing.
struct ChallengeRewardRolls {
    std::function<std::optional<userdata::EquipmentConfigId>(int32_t randomEquipmentId)> equipment;
    std::function<std::optional<userdata::PetConfigId>(int32_t randomPetId)> pet;
    std::function<std::optional<userdata::Rune>(int32_t randomRuneId)> rune;
};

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
    explicit EquipmentChallengeRewardDropLogic(ChallengeRewardRolls rolls) : rolls(std::move(rolls)) {}
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;

private:
    ChallengeRewardRolls rolls;
};

// `quantity` pets, each rolled on its own from the row's random-pet id.
class PetChallengeRewardDropLogic final : public IChallengeRewardDropLogic {
public:
    explicit PetChallengeRewardDropLogic(ChallengeRewardRolls rolls) : rolls(std::move(rolls)) {}
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;

private:
    ChallengeRewardRolls rolls;
};

// `quantity` runes rolled from the row's random-rune id, merged by kind and
// rarity: one item per kind and rarity, in the order they first came, with
// the quantities of the later ones added to it.
class RuneChallengeRewardDropLogic final : public IChallengeRewardDropLogic {
public:
    explicit RuneChallengeRewardDropLogic(ChallengeRewardRolls rolls) : rolls(std::move(rolls)) {}
    std::vector<userdata::ItemInfo> Drop(const config::DailyChallengeRewardConfig::Reward& rewardInfo) override;

private:
    ChallengeRewardRolls rolls;
};

}  // namespace features
