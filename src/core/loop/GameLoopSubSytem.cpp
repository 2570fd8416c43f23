/*
 * Drives two clocks from one endless coroutine: StartUp starts both and hands Run to the routine
 * runner, and each wake calls Tick. ShutDown does not stop the coroutine; the destructor does,
 * through the handle StartUp kept.
 */
#include "core/loop/GameLoopSubSytem.h"

#include "core/DLog.h"

namespace core {

GameLoopSubSytem::GameLoopSubSytem(RoutineRunner& routineRunner, const platform::engine::TimeSource& time)
    : routineRunner_(routineRunner), simulation_(time), view_(time) {}

GameLoopSubSytem::~GameLoopSubSytem() {
    // The routine points at this object; it must not outlive it.
    if (routine_) routineRunner_.StopRoutine(routine_);
}

void GameLoopSubSytem::StartUp() {
    simulation_.Start();
    view_.Start();
    routine_ = routineRunner_.StartRoutine(Run(), false);
}

void GameLoopSubSytem::ShutDown() {
    simulation_.UnregisterAll();
    view_.UnregisterAll();
}

Routine GameLoopSubSytem::Run() {
    for (;;) {
        co_await WaitFixedUpdate{};
        Tick();
    }
}

void GameLoopSubSytem::Tick() {
    try {
        simulation_.Update();
    } catch (const std::exception& error) {
        DLog::LogException(error);
    }
    // A try block of its own, so a failed simulation update does not cost the view clock its tick.
    try {
        view_.Update();
    } catch (const std::exception& error) {
        DLog::LogException(error);
    }
}

}  // namespace core
