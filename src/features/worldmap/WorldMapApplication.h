#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "config/check/ContentCheck.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
struct WorldMapData;
}  // namespace userdata

namespace features {

// Binds the world map in the application's binder, before the stand-ins:
// the world-map record's progress, which reports its clears to the bound
// analytics facade, as the battle's
// WorldMapProgress and WorldMapNodes ports (the current hero's record, else
// `worldMap`'s, the record played without a hero), unless they are bound;
// then what the node entry and the boost switches ask of the game (the play
// state's boost choices, the current hero, its level and fighter data, the
// adventure mode, the save request, the load signal, the analytics and the
// clock), made on first use from the ports bound by then: the hero's
// progress and inventory are the stand-ins' until their owners land. Needs
// the play state bound first.
void BindWorldMapApplication(platform::inject::InjectionBinder& application,
                             std::function<std::shared_ptr<config::ConfigManager>()> configManager,
                             std::function<userdata::MainCharacterData*()> currentHero,
                             std::function<userdata::WorldMapData*()> worldMap);

// The world-map screens' components, by the names their templates use.
void RegisterWorldMapComponents(platform::engine::ComponentRegistry& registry);

// The world-map and tower screens' content checks over `dataFolder`.
void AddWorldMapContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder);

}  // namespace features
