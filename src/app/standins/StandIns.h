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

// What the stand-ins read of the running game.
struct StandInSources {
    std::function<std::shared_ptr<config::ConfigManager>()> configManager;
    // The current hero's world-map record; null without a hero.
    std::function<userdata::WorldMapData*()> worldMap;
    av::SoundManager* sounds = nullptr;
    platform::engine::TimeSource* time = nullptr;
    // The account's current hero; null without one.
    std::function<userdata::MainCharacterData*()> currentHero;
};


// Binds, in the application's binder, a stand-in for every port of the
// battle (src/dungeon/ports/) that nothing binds yet, and returns the names
// of the ports it bound, in binding order. The world map and a node's popup
// are only logged where the application binds no command to them.
std::vector<std::string> BindStandIns(platform::inject::InjectionBinder& binder, const StandInSources& sources);

}  // namespace app
