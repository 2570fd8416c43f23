#pragma once

#include "config/enums/BattleMode.h"
#include "dungeon/setup/DungeonSetupCommand.h"

namespace battle {
class AITools;
class DamageCalculationSystem;
}  // namespace battle
namespace config::Configs {
class DungeonConfig;
}
namespace core {
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class IBattleModeLogic;
class DungeonService;

// A set-up step: the fourteen core battle systems, each for the Update loop,
// synchronous, on its layer, over the battle's own draws, step count and
// skill lookup; the movement system gets the map's ground influence when the
// map has one. With the game's AI records, the battle's AI context (on the
// blackboard under AIBattleContext::BLACKBOARD_NAME) works over the
// universal input and hears the battle's casts, hits, deaths and form
// changes, and casts its rays through the scene's colliders; with the
// resources too, the effects its actions show as warnings are read into the
// store. The run's dungeon definitions become injectable.
class InitBattleFieldSystemCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        IBattleModeLogic* battleMode = nullptr;
        core::RoutineRunner* routineRunner = nullptr;
        // The scene's binder, where the definitions are bound.
        platform::inject::InjectionBinder* sceneBinder = nullptr;
        SceneLoader* sceneLoader = nullptr;
        // None: the battle has no AI context.
        const battle::AITools* aiTools = nullptr;
        // Where the next-stage effect and the off-screen arrows are made.
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
    };

    explicit InitBattleFieldSystemCmd(Services services);
    explicit InitBattleFieldSystemCmd(const platform::inject::InjectionBinder& binder);

    // The run's dungeon definitions from the configuration cache; throws
    // when the environment has not stored them.
    const config::Configs::DungeonConfig& GetDungeonConfig() const;

private:
    void Run() override;
    void ConnectAI(BattleField& field, const DungeonService& board, config::BattleMode mode,
                   battle::DamageCalculationSystem& damageSystem, platform::inject::InjectionBinder& sceneBinder);

    Services services;
};

}  // namespace dungeon
