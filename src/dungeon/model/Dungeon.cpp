/*
 * Drives a run from stage to stage by polling its parts on each tick. Once the active stage is
 * completed, its gate is opened, the activator is watched, and when that turns active the gate is
 * closed and the next stage takes over. The component list doubles as the tick list: wrappers for
 * the current stage, gate and activator join it as the run advances. Parts are added first, then
 * StartUp, Start and Update are called in that order.
 */
#include "dungeon/model/Dungeon.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/model/Gate.h"
#include "dungeon/model/ModelComponents.h"

namespace dungeon {

Dungeon::Dungeon() = default;
// Defined here because the header only forward declares Gate, and destroying the owned gates needs
// the full type.
Dungeon::~Dungeon() = default;

void Dungeon::AddComponent(std::unique_ptr<Component> component) {
    core::NotNullReference::Check(component, "component");
    components_.push_back(std::move(component));
}

void Dungeon::AddStage(std::unique_ptr<Stage> stage) {
    core::NotNullReference::Check(stage, "stage");
    stages_.push_back(std::move(stage));
}

void Dungeon::AddGate(std::unique_ptr<Gate> gate) {
    core::NotNullReference::Check(gate, "gate");
    gates_.push_back(std::move(gate));
}

void Dungeon::AddStageActivator(std::unique_ptr<StageActivator> stageActivator) {
    core::NotNullReference::Check(stageActivator, "stageActivator");
    stageActivators_.push_back(std::move(stageActivator));
}

void Dungeon::StartUp() {
    // The flag is not cleared again, not even by ShutDown, so a Dungeon can be set up once.
    if (isSetUp_) throw core::InvalidOperationError("Dungeon is already set up");
    core::DLog::Log("Dungeon start up");
    for (auto& component : components_) component->StartUp();
    if (stages_.empty()) throw core::InvalidOperationError("Stages list is empty. Let's config somes beforehand");
    // Gates and activators sit between stages: three stages need two of each, and a single stage
    // needs none. The index steps in HandleActiveActivator and MoveToNextStage rely on this.
    if (stages_.size() != gates_.size() + 1) {
        throw core::InvalidOperationError(
            fmt::format("Stage count '{0}' mismatches gate count '{1}'", stages_.size(), gates_.size()));
    }
    if (stages_.size() != stageActivators_.size() + 1) {
        throw core::InvalidOperationError(fmt::format("Stage count '{0}' mismatches stage activator count '{1}'",
                                                      stages_.size(), stageActivators_.size()));
    }
    // Checked before anything is armed, so a refused set-up leaves no
    // component or listener behind.
    activeStageIndex_ = 0;
    auto stageComponent = std::make_unique<StageComponent>(stages_.front().get());
    activeStageComponent_ = stageComponent.get();
    components_.push_back(std::move(stageComponent));
    activeGateIndex_ = 0;
    activeStageActivatorIndex_ = 0;
    if (!stageActivators_.empty()) stageActivators_.front()->Activate();
    stages_.front()->ListenToWaveCycle(Stage::WaveListener(this, &Dungeon::OnActiveStageWave));
    isSetUp_ = true;
}

void Dungeon::Start() {
    if (!isSetUp_) throw core::InvalidOperationError("Dungeon is not set up; call StartUp first");
    isStart_ = true;
    // Components are started before the first stage is announced, so listeners to that event find
    // them running.
    for (auto& component : components_) component->Start();
    currentStageOrder_ = 1;
    NotifyStageCycle(1, StageCycle::Start);
}

void Dungeon::Update(float frameTimeInSeconds) {
    if (!isStart_) return;
    // Components tick even after the result is settled. The list must not change during this loop,
    // which is why wrappers are added and removed in the steps after it.
    for (auto& component : components_) component->Update(frameTimeInSeconds);
    if (dungeonResult_ != DungeonResult::Undefined) return;
    EvaluateResult();
    if (dungeonResult_ != DungeonResult::Undefined) return;
    // A completed last stage has already returned above, so the steps below run only when another
    // stage follows. Without that, a dungeon of one stage would index an empty gate list.
    if (stages_[activeStageIndex_]->EvaluationResult() != StageResult::Completed) return;
    OpenActiveGate();
    HandleOpenedGate();
    HandleActiveActivator();
}

void Dungeon::EvaluateResult() {
    const StageResult stageResult = stages_[activeStageIndex_]->EvaluationResult();
    if (stageResult == StageResult::Completed && ActiveStageIsLast()) {
        dungeonResult_ = DungeonResult::Completed;
        // The last stage has no gate, so its Clear is raised here; earlier stages raise theirs in
        // OpenActiveGate. A failed stage raises no stage event.
        NotifyStageCycle(currentStageOrder_, StageCycle::Clear);
    } else if (stageResult == StageResult::Failed) {
        dungeonResult_ = DungeonResult::Failed;
    }
}

void Dungeon::OpenActiveGate() {
    Gate& gate = *gates_[activeGateIndex_];
    // This runs on every tick while the stage stays completed. A gate that is no longer closed is
    // passed over, so Clear is not raised again.
    if (!gate.IsClosed() || gate.IsSealed()) return;
    core::DLog::Log("Open gate");
    NotifyStageCycle(currentStageOrder_, StageCycle::Clear);
    gate.Open();
    auto gateComponent = std::make_unique<GateComponent>(&gate);
    activeGateComponent_ = gateComponent.get();
    // This tick's pass over the components is over, so the gate's component gets its first Update
    // on the next one.
    components_.push_back(std::move(gateComponent));
}

void Dungeon::HandleOpenedGate() {
    // The flag limits the Opened event and the activator's component to one per gate;
    // HandleActiveActivator clears it for the next gate.
    if (isGateOpenedLastTimeCheck_ || !gates_[activeGateIndex_]->IsOpened()) return;
    isGateOpenedLastTimeCheck_ = true;
    NotifyGateCycle(static_cast<int32_t>(activeGateIndex_) + 1, GateCycle::Opened);
    auto activatorComponent = std::make_unique<StageActivatorComponent>(stageActivators_[activeStageActivatorIndex_].get());
    activeStageActivatorComponent_ = activatorComponent.get();
    components_.push_back(std::move(activatorComponent));
}

void Dungeon::HandleActiveActivator() {
    StageActivator& activator = *stageActivators_[activeStageActivatorIndex_];
    if (!activator.IsActive()) return;
    isGateOpenedLastTimeCheck_ = false;
    core::DLog::Log("Close gate");
    Gate& gate = *gates_[activeGateIndex_];
    gate.Close();
    // The seal makes OpenActiveGate refuse this gate even after it has closed.
    gate.Seal();
    // With two activators the index goes from 0 to 1 after the first stage and stays at 1 after
    // the second, so it never leaves the list. The gate index below is bounded the same way.
    if (activeStageActivatorIndex_ + 1 < stageActivators_.size()) {
        activator.Deactivate();
        ++activeStageActivatorIndex_;
        stageActivators_[activeStageActivatorIndex_]->Activate();
        RemoveComponent(activeStageActivatorComponent_);
        // RemoveComponent has just destroyed the object, so the pointer is cleared.
        activeStageActivatorComponent_ = nullptr;
    }
    if (activeGateIndex_ + 1 < gates_.size()) ++activeGateIndex_;
    MoveToNextStage();
}

void Dungeon::MoveToNextStage() {
    Stage& oldStage = *stages_[activeStageIndex_];
    // Listeners are matched by object and method, so a freshly built delegate removes the one
    // added earlier.
    oldStage.UnlistenToWaveCycle(Stage::WaveListener(this, &Dungeon::OnActiveStageWave));
    // The order still belongs to the old stage here. Going from stage 1 to 2, listeners get Clear
    // 1, gate 1 Opened, End 1 and Start 2.
    NotifyStageCycle(currentStageOrder_, StageCycle::End);
    ++activeStageIndex_;
    Stage& newStage = *stages_[activeStageIndex_];
    newStage.ListenToWaveCycle(Stage::WaveListener(this, &Dungeon::OnActiveStageWave));
    RemoveComponent(activeStageComponent_);
    auto stageComponent = std::make_unique<StageComponent>(&newStage);
    // The dungeon's own StartUp and Start passes are long over, so a component that joins late is
    // brought up by hand before it is ticked.
    stageComponent->StartUp();
    stageComponent->Start();
    activeStageComponent_ = stageComponent.get();
    components_.push_back(std::move(stageComponent));
    currentStageOrder_ = static_cast<int32_t>(activeStageIndex_) + 1;
    NotifyStageCycle(currentStageOrder_, StageCycle::Start);
    core::DLog::Log("NEXT STAGE");
}

void Dungeon::RemoveComponent(const Component* component) {
    // Erasing also destroys the component, as the list owns it. A null argument matches nothing,
    // because null components are never stored.
    std::erase_if(components_, [component](const auto& held) { return held.get() == component; });
}

bool Dungeon::ActiveStageIsLast() const { return activeStageIndex_ + 1 == stages_.size(); }

void Dungeon::ResetResult() {
    dungeonResult_ = DungeonResult::Undefined;
    // The stage's own result has to go too; a stage still reporting Failed would settle the run as
    // failed again on the next Update.
    if (!stages_.empty()) stages_[activeStageIndex_]->ResetResult();
}

// Resumes where the run stood: unlike Start, it keeps the stage order and raises no stage event.
// It leaves the result alone, so a settled run needs ResetResult as well.
void Dungeon::Restart() {
    isStart_ = true;
    for (auto& component : components_) component->Start();
    NotifyDungeonEvent(DungeonEvent::Restart);
}

void Dungeon::Stop() {
    // Update does nothing from here until Start or Restart sets the flag again.
    isStart_ = false;
    for (auto& component : components_) component->Stop();
}

void Dungeon::ShutDown() {
    core::DLog::Log("Dungeon shut down");
    for (auto& component : components_) component->ShutDown();
}

// A stage reports just the wave, so the stage's order is added here for outside listeners.
void Dungeon::OnActiveStageWave(int32_t waveOrder, WaveCycle cycle) {
    NotifyStageWaveCycle(currentStageOrder_, waveOrder, cycle);
}

void Dungeon::NotifyStageWaveCycle(int32_t stageOrder, int32_t waveOrder, WaveCycle cycle) {
    try {
        stageWaveCycleEvent_.Raise(stageOrder, waveOrder, cycle);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("{0}\n", error.what()));
    }
}

// The list is a snapshot of borrowed pointers; a stage change destroys some components, so it
// should not be kept across an Update.
std::vector<Component*> Dungeon::Components() const {
    std::vector<Component*> listed;
    listed.reserve(components_.size());
    for (const auto& component : components_) listed.push_back(component.get());
    return listed;
}

std::string Dungeon::ToString() const {
    std::string stageLines;
    for (const auto& stage : stages_) stageLines += fmt::format("\t{0}, \n", stage->ToString());
    return fmt::format("Dungeon\n{0}\ngates: {1}\nstage activators: {2}", stageLines, gates_.size(),
                       stageActivators_.size());
}

}  // namespace dungeon
