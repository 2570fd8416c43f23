#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/standins/StandIns.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace dungeon {
class HeroProgress;
}

namespace app {

// The battle's feature unlocks: the game's feature-unlock rules
// (FeatureUtils; all locked before their context is installed); the raid
// is opened, with its badges, by the raid's own rule once its feature is.
// The tower's check is the tower's own (`checkUnlockTower`, none: nothing).
class StandInFeatureUnlocks final : public dungeon::FeatureUnlocks {
public:
    explicit StandInFeatureUnlocks(CurrentHeroSource hero, std::function<void()> checkUnlockTower = {})
        : hero(std::move(hero)), checkUnlockTower(std::move(checkUnlockTower)) {}

    bool IsUnlockFeature(helpers::FeatureName featureName) override;
    void CheckUnlockRaid() override;
    void CheckUnlockTower() override {
        if (checkUnlockTower) checkUnlockTower();
    }

private:
    CurrentHeroSource hero;
    std::function<void()> checkUnlockTower;
};

// The feature unlocks as the game layer reads them: the game's
// feature-unlock rules (FeatureUtils; all locked, at the locked level and
// with no node to clear, before their context is installed), the feature
// table's highest-level requirement and the hero's level by its progress (0
// without it); the cross-promotion page's address of the setting
// "crossPromotion.address", else of the game configuration.
class StandInAccountFeatures final : public ui::FeatureUnlocksPort {
public:
    StandInAccountFeatures(ConfigSource configs, std::shared_ptr<dungeon::HeroProgress> progress)
        : configs(std::move(configs)), progress(std::move(progress)) {}

    bool IsUnlockFeature(helpers::FeatureName feature) override;
    int32_t GetLevelUnlock(helpers::FeatureName feature) override;
    std::string GetMapUnlockName(helpers::FeatureName feature) override;
    int32_t HighestLevelRequire(helpers::FeatureName feature) override;
    int32_t HeroLevel(const userdata::MainCharacterData& hero) override;
    std::string CrossPromotionUrl() override;

private:
    ConfigSource configs;
    std::shared_ptr<dungeon::HeroProgress> progress;
};

// Binds the feature unlocks of the battle and of the game layer; the
// hero's progress is bound before them.
void BindStandInFeatureUnlocks(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
