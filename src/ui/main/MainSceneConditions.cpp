/*
 * Answers whether the piggy bank, hot deal and level-up offers of the main scene apply, asking the
 * port afresh on each call.
 */
#include "ui/main/MainSceneConditions.h"


namespace ui {

bool MainScenePopup::PiggyBankCondition::IsSatisfyingConditions() {
    return port.NextPiggyBankItem(hero, piggyBankType).has_value();
}

bool MainScenePopup::HotDealCondition::IsSatisfyingConditions() {
    // An unknown answer counts as not bought, so the condition holds.
    const std::optional<bool> bought = port.IsBundleProductBought(hero, port.GetRemoteInt(kHotDealKey));
    return !bought.value_or(false);
}

bool MainScenePopup::LevelUpCondition::IsSatisfyingConditions() {
    if (port.IsUseOldLevelUpPackage(hero)) return true;
    const std::vector<app::LevelUpPackageOffer> offered = port.LevelUpPackagesAtLevel(port.HeroLevel(hero));
    if (offered.empty()) return false;
    const app::LevelUpPackageOffer& first = offered.front();
    const std::optional<app::BoughtLevelUpPackage> bought = port.LastestLevelUpPackageBought(hero);
    // Without an earlier purchase the last reward level is still included: with 30, a hero at 30
    // passes and one at 31 does not.
    if (!bought) return port.HeroLevel(hero) <= first.lastRewardLevel;
    if (bought->hasUnclaimedReward) return true;
    const std::optional<int32_t> boughtLevel = port.LevelUpPackageLevel(bought->productId);
    // With a first offer of level 20, a bought package of level 20 fails and one of level 10
    // passes, as does one whose level is unknown.
    return !(boughtLevel && *boughtLevel >= first.level);
}

}  // namespace ui
