#include "features/shop/ShopUtils.h"

#include <algorithm>

#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "features/shop/SubscribePackageLogic.h"
#include "helpers/TimeUtils.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

bool IsClaimed(const std::vector<int32_t>& claimed, int32_t level) {
    return std::find(claimed.begin(), claimed.end(), level) != claimed.end();
}

}  // namespace

bool ShopUtils::IsUseOldLevelUpPackage(userdata::MainCharacterData& hero, const config::ShopConfig& shop) {
    const userdata::LevelUpPackageBoughtData& old = hero.GetOldLevelUpPackageBoughtData();
    if (!old.hasBought) return false;
    const auto& rewards = shop.GetListLevelUpPackageRewardInfos();
    return std::any_of(rewards.begin(), rewards.end(), [&old](const config::LevelUpPackageRewardInfo* reward) {
        return !IsClaimed(old.levelClaimed, reward->level);
    });
}

bool ShopUtils::HasClaimedAllRewards(const userdata::NewLevelUpPackageBoughtData& bought,
                                     const config::ShopNewLevelUpPackageConfig& packages) {
    const auto& rewards = packages.GetRewardInfos(bought.GetProductId());
    return std::all_of(rewards.begin(), rewards.end(), [&bought](const config::LevelUpPackageRewardInfo& reward) {
        return IsClaimed(bought.levelClaimed, reward.level);
    });
}

std::shared_ptr<ISubscribePackageLogic> ShopUtils::GetSubscribePackageLogic(userdata::MainCharacterData& hero,
                                                                            const ShopCardServices& services) {
    if (hero.GetOldSubscriptionPackageBoughtData().HasBought())
        return std::make_shared<OldSubscribePackageLogic>(services);
    return std::make_shared<NewSubscribePackageLogic>(services);
}

void ShopUtils::BoughtOreRuneBundle(userdata::MainCharacterData& hero) {
    constexpr int32_t kFiveDaysInSeconds = 5 * 24 * 60 * 60;
    userdata::FlashSaleOreRuneBoughtData& offer = hero.GetFlashSaleOreRuneBoughtData();
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    offer.hasShowPopup = true;
    offer.receivedUltimateItem = false;
    offer.endTime = now;
    offer.nexTimeAppear = now + kFiveDaysInSeconds;
}

}  // namespace features
