#pragma once

#include <memory>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
}
namespace dungeon {
class BattleField;
class DungeonService;
struct DungeonWinSignal;
struct OnDungeonStageClearSignal;
struct OnEnterDungeonStageSignal;
}  // namespace dungeon
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

struct SelectChallengeBuffSignal;
struct ShowChallengeSelectBuffPopupSignal;

// A set-up step of the daily challenge: the rounds' own pause replaces the
// next-stage effect (switched off), with the countdown banner between
// ordinary rounds (layer 18) and the buff choice after a level-up round
// (layer 17), both for the update loop, synchronous. Needs the battle-field
// systems (InitBattleFieldSystemCmd).
class InitDailyChallengeBattleSystemCmd final : public dungeon::DungeonSetupCommand {
public:
    struct Services {
        dungeon::DungeonService* board = nullptr;
        dungeon::BattleField* battleField = nullptr;
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        std::shared_ptr<dungeon::OnEnterDungeonStageSignal> enterStage;
        std::shared_ptr<dungeon::OnDungeonStageClearSignal> stageClear;
        std::shared_ptr<dungeon::DungeonWinSignal> dungeonWin;
        std::shared_ptr<ShowChallengeSelectBuffPopupSignal> showPopup;
        std::shared_ptr<SelectChallengeBuffSignal> selectBuff;
        dungeon::SceneLoader* sceneLoader = nullptr;
    };

    explicit InitDailyChallengeBattleSystemCmd(Services services);
    explicit InitDailyChallengeBattleSystemCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace features
