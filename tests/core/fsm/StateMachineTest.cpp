#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/fsm/StateMachine.h"
#include "support/core/AllocationCounter.h"
#include "support/core/Thrown.h"

namespace GAME_FILE_LOCAL {

using core::State;
using core::StateMachine;
using test_support::Thrown;
using test_support::ThrownBy;
using Trace = std::vector<std::string>;

class RecordingState : public State {
public:
    RecordingState(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}

    std::string_view Name() const override { return name_; }
    void Execute(float dt, StateMachine& machine) override {
        trace_.push_back(fmt::format("{}.Execute({}) in {}", name_, dt, machine.GetCurrentStateName()));
    }
    void Enter(bool resume, std::string_view fromStateName) override {
        trace_.push_back(fmt::format("{}.Enter({}, {})", name_, resume, fromStateName));
    }
    void Exit() override { trace_.push_back(name_ + ".Exit()"); }

private:
    std::string name_;
    Trace& trace_;
};

// A state that only answers its name.
class QuietState : public State {
public:
    explicit QuietState(std::string name) : name_(std::move(name)) {}
    std::string_view Name() const override { return name_; }
    void Execute(float, StateMachine&) override {}
    void Enter(bool, std::string_view) override {}
    void Exit() override {}

private:
    std::string name_;
};

// A machine started in "Spawn", with states Spawn, Idle, Run and Die and the
// transitions Spawn -> Idle, Die; Idle -> Idle, Run, Die; Run -> Idle. Die
// has no row. Its listeners record what they hear and the current state.
struct Hero {
    Trace trace;
    std::shared_ptr<RecordingState> spawn = std::make_shared<RecordingState>("Spawn", trace);
    StateMachine machine{spawn};

    Hero() {
        machine.DefineState("Spawn", spawn);
        for (const char* name : {"Idle", "Run", "Die"})
            machine.DefineState(name, std::make_shared<RecordingState>(name, trace));
        machine.DefineTransition("Spawn", {"Idle", "Die"});
        machine.DefineTransition("Idle", {"Idle", "Run", "Die"});
        machine.DefineTransition("Run", {"Idle"});
        machine.ListenToPreStateTransition([this](std::string_view from, std::string_view to, bool resume) {
            trace.push_back(fmt::format("pre({}, {}, {}) at {}", from, to, resume, machine.GetCurrentStateName()));
        });
        machine.ListenToStateTransition([this](std::string_view from, std::string_view to, bool resume) {
            trace.push_back(fmt::format("post({}, {}, {}) at {}", from, to, resume, machine.GetCurrentStateName()));
        });
        trace.clear();
    }
};

using Steps = std::function<void(StateMachine&)>;

Trace scratch;

TEST(StateMachine, TheStartStateIsEnteredAtConstruction) {
    Trace trace;
    StateMachine machine(std::make_shared<RecordingState>("Spawn", trace));
    EXPECT_EQ(trace, Trace{"Spawn.Enter(false, Undefined)"});
    EXPECT_EQ(machine.GetCurrentStateName(), "Spawn");
}

TEST(StateMachine, EachTransitionCallsItsStatesAndListenersInItsOwnOrder) {
    struct Case {
        const char* what;
        Steps before;
        Steps transition;
        Trace calls;
    };
    const Case cases[] = {
        {"change with history",
         [](StateMachine&) {},
         [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); },
         {"Spawn.Exit()", "pre(Spawn, Idle, false) at Spawn", "Idle.Enter(false, Spawn)",
          "post(Spawn, Idle, false) at Idle"}},
        {"change to the current state does nothing",
         [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); },
         [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); },
         {}},
        {"replace the current state",
         [](StateMachine&) {},
         [](StateMachine& m) { m.ReplaceCurrentStateBy("Idle"); },
         {"pre(Spawn, Idle, false) at Spawn", "Spawn.Exit()", "Idle.Enter(false, Spawn)",
          "post(Spawn, Idle, false) at Idle"}},
        {"replace the current state by itself",
         [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); },
         [](StateMachine& m) { m.ReplaceCurrentStateBy("Idle"); },
         {"pre(Idle, Idle, false) at Idle", "Idle.Exit()", "Idle.Enter(false, Idle)",
          "post(Idle, Idle, false) at Idle"}},
        {"go back",
         [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); },
         [](StateMachine& m) { m.GoBackToPreviousState(); },
         {"pre(Idle, Spawn, true) at Idle", "Idle.Exit()", "Spawn.Enter(true, Idle)",
          "post(Idle, Spawn, true) at Spawn"}},
        {"go back from a state without a transition row",
         [](StateMachine& m) {
             m.ChangeStateWithHistory("Idle");
             m.ChangeStateWithHistory("Die");
         },
         [](StateMachine& m) { m.GoBackToPreviousState(); },
         {"pre(Die, Idle, true) at Die", "Die.Exit()", "Idle.Enter(true, Die)", "post(Die, Idle, true) at Idle"}},
        {"go back past a replaced state",
         [](StateMachine& m) {
             m.ChangeStateWithHistory("Idle");
             m.ReplaceCurrentStateBy("Run");
         },
         [](StateMachine& m) { m.GoBackToPreviousState(); },
         {"pre(Run, Spawn, true) at Run", "Run.Exit()", "Spawn.Enter(true, Run)", "post(Run, Spawn, true) at Spawn"}},
        {"update runs the current state",
         [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); },
         [](StateMachine& m) { m.Update(0.02f); },
         {"Idle.Execute(0.02) in Idle"}},
    };
    for (const auto& c : cases) {
        Hero hero;
        c.before(hero.machine);
        hero.trace.clear();
        c.transition(hero.machine);
        EXPECT_EQ(hero.trace, c.calls) << c.what;
    }
}

TEST(StateMachine, GoingBackWalksTheHistory) {
    Hero hero;
    hero.machine.ChangeStateWithHistory("Idle");
    hero.machine.ChangeStateWithHistory("Run");
    hero.machine.ChangeStateWithHistory("Idle");
    Trace visited;
    for (int i = 0; i < 3; ++i) {
        hero.machine.GoBackToPreviousState();
        visited.emplace_back(hero.machine.GetCurrentStateName());
    }
    EXPECT_EQ(visited, (Trace{"Run", "Idle", "Spawn"}));
    EXPECT_THROW(hero.machine.GoBackToPreviousState(), core::InvalidOperationError);
}

TEST(StateMachine, RefusesWhatItCannotDo) {
    struct Case {
        const char* what;
        Steps steps;
        Thrown error;
    };
    const auto idle = [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); };
    const Case cases[] = {
        {"start without a state", [](StateMachine&) { StateMachine machine(nullptr); },
         {"NullReferenceError", "startState is null"}},
        {"define a state without a name",
         [](StateMachine& m) { m.DefineState("", std::make_shared<RecordingState>("X", scratch)); },
         {"NullReferenceError", "stateName is null"}},
        {"define a missing state", [](StateMachine& m) { m.DefineState("Fly", nullptr); },
         {"NullReferenceError", "state is null"}},
        {"define a transition without a name", [](StateMachine& m) { m.DefineTransition("", {"Idle"}); },
         {"NullReferenceError", "stateName is null"}},
        {"share no transition table", [](StateMachine& m) { m.ShareTransitions(nullptr); },
         {"NullReferenceError", "transitions is null"}},
        {"change to an undefined state", [](StateMachine& m) { m.ChangeStateWithHistory("Fly"); },
         {"InvalidOperationError", "State 'Fly' is not defined"}},
        {"replace by an undefined state", [](StateMachine& m) { m.ReplaceCurrentStateBy("Fly"); },
         {"InvalidOperationError", "State 'Fly' is not defined"}},
        {"change from a state without a row",
         [&](StateMachine& m) {
             idle(m);
             m.ChangeStateWithHistory("Die");
             m.ChangeStateWithHistory("Idle");
         },
         {"InvalidOperationError", "Transition table of state 'Die' is not defined"}},
        {"replace a state without a row",
         [&](StateMachine& m) {
             idle(m);
             m.ChangeStateWithHistory("Die");
             m.ReplaceCurrentStateBy("Die");
         },
         {"InvalidOperationError", "Transition table of state 'Die' is not defined"}},
        {"change to a state not in the row", [](StateMachine& m) { m.ChangeStateWithHistory("Run"); },
         {"InvalidOperationError", "Illegal state transition from Spawn to Run"}},
        {"replace by a state not in the row", [](StateMachine& m) { m.ReplaceCurrentStateBy("Run"); },
         {"InvalidOperationError", "Illegal state transition from Spawn to Run"}},
        {"replace by the current state when its row lacks it",
         [](StateMachine& m) { m.ReplaceCurrentStateBy("Spawn"); },
         {"InvalidOperationError", "Illegal state transition from Spawn to Spawn"}},
        {"go back from the start state", [](StateMachine& m) { m.GoBackToPreviousState(); },
         {"InvalidOperationError", "There isn't any state left to go back"}},
        {"replace after a failed replace emptied the history",
         [](StateMachine& m) {
             // A pre-transition listener that fails leaves the popped state off the stack.
             m.ListenToPreStateTransition([](std::string_view, std::string_view, bool) {
                 throw std::runtime_error("listener failed");
             });
             EXPECT_THROW(m.ReplaceCurrentStateBy("Idle"), std::runtime_error);
             m.ReplaceCurrentStateBy("Idle");
         },
         {"InvalidOperationError", "There is no current state to replace (StateStack is empty)"}},
    };
    for (const auto& c : cases) {
        Hero hero;
        EXPECT_EQ(ThrownBy([&] { c.steps(hero.machine); }), c.error) << c.what;
    }
}

// Machines of one kind share one read-only table; a row one of them defines
// afterwards is its own.
TEST(StateMachine, ASharedTransitionTableReplacesTheRowsAndAMachinesOwnRowLeavesItAlone) {
    const auto shared = std::make_shared<const StateMachine::Transitions>(
        StateMachine::Transitions{{"Spawn", {"Run"}}, {"Run", {"Idle"}}});
    const StateMachine::Transitions sharedBefore = *shared;
    Hero first;
    Hero second;
    first.machine.ShareTransitions(shared);
    second.machine.ShareTransitions(shared);
    EXPECT_TRUE(first.machine.CanChangeTo("Run"));
    EXPECT_FALSE(first.machine.CanChangeTo("Idle")) << "the rows defined before are gone";

    first.machine.DefineTransition("Spawn", {"Idle"});
    EXPECT_TRUE(first.machine.CanChangeTo("Idle"));
    EXPECT_FALSE(first.machine.CanChangeTo("Run"));
    EXPECT_TRUE(second.machine.CanChangeTo("Run")) << "the other machine keeps the shared row";
    EXPECT_EQ(*shared, sharedBefore);

    first.machine.ChangeStateWithHistory("Idle");
    EXPECT_EQ(ThrownBy([&] { first.machine.ChangeStateWithHistory("Run"); }),
              (Thrown{"InvalidOperationError", "Transition table of state 'Idle' is not defined"}))
        << "the shared table had no row for Idle and the own copy took none";
    second.machine.ChangeStateWithHistory("Run");
    second.machine.ChangeStateWithHistory("Idle");
    EXPECT_EQ(second.machine.GetCurrentStateName(), "Idle");
}

TEST(StateMachine, GoingBackToAStateNeverDefinedChangesNothing) {
    Trace trace;
    StateMachine machine(std::make_shared<RecordingState>("Start", trace));
    machine.DefineState("Next", std::make_shared<RecordingState>("Next", trace));
    machine.DefineTransition("Start", {"Next"});
    machine.ChangeStateWithHistory("Next");
    trace.clear();
    EXPECT_EQ(ThrownBy([&] { machine.GoBackToPreviousState(); }),
              (Thrown{"InvalidOperationError", "State 'Start' is not defined"}));
    EXPECT_EQ(trace, Trace{});
    EXPECT_EQ(machine.GetCurrentStateName(), "Next");
}

// Names defined in no order, and one defined again: each name reaches the
// state last defined for it, and the others stay as they were.
TEST(StateMachine, EachNameReachesTheStateLastDefinedForIt) {
    Trace trace;
    StateMachine machine(std::make_shared<RecordingState>("Start", trace));
    const std::vector<std::string> names = {"Start", "Run", "Attack2", "Idle", "Zone", "Attack1", "B", "Attack10"};
    for (const std::string& name : names) machine.DefineState(name, std::make_shared<RecordingState>(name, trace));
    machine.DefineState("Idle", std::make_shared<RecordingState>("Idle again", trace));
    machine.DefineTransition("Start", names);
    for (const std::string& name : names) {
        if (name == "Start") continue;
        EXPECT_TRUE(machine.IsDefined(name)) << name;
        trace.clear();
        machine.ChangeStateWithHistory(name);
        const std::string entered = name == "Idle" ? "Idle again" : name;
        EXPECT_EQ(trace, (Trace{"Start.Exit()", entered + ".Enter(false, Start)"})) << name;
        machine.GoBackToPreviousState();
    }
    for (const char* missing : {"", "A", "Attack", "Attack3", "Zz", "idle"}) EXPECT_FALSE(machine.IsDefined(missing)) << missing;
}

// A state asks before it moves: the answer matches what a change would do.
TEST(StateMachine, AnswersWhetherItCouldChangeWithoutChanging) {
    struct Case {
        const char* what;
        Steps before;
        const char* name;
        bool defined;
        bool allowed;
    };
    const Case cases[] = {
        {"a state in the current row", [](StateMachine&) {}, "Idle", true, true},
        {"a defined state not in the row", [](StateMachine&) {}, "Run", true, false},
        {"a name never defined", [](StateMachine&) {}, "Fly", false, false},
        {"the current state when its row has it", [](StateMachine& m) { m.ChangeStateWithHistory("Idle"); }, "Idle",
         true, true},
        {"any state from a state without a row",
         [](StateMachine& m) {
             m.ChangeStateWithHistory("Idle");
             m.ChangeStateWithHistory("Die");
         },
         "Idle", true, false},
    };
    for (const auto& c : cases) {
        Hero hero;
        c.before(hero.machine);
        hero.trace.clear();
        EXPECT_EQ(hero.machine.IsDefined(c.name), c.defined) << c.what;
        EXPECT_EQ(hero.machine.CanChangeTo(c.name), c.allowed) << c.what;
        EXPECT_EQ(hero.trace, Trace{}) << c.what;
        if (c.allowed) {
            EXPECT_NO_THROW(hero.machine.ReplaceCurrentStateBy(c.name)) << c.what;
        } else {
            EXPECT_ANY_THROW(hero.machine.ReplaceCurrentStateBy(c.name)) << c.what;
        }
    }
}

// Fighters' machines end and are made by the hundred, each one's history
// growing with every change it keeps: a new machine's history grows into
// the room an ended one's reached, without allocating.
TEST(StateMachine, ANewMachinesHistoryGrowsIntoTheRoomOfAnEndedOnes) {
    std::thread([] {
        const auto idle = std::make_shared<QuietState>("Idle");
        const auto run = std::make_shared<QuietState>("Run");
        const auto transitions = std::make_shared<const StateMachine::Transitions>(
            StateMachine::Transitions{{"Idle", {"Run"}}, {"Run", {"Idle"}}});
        const auto life = [&] {
            StateMachine machine(idle);
            machine.DefineState("Idle", idle);
            machine.DefineState("Run", run);
            machine.ShareTransitions(transitions);
            const std::size_t before = testsupport::AllocationCount();
            for (int change = 0; change < 10; ++change) machine.ChangeStateWithHistory(change % 2 == 0 ? "Run" : "Idle");
            const std::size_t made = testsupport::AllocationCount() - before;
            EXPECT_EQ(machine.History().size(), 11u);
            return made;
        };
        life();
        EXPECT_EQ(life(), 0u);
    }).join();
}

// A new machine defines its states in the room of an ended machine's state
// list, so making a fighter's machine allocates nothing once one has ended.
TEST(StateMachine, ANewMachineDefinesItsStatesInTheRoomOfAnEndedOnes) {
    std::thread([] {
        const auto idle = std::make_shared<QuietState>("Idle");
        const auto run = std::make_shared<QuietState>("Run");
        const auto make = [&] {
            const std::size_t before = testsupport::AllocationCount();
            StateMachine machine(idle);
            machine.DefineState("Run", run);
            machine.DefineState("Idle", idle);
            const std::size_t made = testsupport::AllocationCount() - before;
            EXPECT_TRUE(machine.IsDefined("Idle"));
            EXPECT_TRUE(machine.IsDefined("Run"));
            return made;
        };
        make();
        EXPECT_EQ(make(), 0u);
    }).join();
}

}  // namespace
