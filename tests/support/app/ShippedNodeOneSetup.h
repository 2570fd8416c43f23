#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace core {
class EntityWorld;
}
namespace dungeon {
class BattleField;
class DungeonContext;
class DungeonService;
class IBattleModeLogic;
}  // namespace dungeon
namespace platform::engine {
class Scene;
}

namespace app_test {

// The battle mode node 1 is loaded with.
enum class NodeOneMode {
    // The adventure's set-up steps up to the pet skill button, in their
    // order, with the test's hero run data.
    SetUpSteps,
    // The game's adventure mode of the world map, with its whole set-up
    // sequence and the game's texts.
    WorldMapAdventure,
};

// Node 1 of the shipped adventure set up as the game sets a battle up: the
// application context with the game's bindings and stand-ins over the
// shipped data, LoadDungeonSignal with hero 1_1 and a seed, the battle scene
// of data/scenes/Dungeon.json, and the mode's set-up, with every
// asynchronous answer and routine run frame by frame.
class ShippedNodeOneSetup {
public:
    // The paths given fail to load, as if the templates were not shipped.
    explicit ShippedNodeOneSetup(std::set<std::string> removedTemplates = {},
                                 NodeOneMode mode = NodeOneMode::SetUpSteps);
    ~ShippedNodeOneSetup();
    ShippedNodeOneSetup(const ShippedNodeOneSetup&) = delete;
    ShippedNodeOneSetup& operator=(const ShippedNodeOneSetup&) = delete;

    // Dispatches the load, then runs frames until the set-up has finished or
    // the battle has been left, at most maxFrames; answers the frames run.
    int Run(int maxFrames = 300);
    // Run's parts: the load, and one frame.
    void Load();
    void Frame();

    // The set-up has ended: its last step ran (the set-up steps), or the
    // run has started (the world map's mode).
    bool Finished() const;
    // What the player was shown on leaving, oldest first.
    const std::vector<std::string>& Errors() const;
    const std::string& CurrentSceneName() const;
    bool IsLoadingScreenShown() const;
    // The running battle's blackboard and objects; null once it has gone.
    dungeon::DungeonService* Board() const;
    dungeon::BattleField* Field() const;
    platform::engine::Scene& Scene();
    // The battle scene's context; null until it is made and once it has
    // gone.
    dungeon::DungeonContext* Context() const;
    // The mode the load was dispatched with.
    dungeon::IBattleModeLogic& Mode() const;
    // The templates the game asked its store for so far, each once, in
    // request order.
    const std::vector<std::string>& TemplatesAsked() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app_test
