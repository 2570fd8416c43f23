/*
 * Builds the monster pool in one pass, from the template and count pairs that the skill preload
 * bound under a name. That binding must exist before this command is constructed, since the
 * constructor looks it up and Run merely checks it.
 */
#include "dungeon/setup/InitMonsterPoolCommand.h"

#include <vector>

#include "battle/templates/pool/MonsterPool.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/setup/PreloadSkillPrefab.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

InitMonsterPoolCommand::InitMonsterPoolCommand(const platform::inject::InjectionBinder& binder)
    : InitMonsterPoolCommand([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          return Services{binder.TryGet<LoadedMonsterPrefabs>(PreloadSkillPrefab::kLoadedMonsterPrefabsName),
                          binder.TryGet<platform::engine::Scene>().get(),
                          scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
                          scene.board, scene.sceneLoader};
      }()) {}

void InitMonsterPoolCommand::Run() {
    const LoadedMonsterPrefabs& prefabs = Required(services.monsterPrefabs.get(), "LoadedMonsterPrefabs");
    platform::engine::Scene& scene = Required(services.scene, "Scene");
    platform::inject::InjectionBinder& binder = Required(services.injectionBinder, "InjectionBinder");
    DungeonService& board = Required(services.board, "DungeonService");
    std::vector<battle::MonsterPool::Template> templates;
    templates.reserve(prefabs.Entries().size());
    // The pool's constructor takes the bare templates; the counts are dropped here and reach the
    // pool through WarmUp, which gets the full entries.
    for (const auto& [prefab, count] : prefabs.Entries()) templates.push_back(prefab);
    auto pool = std::make_shared<battle::MonsterPool>(scene, templates);
    pool->WarmUp(prefabs.Entries());
    binder.Bind<battle::MonsterPool>().ToValue(pool);
    // The blackboard holds a plain pointer, while the shared pointer goes to the binding above;
    // the local one ends with Run.
    board.SetEntry<battle::MonsterPool*>(DungeonService::Keys::MONSTER_ASSET_POOL, pool.get());
}

}  // namespace dungeon
