/*
 * Registers a PlayerCorpseSystem with the battle's entity world and then requests a corpse from
 * the store. The binder constructor collects the services and lets some be absent; Run decides
 * which of them it cannot do without. The system is set before the request, so it is already in
 * the world when the store is asked. The config manager is held by shared pointer and the other
 * services by raw pointer, so their owners must keep them alive.
 */
#include "dungeon/corpse/InitPlayerCorseSystemCmd.h"

#include <utility>

#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/corpse/CorpseDataManager.h"
#include "dungeon/corpse/PlayerCorpseSystem.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

// The base is initialised before the member, so sceneLoader is read before services is moved from.
InitPlayerCorseSystemCmd::InitPlayerCorseSystemCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

// The lambda is called on the spot because some entries hang on one lookup: without a play state
// the config manager is null too, and without a battle field so is the random source.
InitPlayerCorseSystemCmd::InitPlayerCorseSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitPlayerCorseSystemCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          const auto playState = binder.TryGet<GameStaticData>();
          return Services{binder.TryGet<core::ResourcesLoader>().get(),
                          playState ? playState->GetConfigManager() : nullptr,
                          binder.TryGet<platform::engine::Scene>().get(),
                          scene.board,
                          scene.battleField,
                          binder.TryGet<skills::HackToolsForEffector>().get(),
                          binder.TryGet<ShowPlayerCorpsePopupSignal>().get(),
                          playState.get(),
                          scene.battleField ? &scene.battleField->random : nullptr,
                          binder.TryGet<CorpseDataManager>().get(),
                          scene.sceneLoader};
      }()) {}

void InitPlayerCorseSystemCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    core::EntityWorld& world = Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD), "EntityWorld");
    skills::HackToolsForEffector& effects = Required(services.effectTable, "HackToolsForEffector");
    // battleField goes in without a Required: it may be null, and the tomb then gets no touch
    // area.
    auto system = std::make_unique<PlayerCorpseSystem>(PlayerCorpseSystem::Services{
        &Required(services.resourcesLoader, "ResourcesLoader"), &Required(services.scene, "Scene"), &board,
        &Required(services.showPlayerCorpsePopupSignal, "ShowPlayerCorpsePopupSignal"),
        effects.GetEffectPath(skills::EffectPathIndex::PlayerCorpseTomb),
        effects.GetEffectPath(skills::EffectPathIndex::PlayerCorpseTombCurse), services.battleField});
    world.SystemManager().SetSystem(std::move(system), core::GameLoopType::Update, PlayerCorpseSystem::kLayer,
                                    core::ExecutionType::Synchronous);
    // The config manager, play state and random source are required only past this point, so a
    // battle without a store can run without them.
    if (services.corpseDataManager == nullptr) return;
    services.corpseDataManager->RequestCorpse(
        Required(services.configManager.get(), "ConfigManager"),
        Required(services.playState, "GameStaticData").GetCurrentAdventureDungeonEnter(),
        Required(services.battleRandom, "BattleRandom"));
}

}  // namespace dungeon
