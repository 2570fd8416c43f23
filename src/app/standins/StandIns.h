#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace av {
class SoundManager;
}
namespace config {
class ConfigManager;
}
namespace platform::engine {
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
struct WorldMapData;
}  // namespace userdata

namespace app {

using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;
// The account's current hero; null without one.
using CurrentHeroSource = std::function<userdata::MainCharacterData*()>;
// The names of the ports a stand-in was bound for, in binding order.
using BoundStandIns = std::vector<std::string>;

// What the stand-ins read of the running game.
struct StandInSources {
    ConfigSource configManager;
    // The current hero's world-map record; null without a hero.
    std::function<userdata::WorldMapData*()> worldMap;
    av::SoundManager* sounds = nullptr;
    platform::engine::TimeSource* time = nullptr;
    CurrentHeroSource currentHero;
};

// Binds, in the application's binder, a stand-in for every port of the
// battle (src/dungeon/ports/) and of the game layer (src/ui/ports/, the
// features' ports, src/app/ports/) that no owner binds yet, one owner after
// another, and returns the names of the ports it bound, in binding order.
// The world map and a node's popup are only logged where the application
// binds no command to them.
BoundStandIns BindStandIns(platform::inject::InjectionBinder& binder, const StandInSources& sources);

}  // namespace app
