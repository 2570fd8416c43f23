#pragma once

#include "core/routines/Routines.h"

namespace platform::engine {
class MainLoop;
class TimeSource;
}  // namespace platform::engine

namespace core {

// The application's shared runner of resumable routines. Its host (the
// scheduler) is made on first use and lasts until DestroyHost, whatever the
// scenes do. An exception in a routine is logged with DLog::LogException and
// ends that routine.
class KRELCoroutiner {
public:
    // Connects the runner to the engine: WaitSeconds counts the loop's scaled
    // time, and the loop resumes the routines at fixed update, after the
    // components' update and at the end of each frame. The time must outlive
    // the host.
    static void AttachTo(platform::engine::MainLoop& loop, const platform::engine::TimeSource& time);
    // Only the time, for runs that pump the host themselves (tests).
    static void UseTime(const platform::engine::TimeSource& time);

    // Throws InvalidOperationError when no time was given yet.
    static RoutineHandle StartCoroutine(Routine routine, bool canStopWhenClearScene);
    static void StopCoroutine(RoutineHandle handle);
    // Stops exactly the routines started with canStopWhenClearScene set (a
    // scene clear); the others go on.
    static void StopAllCoroutine();
    // Nothing when the host does not exist.
    static void PauseAllCoroutine();
    static void ResumeAllCoroutine();

    static bool HostExists();
    // Made on first use; throws InvalidOperationError when no time was given.
    static platform::engine::RoutineScheduler& Host();
    // Ends every routine and forgets the host (and the time).
    static void DestroyHost();
};

}  // namespace core
