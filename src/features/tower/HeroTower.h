#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "features/tower/TowerPort.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class FeatureUnlocks;
class HeroProgress;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The tower's unlock, floor records and daily reset over the hero's tower
// record and the tower table: the level-up's, the new day's and, for the
// current hero, the login validation's and every won adventure dungeon's.
// The tower feature is asked of the feature unlocks (none: locked).
// Daily-challenge entries return to 0 on the new day as well.
class HeroTower final : public features::TowerPort {
public:
    using HeroSource = std::function<userdata::MainCharacterData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    // Without the hero's progress the current hero's level is unknown and
    // CheckUnlockTower is logged and skipped.
    HeroTower(HeroSource currentHero, ConfigSource configManager, std::shared_ptr<dungeon::FeatureUnlocks> features,
              std::shared_ptr<dungeon::HeroProgress> heroProgress)
        : currentHero(std::move(currentHero)),
          configManager(std::move(configManager)),
          features(std::move(features)),
          heroProgress(std::move(heroProgress)) {}

    void CheckUnlockTower() override;
    void CheckUnLockBloodyTower(userdata::MainCharacterData& hero, int32_t level) override;
    // Without the tower table nothing changes and that is logged.
    void ValidateTowerFloors(userdata::MainCharacterData& hero) override;
    // The tower's and the daily challenge's entries return to 0 on a later
    // calendar day than their last entry, by the game clock.
    void ResetTowerEntries(userdata::MainCharacterData& hero) override;
    void ResetDailyChallengeEntries(userdata::MainCharacterData& hero) override;

private:
    HeroSource currentHero;
    ConfigSource configManager;
    std::shared_ptr<dungeon::FeatureUnlocks> features;
    std::shared_ptr<dungeon::HeroProgress> heroProgress;
};

// Binds the tower's port (a HeroTower over the feature unlocks and the hero's
// progress bound before it) unless it is bound already.
void BindHeroTower(platform::inject::InjectionBinder& binder, HeroTower::HeroSource currentHero,
                   HeroTower::ConfigSource configManager);

}  // namespace features
