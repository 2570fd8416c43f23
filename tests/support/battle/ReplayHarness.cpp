#include "support/battle/ReplayHarness.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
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
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "support/battle/control/ScriptedHeroWorld.h"

namespace test_support {
namespace {

using platform::json::Json;

[[noreturn]] void BadScriptEntry(std::size_t index, std::string_view what) {
    throw platform::Error(fmt::format("Input script entry {0}: {1}", index, what));
}

float ScriptNumber(const Json& entry, std::size_t index, std::string_view key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number()) BadScriptEntry(index, fmt::format("\"{0}\" is not a number", key));
    const auto value = static_cast<float>(found->get<double>());
    if (!std::isfinite(value)) BadScriptEntry(index, fmt::format("\"{0}\" is not finite", key));
    return value;
}

// FNV-1a over 64 bits.
class HarnessStateHasher {
public:
    void Add(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash_ ^= (value >> shift) & 0xFFu;
            hash_ *= 1099511628211ull;
        }
    }
    void Add(int32_t value) { Add(static_cast<uint32_t>(value)); }
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
    void Add(bool value) { Add(static_cast<uint32_t>(value)); }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::vector<ScriptedAction> ParseInputScript(std::string_view json) {
    const Json script = platform::json::Parse(json);
    if (!script.is_array()) throw platform::Error("An input script is a JSON array of actions");
    std::vector<ScriptedAction> actions;
    for (std::size_t index = 0; index < script.size(); ++index) {
        const Json& entry = script[index];
        if (!entry.is_object()) BadScriptEntry(index, "not an object");
        ScriptedAction action;
        const auto frame = entry.find("frame");
        if (frame == entry.end() || !frame->is_number_integer() || frame->get<int64_t>() < 1 ||
            frame->get<int64_t>() > INT32_MAX) {
            BadScriptEntry(index, "\"frame\" is not a frame number");
        }
        action.frame = static_cast<int32_t>(frame->get<int64_t>());
        const auto name = entry.find("action");
        if (name == entry.end() || !name->is_string()) BadScriptEntry(index, "\"action\" is not an action name");
        const auto type = helpers::EnumValueOf<battle::ActionType>(name->get_ref<const std::string&>());
        if (!type || *type == battle::ActionType::NONE) BadScriptEntry(index, "\"action\" names no action");
        action.action = *type;
        if (action.action == battle::ActionType::JOYSTICK_MOVE) {
            action.stick = {ScriptNumber(entry, index, "x"), ScriptNumber(entry, index, "y")};
            if (const auto changeFace = entry.find("changeFaceDirection"); changeFace != entry.end()) {
                if (!changeFace->is_boolean()) BadScriptEntry(index, "\"changeFaceDirection\" is not true or false");
                action.changeFaceDirection = changeFace->get<bool>();
            }
        }
        if (const auto buffer = entry.find("bufferFrames"); buffer != entry.end()) {
            if (!buffer->is_number_integer() || buffer->get<int64_t>() < 0 || buffer->get<int64_t>() > 1000) {
                BadScriptEntry(index, "\"bufferFrames\" is not a count of frames");
            }
            action.bufferFrames = static_cast<int32_t>(buffer->get<int64_t>());
        }
        actions.push_back(action);
    }
    return actions;
}

struct ReplayHarness::Battle {
    explicit Battle(int32_t seed) : draws(seed) {}

    battle::SeededDraws draws;
    battle::testing::ScriptedHeroWorld heroWorld;
    battle::UniversalInputSystem* input = &heroWorld.Input();
    core::Entity* hero = &heroWorld.Hero();
    std::vector<ScriptedAction> script;
    std::size_t nextScripted = 0;
};

ReplayHarness::ReplayHarness(int32_t seed) : battle_(std::make_unique<Battle>(seed)) {
    Battle& b = *battle_;
    // The hero takes input from the first step.
    b.heroWorld.FinishSpawnAnimation();
    core::Entity& hero = *b.hero;
    hero.AddComponent(battle::InputLogDataComponent()).enable = true;
    hero.GetComponent<battle::InputLogDataComponent>()->OnDungeonStart(b.heroWorld.World(), hero.Id());
    b.input->ListenOnEnterFrame([&b](int32_t frame) {
        for (; b.nextScripted < b.script.size() && b.script[b.nextScripted].frame <= frame; ++b.nextScripted) {
            const ScriptedAction& action = b.script[b.nextScripted];
            if (action.frame < frame) continue;
            const int32_t id = b.hero->Id();
            switch (action.action) {
                case battle::ActionType::JOYSTICK_MOVE:
                    b.input->CallBack(action.action,
                                      battle::JoyStickMoveParameter(id, action.stick, action.changeFaceDirection));
                    break;
                case battle::ActionType::DASH:
                    b.input->CallBack(action.action, battle::DashParameter(id, action.bufferFrames));
                    break;
                default:
                    b.input->CallBack(action.action, battle::EmptyParameter(id));
                    break;
            }
        }
    });
}

ReplayHarness::~ReplayHarness() = default;

void ReplayHarness::Script(std::vector<ScriptedAction> actions) {
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptedAction& a, const ScriptedAction& b) { return a.frame < b.frame; });
    battle_->script = std::move(actions);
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
    trace.hash = StateHash();
    return trace;
}

std::vector<StepTrace> ReplayHarness::Run(int32_t steps) {
    std::vector<StepTrace> traces;
    traces.reserve(static_cast<std::size_t>(std::max(steps, 0)));
    for (int32_t i = 0; i < steps; ++i) traces.push_back(Step());
    return traces;
}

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

core::EntityWorld& ReplayHarness::World() { return battle_->heroWorld.World(); }
core::Entity& ReplayHarness::Hero() { return *battle_->hero; }

}  // namespace test_support
