/*
 * Runs routines on one shared scheduler, kept in a static state with the time it was made on. A
 * time has to be given first, through AttachTo or UseTime; the first call of Host then makes the
 * scheduler. StartCoroutine goes through Host and so may create it, while the stop, pause, resume
 * and loop calls do nothing without one.
 */
#include "core/routines/KRELCoroutiner.h"

#include <memory>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/loop/MainLoop.h"

namespace core {
namespace {

struct HostState {
    const platform::engine::TimeSource* time = nullptr;
    std::unique_ptr<platform::engine::RoutineScheduler> host;
};

HostState& State() {
    static HostState state;
    return state;
}

// Rethrows the stored exception to learn its type: a std::exception is logged as such, anything
// else with a fixed message.
void LogRoutineFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        DLog::LogException(error);
    } catch (...) {
        DLog::LogError("A routine failed with an unknown error");
    }
}

}  // namespace

void KRELCoroutiner::AttachTo(platform::engine::MainLoop& loop, const platform::engine::TimeSource& time) {
    // Comes first because it may throw, and then no callback has been added to the loop.
    UseTime(time);
    loop.AddFixedUpdate([] {
        // The host is looked up at each call, so the callbacks also serve one made after a
        // DestroyHost.
        if (HostExists()) Host().ResumeFixedUpdate();
    });
    loop.AddUpdate([] {
        if (HostExists()) Host().ResumeFrame();
    });
    loop.AddEndOfFrame([] {
        if (HostExists()) Host().ResumeEndOfFrame();
    });
}

void KRELCoroutiner::UseTime(const platform::engine::TimeSource& time) {
    HostState& state = State();
    // An existing host stays on the time it was made with, so another one is refused; giving the
    // same time again is accepted.
    if (state.host && state.time != &time) {
        throw InvalidOperationError("KRELCoroutiner already runs on another time: destroy its host first");
    }
    state.time = &time;
}

RoutineHandle KRELCoroutiner::StartCoroutine(Routine routine, bool canStopWhenClearScene) {
    return Host().Start(std::move(routine), canStopWhenClearScene);
}

void KRELCoroutiner::StopCoroutine(RoutineHandle handle) {
    if (HostExists()) Host().Stop(handle);
}

void KRELCoroutiner::StopAllCoroutine() {
    if (HostExists()) Host().StopAllStoppable();
}

void KRELCoroutiner::PauseAllCoroutine() {
    if (HostExists()) Host().PauseAll();
}

void KRELCoroutiner::ResumeAllCoroutine() {
    if (HostExists()) Host().ResumeAll();
}

bool KRELCoroutiner::HostExists() { return State().host != nullptr; }

platform::engine::RoutineScheduler& KRELCoroutiner::Host() {
    HostState& state = State();
    if (!state.host) {
        if (!state.time) throw InvalidOperationError("KRELCoroutiner has no engine time to run routines on");
        state.host = std::make_unique<platform::engine::RoutineScheduler>(*state.time);
        state.host->SetErrorHandler(&LogRoutineFailure);
    }
    return *state.host;
}

void KRELCoroutiner::DestroyHost() {
    HostState& state = State();
    // Moved out first: freeing routines may ask whether the host exists.
    std::unique_ptr<platform::engine::RoutineScheduler> host = std::move(state.host);
    host.reset();
    // From here on StartCoroutine throws until a time is given again.
    state.time = nullptr;
}

}  // namespace core
