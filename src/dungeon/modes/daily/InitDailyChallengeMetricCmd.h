#pragma once

#include <memory>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DailyChallengeModeLogic;
class HeroInventory;
class Metric;
struct OnDungeonStageClearSignal;
struct OnEnterDungeonStageSignal;

// A set-up step of the daily challenge: every round started and passed is
// reported to analytics with the player's own hero (not the challenge hero)
// and the run's difficulty, for as long as the scene's signals live. Without
// analytics or a hero the rounds are not reported.
class InitDailyChallengeMetricCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DailyChallengeModeLogic* battleModeLogic = nullptr;
        std::shared_ptr<Metric> metric;
        std::shared_ptr<HeroInventory> heroes;
        std::shared_ptr<OnDungeonStageClearSignal> stageClear;
        std::shared_ptr<OnEnterDungeonStageSignal> enterStage;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitDailyChallengeMetricCmd(Services services);
    explicit InitDailyChallengeMetricCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
