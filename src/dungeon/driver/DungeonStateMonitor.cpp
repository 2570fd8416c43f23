/*
 * Links the dungeon model to the battle scene. The model's stage, gate, wave and restart events
 * arrive through four listeners and become signals, camera changes and the killing of leftover
 * monsters. The outcome is not pushed but polled: Process reads the dungeon's result and announces
 * a win or a loss once, with previousResult_ as the latch that a restart opens again.
 */
#include "dungeon/driver/DungeonStateMonitor.h"

#include <fmt/format.h>

#include <vector>

#include "battle/SpawnedMonsterComponents.h"
#include "battle/camera/CameraAccessLevel.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/OpenGateCameraControl.h"
#include "battle/damage/HealthComponent.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SkillComponent.h"

namespace dungeon {

DungeonStateMonitor::DungeonStateMonitor(std::shared_ptr<Dungeon> dungeon, battle::CameraComponent* cameraComponent,
                                         SpawnedMonsterList* spawnedMonsterList, core::EntityWorld* entityWorld,
                                         DefaultEnvironment* env, const DungeonConfigCacheData* configCache,
                                         Signals signals)
    : dungeon_(std::move(dungeon)),
      cameraComponent_(cameraComponent),
      spawnedMonsterList_(spawnedMonsterList),
      entityWorld_(entityWorld),
      env_(env),
      configCache_(configCache),
      signals_(signals) {
    // The checks come before the subscriptions: a constructor that throws gets no destructor call,
    // so a listener added earlier would stay in the dungeon with a dangling this.
    core::NotNullReference::Check(dungeon_, "dungeon");
    core::NotNullReference::Check(cameraComponent, "cameraComponent");
    core::NotNullReference::Check(spawnedMonsterList, "spawnedMonsterList");
    core::NotNullReference::Check(entityWorld, "entityWorld");
    core::NotNullReference::Check(env, "env");
    core::NotNullReference::Check(configCache, "dungeonConfig");
    core::NotNullReference::Check(signals.dungeonWin, "DungeonWinSignal");
    core::NotNullReference::Check(signals.dungeonFailed, "DungeonFailedSignal");
    core::NotNullReference::Check(signals.stageClear, "OnDungeonStageClearSignal");
    core::NotNullReference::Check(signals.enterStage, "OnEnterDungeonStageSignal");
    core::NotNullReference::Check(signals.changeWave, "ChangeDungeonWaveSignal");
    dungeon_->ListenToStageCycle(Dungeon::StageCycleListener(this, &DungeonStateMonitor::OnStageCycle));
    dungeon_->ListenToGateCycle(Dungeon::GateCycleListener(this, &DungeonStateMonitor::OnGateCycle));
    dungeon_->ListenToDungeonEvent(Dungeon::DungeonEventListener(this, &DungeonStateMonitor::OnDungeonEvent));
    dungeon_->ListenToStageWaveCycle(Dungeon::StageWaveCycleListener(this, &DungeonStateMonitor::StageWaveCycle));
}

DungeonStateMonitor::~DungeonStateMonitor() {
    // The listeners hold a plain this, so they have to be gone before the monitor is. Each is
    // rebuilt from the same object and method as in the constructor, and the two lists must be
    // kept in step.
    dungeon_->UnlistenToStageCycle(Dungeon::StageCycleListener(this, &DungeonStateMonitor::OnStageCycle));
    dungeon_->UnlistenToGateCycle(Dungeon::GateCycleListener(this, &DungeonStateMonitor::OnGateCycle));
    dungeon_->UnlistenToDungeonEvent(Dungeon::DungeonEventListener(this, &DungeonStateMonitor::OnDungeonEvent));
    dungeon_->UnlistenToStageWaveCycle(Dungeon::StageWaveCycleListener(this, &DungeonStateMonitor::StageWaveCycle));
}

void DungeonStateMonitor::Process(float) {
    // The dungeon may go on reporting Completed call after call: the first call dispatches the
    // win, later ones stop here until a restart.
    if (previousResult_ != DungeonResult::Undefined) return;
    switch (dungeon_->Result()) {
        case DungeonResult::Completed:
            // Latched before the dispatch, so a listener that leads back into Process does not
            // announce the win twice, and a restart raised by a listener is not overwritten
            // afterwards.
            previousResult_ = DungeonResult::Completed;
            core::DLog::Log("DUNGEON COMPLETED");
            signals_.dungeonWin->Dispatch();
            break;
        case DungeonResult::Failed:
            previousResult_ = DungeonResult::Failed;
            core::DLog::Log("DUNGEON Failed");
            signals_.dungeonFailed->Dispatch();
            break;
        case DungeonResult::Undefined:
            break;
    }
}

void DungeonStateMonitor::OnStageCycle(int32_t stageOrder, StageCycle cycle) {
    switch (cycle) {
        case StageCycle::Clear:
            // Done before the signal, so those who hear of the cleared stage find its ticketed
            // monsters already dead.
            KillTicketedMonstersOfStage(stageOrder);
            signals_.stageClear->Dispatch(stageOrder);
            break;
        case StageCycle::Start:
            currentStageOrder_ = stageOrder;
            // The camera gets its new limits before the stage is announced; the environment hears
            // of the start last, after the signal's dispatch.
            ChangeCameraBoundaries(stageOrder);
            signals_.enterStage->Dispatch(stageOrder);
            env_->OnStageStart(stageOrder);
            break;
        case StageCycle::End:
            break;
    }
}

void DungeonStateMonitor::OnGateCycle(int32_t, GateCycle cycle) {
    if (cycle != GateCycle::Opened) return;
    // The camera component takes ownership of the control; a new one is added for each gate that
    // opens.
    cameraComponent_->AddControl(std::make_unique<battle::OpenGateCameraControl>(battle::CameraAccessLevel::God));
}

void DungeonStateMonitor::OnDungeonEvent(DungeonEvent dungeonEvent) {
    // Without this reset the replayed dungeon would end with neither a win nor a loss announced.
    if (dungeonEvent == DungeonEvent::Restart) previousResult_ = DungeonResult::Undefined;
}

void DungeonStateMonitor::StageWaveCycle(int32_t, int32_t waveOrder, WaveCycle cycle) {
    // The signal carries the wave's order but not its stage; other points of the wave's cycle are
    // not passed on.
    if (cycle == WaveCycle::Start) signals_.changeWave->Dispatch(waveOrder);
}

void DungeonStateMonitor::KillTicketedMonstersOfStage(int32_t stageOrder) {
    const std::vector<SpawnedMonster> tickets = spawnedMonsterList_->ListAllSpawnedMonsterOfStage(stageOrder);
    // Gathered first, so that the walk over the active entities is over before the first death,
    // and the loop below searches ticketed entities instead of the whole world for each ticket.
    std::vector<core::Entity*> ticketed;
    for (core::Entity* entity : entityWorld_->EntityManager().ActiveEntities()) {
        if (entity && entity->GetComponent<battle::SpawnedMonsterTicketComponent>()) ticketed.push_back(entity);
    }
    for (const SpawnedMonster& spawned : tickets) {
        for (core::Entity* entity : ticketed) {
            // If the stage's tickets are 4 and 5 and the world holds 4, 5 and 9, the monster with
            // 9 belongs elsewhere and lives on.
            if (entity->GetComponent<battle::SpawnedMonsterTicketComponent>()->TicketId() != spawned.TicketId()) {
                continue;
            }
            auto* health = entity->GetComponent<battle::HealthComponent>();
            // Monsters the player has already killed are passed over, so they do not die a second
            // time.
            if (!health || !health->IsAlive()) continue;
            health->ChangeToDeath(battle::DeathReason::InstantKill);
            // A skill under way is broken off too, as the death may come in the middle of one.
            if (auto* skills = entity->GetComponent<skills::SkillComponent>()) {
                skills->Character().InterruptOngoingSkills();
            }
        }
    }
}

void DungeonStateMonitor::ChangeCameraBoundaries(int32_t stageOrder) {
    const platform::engine::SceneObject* stageCameras = configCache_->GetDungeonStageCamera();
    const platform::engine::SceneObject* stage =
        stageCameras ? stageCameras->FindChild(fmt::format("Stage{0}", stageOrder)) : nullptr;
    // Stage 2 looks for a child named "Stage2". A stage without one keeps the current limits,
    // silently; one that lacks a side point keeps them too, but is logged as an error.
    if (!stage) return;
    const platform::engine::SceneObject* left = stage->FindChild("Left");
    const platform::engine::SceneObject* right = stage->FindChild("Right");
    if (!left || !right) {
        core::DLog::LogError(fmt::format("Stage camera Stage{0} lacks its Left or Right point", stageOrder));
        return;
    }
    // Starts from the current limits, so whatever else they hold is kept and just the left and
    // right points change, by their x alone.
    battle::CameraBoundariesData boundaries = cameraComponent_->GetBoundaries();
    boundaries.SetLeftPoint(true, left->GetTransform().Position().x);
    boundaries.SetRightPoint(true, right->GetTransform().Position().x);
    // The flag is false for stage 1 and true from stage 2 on.
    cameraComponent_->SetBoundaries(boundaries, stageOrder > 1);
}

}  // namespace dungeon
