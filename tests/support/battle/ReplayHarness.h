#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/input/InputLogDataComponent.h"
#include "platform/engine/Vector2.h"

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace test_support {

// One action of an input script, sent for the hero at the start of its
// frame as the on-screen controls would send it.
struct ScriptedAction {
    int32_t frame = 0;
    battle::ActionType action = battle::ActionType::NONE;
    platform::engine::Vector2 stick;  // JOYSTICK_MOVE only
    bool changeFaceDirection = true;  // JOYSTICK_MOVE only
    int32_t bufferFrames = 0;         // DASH only
};

// Reads a script: a JSON array of objects with "frame" (1 and up) and
// "action" (an ActionType name), and for a stick move "x", "y" and
// optionally "changeFaceDirection", for a dash optionally "bufferFrames".
// Throws platform::Error naming the entry at fault.
std::vector<ScriptedAction> ParseInputScript(std::string_view json);

// The hero as one step left it.
struct StepTrace {
    int32_t frame = 0;  // the universal input's
    float x = 0.0f;
    float y = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    bool grounded = false;
    bool inputRun = false;
    bool inputDash = false;
    bool inputJump = false;
    // Moving requests posted in the step, for the movement of the next.
    std::size_t postedRequests = 0;
    uint64_t hash = 0;  // ReplayHarness::StateHash() after the step
};

// A battle world on the test map with one hero (tag "m") that moves, has a
// mediator, an input and an input log that records: the scripted hero's world
// (the movement system in layer 1, the hero's state machine in layer 4, the
// universal input in layer 11 and the character input in layer 12, all
// switched on), its spawn animation already over. It runs headless in 20 ms steps, driven by an input script or
// by a recorded log, and gives a trace of every step and a hash of the
// battle's state.
class ReplayHarness {
public:
    explicit ReplayHarness(int32_t seed);
    ~ReplayHarness();
    ReplayHarness(const ReplayHarness&) = delete;
    ReplayHarness& operator=(const ReplayHarness&) = delete;

    // Sends the actions for the hero in their frames.
    void Script(std::vector<ScriptedAction> actions);
    // Plays the log back for the hero instead (recording stops).
    void Replay(battle::InputLogDataComponent::InputLog log);

    StepTrace Step();
    std::vector<StepTrace> Run(int32_t steps);

    // Of the seed, the frame and the hero's position, velocity, facing,
    // move state, dashes left and held controls, bit for bit.
    uint64_t StateHash() const;
    // What the hero's input log recorded so far.
    const battle::InputLogDataComponent::InputLog& RecordedLog() const;

    core::EntityWorld& World();
    core::Entity& Hero();

private:
    struct Battle;
    std::unique_ptr<Battle> battle_;
};

}  // namespace test_support
