#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/input/ActionType.h"
#include "battle/input/BattleInputLine.h"
#include "battle/input/InputLogDataComponent.h"

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace test_support {

// Reads an input script of battle-input lines, one a line, in the format
// `game --script` reads (battle::BattleInputLine); in the harness a line's
// tick is the step it is sent in, from 0 (tick 0 is sent in the first step,
// frame 1). Lines of the same tick keep their order. Throws platform::Error
// naming the line at fault; taps, keys and drags are refused, for the
// harness has no interface.
std::vector<battle::BattleInputLine> ReadInputScript(std::string_view lines);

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

    // Sends the lines for the hero as the player's input, each at the start
    // of the step of its tick.
    void Script(std::vector<battle::BattleInputLine> lines);
    // Plays the log back for the hero instead (recording stops).
    void Replay(battle::InputLogDataComponent::InputLog log);

    StepTrace Step();
    std::vector<StepTrace> Run(int32_t steps);

    // Of the seed, the frame and the hero's position, velocity, facing,
    // move state, dashes left and held controls, bit for bit.
    uint64_t StateHash() const;
    // What the hero's input log recorded so far.
    const battle::InputLogDataComponent::InputLog& RecordedLog() const;
    // The player's input sent so far, as battle-input lines at the ticks of
    // the steps it ran in, one a line: a script that plays it again.
    std::string RecordedScript() const;

    core::EntityWorld& World();
    core::Entity& Hero();

private:
    struct Battle;
    std::unique_ptr<Battle> battle_;
};

}  // namespace test_support
