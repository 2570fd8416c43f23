#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ListenerHandle.h"
#include "core/ListenerList.h"
#include "dungeon/model/Component.h"
#include "dungeon/model/DungeonCycles.h"
#include "dungeon/model/StageParts.h"

namespace dungeon {

class Gate;
class GateComponent;
class StageActivatorComponent;
class StageComponent;

// The model of one run: stages in play order, gate n after stage n,
// activator n leading from stage n to stage n+1, and the components ticked
// together. It settles the run's result and raises events at each step,
// orders counting from 1. It owns every part added to it.
class Dungeon {
public:
    using StageCycleListener = core::Delegate<void(int32_t, StageCycle)>;
    using GateCycleListener = core::Delegate<void(int32_t, GateCycle)>;
    using DungeonEventListener = core::Delegate<void(DungeonEvent)>;
    // (stage order, 1-based wave position, cycle).
    using StageWaveCycleListener = core::Delegate<void(int32_t, int32_t, WaveCycle)>;

    Dungeon();
    ~Dungeon();
    Dungeon(const Dungeon&) = delete;
    Dungeon& operator=(const Dungeon&) = delete;

    // Null throws "{0} is null" with the argument's name.
    void AddComponent(std::unique_ptr<Component> component);
    void AddStage(std::unique_ptr<Stage> stage);
    void AddGate(std::unique_ptr<Gate> gate);
    void AddStageActivator(std::unique_ptr<StageActivator> stageActivator);

    // Checks the counts and arms the first stage, gate and activator; throws
    // with the reason when the lists do not make a dungeon.
    void StartUp();
    void Start();
    void Update(float frameTimeInSeconds);
    DungeonResult Result() const { return dungeonResult_; }
    // Back to playing the active stage (after a resurrection).
    void ResetResult();
    void Restart();
    void Stop();
    void ShutDown();

    void ListenToStageCycle(StageCycleListener listener) { stageCycleEvent_.Add(listener); }
    void UnlistenToStageCycle(StageCycleListener listener) { stageCycleEvent_.Remove(listener); }
    core::ListenerHandle ListenToStageCycle(std::function<void(int32_t, StageCycle)> listener) {
        return stageCycleEvent_.Add(std::move(listener));
    }
    void UnlistenToStageCycle(core::ListenerHandle handle) { stageCycleEvent_.Remove(handle); }
    void ListenToGateCycle(GateCycleListener listener) { gateCycleEvent_.Add(listener); }
    void UnlistenToGateCycle(GateCycleListener listener) { gateCycleEvent_.Remove(listener); }
    core::ListenerHandle ListenToGateCycle(std::function<void(int32_t, GateCycle)> listener) {
        return gateCycleEvent_.Add(std::move(listener));
    }
    void ListenToDungeonEvent(DungeonEventListener listener) { dungeonEventDelegateEvent_.Add(listener); }
    void UnlistenToDungeonEvent(DungeonEventListener listener) { dungeonEventDelegateEvent_.Remove(listener); }
    core::ListenerHandle ListenToDungeonEvent(std::function<void(DungeonEvent)> listener) {
        return dungeonEventDelegateEvent_.Add(std::move(listener));
    }
    // An empty listener is ignored.
    void ListenToStageWaveCycle(StageWaveCycleListener listener) { stageWaveCycleEvent_.Add(listener); }
    void UnlistenToStageWaveCycle(StageWaveCycleListener listener) { stageWaveCycleEvent_.Remove(listener); }
    core::ListenerHandle ListenToStageWaveCycle(std::function<void(int32_t, int32_t, WaveCycle)> listener) {
        return stageWaveCycleEvent_.Add(std::move(listener));
    }

    void NotifyStageCycle(int32_t stageOrder, StageCycle cycle) { stageCycleEvent_.Raise(stageOrder, cycle); }
    void NotifyGateCycle(int32_t gateOrder, GateCycle cycle) { gateCycleEvent_.Raise(gateOrder, cycle); }
    void NotifyDungeonEvent(DungeonEvent dungeonEvent) { dungeonEventDelegateEvent_.Raise(dungeonEvent); }
    // A listener's error is logged with its message; the tick goes on.
    void NotifyStageWaveCycle(int32_t stageOrder, int32_t waveOrder, WaveCycle cycle);

    // The components in tick order, the stages, gates and activators.
    std::vector<Component*> Components() const;
    std::size_t StageCount() const { return stages_.size(); }
    std::size_t GateCount() const { return gates_.size(); }
    std::size_t StageActivatorCount() const { return stageActivators_.size(); }
    Stage& StageAt(std::size_t index) const { return *stages_.at(index); }
    Gate& GateAt(std::size_t index) const { return *gates_.at(index); }
    StageActivator& StageActivatorAt(std::size_t index) const { return *stageActivators_.at(index); }
    int32_t CurrentStageOrder() const { return currentStageOrder_; }
    bool IsSetUp() const { return isSetUp_; }
    bool IsStarted() const { return isStart_; }

    std::string ToString() const;

private:
    void OnActiveStageWave(int32_t waveOrder, WaveCycle cycle);
    void EvaluateResult();
    void OpenActiveGate();
    void HandleOpenedGate();
    void HandleActiveActivator();
    void MoveToNextStage();
    void RemoveComponent(const Component* component);
    bool ActiveStageIsLast() const;

    core::ListenerList<void(int32_t, StageCycle)> stageCycleEvent_;
    core::ListenerList<void(int32_t, GateCycle)> gateCycleEvent_;
    core::ListenerList<void(DungeonEvent)> dungeonEventDelegateEvent_;
    core::ListenerList<void(int32_t, int32_t, WaveCycle)> stageWaveCycleEvent_;
    bool isStart_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Stage>> stages_;
    std::size_t activeStageIndex_ = 0;
    StageComponent* activeStageComponent_ = nullptr;
    DungeonResult dungeonResult_ = DungeonResult::Undefined;
    std::vector<std::unique_ptr<Gate>> gates_;
    std::size_t activeGateIndex_ = 0;
    GateComponent* activeGateComponent_ = nullptr;
    std::vector<std::unique_ptr<StageActivator>> stageActivators_;
    std::size_t activeStageActivatorIndex_ = 0;
    StageActivatorComponent* activeStageActivatorComponent_ = nullptr;
    bool isGateOpenedLastTimeCheck_ = false;
    int32_t currentStageOrder_ = 0;
    bool isSetUp_ = false;
};

}  // namespace dungeon
