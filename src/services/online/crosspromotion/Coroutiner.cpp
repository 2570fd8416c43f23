/*
 * Runs each cross-promotion routine inside a wrapper routine, so that a whole group can be paused,
 * resumed or stopped between steps. A start goes through ProcessWork, which lists a controller and
 * hands its wrapper to the host's scheduler; the wrapper then steps the inner routine and waits
 * for whatever that routine waits for. One static state holds the time source and the host, and
 * the static functions all go through it. UseTime or AttachTo must come before the first start,
 * because the host is made on demand and needs a time.
 */
#include "services/online/crosspromotion/Coroutiner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/loop/MainLoop.h"

namespace crosspromotion {

namespace {

// The host exists only after a start has found a time. DestroyHost clears both fields, so a time
// has to be given again before the next start.
struct RunnerHostState {
    const platform::engine::TimeSource* time = nullptr;
    std::unique_ptr<CoroutinerInstance> host;
};

RunnerHostState& RunnerState() {
    static RunnerHostState state;
    return state;
}

void LogRunnerFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        core::DLog::LogError(core::DescribeException(thrown));
    }
}

CoroutinerInstance& RunnerHost() {
    RunnerHostState& state = RunnerState();
    if (!state.host) {
        if (!state.time) throw core::InvalidOperationError("The cross-promotion's runner has no engine time to run routines on");
        state.host = std::make_unique<CoroutinerInstance>(*state.time);
    }
    return *state.host;
}

}  // namespace

std::string_view CoroutineStateName(CoroutineState state) {
    switch (state) {
        case CoroutineState::Ready: return "Ready";
        case CoroutineState::Running: return "Running";
        case CoroutineState::Paused: return "Paused";
        case CoroutineState::Finished: return "Finished";
    }
    return "Unknown";
}

// Release takes the handle out of the Routine, so from here on the controller alone owns the frame
// and its destructor has to destroy it.
CoroutineController::CoroutineController(platform::engine::Routine routine, bool canStopWhenClearScene)
    : canStopWhenClearScene(canStopWhenClearScene), _routine(routine.Release()) {}

CoroutineController::~CoroutineController() {
    if (_routine) _routine.destroy();
}

void CoroutineController::StartCoroutine(platform::engine::RoutineScheduler& host) {
    _coroutine = host.Start(Start(), canStopWhenClearScene);
}

void CoroutineController::Pause() {
    if (_state != CoroutineState::Running)
        throw core::InvalidOperationError(fmt::format("Unable to pause coroutine in state: {0}", CoroutineStateName(_state)));
    _state = CoroutineState::Paused;
}

// Runs one step of the inner routine. An empty or already ended routine is never resumed, as
// resuming a coroutine at its end is undefined behaviour; it only turns Finished.
void CoroutineController::Advance() {
    if (!_routine || _routine.done()) {
        _state = CoroutineState::Finished;
        return;
    }
    _routine.resume();
    if (_routine.promise().error) {
        _state = CoroutineState::Finished;
        // The exchange empties the promise's error as it is thrown on, so the same exception is
        // not kept for a second throw.
        std::rethrow_exception(std::exchange(_routine.promise().error, nullptr));
    }
    if (_routine.done()) _state = CoroutineState::Finished;
}

platform::engine::Routine::Wait CoroutineController::CurrentWait() const {
    if (!_routine || _routine.done()) return {};
    return _routine.promise().wait;
}

// The callbacks are copied first because each one receives the controller and may change its
// onFinish list, which would upset a loop over the list itself.
void CoroutineController::Finish() {
    _state = CoroutineState::Finished;
    const std::vector<OnFinish> callbacks = onFinish;
    for (const OnFinish& finish : callbacks)
        if (finish) finish(*this);
}

platform::engine::Routine CoroutineController::Start() {
    if (_state != CoroutineState::Ready)
        throw core::InvalidOperationError(fmt::format("Unable to start coroutine in state: {0}", CoroutineStateName(_state)));
    _state = CoroutineState::Running;
    // The frame holds its own reference: the finish callback set in ProcessWork removes the
    // controller from the host's list, which could otherwise destroy it while Finish is still
    // running.
    const std::shared_ptr<CoroutineController> self = shared_from_this();
    while (true) {
        if (_state == CoroutineState::Running) {
            // A routine that throws ends here, finished and dropped; the
            // runner logs what it threw.
            std::exception_ptr failure;
            try {
                Advance();
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                // Finish comes before the rethrow, so a routine that failed also leaves the host's
                // list and its callbacks still run.
                Finish();
                std::rethrow_exception(failure);
            }
            // The inner routine is resumed by hand and the scheduler sees only the wrapper, so the
            // wrapper has to repeat the inner wait as its own. After the last step the default
            // wait applies, so the finish callbacks run one resumption later than that step.
            const platform::engine::Routine::Wait wait = CurrentWait();
            switch (wait.kind) {
                case platform::engine::Routine::WaitKind::Frames: co_await platform::engine::WaitFrames{wait.frames}; break;
                case platform::engine::Routine::WaitKind::Seconds: co_await platform::engine::WaitSeconds{wait.seconds}; break;
                case platform::engine::Routine::WaitKind::EndOfFrame: co_await platform::engine::WaitEndOfFrame{}; break;
                case platform::engine::Routine::WaitKind::FixedUpdate: co_await platform::engine::WaitFixedUpdate{}; break;
            }
        } else if (_state == CoroutineState::Paused) {
            // A paused wrapper looks again each frame. A pause does not interrupt a wait already
            // begun: if a 5-second wait is paused after 2 seconds and resumed at 10, the wait has
            // run out meanwhile and the next step follows at the next frame's look.
            co_await platform::engine::WaitFrames{1};
        }
        // The state is read again after the wait, since Stop may have set Finished while the
        // wrapper was suspended; the inner routine then gets no further step.
        if (_state != CoroutineState::Running && _state != CoroutineState::Paused) break;
    }
    Finish();
}

CoroutinerInstance::CoroutinerInstance(const platform::engine::TimeSource& time) : scheduler(time) {
    scheduler.SetErrorHandler(&LogRunnerFailure);
}

platform::engine::RoutineHandle CoroutinerInstance::ProcessWork(platform::engine::Routine routine, bool canStopWhenClearScene,
                                                                std::function<void()> onFinish) {
    if (!routine) throw core::ArgumentError("Value cannot be null. Parameter name: routine");
    auto controller = std::make_shared<CoroutineController>(std::move(routine), canStopWhenClearScene);
    controller->onFinish.push_back([this, onFinish = std::move(onFinish)](CoroutineController& finished) {
        // Entries are matched by address, so only the finished controller leaves the list. The
        // caller's callback runs after the removal and no longer finds it there.
        std::erase_if(coroutineController, [&finished](const auto& held) { return held.get() == &finished; });
        if (onFinish) onFinish();
    });
    // The controller is listed before it starts, so its finish callback always has an entry to
    // remove.
    coroutineController.push_back(controller);
    controller->StartCoroutine(scheduler);
    return controller->coroutine();
}

void CoroutinerInstance::StopAllCoroutine() {
    // Controllers that may not be stopped move to a new list in their old order: of A (may stop),
    // B (may not) and C (may stop), only B remains.
    std::vector<std::shared_ptr<CoroutineController>> kept;
    for (auto& controller : coroutineController) {
        if (controller->canStopWhenClearScene) {
            controller->Stop();
            scheduler.Stop(controller->coroutine());
        } else {
            kept.push_back(std::move(controller));
        }
    }
    coroutineController = std::move(kept);
}

void Coroutiner::AttachTo(platform::engine::MainLoop& loop, const platform::engine::TimeSource& time) {
    // The time is set first: if it is refused with an exception, no pass has been added to the
    // loop.
    UseTime(time);
    loop.AddFixedUpdate([] {
        // Each pass asks for the host anew instead of capturing it, so the passes do nothing while
        // there is none and pick up a host made later.
        if (cache()) cache()->Scheduler().ResumeFixedUpdate();
    });
    loop.AddUpdate([] {
        if (cache()) cache()->Scheduler().ResumeFrame();
    });
    loop.AddEndOfFrame([] {
        if (cache()) cache()->Scheduler().ResumeEndOfFrame();
    });
}

void Coroutiner::UseTime(const platform::engine::TimeSource& time) {
    RunnerHostState& state = RunnerState();
    // A living host was built on the old time, so only the same time is accepted again; without a
    // host the time may change freely.
    if (state.host && state.time != &time)
        throw core::InvalidOperationError("The cross-promotion's runner already runs on another time: destroy its host first");
    state.time = &time;
}

platform::engine::RoutineHandle Coroutiner::StartCoroutine(platform::engine::Routine iterationResult, bool canStopWhenClearScene) {
    return RunnerHost().ProcessWork(std::move(iterationResult), canStopWhenClearScene, [] {});
}

void Coroutiner::StopCoroutine(platform::engine::RoutineHandle handle) {
    if (cache()) cache()->Scheduler().Stop(handle);
}

void Coroutiner::StopAllCoroutine() {
    if (cache()) cache()->StopAllCoroutine();
}

void Coroutiner::PauseAllCoroutine() {
    if (!cache()) return;
    // Only Running controllers are paused, because Pause throws in any other state; one that has
    // not taken its first step stays Ready and will still start.
    for (const auto& controller : cache()->coroutineController)
        if (controller->state() == CoroutineState::Running) controller->Pause();
}

void Coroutiner::ResumeAllCoroutine() {
    if (!cache()) return;
    // Resume sets Running without a check, so the test for Paused keeps a finished controller from
    // being revived.
    for (const auto& controller : cache()->coroutineController)
        if (controller->state() == CoroutineState::Paused) controller->Resume();
}

CoroutinerInstance* Coroutiner::cache() { return RunnerState().host.get(); }

void Coroutiner::DestroyHost() {
    RunnerHostState& state = RunnerState();
    // The host is moved out before it is destroyed, so code that runs during its destruction gets
    // null from cache() and does not reach a half-destroyed host.
    std::unique_ptr<CoroutinerInstance> host = std::move(state.host);
    host.reset();
    state.time = nullptr;
}

}  // namespace crosspromotion
