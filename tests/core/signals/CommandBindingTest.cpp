/*
 * Follows commands from a signal dispatch through the command binder. A dispatch makes new command
 * objects through the injection binder and runs them with the payload; a plain binding runs
 * straight through, while a sequence stops at a retained command and goes on from inside its
 * Release. Exceptions go to Report and not to the caller. The commands log to a shared Recorder,
 * which tells the tests what ran, what was destroyed and which commands were retained.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/CommandWatch.h"
#include "platform/inject/InjectionBinder.h"

namespace GAME_FILE_LOCAL {

using platform::inject::Command;
using platform::inject::CommandBase;
using platform::inject::CommandBinder;
using platform::inject::InjectionBinder;

using Trace = std::vector<std::string>;

// What the commands share, handed to them by the injection binder.
struct Recorder {
    Trace trace;
    Trace destroyed;
    int made = 0;
    std::vector<CommandBase*> retained;  // oldest first

    // Takes the pointer out of the list before the release, because Release can run the rest of
    // the sequence at once and may end the command's life.
    void ReleaseOldest() {
        CommandBase* command = retained.front();
        retained.erase(retained.begin());
        command->Release();
    }
};

// File-wide because the handler is a plain function; the fixture clears it before each test.
Trace reported;
void Report(const std::exception& error) { reported.push_back(error.what()); }

struct Go : core::Signal<int> {};

enum class Does { Nothing, Retain, RetainAndRelease, Throw, RetainThenThrow };

// Records "<name>:<payload>" and then does what it is told.
template <char Name, Does What = Does::Nothing>
class Step : public Command<int> {
public:
    explicit Step(const InjectionBinder& injection) : recorder_(injection.Get<Recorder>()) { ++recorder_->made; }
    ~Step() override { recorder_->destroyed.push_back(std::string(1, Name)); }

    void Execute(int value) override {
        recorder_->trace.push_back(std::string(1, Name) + ":" + std::to_string(value));
        // Retains before it may throw, so RetainThenThrow fails while already retained.
        if (What == Does::Retain || What == Does::RetainThenThrow) {
            Retain();
            recorder_->retained.push_back(this);
        }
        if (What == Does::RetainAndRelease) {
            Retain();
            Release();
            Release();  // ignored
        }
        if (What == Does::Throw || What == Does::RetainThenThrow)
            throw std::runtime_error(std::string(1, Name) + " failed");
    }

private:
    // Shared ownership keeps the recorder usable in the destructor, which writes to it.
    std::shared_ptr<Recorder> recorder_;
};

using A = Step<'A'>;
using B = Step<'B'>;
using C = Step<'C'>;
using RetainingA = Step<'A', Does::Retain>;
using RetainingB = Step<'B', Does::Retain>;
using ReleasingA = Step<'A', Does::RetainAndRelease>;
using FailingB = Step<'B', Does::Throw>;
using RetainingFailingA = Step<'A', Does::RetainThenThrow>;

class CommandBindingTest : public ::testing::Test {
protected:
    CommandBindingTest() {
        reported.clear();
        injection.Bind<Recorder>().ToValue(recorder);
        // As a singleton, a later Get gives the same signal, so a dispatch reaches the commands
        // bound to it.
        injection.Bind<Go>().ToSingleton();
    }

    Trace DispatchAndTake(int value) {
        EXPECT_NO_THROW(injection.Get<Go>()->Dispatch(value));
        // Hands back what this dispatch logged and empties the trace, so the next check sees only
        // new entries.
        return std::exchange(recorder->trace, {});
    }

    Trace ReleaseOldestAndTake() {
        EXPECT_NO_THROW(recorder->ReleaseOldest());
        return std::exchange(recorder->trace, {});
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    InjectionBinder injection;
    CommandBinder commands{injection, &Report};
};

TEST_F(CommandBindingTest, APlainBindingRunsItsCommandsInOrderWithoutWaitingOnARetain) {
    commands.Bind<Go>().To<RetainingA>().To<B>().To<C>();
    EXPECT_EQ(DispatchAndTake(1), (Trace{"A:1", "B:1", "C:1"}));
    // The retained command lives until it releases.
    EXPECT_EQ(recorder->destroyed, (Trace{"B", "C"}));
    EXPECT_EQ(ReleaseOldestAndTake(), Trace{});
    EXPECT_EQ(recorder->destroyed, (Trace{"B", "C", "A"}));
}

TEST_F(CommandBindingTest, EachDispatchMakesFreshCommands) {
    commands.Bind<Go>().To<A>();
    DispatchAndTake(1);
    DispatchAndTake(2);
    EXPECT_EQ(recorder->made, 2);
    EXPECT_EQ(recorder->destroyed, (Trace{"A", "A"}));
}

TEST_F(CommandBindingTest, ARetainedCommandHoldsItsSequenceUntilItReleases) {
    commands.Bind<Go>().To<A>().To<RetainingB>().To<C>().InSequence();
    EXPECT_EQ(DispatchAndTake(3), (Trace{"A:3", "B:3"}));
    EXPECT_EQ(recorder->destroyed, Trace{"A"});  // B is kept alive by its sequence
    EXPECT_EQ(injection.Get<Go>()->BoundCommands().WaitingRuns(), 1u);

    EXPECT_EQ(ReleaseOldestAndTake(), Trace{"C:3"});
    // C comes before B because B's own Release runs the rest of the sequence, and the run lets go
    // of B only after that.
    EXPECT_EQ(recorder->destroyed, (Trace{"A", "C", "B"}));
    EXPECT_EQ(injection.Get<Go>()->BoundCommands().WaitingRuns(), 0u);
}

TEST_F(CommandBindingTest, ASecondReleaseIsIgnored) {
    commands.Bind<Go>().To<RetainingA>().To<B>().InSequence();
    DispatchAndTake(1);
    // Held the way an asynchronous callback of the command holds it.
    const std::shared_ptr<CommandBase> a = recorder->retained.front()->shared_from_this();
    a->Release();
    EXPECT_EQ(std::exchange(recorder->trace, {}), Trace{"B:1"});
    // Without the shared pointer above, the command could be gone after the first Release, and
    // this call would touch a dead object.
    a->Release();
    EXPECT_EQ(recorder->trace, Trace{});
    EXPECT_FALSE(a->IsRetained());
}

TEST_F(CommandBindingTest, AReleaseInsideExecuteGoesOnInTheSameCallExactlyOnce) {
    commands.Bind<Go>().To<ReleasingA>().To<B>().InSequence();
    // The retain is already undone when Execute returns, so the dispatch itself reaches B; the
    // extra Release in the command must not run B twice.
    EXPECT_EQ(DispatchAndTake(4), (Trace{"A:4", "B:4"}));
    EXPECT_EQ(injection.Get<Go>()->BoundCommands().WaitingRuns(), 0u);
}

TEST_F(CommandBindingTest, AResumedSequenceSeesThePayloadOfItsOwnDispatch) {
    commands.Bind<Go>().To<RetainingA>().To<B>().InSequence();
    EXPECT_EQ(DispatchAndTake(1), Trace{"A:1"});
    EXPECT_EQ(DispatchAndTake(2), Trace{"A:2"});
    // Two runs wait at once here, each with its own payload: releasing the older one gives B the
    // value 1, although 2 was dispatched last.
    EXPECT_EQ(ReleaseOldestAndTake(), Trace{"B:1"});
    EXPECT_EQ(ReleaseOldestAndTake(), Trace{"B:2"});
}

TEST_F(CommandBindingTest, AOnceBindingFiresOnce) {
    commands.Bind<Go>().To<A>().Once();
    // A second Bind for the same signal adds a binding next to the first, so B stays when the once
    // binding is used up.
    commands.Bind<Go>().To<B>();
    EXPECT_EQ(DispatchAndTake(1), (Trace{"A:1", "B:1"}));
    EXPECT_EQ(DispatchAndTake(2), Trace{"B:2"});
}

TEST_F(CommandBindingTest, AOnceBindingIsNotRunAgainByADispatchFromItsOwnCommand) {
    struct Redispatch : Command<int> {
        explicit Redispatch(const InjectionBinder& injection) : injection_(injection) {}
        void Execute(int value) override {
            injection_.Get<Recorder>()->trace.push_back("redispatch:" + std::to_string(value));
            // The inner dispatch carries 0, so a binding still in place would log redispatch:0;
            // the check on value ends the recursion in that case.
            if (value > 0) injection_.Get<Go>()->Dispatch(value - 1);
        }
        const InjectionBinder& injection_;
    };
    commands.Bind<Go>().To<Redispatch>().Once();
    EXPECT_EQ(DispatchAndTake(1), Trace{"redispatch:1"});
}

TEST_F(CommandBindingTest, AFailedCommandIsReportedAndStopsItsSequenceOnly) {
    commands.Bind<Go>().To<A>().To<FailingB>().To<C>().InSequence();
    commands.Bind<Go>().To<A>().To<FailingB>().To<C>();
    // The sequence logs A and B and ends there; the plain binding logs A and B and still goes on
    // to C. Both failures are reported, hence two entries below.
    EXPECT_EQ(DispatchAndTake(5), (Trace{"A:5", "B:5", "A:5", "B:5", "C:5"}));
    EXPECT_EQ(reported, (Trace{"B failed", "B failed"}));
    // Later dispatches run normally.
    EXPECT_EQ(DispatchAndTake(6), (Trace{"A:6", "B:6", "A:6", "B:6", "C:6"}));
}

TEST_F(CommandBindingTest, ACommandThatFailsAfterRetainingDoesNotHoldItsSequence) {
    commands.Bind<Go>().To<RetainingFailingA>().To<B>().InSequence();
    // The failed command is destroyed by the end of the dispatch, yet the recorder's retained list
    // still has its raw pointer, so ReleaseOldest must not be called in this test.
    EXPECT_EQ(DispatchAndTake(1), Trace{"A:1"});
    EXPECT_EQ(reported, Trace{"A failed"});
    EXPECT_EQ(injection.Get<Go>()->BoundCommands().WaitingRuns(), 0u);
    EXPECT_EQ(recorder->destroyed, Trace{"A"});
}

TEST_F(CommandBindingTest, AFailureAfterAReleaseIsReportedNotThrownAtTheReleaser) {
    commands.Bind<Go>().To<RetainingA>().To<FailingB>().To<C>().InSequence();
    DispatchAndTake(1);
    // B throws while the releaser is still inside Release; the helper's no-throw check shows that
    // the error does not come out there.
    EXPECT_EQ(ReleaseOldestAndTake(), Trace{"B:1"});
    EXPECT_EQ(reported, Trace{"B failed"});
}

TEST_F(CommandBindingTest, ACommandWithAMissingDependencyIsReported) {
    struct NeedsMissing : Command<int> {
        explicit NeedsMissing(const InjectionBinder& injection) { injection.Get<std::string>("missing"); }
        void Execute(int) override {}
    };
    // The constructor throws, so the command never executes; it counts as a failure, and A after
    // it is not run.
    commands.Bind<Go>().To<NeedsMissing>().To<A>().InSequence();
    EXPECT_EQ(DispatchAndTake(1), Trace{});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("No binding for type"), std::string::npos) << reported[0];
}

TEST_F(CommandBindingTest, UnbindingAndTheBindersEndStopLaterDispatches) {
    commands.Bind<Go>().To<A>();
    auto signal = injection.Get<Go>();
    commands.Unbind<Go>();
    EXPECT_EQ(DispatchAndTake(1), Trace{});

    {
        // The binding lands on the same signal the outer binder uses, so it has to be taken off
        // when this binder goes out of scope.
        CommandBinder shortLived(injection, &Report);
        shortLived.Bind<Go>().To<B>();
        EXPECT_EQ(DispatchAndTake(2), Trace{"B:2"});
    }
    EXPECT_EQ(DispatchAndTake(3), Trace{});
}

TEST_F(CommandBindingTest, ASequenceWaitingWhenItsBinderEndsIsDropped) {
    const auto signal = injection.Get<Go>();
    auto child = std::make_unique<InjectionBinder>(&injection);
    auto childCommands = std::make_unique<CommandBinder>(*child, &Report);
    // The child binder was given no Go of its own, so the command attaches to the parent's signal,
    // which outlives the child.
    childCommands->Bind<Go>().To<RetainingA>().To<B>().InSequence();
    EXPECT_EQ(DispatchAndTake(1), Trace{"A:1"});
    // Held the way an asynchronous callback of the command holds it.
    const auto a = recorder->retained.front()->shared_from_this();
    EXPECT_EQ(signal->BoundCommands().WaitingRuns(), 1u);

    // The command binder refers to the child binder and so has to go first.
    childCommands.reset();
    child.reset();
    EXPECT_EQ(signal->BoundCommands().WaitingRuns(), 0u);
    a->Release();  // B would be made from the binder that is gone
    EXPECT_EQ(recorder->trace, Trace{});
}

TEST_F(CommandBindingTest, ASignalBoundToCommandsIsTheInjectedInstance) {
    InjectionBinder fresh;
    fresh.Bind<Recorder>().ToValue(recorder);
    CommandBinder binder(fresh, &Report);
    binder.Bind<Go>().To<A>();  // binds Go as a singleton first
    ASSERT_TRUE(fresh.HasOwnBinding<Go>());
    fresh.Get<Go>()->Dispatch(7);
    EXPECT_EQ(recorder->trace, Trace{"A:7"});
}

// A watch sees each command as it starts, across a retain that holds its
// sequence, failing commands included; none once the watch has gone.
TEST_F(CommandBindingTest, AWatchSeesEveryCommandInRunOrderWhileItLives) {
    commands.Bind<Go>().To<A>().To<RetainingB>().To<FailingB>().To<C>().InSequence();
    Trace seen;
    {
        // Each Step instantiation is a type of its own, so the casts tell the retaining and
        // failing variants of one letter apart.
        platform::inject::CommandWatch watch([&](const CommandBase& command) {
            if (dynamic_cast<const A*>(&command)) seen.push_back("A");
            if (dynamic_cast<const RetainingB*>(&command)) seen.push_back("retaining B");
            if (dynamic_cast<const FailingB*>(&command)) seen.push_back("failing B");
            if (dynamic_cast<const C*>(&command)) seen.push_back("C");
        });
        // Only one watch can exist at a time: making a second throws and leaves the first working.
        EXPECT_THROW(platform::inject::CommandWatch second([](const CommandBase&) {}), platform::Error);
        DispatchAndTake(1);
        EXPECT_EQ(seen, (Trace{"A", "retaining B"}));
        ReleaseOldestAndTake();
        EXPECT_EQ(seen, (Trace{"A", "retaining B", "failing B"})) << "the failure ends the sequence";
    }
    DispatchAndTake(2);
    // The last dispatch does start A and the retaining B, but with no watch alive nothing is added
    // to the three seen before.
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
