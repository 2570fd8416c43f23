#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/scenes/AbsSceneLogic.h"

namespace dungeon {
class GameStaticData;
class IBattleModeLogic;
}  // namespace dungeon
namespace platform::inject {
class Context;
}

namespace app {

// The scene logic of a battle. Made with the request's battle seed, which
// also seeds the menus' generator; the battle draws from its own generator,
// made with that seed when its context starts, so its draw counter, time
// and frame count start at 0 with every battle. As loading starts it logs
// "Start load battle scene " and the seed (error level), lets the mode start
// loading and records the mode in the play state. Once the scene is active
// its DungeonContextView starts the battle scene's context.
class BattleScene final : public AbsSceneLogic {
public:
    // Both must outlive the battle.
    struct Services {
        dungeon::GameStaticData* playState = nullptr;
        platform::inject::Context* applicationContext = nullptr;
    };

    BattleScene(std::string sceneName, std::shared_ptr<dungeon::IBattleModeLogic> battleModeLogic, int32_t battleSeed,
                Services services);

    const std::shared_ptr<dungeon::IBattleModeLogic>& BattleModeLogic() const { return battleModeLogic; }
    int32_t BattleSeed() const { return battleSeed; }

    void OnExcute() override;
    // Throws naming the scene when it has no DungeonContextView.
    void OnSceneActivated(platform::engine::Scene& scene) override;

private:
    std::shared_ptr<dungeon::IBattleModeLogic> battleModeLogic;
    int32_t battleSeed;
    Services services;
};

}  // namespace app
