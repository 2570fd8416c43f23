#include "app/hub/MainSceneConditions.h"


namespace ui {

bool MainScenePopup::PiggyBankCondition::IsSatisfyingConditions() {
    return ports.shop->NextPiggyBankItem(hero, piggyBankType).has_value();
}

bool MainScenePopup::HotDealCondition::IsSatisfyingConditions() {
    const std::optional<bool> bought = ports.shop->IsBundleProductBought(hero, ports.analytics->GetInt(kHotDealKey));
    return !bought.value_or(false);
}

bool MainScenePopup::LevelUpCondition::IsSatisfyingConditions() {
    if (ports.shop->IsUseOldLevelUpPackage(hero)) return true;
    const std::vector<ui::LevelUpPackageOffer> offered = ports.shop->LevelUpPackagesAtLevel(ports.unlocks->HeroLevel(hero));
    if (offered.empty()) return false;
    const ui::LevelUpPackageOffer& first = offered.front();
    const std::optional<ui::BoughtLevelUpPackage> bought = ports.shop->LastestLevelUpPackageBought(hero);
    if (!bought) return ports.unlocks->HeroLevel(hero) <= first.lastRewardLevel;
    if (bought->hasUnclaimedReward) return true;
    const std::optional<int32_t> boughtLevel = ports.shop->LevelUpPackageLevel(bought->productId);
    return !(boughtLevel && *boughtLevel >= first.level);
}

}  // namespace ui
