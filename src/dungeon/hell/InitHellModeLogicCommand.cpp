/*
 * Sets up the hell-mode logic for a battle. The binder constructor gathers the services, leaving
 * absent ones null, and Run checks those it needs through Required before it builds anything. Run
 * then creates one HellModeLogic, starts its tombstone loads for the current dungeon and publishes
 * it in the binder, on the board and in the entity world. The config manager, the board and the
 * hero's data must therefore be ready before Run.
 */
#include "dungeon/hell/InitHellModeLogicCommand.h"

#include <utility>

#include "battle/BattleSouls.h"
#include "battle/templates/HeroRunData.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/hell/HellModeEntitySystem.h"
#include "dungeon/hell/HellModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

// The base class is initialised first, so it reads sceneLoader before the member takes the
// services over by move.
InitHellModeLogicCommand::InitHellModeLogicCommand(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

InitHellModeLogicCommand::InitHellModeLogicCommand(const platform::inject::InjectionBinder& binder)
    : InitHellModeLogicCommand([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          const auto playState = binder.TryGet<GameStaticData>();
          // The pointers taken with get() own nothing, so the objects behind them must outlive
          // this command and the logic built from them. Of the services Run uses, only BattleSouls
          // may stay null.
          return Services{playState ? playState->GetConfigManager() : nullptr,
                          binder.TryGet<core::ResourcesLoader>().get(),
                          playState.get(),
                          scene.board,
                          scene.board->GetInjectionBinder(),
                          binder.TryGet<platform::engine::Scene>().get(),
                          binder.TryGet<platform::cloud::RemoteConfig>().get(),
                          binder.TryGet<battle::BattleSouls>().get(),
                          scene.sceneLoader};
      }()) {}

void InitHellModeLogicCommand::Run() {
    config::ConfigManager& configs = Required(services.configManager.get(), "ConfigManager");
    DungeonService& board = Required(services.board, "DungeonService");
    platform::inject::InjectionBinder& binder = Required(services.injectionBinder, "InjectionBinder");
    const auto constants = configs.GetConfig<config::GameConfigConstant>();
    // gameConfig refers into the object held by constants, so that local has to live as long as
    // the reference is used.
    const config::GameConfig& gameConfig =
        Required(constants && constants->config ? &*constants->config : nullptr, "GameConfigConstant.config");
    auto dungeonConfig = configs.GetConfig<config::DungeonConfig>();
    // Checked before the std::move below, which leaves these locals empty.
    Required(dungeonConfig.get(), "DungeonConfig");
    auto hero = battle::HeroRunData::From(board).MainCharacterData();
    Required(hero.get(), "MainCharacterData");
    auto* world = &Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD), "EntityWorld");

    auto logic = std::make_shared<HellModeLogic>(
        std::move(dungeonConfig), std::move(hero), Required(services.resourcesLoader, "ResourcesLoader"),
        gameConfig.hellModeMaxTombstone,
        HellModeLogic::Battle{Required(services.scene, "Scene"), board,
                              Required(services.remoteConfig, "RemoteConfig"), services.souls});
    logic->OnDungeonStart(Required(services.playState, "GameStaticData").GetCurrentAdventureDungeonEnter());

    // The same object is bound under three types, so the win and loss sides share one set of
    // trackers and one record.
    binder.Bind<HellModeLogic>().ToValue(logic);
    binder.Bind<TombstoneSouls>().ToValue(logic);
    binder.Bind<HellModeLoss>().ToValue(logic);
    // The board's entry is a plain pointer that keeps nothing alive; the system added below holds
    // a shared_ptr to the logic.
    board.SetEntry<HellModeLoss*>(DungeonService::Keys::HELL_MODE_LOGIC, logic.get());
    world->SystemManager().SetSystem(std::make_unique<HellModeEntitySystem>(logic), core::GameLoopType::Update,
                                     HellModeEntitySystem::kLayer, core::ExecutionType::Synchronous);
}

}  // namespace dungeon
