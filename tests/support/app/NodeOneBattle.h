#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace app {
class WorldMapNodeRun;
}
namespace config {
class ConfigManager;
}
namespace dungeon {
class BattleField;
class DungeonContext;
class DungeonService;
class IBattleModeLogic;
}  // namespace dungeon
namespace platform::audio {
class RecordingAudioDevice;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class Context;
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app_test {

// Binds, as the application context's rows do, the application's commands
// a battle dispatches to: loading the battle, entering a tower floor and
// opening the skill screen.
// In-process rigs without the whole context bind them before the battle's
// application bindings, as the rows come first.
void BindApplicationBattleCommands(platform::inject::Context& application);

// How node 1 is loaded.
enum class NodeOneMode {
    // As the game loads it after boot: the game's run of node 1 for a new
    // hero, with the world map's adventure mode, its whole set-up sequence,
    // the hero's own moves, a fixed seed and the hero left to the test (no
    // auto-play).
    Game,
    // The adventure's set-up steps up to the pet skill button, in their
    // order, with the test's hero run data and every move unlocked; the
    // set-up ends after its last step.
    SetUpSteps,
};

// The battle of world-map node 1 in process, as the game runs it: the
// application context with the game's bindings and stand-ins over the
// shipped data and texts, the components the game registers, hero 1_1, the
// battle scene of data/scenes/Dungeon.json, and the application's asset
// answers, routines, simulation steps and scene run one 20 ms frame at a
// time in the order of the game's main loop.
class NodeOneBattle {
public:
    // The paths removed fail to load, as if they were not shipped; the
    // content of `overlay`, when given, is laid over the shipped data (a
    // benchmark's own dungeon).
    explicit NodeOneBattle(NodeOneMode mode = NodeOneMode::Game, std::set<std::string> removedTemplates = {},
                           std::filesystem::path overlay = {});
    ~NodeOneBattle();
    NodeOneBattle(const NodeOneBattle&) = delete;
    NodeOneBattle& operator=(const NodeOneBattle&) = delete;

    // Dispatches the load of the battle.
    void Start();
    // Dispatches the load of a battle in another mode (a trial); the game's
    // mode only.
    void Start(std::shared_ptr<dungeon::IBattleModeLogic> mode);
    // The application context's binder, with the game's bindings.
    platform::inject::InjectionBinder& Application();
    // The game's run of node 1 with the seed given and auto-play on, as
    // `--seed` and `--auto` start it; the game's mode only.
    void StartAutoPlay(int32_t seed);
    // One frame of the game's loop.
    void Frame();
    // Frames run so far.
    int Frames() const;
    // Simulation steps run so far.
    uint64_t Steps() const;
    // Starts, then runs frames until the set-up has ended or the battle has
    // been left, at most maxFrames; answers the frames run.
    int RunToTheStart(int maxFrames = 300);

    // The set-up has ended: its last step ran (the set-up steps), or the run
    // has started (the game's mode).
    bool Finished() const;
    // What the player was shown on leaving the battle, oldest first.
    const std::vector<std::string>& Errors() const;
    const std::string& CurrentSceneName() const;
    bool IsLoadingScreenShown() const;
    // The templates the game asked its store for so far, each once, in
    // request order.
    const std::vector<std::string>& TemplatesAsked() const;

    // Every sound the battle started, in order.
    const platform::audio::RecordingAudioDevice& Audio() const;
    // The account's hero the battle is entered with; changes made before the
    // start count.
    userdata::MainCharacterData& Hero();
    // The tables the battle reads.
    config::ConfigManager& Configs() const;
    // The game's run; the game's mode only.
    app::WorldMapNodeRun& Run();
    platform::engine::Scene& Scene();
    // The running battle's context, blackboard and objects; null before the
    // battle scene is loaded and once it has gone.
    dungeon::DungeonContext* Context() const;
    dungeon::DungeonService* Board() const;
    dungeon::BattleField* Field() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app_test
