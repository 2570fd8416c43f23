/*
 * Unlocks a hero's tower, repairs its floor records and clears entry counts, all inside the hero's
 * own records. CheckUnlockTower finds the current hero and its level and passes both to
 * CheckUnLockBloodyTower, which also serves callers that already have a hero. The current hero and
 * the tables are fetched through callbacks on each call, so a change of hero is picked up without
 * binding again.
 */
#include "features/tower/HeroTower.h"

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/dungeon/tower/BloodyTowerUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

void HeroTower::CheckUnlockTower() {
    userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
    if (hero == nullptr || hero->GetBloodyTowerProgressData().hasUnlock) return;
    // Tested before the hero's progress, so a closed feature returns quietly instead of logging a
    // level it would not use.
    if (!features || !features->IsUnlockFeature(helpers::FeatureName::Tower)) return;
    if (!heroProgress) {
        core::DLog::LogError("The tower's unlock cannot read the hero's level");
        return;
    }
    CheckUnLockBloodyTower(*hero, heroProgress->Level(*hero));
}

void HeroTower::CheckUnLockBloodyTower(userdata::MainCharacterData& hero, int32_t level) {
    // A locked feature needs no table.
    const bool featureUnlocked = features && features->IsUnlockFeature(helpers::FeatureName::Tower);
    // Tested again because callers can come here without CheckUnlockTower. An already unlocked
    // tower returns before the table lookup, so further levels cost no lookup and log nothing.
    if (!featureUnlocked || hero.GetBloodyTowerProgressData().hasUnlock) return;
    const auto configs = configManager ? configManager() : nullptr;
    const auto tower = configs ? configs->GetConfig<config::BloodyTowerConfig>() : nullptr;
    if (!tower) {
        core::DLog::LogError("No tower table to unlock the tower with");
        return;
    }
    if (config::BloodyTowerUtils::CheckUnLockBloodyTower(hero.GetBloodyTowerProgressData(), *tower, level,
                                                         featureUnlocked))
        core::DLog::Log("The tower is unlocked");
}

void HeroTower::ValidateTowerFloors(userdata::MainCharacterData& hero) {
    const auto configs = configManager ? configManager() : nullptr;
    const auto tower = configs ? configs->GetConfig<config::BloodyTowerConfig>() : nullptr;
    if (!tower) {
        core::DLog::LogError("No tower table to validate the tower's floors with");
        return;
    }
    hero.GetBloodyTowerProgressData().ValidateWithConfig(config::BloodyTowerUtils::GetHighestFloorPlayable(*tower));
}

void HeroTower::ResetTowerEntries(userdata::MainCharacterData& hero) {
    hero.GetBloodyTowerProgressData().ResetEntry(helpers::TimeUtils::CurrentTimeInSecond());
}

void HeroTower::ResetDailyChallengeEntries(userdata::MainCharacterData& hero) {
    hero.GetDailyChalllengeData().ResetEntry(helpers::TimeUtils::CurrentTimeInSecond());
}

void BindHeroTower(platform::inject::InjectionBinder& binder, HeroTower::HeroSource currentHero,
                   HeroTower::ConfigSource configManager) {
    // An earlier binding wins. The two TryGet calls below run once, at this moment: feature
    // unlocks bound later stay unseen by this HeroTower, and its tower then counts as locked.
    if (binder.HasBinding<TowerPort>()) return;
    binder.Bind<TowerPort>().ToValue(std::make_shared<HeroTower>(std::move(currentHero), std::move(configManager),
                                                                 binder.TryGet<dungeon::FeatureUnlocks>(),
                                                                 binder.TryGet<dungeon::HeroProgress>()));
}

}  // namespace features
