#pragma once

#include <memory>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "features/dailychallenge/ChallengeRewardDropLogics.h"

namespace dungeon {
class BattleField;
class DungeonService;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// A set-up step of the daily challenge: registers the round rewards
// (ChallengeRewardSystem) at the run's difficulty in the entity world's
// update loop, at layer 10, synchronous. Needs the run's record and the
// obtained-item notices on the blackboard and the battle's seeded draws.
class InitDailyChallengeRewardSystemCmd final : public dungeon::DungeonSetupCommand {
public:
    struct Services {
        dungeon::DungeonService* board = nullptr;
        dungeon::BattleField* battleField = nullptr;
        dungeon::IBattleModeLogic* battleModeLogic = nullptr;
        dungeon::SceneLoader* sceneLoader = nullptr;
        std::shared_ptr<const config::DailyChallengeRewardConfig> rewards;
        RandomRewardRolls rolls;
    };

    explicit InitDailyChallengeRewardSystemCmd(Services services)
        : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}
    explicit InitDailyChallengeRewardSystemCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace features
