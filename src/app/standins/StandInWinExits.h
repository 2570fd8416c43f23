#pragma once

#include <cstdint>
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

namespace dungeon {
struct CheckAndLoadMainSceneSignal;
struct ShowNodeInfoPopupSignal;
struct ShowWorldmapPopupSignal;
}  // namespace dungeon

namespace app {

// The ways out of a battle until the main scene, the world map and the
// node's popup land. Each answers through the application binder's scene
// loader and load signal, which must outlive the signal.

// Back to "Main": the battle scene goes (its scene logic unloads it) and the
// action runs once "Main" is current; at once when it already is.
std::shared_ptr<dungeon::CheckAndLoadMainSceneSignal> MainSceneLoad(platform::inject::InjectionBinder& binder);

// A node's popup asks for that node: its battle starts at once for the
// current hero (no seed: the clock gives one). A node the dungeon table
// lacks, or no hero, is logged and nothing loads.
std::shared_ptr<dungeon::ShowNodeInfoPopupSignal> NodeBattleStart(
    platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configManager,
    std::function<userdata::MainCharacterData*()> currentHero);

// The world map is not in the game: leaving for it leaves the battle for
// "Main".
std::shared_ptr<dungeon::ShowWorldmapPopupSignal> WorldMapAsMainScene(platform::inject::InjectionBinder& binder);

}  // namespace app
