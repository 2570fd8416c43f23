/*
 * Answers feature-unlock questions for the battle and for the game layer through two ports that
 * share the FeatureUtils rules, so both give the same verdict on a feature. The current hero and
 * the configuration come from source functions called at each request, so changes to them are
 * seen, while the hero's progress is resolved once at binding. Missing data falls back to a locked
 * level, level 0 or an empty text.
 */
#include "app/standins/StandInFeatureUnlocks.h"

#include "app/standins/StandInBinding.h"
#include "config/constants/GameConfigConstant.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/raidboss/RaidUtils.h"
#include "features/tower/TowerPort.h"
#include "helpers/FeatureUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace app {

bool StandInFeatureUnlocks::IsUnlockFeature(helpers::FeatureName featureName) {
    return helpers::FeatureUtils::IsUnlockedForPlayer(featureName);
}

// Does nothing without a hero source or a current hero. The raid's rule is called even while the
// feature is locked, with the verdict passed in as its second argument.
void StandInFeatureUnlocks::CheckUnlockRaid() {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current != nullptr) features::RaidUtils::CheckUnlockRaid(current->GetRaidData(), IsUnlockFeature(helpers::FeatureName::Raid));
}

bool StandInAccountFeatures::IsUnlockFeature(helpers::FeatureName feature) {
    return helpers::FeatureUtils::IsUnlockedForPlayer(feature);
}

int32_t StandInAccountFeatures::HighestLevelRequire(helpers::FeatureName feature) {
    const auto tables = configs ? configs() : nullptr;
    const auto table = tables ? tables->GetConfig<config::FeatureUnlockConfig>() : nullptr;
    const config::FeatureUnlockInfo* row = table ? table->GetFeatureUnlockInfo(feature) : nullptr;
    // A missing table or row reads as the locked level, so absent data does not look like a
    // feature without a requirement.
    return row ? row->highestLevelRequire : helpers::FeatureUtils::kLevelWhenLocked;
}

std::string StandInAccountFeatures::CrossPromotionUrl() {
    const auto settings = core::Service::Get<platform::Settings>();
    // The setting wins when it is present and not empty; an empty one falls through to the game
    // configuration.
    if (auto address = settings ? settings->Text(ui::kCrossPromotionAddressSetting) : std::nullopt; address && !address->empty())
        return *address;
    const auto tables = configs ? configs() : nullptr;
    const auto constants = tables ? tables->GetConfig<config::GameConfigConstant>() : nullptr;
    // The constants object and the config inside it are tested separately, as the object can exist
    // without its config.
    return constants && constants->config ? constants->config->crossPromotionUrl : std::string();
}

int32_t StandInAccountFeatures::HeroLevel(const userdata::MainCharacterData& hero) {
    return progress ? progress->Level(hero) : 0;
}

int32_t StandInAccountFeatures::GetLevelUnlock(helpers::FeatureName feature) {
    // The context is tested first so that the rules are not asked for a level before they have
    // one.
    return helpers::FeatureUtils::HasContext() ? helpers::FeatureUtils::GetLevelUnlock(feature)
                                               : helpers::FeatureUtils::kLevelWhenLocked;
}

std::string StandInAccountFeatures::GetMapUnlockName(helpers::FeatureName feature) {
    return helpers::FeatureUtils::HasContext() ? helpers::FeatureUtils::GetMapUnlockName(feature) : std::string();
}

void BindStandInFeatureUnlocks(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    // The binder holds the unlocks, so it outlives them; the tower's port is
    // read when the check runs.
    auto checkUnlockTower = [&binder] {
        if (const auto tower = binder.TryGet<features::TowerPort>()) tower->CheckUnlockTower();
    };
    // The battle's port gets the source of the current hero, not a hero, so it follows a change of
    // character.
    BindIfUnbound<dungeon::FeatureUnlocks>(binder, bound,
                                           std::make_shared<StandInFeatureUnlocks>(sources.currentHero, checkUnlockTower));
    // Progress is resolved here and kept, so binding it later would leave HeroLevel at 0.
    BindIfAbsent<ui::FeatureUnlocksPort>(
        binder, bound, std::make_shared<StandInAccountFeatures>(sources.configManager, binder.TryGet<dungeon::HeroProgress>()));
}

}  // namespace app
