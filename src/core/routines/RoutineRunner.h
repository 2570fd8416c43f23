#pragma once

#include <utility>

#include "core/routines/Routines.h"

namespace core {

// Starts, stops, pauses and resumes resumable routines, which the engine
// advances on the main thread.
class RoutineRunner {
public:
    virtual ~RoutineRunner() = default;

    // Runs the routine's first step at once; with canStopWhenClearScene set,
    // clearing the scene stops it.
    virtual RoutineHandle StartRoutine(Routine routine, bool canStopWhenClearScene) = 0;
    // The same operation under the name other callers use.
    RoutineHandle StartCoroutine(Routine routine, bool canStopWhenClearScene) {
        return StartRoutine(std::move(routine), canStopWhenClearScene);
    }
    virtual void StopRoutine(RoutineHandle handle) = 0;
    // Pause every running routine / resume every paused one.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

}  // namespace core
