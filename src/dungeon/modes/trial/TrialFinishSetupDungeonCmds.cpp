/*
 * Turns a freshly set-up dungeon into the trial arena, on top of the adventure's own finish. The
 * HUD, the gate and the camera are adjusted first, then the arena is created and subscribed to
 * deaths, and after that the first monster is requested and the hero's attack is set. A missing
 * HUD, gate effect table or camera is logged and the set-up goes on, while the entity world and
 * the damage system are required. The character trial adds its analytics once the arena stands.
 */
#include "dungeon/modes/trial/TrialFinishSetupDungeonCmds.h"

#include <exception>
#include <string>

#include "battle/ai/NewMonsterAISystem.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/effects/BattleEffects.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/CharacterName.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/screen/DungeonInterfaceView.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

core::EntityWorld& WorldOf(const DungeonService& board) {
    return Required(board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD), "EntityWorld");
}

}  // namespace

// The mode and the binder are kept as references, so both must outlive the command.
CosmeticTestFinishSetupDungeonCmd::CosmeticTestFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
    : AdventureModeFinishSetupDungeonCmd(binder),
      battleModeLogic(*BattleSceneServices::Of(binder).battleModeLogic),
      binder(binder) {}

int32_t CosmeticTestFinishSetupDungeonCmd::EnteredDungeonId() { return battleModeLogic.CurrentlyEnterDungeonId(); }

void CosmeticTestFinishSetupDungeonCmd::OnExcute() {
    AdventureModeFinishSetupDungeonCmd::OnExcute();
    HideHudBlocks();
    core::EntityWorld& world = WorldOf(*services.board);
    // EnableDungeonUpdate already answers false to the base class; here the system's own flag is
    // cleared too, if the world has that system.
    if (auto* dungeonSystem = world.SystemManager().GetSystem<DungeonSystem>()) dungeonSystem->enableUpdate = false;
    InitGate();
    Camera();
    const std::shared_ptr<SpawnMonsterSignal> spawnMonster = binder.Get<SpawnMonsterSignal>();
    arena = std::make_shared<TrialArena>(*spawnMonster);
    auto& damage = Required(world.SystemManager().GetSystem<battle::DamageCalculationSystem>(), "DamageCalculationSystem");
    // Subscribed before the first spawn, so no training monster can die unheard. The listener
    // shares ownership of the arena, which has to answer deaths long after this step. It also
    // holds the signal, because the arena keeps a plain reference to it.
    damage.ListenToEntityDeath([arena = arena, spawnMonster](core::Entity& entity) { arena->OnEntityDeath(entity); });
    if (auto* ai = world.SystemManager().GetSystem<battle::NewMonsterAISystem>()) ai->enableUpdate = false;
    arena->SpawnMonster();
    // Works on the allies present at this moment, so the hero must already be spawned; the set-up
    // sequence runs SpawnMainCharacterCmd before this finish.
    TrialArena::ModifyMainStat(world);
}

void CosmeticTestFinishSetupDungeonCmd::HideHudBlocks() {
    const auto bound = binder.TryGet<DungeonInterfaceViewBinding>(InitDungeonInterfaceCmd::kInjectName);
    // Either the binding or the view inside it may be absent; both cases end in the same log line
    // and leave the HUD as it is.
    DungeonInterfaceView* view = bound ? bound->Get() : nullptr;
    if (!view) {
        core::DLog::LogError("The trial arena found no battle HUD to trim");
        return;
    }
    view->DisableTopRightContainer();
    view->HideObjective(true);
}

void CosmeticTestFinishSetupDungeonCmd::InitGate() {
    const auto field = binder.Get<BattleField>();
    const auto effectTable = binder.TryGet<skills::HackToolsForEffector>();
    // Without fighter parts or the effect table the gate is left out, and the remaining set-up
    // steps still run.
    if (!field->fighterParts || !effectTable) {
        core::DLog::LogError("The trial arena has no effects to draw its gate with");
        return;
    }
    const platform::engine::Vector3 gate{TrialArena::kGateX, 0.0f, 0.0f};
    // The gate is two effects at the same point, (20, 0, 0), which is also the camera's right
    // limit. The empty callback means that nothing here keeps hold of the spawned objects.
    for (const auto entry : {skills::EffectPathIndex::GateCollider, skills::EffectPathIndex::GateIdle})
        field->fighterParts->Effects().SpawnEffect(effectTable->GetEffectPath(entry), gate,
                                                   [](bool, platform::engine::SceneObject*) {});
}

void CosmeticTestFinishSetupDungeonCmd::Camera() {
    auto* cameraEntity = services.board->GetEntry<core::Entity*>(DungeonService::Keys::ENTITY_CAMERA);
    auto* camera = cameraEntity ? cameraEntity->GetComponent<battle::CameraComponent>() : nullptr;
    if (!camera) {
        core::DLog::LogError("The trial arena has no battle camera to bound");
        return;
    }
    // Starts from the camera's present boundaries, so whatever Bounds does not set is carried
    // over; the left side becomes -3 and the right side 20.
    camera->SetBoundaries(TrialArena::Bounds(camera->GetBoundaries()), false);
}

void CharacterTestFinishSetupDungeonCmd::OnExcute() {
    CosmeticTestFinishSetupDungeonCmd::OnExcute();
    Finish();
}

void CharacterTestFinishSetupDungeonCmd::Finish() {
    // The arena is already running at this point, so an exception stopped here costs the analytics
    // event and not the battle.
    try {
        // Having no metric service is an accepted case and leaves no log line, unlike the failed
        // checks below.
        if (!services.metric) return;
        const auto heroes = binder.TryGet<HeroInventory>();
        const userdata::MainCharacterData* current = heroes ? heroes->GetMainCharacterData() : nullptr;
        core::NotNullReference::Check(current, "MainCharacterData");
        const auto configs = Required(services.playState, "GameStaticData").GetConfigManager();
        core::NotNullReference::Check(configs.get(), "ConfigManager");
        const auto dungeons = configs->GetConfig<config::DungeonConfig>();
        core::NotNullReference::Check(dungeons.get(), "DungeonConfig");
        // Two heroes are involved: the shop data describes the player's own hero from the
        // inventory, while the name sent with it is that of the hero on trial, taken from the
        // mode.
        const DefaultPlayerProgressionData shopData(*current, battleModeLogic.CurrentlyEnterDungeonId(), *dungeons);
        // The cast relies on a hero's groupId and the CharacterName values sharing one numbering.
        const auto tried = static_cast<config::CharacterName>(battleModeLogic.MainCharacterData().groupId);
        services.metric->SendShopAndIapTestHero(shopData, helpers::EnumToString(tried));
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

}  // namespace dungeon
