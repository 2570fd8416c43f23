#pragma once

#include <memory>

namespace config {
class Dungeon;
}
namespace dungeon {
class IBattleModeLogic;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// The adventure mode the game plays a world-map node with: the node's battle
// screens, the play state of the application binder (whose bindings the
// battle scene reaches and which outlives the mode), no equipment yet, the
// adventure's win booked onto the hero and a loss noted in the log. The row
// must outlive the mode.
std::shared_ptr<dungeon::IBattleModeLogic> MakeWorldMapAdventureMode(platform::inject::InjectionBinder& application,
                                                                     const config::Dungeon& node,
                                                                     std::shared_ptr<userdata::MainCharacterData> hero);

}  // namespace app
