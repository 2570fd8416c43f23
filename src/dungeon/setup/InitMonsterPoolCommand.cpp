#include "dungeon/setup/InitMonsterPoolCommand.h"

#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/pool/MonsterPool.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "dungeon/setup/PreloadSkillPrefabMonsters.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

InitMonsterPoolCommand::InitMonsterPoolCommand(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.monsterPrefabs, "monsterPrefabs");
    core::NotNullReference::Check(this->services.scene, "scene");
    core::NotNullReference::Check(this->services.injectionBinder, "injectionBinder");
    core::NotNullReference::Check(this->services.dungeonBlackBoard, "dungeonBlackBoard");
}

void InitMonsterPoolCommand::Execute() {
    const auto& entries = services.monsterPrefabs->Entries();
    std::vector<battle::MonsterPool::Template> templates;
    templates.reserve(entries.size());
    for (const auto& [prefab, count] : entries) templates.push_back(prefab);
    auto pool = std::make_shared<battle::MonsterPool>(*services.scene, templates);
    pool->WarmUp(entries);
    services.injectionBinder->Bind<battle::MonsterPool>().ToValue(pool);
    services.dungeonBlackBoard->SetEntry<battle::MonsterPool*>(battle::DungeonBlackBoardName::MONSTER_ASSET_POOL,
                                                               pool.get());
}

}  // namespace dungeon
