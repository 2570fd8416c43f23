/*
 * Four ways of turning a reward row into items, behind one Drop interface. The default one copies
 * the item written in the row, while the others call a roll once per unit of the row's quantity,
 * with the row's value as the id to roll from. Only the rune logic combines its results.
 */
#include "features/dailychallenge/ChallengeRewardDropLogics.h"

#include <fmt/format.h>

#include <string>

#include "helpers/EnumNames.h"

namespace features {

std::vector<userdata::ItemInfo> DefaultChallengeRewardDropLogic::Drop(
    const config::DailyChallengeRewardConfig::Reward& rewardInfo) {
    std::vector<userdata::ItemInfo> items;
    // The count paid is the item's own quantity; the row's quantity is not read here.
    if (rewardInfo.rewardItem) {
        const userdata::ItemInfo& item = *rewardInfo.rewardItem;
        items.emplace_back(item.type, item.value, item.quantity);
    }
    return items;
}

std::vector<userdata::ItemInfo> EquipmentChallengeRewardDropLogic::Drop(
    const config::DailyChallengeRewardConfig::Reward& rewardInfo) {
    std::vector<userdata::ItemInfo> items;
    // A roll that yields nothing is skipped and not repeated, so a quantity of 3 with one empty
    // roll pays two pieces. A quantity of 0 or less pays none.
    for (int32_t i = 0; i < rewardInfo.quantity; ++i)
        if (const auto piece = rolls.equipment(rewardInfo.value)) items.emplace_back(*piece);
    return items;
}

std::vector<userdata::ItemInfo> PetChallengeRewardDropLogic::Drop(
    const config::DailyChallengeRewardConfig::Reward& rewardInfo) {
    std::vector<userdata::ItemInfo> items;
    for (int32_t i = 0; i < rewardInfo.quantity; ++i)
        if (const auto pet = rolls.pet(rewardInfo.value)) items.emplace_back(*pet);
    return items;
}

std::vector<userdata::ItemInfo> RuneChallengeRewardDropLogic::Drop(
    const config::DailyChallengeRewardConfig::Reward& rewardInfo) {
    std::vector<userdata::ItemInfo> items;
    // keys[k] names the kind and rarity of items[k], so the two lists must grow together. Rolling
    // kinds A, B, A of one rarity with quantity 1 each leaves A with 2 and B with 1.
    std::vector<std::string> keys;
    for (int32_t i = 0; i < rewardInfo.quantity; ++i) {
        const auto rune = rolls.rune(rewardInfo.value);
        if (!rune) continue;
        const std::string key =
            fmt::format("{0}_{1}", helpers::EnumToString(rune->type), helpers::EnumToString(rune->rarity));
        userdata::ItemInfo item(*rune);
        bool merged = false;
        for (std::size_t k = 0; k < keys.size() && !merged; ++k) {
            if (keys[k] != key) continue;
            items[k].quantity += item.quantity;
            merged = true;
        }
        if (merged) continue;
        keys.push_back(key);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace features
