#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/RoutineScheduler.h"

namespace platform::engine {
class MainLoop;
class TimeSource;
}  // namespace platform::engine

// The cross-promotion's own runner of resumable routines: each routine is
// wrapped in a controller with a state, so the runner can pause, resume and
// stop them as a group, independently of the game's shared runner.
namespace crosspromotion {

enum class CoroutineState { Ready = 0, Running = 1, Paused = 2, Finished = 3 };

std::string_view CoroutineStateName(CoroutineState state);

// One wrapped routine. Ready until its wrapper's first step; Running and
// Paused in turn; Finished when stopped or once the routine has ended. The
// finish callback runs once, at the first resumption in Finished.
class CoroutineController : public std::enable_shared_from_this<CoroutineController> {
public:
    using OnFinish = std::function<void(CoroutineController&)>;

    // canStopWhenClearScene: whether the stop-all may stop it.
    CoroutineController(platform::engine::Routine routine, bool canStopWhenClearScene);
    ~CoroutineController();
    CoroutineController(const CoroutineController&) = delete;
    CoroutineController& operator=(const CoroutineController&) = delete;

    bool canStopWhenClearScene;
    std::vector<OnFinish> onFinish;

    CoroutineState state() const { return _state; }
    platform::engine::RoutineHandle coroutine() const { return _coroutine; }

    // Starts the wrapper on the scheduler and keeps its handle. The
    // controller must be held by a shared pointer: its wrapper keeps it alive
    // until its last step.
    void StartCoroutine(platform::engine::RoutineScheduler& host);
    // The wrapper: starting it in any state but Ready throws
    // InvalidOperationError "Unable to start coroutine in state: {name}".
    platform::engine::Routine Start();

    void Stop() { _state = CoroutineState::Finished; }
    // Only from Running, else InvalidOperationError "Unable to pause
    // coroutine in state: {name}".
    void Pause();
    void Resume() { _state = CoroutineState::Running; }

private:
    // Runs the wrapped routine's next step; Finished once it has ended. An
    // exception from the step ends the routine (Finished) and is thrown on.
    void Advance();
    // Finished, then the finish callbacks.
    void Finish();
    // What the wrapped routine waits for now; one frame once it has ended.
    platform::engine::Routine::Wait CurrentWait() const;

    platform::engine::Routine::Handle _routine;
    platform::engine::RoutineHandle _coroutine;
    CoroutineState _state = CoroutineState::Ready;
};

// The runner's host: the live controllers in start order, on a scheduler of
// its own that the main loop resumes.
class CoroutinerInstance {
public:
    explicit CoroutinerInstance(const platform::engine::TimeSource& time);

    std::vector<std::shared_ptr<CoroutineController>> coroutineController;

    // Throws ArgumentNullError naming "routine" for an empty routine.
    platform::engine::RoutineHandle ProcessWork(platform::engine::Routine routine, bool canStopWhenClearScene,
                                                std::function<void()> onFinish);
    // Finishes and forgets the controllers the stop-all may stop.
    void StopAllCoroutine();

    platform::engine::RoutineScheduler& Scheduler() { return scheduler; }

private:
    platform::engine::RoutineScheduler scheduler;
};

class Coroutiner {
public:
    // The main loop resumes the host's routines at its three passes; the
    // time counts their waits. Both must outlive the host.
    static void AttachTo(platform::engine::MainLoop& loop, const platform::engine::TimeSource& time);
    // Only the time, for runs that pump the host themselves (tests).
    static void UseTime(const platform::engine::TimeSource& time);

    // Makes the host when there is none (InvalidOperationError without a
    // time), then wraps and starts the routine.
    static platform::engine::RoutineHandle StartCoroutine(platform::engine::Routine iterationResult, bool canStopWhenClearScene);
    static void StopCoroutine(platform::engine::RoutineHandle handle);
    static void StopAllCoroutine();
    static void PauseAllCoroutine();
    static void ResumeAllCoroutine();

    // Null until the first start, and after DestroyHost.
    static CoroutinerInstance* cache();
    // Ends every routine and forgets the host; the next start makes a new one.
    static void DestroyHost();
};

}  // namespace crosspromotion
