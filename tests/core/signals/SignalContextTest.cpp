/*
 * Exercises signal contexts and the signal manager with a context whose start command is a
 * template parameter. TestContext binds a shared Started record, starting the context runs the
 * command, and the command appends to that record, so the trace tells how often a launch ran. The
 * record has to be bound before the command executes, because RecordStart looks it up by type at
 * that moment. The manager tests then compare the signals it hands out with those of the injector
 * it was built on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DLog.h"
#include "core/signals/SignalContext.h"
#include "core/signals/SignalManager.h"
#include "core/signals/StartSignal.h"

namespace GAME_FILE_LOCAL {

using platform::inject::InjectionBinder;
using Trace = std::vector<std::string>;

struct Started {
    Trace trace;
};

class RecordStart : public platform::inject::Command<> {
public:
    // Keeps a reference and looks Started up only in Execute, so the binder must outlive the
    // command.
    explicit RecordStart(const InjectionBinder& injection) : injection_(injection) {}
    void Execute() override { injection_.Get<Started>()->trace.push_back("started"); }

private:
    const InjectionBinder& injection_;
};

class FailingStart : public platform::inject::Command<> {
public:
    void Execute() override { throw std::runtime_error("start failed"); }
};

template <class StartCommand>
class TestContext : public core::SignalContext<StartCommand> {
public:
    // The base is built before started_ is set. MapBindings can rely on the record because a call
    // from the base constructor would not reach the override here.
    explicit TestContext(std::shared_ptr<Started> started, platform::inject::Context* parent = nullptr)
        : core::SignalContext<StartCommand>(parent), started_(std::move(started)) {}

protected:
    void MapBindings() override {
        // The qualified base call keeps the context's own bindings next to the test's. Below it,
        // this-> and template are needed because the base class depends on StartCommand.
        core::SignalContext<StartCommand>::MapBindings();
        this->Injection().template Bind<Started>().ToValue(started_);
    }

private:
    std::shared_ptr<Started> started_;
};

TEST(SignalContext, StartRunsTheStartCommandOnce) {
    auto started = std::make_shared<Started>();
    TestContext<RecordStart> context(started);
    context.Start();
    context.Start();
    EXPECT_EQ(started->trace, Trace{"started"});
    // The binding was a once-binding.
    context.Injection().Get<core::StartSignal>()->Dispatch();
    EXPECT_EQ(started->trace, Trace{"started"});
}

TEST(SignalContext, AChildHasItsOwnStartSignalAndFindsItsParentsBindings) {
    auto rootStarted = std::make_shared<Started>();
    TestContext<RecordStart> root(rootStarted);
    root.Start();
    struct Shared {};
    // Bound on the root alone, so the child can only give the same Shared object by asking its
    // parent.
    root.Injection().Bind<Shared>().ToSingleton();

    auto childStarted = std::make_shared<Started>();
    TestContext<RecordStart> child(childStarted, &root);
    child.Start();
    EXPECT_EQ(rootStarted->trace, Trace{"started"});
    EXPECT_EQ(childStarted->trace, Trace{"started"});
    EXPECT_NE(child.Injection().Get<core::StartSignal>(), root.Injection().Get<core::StartSignal>());
    EXPECT_EQ(child.Injection().Get<Shared>(), root.Injection().Get<Shared>());
    EXPECT_EQ(child.Parent(), &root);
}

TEST(SignalContext, AFailingCommandIsLoggedAsAnExceptionAndTheLaunchGoesOn) {
    Trace logged;
    const auto handle =
        core::DLog::ListenExceptionLogged([&](const std::exception& error) { logged.push_back(error.what()); });
    TestContext<FailingStart> context(std::make_shared<Started>());
    EXPECT_NO_THROW(context.Start());
    // The handler writes to the local vector by reference, so it has to be taken off before that
    // vector goes out of scope.
    core::DLog::UnlistenExceptionLogged(handle);
    EXPECT_EQ(logged, Trace{"start failed"});
}

TEST(SignalManager, GivesOneSharedInstancePerSignalTypeTheSameAsTheInjectors) {
    struct ShowTooltipPopupSignal : core::Signal<std::string> {};
    struct HideBlockInputPopupSignal : core::Signal<> {};
    InjectionBinder injection;
    core::SignalManager signals(injection);

    const auto tooltip = signals.Get<ShowTooltipPopupSignal>();
    EXPECT_EQ(signals.Get<ShowTooltipPopupSignal>(), tooltip);
    EXPECT_EQ(injection.Get<ShowTooltipPopupSignal>(), tooltip);
    // The two signal types are unrelated, so their pointers can only be compared as void*.
    EXPECT_NE(static_cast<void*>(signals.Get<HideBlockInputPopupSignal>().get()), static_cast<void*>(tooltip.get()));

    std::string shown;
    tooltip->AddListener([&](std::string text) { shown = text; });
    signals.Get<ShowTooltipPopupSignal>()->Dispatch("NOT_ENOUGH_SOUL");
    EXPECT_EQ(shown, "NOT_ENOUGH_SOUL");
}

TEST(SignalManager, DispatchesTheSignalAContextBoundToCommands) {
    auto started = std::make_shared<Started>();
    TestContext<RecordStart> context(started);
    context.Start();
    struct Again : core::Signal<> {};
    // An ordinary binding, not a once-binding: Start gives the first "started" and this signal's
    // dispatch gives the second.
    context.Commands().Bind<Again>().To<RecordStart>();
    core::SignalManager signals(context.Injection());
    signals.Get<Again>()->Dispatch();
    EXPECT_EQ(started->trace, (Trace{"started", "started"}));
}

}  // namespace
