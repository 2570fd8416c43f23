/*
 * Checks the order in which a signal calls listeners, once-listeners and bound commands, and how
 * adding, removing and throwing change it. The fixture binds one CountSignal as a singleton and
 * one TraceHolder by value, so listeners, commands and test code all write to the same vector. A
 * test sets up its listeners, sends a number through the signal and compares the text entries that
 * come back. The last test works without the fixture and sends four values of different types to a
 * listener and a command.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace GAME_FILE_LOCAL {

using core::Signal;
using platform::inject::CommandBinder;
using platform::inject::InjectionBinder;

using Trace = std::vector<std::string>;

struct TraceHolder {
    Trace lines;
};

// The object's address together with the method identifies a listener to the signal. That is why
// first and second count as different although both use Heard, and why these objects must stay in
// place while they are registered.
struct Listener {
    std::string name;
    Trace* trace;
    void Heard(int value) { trace->push_back(name + ":" + std::to_string(value)); }
};

struct CountSignal : Signal<int> {};

class RecordCommand : public platform::inject::Command<int> {
public:
    // The trace is looked up on construction, so TraceHolder must be bound before the command is
    // created.
    explicit RecordCommand(const InjectionBinder& injection) : trace_(injection.Get<TraceHolder>()) {}
    void Execute(int value) override { trace_->lines.push_back("command:" + std::to_string(value)); }

private:
    std::shared_ptr<TraceHolder> trace_;
};

// Drops the exception it is given. The commands bound in these tests throw nothing from Execute,
// so no result depends on it.
void IgnoreFailure(const std::exception&) {}

class SignalTest : public ::testing::Test {
protected:
    SignalTest() {
        injection.Bind<TraceHolder>().ToValue(holder);
        injection.Bind<CountSignal>().ToSingleton();
        signal = injection.Get<CountSignal>();
    }

    // Clears first, so that entries from an earlier dispatch cannot leak into the result. The
    // exchange empties the shared vector but keeps the vector object itself, which the listeners
    // point to.
    Trace DispatchAndTake(int value) {
        trace.clear();
        signal->Dispatch(value);
        return std::exchange(trace, {});
    }

    std::shared_ptr<TraceHolder> holder = std::make_shared<TraceHolder>();
    // Declaration order matters from here on: trace refers into holder, commands is built from
    // injection, and the three listeners take the address of trace, so each has to follow what it
    // uses.
    Trace& trace = holder->lines;
    InjectionBinder injection;
    CommandBinder commands{injection, &IgnoreFailure};
    std::shared_ptr<CountSignal> signal;
    Listener first{"first", &trace}, second{"second", &trace}, once{"once", &trace};
};

TEST_F(SignalTest, DispatchCallsListenersThenOnceListenersThenBoundCommands) {
    commands.Bind<CountSignal>().To<RecordCommand>();
    // Added first but heard third: the kind of listener decides its turn, and the time of adding
    // only orders listeners of one kind.
    signal->AddOnce({&once, &Listener::Heard});
    signal->AddListener({&first, &Listener::Heard});
    signal->AddListener([this](int v) { trace.push_back("lambda:" + std::to_string(v)); });
    EXPECT_EQ(DispatchAndTake(1), (Trace{"first:1", "lambda:1", "once:1", "command:1"}));
    // The once-listener is gone; listeners stay until removed.
    EXPECT_EQ(DispatchAndTake(2), (Trace{"first:2", "lambda:2", "command:2"}));
    EXPECT_EQ(DispatchAndTake(3), (Trace{"first:3", "lambda:3", "command:3"}));
}

TEST_F(SignalTest, AddingAPresentListenerAddsNothing) {
    signal->AddListener({&first, &Listener::Heard});
    signal->AddListener({&first, &Listener::Heard});
    signal->AddOnce({&once, &Listener::Heard});
    signal->AddOnce({&once, &Listener::Heard});
    // Once-listeners are counted apart: one listener and one waiting once-listener give 1 here,
    // not 2.
    EXPECT_EQ(signal->ListenerCount(), 1u);
    EXPECT_EQ(DispatchAndTake(4), (Trace{"first:4", "once:4"}));
}

TEST_F(SignalTest, RemovingReachesListenersAndWaitingOnceListeners) {
    signal->AddListener({&first, &Listener::Heard});
    signal->AddOnce({&once, &Listener::Heard});
    // A lambda has no object and method from which an equal delegate could be built later, so the
    // returned handle is kept for the removal.
    const auto lambda = signal->AddOnce([this](int) { trace.push_back("lambda once"); });
    signal->AddListener({&second, &Listener::Heard});
    // A delegate built afresh from the same object and method matches the registered one, so no
    // handle is needed.
    signal->RemoveListener(core::Delegate<void(int)>(&first, &Listener::Heard));
    signal->RemoveListener(core::Delegate<void(int)>(&once, &Listener::Heard));
    signal->RemoveListener(lambda);
    EXPECT_EQ(DispatchAndTake(5), (Trace{"second:5"}));
}

TEST_F(SignalTest, RemovalWhileADispatchIsUnderWayTakesEffectFromTheNextDispatch) {
    // Added first so that it runs before both listeners it removes. The dispatch of 6 still
    // reaches second, while once is already gone when its turn would come; the dispatch of 7 finds
    // only the remover.
    signal->AddListener([this](int) {
        trace.push_back("remover");
        signal->RemoveListener(core::Delegate<void(int)>(&second, &Listener::Heard));
        signal->RemoveListener(core::Delegate<void(int)>(&once, &Listener::Heard));
    });
    signal->AddListener({&second, &Listener::Heard});
    signal->AddOnce({&once, &Listener::Heard});
    // Removed during this dispatch: the once-listener had not been reached yet
    // when it was removed, so it is not called.
    EXPECT_EQ(DispatchAndTake(6), (Trace{"remover", "second:6"}));
    EXPECT_EQ(DispatchAndTake(7), (Trace{"remover"}));
}

TEST_F(SignalTest, AOnceListenerAddedByAOnceListenerWaitsForTheNextDispatch) {
    signal->AddOnce([this](int v) {
        trace.push_back("rearm:" + std::to_string(v));
        // Added while the once-listeners are being called. Dispatch 1 gives only "rearm:1",
        // dispatch 2 gives "once:2", and by dispatch 3 nobody is left.
        signal->AddOnce({&once, &Listener::Heard});
    });
    EXPECT_EQ(DispatchAndTake(1), (Trace{"rearm:1"}));
    EXPECT_EQ(DispatchAndTake(2), (Trace{"once:2"}));
    EXPECT_EQ(DispatchAndTake(3), Trace{});
}

TEST_F(SignalTest, AFailingListenerReachesTheDispatcherAndStopsTheDispatch) {
    commands.Bind<CountSignal>().To<RecordCommand>();
    // Throws before the once-listener and the command have their turn, so the trace stays empty
    // and the once-listener is still waiting, counted as 1.
    signal->AddListener([](int) { throw std::runtime_error("listener failed"); });
    signal->AddOnce({&once, &Listener::Heard});
    EXPECT_THROW(signal->Dispatch(1), std::runtime_error);
    EXPECT_EQ(trace, Trace{});
    EXPECT_EQ(signal->OnceListenerCount(), 1u);
}

TEST(SignalPayload, EveryPayloadValueReachesListenersAndCommands) {
    struct Seen {
        int number = 0;
        std::string text;
        float ratio = 0;
        bool flag = false;
    };
    struct FourSignal : Signal<int, std::string, float, bool> {};
    class FourCommand : public platform::inject::Command<int, std::string, float, bool> {
    public:
        // Asks for the Seen bound under the name "command", so the binding has to carry exactly
        // that name.
        explicit FourCommand(const InjectionBinder& injection) : seen_(injection.Get<Seen>("command")) {}
        void Execute(int number, std::string text, float ratio, bool flag) override {
            *seen_ = {number, std::move(text), ratio, flag};
        }

    private:
        std::shared_ptr<Seen> seen_;
    };

    InjectionBinder injection;
    injection.Bind<FourSignal>().ToSingleton();
    auto byCommand = std::make_shared<Seen>();
    injection.Bind<Seen>().ToName("command").ToValue(byCommand);
    CommandBinder commands(injection, &IgnoreFailure);
    commands.Bind<FourSignal>().To<FourCommand>();
    // The listener fills its own record, apart from the command's, so a value lost on one path
    // cannot be hidden by the other.
    Seen byListener;
    injection.Get<FourSignal>()->AddListener(
        [&](int number, std::string text, float ratio, bool flag) { byListener = {number, text, ratio, flag}; });

    // The ratio 0.25 has an exact binary form, which lets the checks below compare floats for
    // equality.
    injection.Get<FourSignal>()->Dispatch(42, "soul", 0.25f, true);

    for (const Seen* seen : {&byListener, byCommand.get()}) {
        EXPECT_EQ(seen->number, 42);
        EXPECT_EQ(seen->text, "soul");
        EXPECT_EQ(seen->ratio, 0.25f);
        EXPECT_TRUE(seen->flag);
    }
}

}  // namespace
