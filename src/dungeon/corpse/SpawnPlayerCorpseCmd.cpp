/*
 * Spawns a fallen hero as a fighter by filling in the steps of the shared hero spawn. The command
 * keeps the services and the template manager from its construction, and Execute builds a fresh
 * Spawn around the corpse it is given. That Spawn supplies the hero data, the position and the
 * entity made from the corpse template.
 */
#include "dungeon/corpse/SpawnPlayerCorpseCmd.h"

#include <utility>

#include "battle/BattleUtils.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/EntityTemplateManager.h"
#include "core/NotNullReference.h"
#include "dungeon/corpse/PlayerCorpseData.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/Mapper.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {
namespace {

// A corpse that cannot be built only logs: the battle goes on without it.
AbsSpawnCharacterCmd::Services WithoutLeaving(AbsSpawnCharacterCmd::Services services) {
    // The services come by value, so only this spawn's copy loses its scene loader.
    services.sceneLoader = nullptr;
    return services;
}

}  // namespace

SpawnPlayerCorpseCmd::Spawn::Spawn(AbsSpawnCharacterCmd::Services services, battle::EntityTemplateManager* templates,
                                   PlayerCorpse Parameter)
    : AbsSpawnCharacterCmd(WithoutLeaving(std::move(services))), templates(templates), Parameter(std::move(Parameter)) {
    // The order matters: the corpse is checked before its hero data is reached through it, and
    // both before the clone dereferences them. The checks use this->Parameter because the argument
    // has been moved from.
    core::NotNullReference::Check(templates, "EntityTemplateManager");
    core::NotNullReference::Check(this->Parameter.get(), "PlayerCorpseData");
    core::NotNullReference::Check(this->Parameter->MainCharacterData().get(), "MainCharacterData");
    fallen = std::make_shared<userdata::MainCharacterData>(
        platform::json::DeepClone(*this->Parameter->MainCharacterData()));
}

platform::engine::Vector3 SpawnPlayerCorpseCmd::Spawn::PositionSpawn() { return Parameter->Position; }

core::Entity* SpawnPlayerCorpseCmd::Spawn::CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) {
    return templates->CreatePlayerCorpse(args);
}

SpawnPlayerCorpseCmd::SpawnPlayerCorpseCmd(const platform::inject::InjectionBinder& binder)
    : services(AbsSpawnCharacterCmd::ServicesOf(binder)) {
    const auto scene = BattleSceneServices::Of(binder);
    // The manager may be null here; the check sits in Spawn, so a missing one throws at the first
    // dispatch and not when the command is built.
    templates = scene.battleField ? scene.battleField->entityTemplate.get() : nullptr;
}

void SpawnPlayerCorpseCmd::Execute(PlayerCorpse data) {
    // The temporary pointer holds the Spawn until its Execute returns. A null corpse throws in the
    // constructor, before any spawning.
    std::make_shared<Spawn>(services, templates, std::move(data))->Execute();
}

}  // namespace dungeon
