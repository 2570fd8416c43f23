/*
 * Decides which shop offers and package variants apply to a hero, from the purchase records, the
 * account and the remote configuration. The two checks for recurring offers do more than answer:
 * when a new window is due they write its end and its next appearance into the hero's record and
 * ask for a save. Both test the feature unlock first, so a locked offer never starts a window.
 * BoughtOreRuneBundle writes the same record that IsFlashSaleOreRuneBundleUnlocked reads, and the
 * two must agree on what its fields mean.
 */
#include "features/shop/ShopUtils.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "features/shop/SubscribePackageLogic.h"
#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

namespace {

bool IsClaimed(const std::vector<int32_t>& claimed, int32_t level) {
    return std::find(claimed.begin(), claimed.end(), level) != claimed.end();
}

constexpr int32_t kDayInSeconds = 24 * 60 * 60;

void SaveNow(const ShopOfferSources& sources) {
    if (sources.saveNow) sources.saveNow();
}

// How many of Ruzoz, Dorav and Mount the account may create for free, and
// how many of them it holds.
struct UnlockAllHeroesCounts {
    int freeToCreate = 0;
    int held = 0;
};

UnlockAllHeroesCounts CountUnlockAllHeroes(const userdata::UserData& account) {
    UnlockAllHeroesCounts counts;
    // Both lists are compared by the character's group id, and each character counts at most once
    // per list: two heroes of the Ruzoz group still add only 1 to held. Null hero entries are
    // skipped.
    for (const config::CharacterCode code :
         {config::CharacterCode::Ruzoz, config::CharacterCode::Dorav, config::CharacterCode::Mount}) {
        const int32_t group = config::CharacterSelectionUtils::GetCharacterId(code);
        const auto& free = account.characterCanCreateFree;
        if (std::find(free.begin(), free.end(), group) != free.end()) ++counts.freeToCreate;
        const auto& heroes = account.MainCharacterCollectDatas;
        if (std::any_of(heroes.begin(), heroes.end(), [group](const auto& hero) { return hero && hero->groupId == group; }))
            ++counts.held;
    }
    return counts;
}

}  // namespace

bool ShopUtils::IsUseOldLevelUpPackage(userdata::MainCharacterData& hero, const config::ShopConfig& shop) {
    const userdata::LevelUpPackageBoughtData& old = hero.GetOldLevelUpPackageBoughtData();
    if (!old.hasBought) return false;
    const auto& rewards = shop.GetListLevelUpPackageRewardInfos();
    // With rewards at levels 10, 20 and 30 and claims for 10 and 20, level 30 keeps the old
    // package in use. Once all are claimed, or when the table has no rewards, the result is false.
    return std::any_of(rewards.begin(), rewards.end(), [&old](const config::LevelUpPackageRewardInfo* reward) {
        return !IsClaimed(old.levelClaimed, reward->level);
    });
}

bool ShopUtils::HasClaimedAllRewards(const userdata::NewLevelUpPackageBoughtData& bought,
                                     const config::ShopNewLevelUpPackageConfig& packages) {
    const auto& rewards = packages.GetRewardInfos(bought.GetProductId());
    // Only levels in the bought product's own table count; claimed levels that are not in it make
    // no difference.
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
    // An end time of now closes the offer at once, since the window check needs now to be earlier
    // than endTime. Clearing receivedUltimateItem means the five days alone do not bring it back:
    // another ultimate item must be received too. Nothing is saved here, so that is left to the
    // caller.
    offer.hasShowPopup = true;
    offer.receivedUltimateItem = false;
    offer.endTime = now;
    offer.nexTimeAppear = now + kFiveDaysInSeconds;
}

bool ShopUtils::IsAllCharactersPackageUnlocked(userdata::MainCharacterData& hero, const ShopOfferSources& sources) {
    if (!helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::UnlockAllCharactersPackage)) return false;
    if (sources.account == nullptr) return false;
    const UnlockAllHeroesCounts counts = CountUnlockAllHeroes(*sources.account);
    // Either count reaching 2 is enough to refuse. The test comes before the window is touched, so
    // an account that does not qualify starts no period, and one that stops qualifying loses a
    // window that is still open.
    if (counts.freeToCreate >= 2 || counts.held >= 2) return false;
    userdata::AllCharactersBoughtData& offer = hero.GetAllCharactersBoughtData();
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // A window opened at 1,000,000 ends at 1,172,800 and the next is due from 1,604,800, which
    // leaves five closed days between them. The period counts from the ask that opened the window,
    // so a late ask moves all later ones back.
    if (offer.nexTimeAppear - now <= 0) {
        offer.endTime = now + 2 * kDayInSeconds;
        offer.nexTimeAppear = now + 7 * kDayInSeconds;
        SaveNow(sources);
    }
    return offer.endTime - now > 0;
}

bool ShopUtils::IsFlashSaleOreRuneBundleUnlocked(userdata::MainCharacterData& hero, const ShopOfferSources& sources) {
    if (!helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::FlashSaleOreRuneBundle)) return false;
    userdata::FlashSaleOreRuneBoughtData& offer = hero.GetFlashSaleOreRuneBoughtData();
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // All three conditions guard only the opening, the battle count being met from the fifth
    // battle on. A window already open stays open after a restart resets that count, because the
    // return below looks at endTime alone. The ultimate item mark is not cleared here, so an offer
    // left unbought can return six days after it opened.
    if (sources.battleCount > 4 && offer.receivedUltimateItem && now >= offer.nexTimeAppear) {
        offer.hasShowPopup = false;
        offer.endTime = now + kDayInSeconds;
        offer.nexTimeAppear = now + 6 * kDayInSeconds;
        SaveNow(sources);
    }
    return now < offer.endTime;
}

bool ShopUtils::IsShopBlackFridayUnlocked(const ShopOfferSources& sources) {
    if (!helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::ShopBlackFriday)) return false;
    if (sources.remoteConfig == nullptr) return false;
    const helpers::DateTime now = helpers::TimeUtils::CurrentTime();
    // Reading either end of the window may throw on malformed remote text. Only core::FormatError
    // is caught and treated as a closed sale; other exceptions reach the caller. The time is taken
    // once above, so both ends are compared with the same moment.
    try {
        return config::ShopBlackFridayConfig::GetEventStartTime(*sources.remoteConfig) <= now &&
               now <= config::ShopBlackFridayConfig::GetEventEndTime(*sources.remoteConfig);
    } catch (const core::FormatError& error) {
        core::DLog::LogError(fmt::format("The seasonal sale stays closed: its remote window cannot be read: {0}",
                                         error.what()));
        return false;
    }
}

bool ShopUtils::HasBoughtOneFirstTopUpProduct(userdata::MainCharacterData& hero) {
    return !hero.GetFirstTopUpBoughtData().skuOfProductBought.empty();
}

}  // namespace features
