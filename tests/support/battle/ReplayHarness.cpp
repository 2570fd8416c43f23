/*
 * Wires one scripted hero's battle to a seed, an input script and a recorder, then steps it and
 * reduces each step to a trace and a hash. Script lines wait in a tick-sorted list, and a frame
 * listener set in the constructor feeds them to the universal input as their frames come up. A
 * second listener collects the player's input as it is queued, which RecordedScript turns back
 * into text. Step advances the world first and reads the hero's components afterwards, so a trace
 * shows the state the step left. Both listeners and all accessors work on the one heap-held
 * Battle, whose address stays put for the harness's lifetime.
 */
#include "support/battle/ReplayHarness.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "battle/BattleUtils.h"
#include "battle/SeededDraws.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/CharacterInputSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/EntityWorld.h"
#include "platform/Error.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "support/battle/control/ScriptedHeroWorld.h"

namespace test_support {
namespace {

using platform::json::Json;

// FNV-1a over 64 bits.
class HarnessStateHasher {
public:
    // Mixes the value in byte by byte, lowest byte first, so the result does not depend on the
    // host's byte order: 0x0102 goes in as 02, 01, 00, 00. The other overloads all end here, so
    // each value weighs four bytes.
    void Add(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash_ ^= (value >> shift) & 0xFFu;
            hash_ *= 1099511628211ull;
        }
    }
    void Add(int32_t value) { Add(static_cast<uint32_t>(value)); }
    // Takes the bit pattern, not the numeric value: 0.0 and -0.0 compare equal but hash
    // differently, so the smallest drift in a float shows.
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
    void Add(bool value) { Add(static_cast<uint32_t>(value)); }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::vector<battle::BattleInputLine> ReadInputScript(std::string_view lines) {
    std::vector<battle::BattleInputLine> read;
    const auto pointerLines = platform::engine::ScriptedInput::Parse(
        lines, "harness", [&read](const Json& line, bool) {
            if (!battle::BattleInputLine::IsBattleInputLine(line)) throw platform::Error("is no battle-input line");
            read.push_back(battle::BattleInputLine::Read(line));
        });
    if (!pointerLines.Ok()) throw platform::Error(pointerLines.ErrorMessage());
    // One pointer line refuses the whole script, even when the rest are good battle-input lines;
    // the message names just the first.
    if (!pointerLines.Value().empty()) {
        throw platform::Error(fmt::format("Script 'harness' line {0} is a tap, key or drag, which the harness cannot play",
                                          pointerLines.Value().front().line));
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const battle::BattleInputLine& a, const battle::BattleInputLine& b) { return a.tick < b.tick; });
    return read;
}

// Members are built in declaration order: input and hero point into heroWorld, so heroWorld must
// stay declared above them.
struct ReplayHarness::Battle {
    explicit Battle(int32_t seed) : draws(seed) {}

    battle::SeededDraws draws;
    battle::testing::ScriptedHeroWorld heroWorld;
    battle::UniversalInputSystem* input = &heroWorld.Input();
    core::Entity* hero = &heroWorld.Hero();
    std::vector<battle::BattleInputLine> script;
    std::size_t nextScripted = 0;
    // The player's input as it was queued, at the ticks it runs in.
    std::vector<battle::BattleInputLine> sent;
};

ReplayHarness::ReplayHarness(int32_t seed) : battle_(std::make_unique<Battle>(seed)) {
    Battle& b = *battle_;
    // The hero takes input from the first step.
    b.heroWorld.FinishSpawnAnimation();
    core::Entity& hero = *b.hero;
    hero.AddComponent(battle::InputLogDataComponent()).enable = true;
    hero.GetComponent<battle::InputLogDataComponent>()->OnDungeonStart(b.heroWorld.World(), hero.Id());
    // Step n (from 0) is frame n + 1 and plays the lines of tick n.
    b.input->ListenOnEnterFrame([&b](int32_t frame) {
        // Sends what is due and stops at the first line that is not, which is why the script must
        // be sorted by tick. With ticks 0, 0 and 2, frame 1 sends the first two, frame 2 sends
        // nothing (2 < 2 fails) and frame 3 sends the last.
        for (; b.nextScripted < b.script.size() && b.script[b.nextScripted].tick < frame; ++b.nextScripted) {
            const battle::BattleInputLine& line = b.script[b.nextScripted];
            // The hero's id is filled in at sending time, from this harness's own hero.
            b.input->PlayerCallBack(line.actionType, line.ParameterFor(b.hero->Id()));
        }
    });
    b.input->ListenOnPlayerInput([&b](const battle::UniversalInputSystem::Request& request, int32_t runsInFrame) {
        // Turns the frame back into a tick, the inverse of the rule above: input that runs in
        // frame 4 is kept as tick 3.
        b.sent.push_back(battle::BattleInputLine::Of(runsInFrame - 1, request.actionType, request.absInputParameter));
    });
}

// Defined here because the unique_ptr needs the complete Battle to delete it, and the header only
// declares that type.
ReplayHarness::~ReplayHarness() = default;

void ReplayHarness::Script(std::vector<battle::BattleInputLine> lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const battle::BattleInputLine& a, const battle::BattleInputLine& b) { return a.tick < b.tick; });
    battle_->script = std::move(lines);
    // The new script starts from its first line, but the battle's frame does not go back: lines
    // whose ticks have already passed all go out together in the next step. Input already
    // collected in sent is kept.
    battle_->nextScripted = 0;
}

void ReplayHarness::Replay(battle::InputLogDataComponent::InputLog log) {
    battle_->hero->GetComponent<battle::InputLogDataComponent>()->SetInput(std::move(log));
}

StepTrace ReplayHarness::Step() {
    Battle& b = *battle_;
    b.heroWorld.Step();
    const auto& mediator = *b.hero->GetComponent<battle::CharacterMediatorComponent>();
    auto& movement = *b.hero->GetComponent<battle::MovementComponent>();
    const auto& input = *b.hero->GetComponent<battle::CharacterInputComponent>()->characterInput;
    const platform::engine::Vector3 position = mediator.Position();
    StepTrace trace;
    trace.frame = b.input->GetCurrentFrame();
    trace.x = position.x;
    trace.y = position.y;
    trace.velocityX = movement.velocity.x;
    trace.velocityY = movement.velocity.y;
    trace.grounded = mediator.IsGrounded();
    trace.inputRun = input.IsInputRun();
    trace.inputDash = input.IsInputDash();
    trace.inputJump = input.IsInputJump();
    trace.postedRequests = movement.MovingRequestQueue().size();
    // Taken after the step like the fields above, and it covers more than they do: the attack and
    // change-direction inputs are hashed but not traced, so two traces can differ in the hash
    // alone.
    trace.hash = StateHash();
    return trace;
}

std::vector<StepTrace> ReplayHarness::Run(int32_t steps) {
    std::vector<StepTrace> traces;
    // A negative count would become a huge size_t in the cast and make reserve throw; clamped to
    // 0, it gives an empty list.
    traces.reserve(static_cast<std::size_t>(std::max(steps, 0)));
    for (int32_t i = 0; i < steps; ++i) traces.push_back(Step());
    return traces;
}

// The order of the Add calls is part of the result. Adding, dropping or moving one changes the
// hash of the same state, so hashes compare only between runs that use the same sequence.
uint64_t ReplayHarness::StateHash() const {
    const Battle& b = *battle_;
    const auto& mediator = *b.hero->GetComponent<battle::CharacterMediatorComponent>();
    const auto& movement = *b.hero->GetComponent<battle::MovementComponent>();
    const auto& input = *b.hero->GetComponent<battle::CharacterInputComponent>()->characterInput;
    const platform::engine::Vector3 position = mediator.Position();
    HarnessStateHasher hasher;
    hasher.Add(b.draws.RandomSeed());
    hasher.Add(b.draws.Count());
    hasher.Add(b.heroWorld.Frame().GetCurrentFrame());
    hasher.Add(position.x);
    hasher.Add(position.y);
    hasher.Add(movement.velocity.x);
    hasher.Add(movement.velocity.y);
    hasher.Add(static_cast<int32_t>(mediator.Direction()));
    hasher.Add(static_cast<int32_t>(movement.Direction));
    hasher.Add(static_cast<int32_t>(movement.GetMoveState()));
    hasher.Add(movement.dashRemaining);
    hasher.Add(movement.isDash);
    hasher.Add(input.IsInputRun());
    hasher.Add(input.IsInputDash());
    hasher.Add(input.IsInputJump());
    hasher.Add(input.IsInputAttack());
    hasher.Add(input.IsChangeDirection());
    return hasher.Value();
}

const battle::InputLogDataComponent::InputLog& ReplayHarness::RecordedLog() const {
    return battle_->hero->GetComponent<battle::InputLogDataComponent>()->GetInputLog();
}

std::string ReplayHarness::RecordedScript() const {
    std::string script;
    // Built from the listener's list, not from the hero's input log, and in the order the input
    // was queued. With nothing sent the script is empty.
    for (const battle::BattleInputLine& line : battle_->sent) script += line.Write() + "\n";
    return script;
}

core::EntityWorld& ReplayHarness::World() { return battle_->heroWorld.World(); }
core::Entity& ReplayHarness::Hero() { return *battle_->hero; }

}  // namespace test_support
