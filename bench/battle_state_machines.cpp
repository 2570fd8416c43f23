// 400 fighters' state machines for 1,000 battle steps each iteration: every
// hero stands, then runs for 20 steps out of each 50, through the generic
// hero's decorated states; beside them the same cycle on bare core machines
// of two empty states. Reports the time and the heap allocations per machine
// step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "battle/control/HeroStateMachine.h"
#include "battle_QuietControls.h"
#include "core/fsm/StateMachine.h"
#include "core_AllocationCounter.h"
#include "skills/assembly/EquippedSkills.h"
#include "support/skills/RecordingFighter.h"

namespace GAME_FILE_LOCAL {

constexpr int kMachines = 400;
constexpr int kSteps = 1000;
constexpr int kCycle = 50;
constexpr int kRunSteps = 20;
constexpr float kStep = 0.02f;

// The machine index shifts the cycle so that the fighters do not all switch together. At step 0
// machines 0 to 19 run and 20 to 49 stand; machine 20 starts at step 30, as (30 + 20) % 50 is 0.
// Of 400 machines, 160 run at any step. 1,000 steps are 20 whole cycles, so each pass over the
// steps begins at the same phase.
bool RunHeldAt(int step, int machine) { return (step + machine) % kCycle < kRunSteps; }

// Reports the time and the allocations of one machine step.
void ReportPerMachineStep(benchmark::State& state, std::uint64_t allocations) {
    const double machineSteps = static_cast<double>(state.iterations()) * kMachines * kSteps;
    // One iteration is 400,000 machine steps. The rate is scaled by the iteration count and
    // inverted into time per step, so a 40 ms iteration gives 100 ns. The allocations below are a
    // total over the iterations and are divided by hand.
    state.counters["ns/machine step"] =
        benchmark::Counter(kMachines * kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/machine step"] = static_cast<double>(allocations) / machineSteps;
}

skills::EquippedSkills::Slot Slot(const std::string& id) {
    return std::make_shared<const skills::EquippedSkill>(id, battle::ComboAttackState::IgnoreInputWindow{},
                                                         battle::ComboAttackState::AnimationFrame{0.1f, 0.1f, 0.1f},
                                                         nullptr);
}

// One hero with its controls and its machine, out of "Spawn".
struct BenchHero {
    BenchHero() {
        equipped.AddDash(Slot("dash"));
        equipped.AddJump(Slot("jump"));
        equipped.AddDashAtk(Slot("dashAttack"));
        for (const char* id : {"jumpAttack1", "jumpAttack2"}) equipped.AddJumpAtk(Slot(id));
        for (const char* id : {"combo1", "combo2", "combo3"}) equipped.AddCombo(Slot(id));
        character->SetOnGround(true);
        machine = battle::HeroStateMachine::Make<battle::HeroStateMachine>(input, animation, movement, event, hero,
                                                                           *character, equipped);
        machine->Update(kStep);
        machine->Update(kStep);
    }

    bench::QuietInput input;
    bench::QuietMovement movement;
    bench::QuietAnimation animation;
    bench::QuietHero hero;
    battle::CharacterEvent event;
    std::shared_ptr<skills::testing::RecordingFighter> character =
        std::make_shared<skills::testing::RecordingFighter>(nullptr, 1, "Hero", nullptr);
    skills::EquippedSkills equipped;
    // Declared last, so it is destroyed before the controls and skills it was built on.
    std::unique_ptr<battle::HeroStateMachine> machine;
};

void BM_HeroStateMachines(benchmark::State& state) {
    // Held by pointer, so a hero's members keep their addresses while the vector grows; its
    // machine was built on them.
    std::vector<std::unique_ptr<BenchHero>> heroes;
    for (int i = 0; i < kMachines; ++i) heroes.push_back(std::make_unique<BenchHero>());
    const auto play = [&] {
        for (int step = 0; step < kSteps; ++step) {
            for (int i = 0; i < kMachines; ++i) {
                BenchHero& h = *heroes[static_cast<std::size_t>(i)];
                h.input.run = RunHeldAt(step, i);
                h.machine->Update(kStep);
            }
        }
    };
    play();  // every machine has run and stood once
    // Taken after the warm-up pass, so allocations made when a state is first entered are not
    // counted.
    const std::uint64_t start = bench::AllocationCount();
    for (auto _ : state) play();
    ReportPerMachineStep(state, bench::AllocationCount() - start);
    benchmark::DoNotOptimize(heroes.front()->movement.runs);
}
BENCHMARK(BM_HeroStateMachines)->Unit(benchmark::kMillisecond);

// A state that pushes "Run" while the run is held, or goes back when it is not.
class BareState final : public core::State {
public:
    // The flag is held by reference and the name as a view, so what they refer to must outlive the
    // state; the names passed here are string literals.
    BareState(std::string_view name, const bool& run) : name_(name), run_(run) {}
    std::string_view Name() const override { return name_; }
    void Execute(float, core::StateMachine& machine) override {
        // The name is fixed per object, so at most one of the two branches can act in a call: the
        // Idle object leaves when the flag is set, the Run object when it is cleared.
        if (name_ == "Idle" && run_) machine.ChangeStateWithHistory("Run");
        if (name_ == "Run" && !run_) machine.GoBackToPreviousState();
    }
    void Enter(bool, std::string_view) override {}
    void Exit() override {}

private:
    std::string_view name_;
    const bool& run_;
};

struct BareMachine {
    // The starting state is a separate object from the Idle defined below; both watch the same
    // flag and so act alike.
    BareMachine() : machine(std::make_shared<BareState>("Idle", run)) {
        machine.DefineState("Idle", std::make_shared<BareState>("Idle", run));
        machine.DefineState("Run", std::make_shared<BareState>("Run", run));
        // No transition from Run to Idle is listed here, because Run leaves by going back through
        // the history.
        machine.DefineTransition("Idle", {"Run"});
    }

    // Declared before the machine, whose states refer to it, so it is initialized first and
    // destroyed last.
    bool run = false;
    core::StateMachine machine;
};

// The machine count, steps and run pattern match BM_HeroStateMachines, so the difference in the
// counters is the weight of the hero's states and controls.
void BM_BareStateMachines(benchmark::State& state) {
    std::vector<std::unique_ptr<BareMachine>> machines;
    for (int i = 0; i < kMachines; ++i) machines.push_back(std::make_unique<BareMachine>());
    const auto play = [&] {
        for (int step = 0; step < kSteps; ++step) {
            for (int i = 0; i < kMachines; ++i) {
                BareMachine& m = *machines[static_cast<std::size_t>(i)];
                m.run = RunHeldAt(step, i);
                m.machine.Update(kStep);
            }
        }
    };
    play();
    const std::uint64_t start = bench::AllocationCount();
    for (auto _ : state) play();
    ReportPerMachineStep(state, bench::AllocationCount() - start);
    benchmark::DoNotOptimize(machines.front()->machine.GetCurrentStateName());
}
BENCHMARK(BM_BareStateMachines)->Unit(benchmark::kMillisecond);

}  // namespace GAME_FILE_LOCAL
