#pragma once

#include <cstdint>

#include "battle/signals/DungeonSpawnSignals.h"
#include "core/ecs/EntitySystem.h"
#include "core/loop/TimeObservers.h"
#include "core/subsystems/SubSystem.h"

namespace dungeon {

class Dungeon;
class DungeonDataManager;

// Ticks the dungeon and the run's record (its play time and per-step
// listeners) inside the battle tick (layer 9 of the update loop) while
// enabled, and raises the boss warning when a boss spawns. The dungeon, the
// record and the signals must outlive the system; without a record only the
// dungeon is ticked.
class DungeonSystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 9;

    DungeonSystem(Dungeon& dungeon, battle::FinishSpawnMonsterSignal& finishSpawnMonsterSignal,
                  battle::StartBossWarningEffectSignal& startBossWarningEffectSignal,
                  DungeonDataManager* record = nullptr);
    ~DungeonSystem() override;

    void Process(float deltaTime) override;
    bool EnableUpdate() const { return mEnable_; }
    void SetEnableUpdate(bool enable) { mEnable_ = enable; }
    // For the rest of the run.
    void DisableBossWarningEffect() { enableBossWarningFx_ = false; }

private:
    void OnFinishSpawnMonster(core::Entity* entity);

    Dungeon& dungeon_;
    battle::FinishSpawnMonsterSignal& finishSpawnMonsterSignal_;
    battle::StartBossWarningEffectSignal& startBossWarningEffectSignal_;
    DungeonDataManager* record_;
    bool mEnable_ = true;
    bool enableBossWarningFx_ = true;
};

// Ticks a dungeon from the simulation clock outside a battle scene.
class DungeonLoop final : public core::SimTimeObserver {
public:
    // Null throws "dungeon is null".
    explicit DungeonLoop(Dungeon* dungeon);
    // dt in whole milliseconds.
    void OnSimTime(uint32_t dt) override;

private:
    Dungeon* dungeon_;
};

// Starts up and shuts down a dungeon as an application part.
class DungeonSubSystem final : public core::SubSystem {
public:
    // Null throws "dungeon is null".
    explicit DungeonSubSystem(Dungeon* dungeon);
    void StartUp() override;
    void ShutDown() override;

private:
    Dungeon* dungeon_;
};

}  // namespace dungeon
