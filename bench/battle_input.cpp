// The universal input of a crowded battle: 40 fighters, each sending a stick
// move, a dash, a jump and a skill press or release every step, queued and
// executed in one input step. Reports the time per step and per action and
// the heap allocations per step (none once the battle runs).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/FighterSkillLookup.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "core/ecs/EntityWorld.h"
#include "core_AllocationCounter.h"

namespace GAME_FILE_LOCAL {

constexpr int kFighters = 40;
constexpr int kActionsPerFighter = 4;
constexpr float kStep = 0.02f;

// Every fighter holds one skill in its first slot and stands in the default state.
class OneSkillEach final : public battle::FighterSkillLookup {
public:
    std::string GetSkillId(const core::Entity&, int32_t skillOrder) const override {
        return skillOrder == 1 ? "1_1_1001" : std::string();
    }
    std::optional<skills::Character::CharacterState> SkillCharacterState(const core::Entity&) const override {
        return skills::Character::CharacterState::Default;
    }
};

void BM_UniversalInputStep(benchmark::State& state) {
    battle::FrameCounter frame;
    OneSkillEach skills;
    core::EntityWorld world;
    auto& input = world.SystemManager().SetSystem(std::make_unique<battle::UniversalInputSystem>(frame, skills),
                                                  core::GameLoopType::Update, 11);
    input.enableUpdate = true;
    std::vector<int32_t> fighters;
    for (int i = 0; i < kFighters; ++i) {
        core::Entity& fighter = world.CreateEntity();
        fighter.AddComponent(battle::CharacterStatusComponent());
        fighter.AddComponent(battle::CharacterInputComponent());
        fighter.AddComponent(battle::MovementComponent(std::make_shared<battle::MovementConfigData>(), 0.0f,
                                                       battle::Direction::Right, true, false, 100.0f));
        fighters.push_back(fighter.Id());
    }
    int step = 0;
    const auto play = [&] {
        const bool odd = ++step % 2 == 1;
        for (const int32_t id : fighters) {
            input.CallBack(battle::ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(id, {odd ? 1.0f : -1.0f, 0.0f}));
            input.CallBack(battle::ActionType::DASH, battle::DashParameter(id, 9));
            input.CallBack(battle::ActionType::JUMP, battle::JumpParameter(id));
            input.CallBack(odd ? battle::ActionType::CAST_SKILL1 : battle::ActionType::CAST_SKILL1_RELEASE,
                           battle::EmptyParameter(id));
        }
        world.Update(kStep);
    };
    for (int i = 0; i < 10; ++i) play();  // the battle has started
    state.counters["per_action"] = benchmark::Counter(kFighters * kActionsPerFighter,
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
    {
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) play();
    }
    benchmark::DoNotOptimize(frame.GetCurrentFrame());
}
BENCHMARK(BM_UniversalInputStep)->Unit(benchmark::kMicrosecond);

}  // namespace
