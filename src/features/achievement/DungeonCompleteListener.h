#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "dungeon/ports/LiveEventsPort.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class AchievementLogic;
}
namespace userdata {
class MainCharacterData;
}

namespace achievement {

// The achievements and campaign quests of an adventure node won: the map
// discovered (the first node of its map and difficulty), the map with every
// node at three stars (counted again on every later win there), the
// campaign's dungeon passed (map id, node order, difficulty) and its star
// total brought up to the world map's. It reads the current hero at each
// win and keeps nothing between battles.
class DungeonCompleteListener final : public dungeon::DungeonCompleteListener {
public:
    using HeroSource = std::function<userdata::MainCharacterData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    DungeonCompleteListener(std::shared_ptr<dungeon::AchievementLogic> achievementLogic, HeroSource hero,
                            ConfigSource configs)
        : achievementLogic(std::move(achievementLogic)), hero(std::move(hero)), configs(std::move(configs)) {}

    void OnDungeonCompleted(int32_t dungeonId) override;

private:
    std::shared_ptr<dungeon::AchievementLogic> achievementLogic;
    HeroSource hero;
    ConfigSource configs;
};

}  // namespace achievement
