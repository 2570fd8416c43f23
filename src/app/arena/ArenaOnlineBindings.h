#pragma once

#include <functional>
#include <memory>

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// Binds what the arena's season entry, join and reward commands work with,
// over the game's managers, screens and tables, and the arena's port that
// the counters, the new day and the resource bar use.
void BindArenaOnline(platform::inject::InjectionBinder& binder, std::function<userdata::MainCharacterData*()> currentHero,
                     std::function<std::shared_ptr<config::ConfigManager>()> configManager);

}  // namespace app
