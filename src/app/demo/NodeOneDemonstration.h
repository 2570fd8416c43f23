#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace config {
class ConfigManager;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class Context;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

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
