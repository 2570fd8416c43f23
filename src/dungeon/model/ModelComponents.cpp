/*
 * Implements the gate's sealed check and the components that pass ticks on to a gate, stage or
 * stage activator. Each component checks its plain pointer once, when built, and never deletes it,
 * so the object must outlive the component.
 */
#include "dungeon/model/ModelComponents.h"

#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/model/Gate.h"
#include "dungeon/model/StageParts.h"

namespace dungeon {

void Gate::Open() {
    if (sealed_) throw core::InvalidOperationError("Gate is sealed, cannot open");
    OnOpen();
}

void Gate::Close() {
    if (sealed_) throw core::InvalidOperationError("Gate is sealed, cannot close");
    OnClose();
}

GateComponent::GateComponent(Gate* gate) : gate_(gate) { core::NotNullReference::Check(gate, "gate"); }

void GateComponent::Update(float dt) { gate_->Update(dt); }

StageComponent::StageComponent(Stage* stage) : stage_(stage) { core::NotNullReference::Check(stage, "stage"); }

void StageComponent::Update(float dt) {
    // Ticks that come before Start or after Stop are dropped, not saved up.
    if (isRunning_) stage_->Update(dt);
}

StageActivatorComponent::StageActivatorComponent(StageActivator* stageActivator) : stageActivator_(stageActivator) {
    core::NotNullReference::Check(stageActivator, "stageActivator");
}

void StageActivatorComponent::Update(float dt) { stageActivator_->Update(dt); }

}  // namespace dungeon
