#pragma once

#include "dungeon/model/Component.h"

namespace dungeon {

class Gate;
class Stage;
class StageActivator;

// Ticks one gate while it is in the dungeon's components.
class GateComponent final : public Component {
public:
    // Null throws "gate is null".
    explicit GateComponent(Gate* gate);
    void StartUp() override {}
    void ShutDown() override {}
    void Start() override {}
    void Stop() override {}
    void Update(float dt) override;
    Gate& HeldGate() const { return *gate_; }

private:
    Gate* gate_;
};

// Steps one stage while running.
class StageComponent final : public Component {
public:
    // Null throws "stage is null".
    explicit StageComponent(Stage* stage);
    void StartUp() override {}
    void ShutDown() override {}
    void Start() override { isRunning_ = true; }
    void Stop() override { isRunning_ = false; }
    void Update(float dt) override;
    Stage& HeldStage() const { return *stage_; }

private:
    Stage* stage_;
    bool isRunning_ = false;
};

// Ticks one stage activator while it is in the dungeon's components.
class StageActivatorComponent final : public Component {
public:
    // Null throws "stageActivator is null".
    explicit StageActivatorComponent(StageActivator* stageActivator);
    void StartUp() override {}
    void ShutDown() override {}
    void Start() override {}
    void Stop() override {}
    void Update(float dt) override;
    StageActivator& HeldStageActivator() const { return *stageActivator_; }

private:
    StageActivator* stageActivator_;
};

}  // namespace dungeon
