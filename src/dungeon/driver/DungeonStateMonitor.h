#pragma once

#include <cstdint>
#include <memory>

#include "core/ecs/EntitySystem.h"
#include "dungeon/model/DungeonCycles.h"

namespace battle {
class CameraComponent;
}
namespace core {
class EntityWorld;
}

namespace dungeon {

class DefaultEnvironment;
class Dungeon;
class DungeonConfigCacheData;
class SpawnedMonsterList;
struct ChangeDungeonWaveSignal;
struct DungeonFailedSignal;
struct DungeonWinSignal;
struct OnDungeonStageClearSignal;
struct OnEnterDungeonStageSignal;

// Turns what the dungeon model does into the battle's reactions (layer 9,
// after the dungeon system, so it reads the model after its tick): the run's
// result once (again only after the dungeon restarts), a cleared stage's
// remaining ticketed monsters killed and the clear announced, an entered
// stage's camera boundaries, announcement and environment stage, an opened
// gate's camera control and a new wave's announcement.
class DungeonStateMonitor final : public core::EntitySystemWithTime {
public:
    struct Signals {
        DungeonWinSignal* dungeonWin = nullptr;
        DungeonFailedSignal* dungeonFailed = nullptr;
        OnDungeonStageClearSignal* stageClear = nullptr;
        OnEnterDungeonStageSignal* enterStage = nullptr;
        ChangeDungeonWaveSignal* changeWave = nullptr;
    };

    // The dungeon is shared so it outlives the monitor's subscriptions; the
    // camera, list, world, environment, configuration cache and signals must
    // outlive the monitor. A missing one throws "{0} is null".
    DungeonStateMonitor(std::shared_ptr<Dungeon> dungeon, battle::CameraComponent* cameraComponent,
                        SpawnedMonsterList* spawnedMonsterList, core::EntityWorld* entityWorld,
                        DefaultEnvironment* env, const DungeonConfigCacheData* configCache, Signals signals);
    ~DungeonStateMonitor() override;
    DungeonStateMonitor(const DungeonStateMonitor&) = delete;
    DungeonStateMonitor& operator=(const DungeonStateMonitor&) = delete;

    void Process(float deltaTime) override;

    void OnStageCycle(int32_t stageOrder, StageCycle cycle);
    void OnGateCycle(int32_t gateOrder, GateCycle cycle);
    void OnDungeonEvent(DungeonEvent dungeonEvent);
    void StageWaveCycle(int32_t stageOrder, int32_t waveOrder, WaveCycle cycle);

    DefaultEnvironment& GetDefaultEnvironment() const { return *env_; }
    int32_t CurrentStageOrder() const { return currentStageOrder_; }

private:
    void KillTicketedMonstersOfStage(int32_t stageOrder);
    void ChangeCameraBoundaries(int32_t stageOrder);

    std::shared_ptr<Dungeon> dungeon_;
    battle::CameraComponent* cameraComponent_;
    SpawnedMonsterList* spawnedMonsterList_;
    core::EntityWorld* entityWorld_;
    DefaultEnvironment* env_;
    const DungeonConfigCacheData* configCache_;
    Signals signals_;
    DungeonResult previousResult_ = DungeonResult::Undefined;
    int32_t currentStageOrder_ = 0;
};

}  // namespace dungeon
