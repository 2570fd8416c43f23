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
struct WorldMapData;
}  // namespace userdata

namespace features {

// Binds, in the application's binder, the world map's analytics
// (WorldMapAnalytics, over the battle's analytics facade when one is bound)
// and the current hero's world-map progress as the battle's
// WorldMapProgress and WorldMapNodes ports, unless they are bound. Call it
// before the stand-ins are bound.
void BindWorldMapProgress(platform::inject::InjectionBinder& application,
                          std::function<userdata::WorldMapData*()> worldMap,
                          std::function<std::shared_ptr<config::ConfigManager>()> configManager);

// Binds what the node entry and the boost switches ask of the game: the
// play state's boost choices, the current hero, its level and fighter data
// (the battle's HeroProgress), the adventure mode of the game, the save
// request, the load signal, the analytics and the clock. Needs the play
// state, the hero ports, the load signal and BindWorldMapProgress's
// analytics bound first. The node previews' drops are kept here too.
void BindWorldMapEntry(platform::inject::InjectionBinder& application,
                       std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace features
