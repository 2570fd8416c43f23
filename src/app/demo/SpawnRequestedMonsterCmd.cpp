/*
 * Turns one spawn request into a run of a freshly made dungeon::SpawnMonsterCmd, whose services
 * are gathered from the binder, the battle scene and the play state at the moment of the request.
 * The spawner reports through one of two callbacks, and both lead to the caller's single function:
 * with the entity on success, with null on failure.
 */
#include "app/demo/SpawnRequestedMonsterCmd.h"

#include <memory>
#include <utility>

#include "battle/signals/DungeonSpawnSignals.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/spawn/SpawnMonsterCmd.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void SpawnRequestedMonsterCmd::Execute(dungeon::MobSpawnInfo info, std::function<void(core::Entity*)> onSpawned) {
    const auto scene = dungeon::BattleSceneServices::Of(binder);
    const auto playState = binder.Get<dungeon::GameStaticData>();
    const std::shared_ptr<config::ConfigManager> configs = playState->GetConfigManager();
    // The spawner's loads refer back to it: the callbacks keep it until the
    // monster is spawned or has failed to be.
    auto spawner = std::make_shared<dungeon::SpawnMonsterCmd>(dungeon::SpawnMonsterCmd::Services{
        binder.TryGet<core::ResourcesLoader>().get(), scene.battleModeLogic, configs.get(),
        configs ? configs->GetConfig<config::MonsterConfig>() : nullptr, scene.board,
        binder.TryGet<platform::engine::Scene>().get(),
        scene.board ? scene.board->GetEntry<battle::EntityTemplateManager*>(dungeon::DungeonService::Keys::ENTITY_TEMPLATE)
                    : nullptr,
        binder.Get<battle::FinishSpawnMonsterSignal>().get()});
    // Both callbacks below need the one function, so it is moved into shared storage once. It may
    // be empty, which is why each callback tests it before the call.
    auto done = std::make_shared<std::function<void(core::Entity*)>>(std::move(onSpawned));
    // The bodies never use configs; it is captured because the services were given only a raw
    // pointer to the config manager.
    spawner->Execute(
        info,
        [spawner, done, configs](core::Entity* monster) {
            if (*done) (*done)(monster);
        },
        [spawner, done, configs] {
            if (*done) (*done)(nullptr);
        });
}

}  // namespace app
