#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace config {
class ConfigManager;
class Dungeon;
}  // namespace config
namespace dungeon {
class IBattleModeLogic;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class Context;
class InjectionBinder;
}  // namespace platform::inject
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

// The game's demonstration of what is built: the battle of world-map node 1
// of the adventure, loaded for the account's hero through the application
// context as the world map would load it, with a fixed seed. Watched frame
// by frame until the run has started or the battle was left with an error.
class NodeOneDemonstration {
public:
    static constexpr int32_t kNode = 1;
    static constexpr int32_t kSeed = 20261228;

    // Everything given outlives the demonstration; the application context
    // holds the game's battle bindings.
    NodeOneDemonstration(platform::inject::Context& application, platform::engine::Scene& scene,
                         std::shared_ptr<config::ConfigManager> configs, userdata::MainCharacterData& hero);
    ~NodeOneDemonstration();
    NodeOneDemonstration(const NodeOneDemonstration&) = delete;
    NodeOneDemonstration& operator=(const NodeOneDemonstration&) = delete;

    // Dispatches LoadDungeonSignal for the node with the hero and the seed.
    // A node the tables do not have, or a mode that cannot be made, leaves
    // the demonstration settled with that error.
    void Start();
    // Looks at the battle once a frame has run.
    void AfterFrame();
    // The run has started or the battle was left.
    bool Settled() const;
    // A few lines: seed, node, hero, monsters pooled and spawned so far,
    // stage 1 started or the error the battle was left with; the frames
    // watched ran out otherwise.
    std::string Summary() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app
