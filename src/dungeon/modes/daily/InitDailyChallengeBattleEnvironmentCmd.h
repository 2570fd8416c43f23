#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/setup/DungeonSetupCommand.h"

namespace config {
class ConfigManager;
class DailyChallengeConfigInspector;
}  // namespace config
namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Asset;
class Scene;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DailyChallengeEntryGiveBack;
class DailyChallengeModeLogic;

// A set-up step of the daily challenge: the run's stage layout, one stage per
// drawn round in round order. Over the map's base layout (cached by the first
// environment step) it lays out as many stages as rounds, a gate between two
// stages and an activator after every stage but the last, then loads each
// round's sample layout and puts the sample's first stage and stage id at
// the round's place, whatever order the samples arrive in. It holds the
// sequence until every sample has answered, then caches the run's dungeon
// definition. A sample the table lacks, or one that fails to load, is logged
// and keeps the base stage with the stage the mode gave its round (the
// table's default for an unknown sample); when no sample stage arrived at
// all, the entry is given back and the battle is left with the error, as it
// is when the run's definition cannot be built.
class InitDailyChallengeBattleEnvironmentCmd final : public DungeonSetupCommand {
public:
    struct Services {
        core::ResourcesLoader* resourcesLoader = nullptr;
        DailyChallengeModeLogic* battleModeLogic = nullptr;
        BattleField* battleField = nullptr;
        platform::engine::Scene* scene = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        SceneLoader* sceneLoader = nullptr;
        // None: a run without stages keeps its entry spent (logged).
        DailyChallengeEntryGiveBack* entryGiveBack = nullptr;
    };

    // One loaded sample layout.
    struct LoadedData {
        // The round's place, from 0.
        int32_t index = 0;
        const config::DailyChallengeConfig::Sample* config = nullptr;
        // The sample's instance; none when the loaded asset is no template.
        platform::engine::SceneObject* asset = nullptr;
    };

    explicit InitDailyChallengeBattleEnvironmentCmd(Services services);
    explicit InitDailyChallengeBattleEnvironmentCmd(const platform::inject::InjectionBinder& binder);

    // Unfinished work: loads outstanding, plus one while they are started.
    int32_t Pending() const { return stack; }
    // The run's layout; null before the step ran.
    const config::DailyChallengeConfigInspector* Layout() const { return inspector; }

private:
    void Run() override;
    void LoadSample(int32_t index, const config::DailyChallengeConfig::Sample& sample);
    void OnLoaded(const LoadedData& loaded);
    void OnSampleAnswered();
    void Rebuild();
    void Finished();

    Services services;
    std::shared_ptr<const config::DailyChallengeConfig> config;
    config::DailyChallengeConfigInspector* inspector = nullptr;
    int32_t stack = 1;
    int32_t loadingStack = 0;
    int32_t stagesLoaded = 0;
    // Why the run's definition could not be built; empty when it was.
    std::string rebuildError;
};

}  // namespace dungeon
