#pragma once

#include <cstdint>
#include <memory>

#include "app/standins/StandIns.h"
#include "dungeon/ports/HeroProgressPort.h"

namespace config {
class ConfigManager;
}

namespace app {

// The hero's level and fighter data until the roster lands: the level is the
// highest of the hero's level table whose experience the hero has reached;
// the fighter data carries no equipment, pet or mastery yet.
class StandInHeroProgress final : public dungeon::HeroProgress {
public:
    explicit StandInHeroProgress(ConfigSource configManager) : configManager(std::move(configManager)) {}

    int32_t Level(const userdata::MainCharacterData& mainCharacterData) override;
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& mainCharacterData,
                                                       int32_t level) override;

private:
    ConfigSource configManager;
};

// Binds the hero roster's stand-in: the battle's hero progress.
void BindStandInHeroRoster(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
