/*
 * Forwards each call to the static functions of KRELCoroutiner and keeps no state of its own, so
 * every instance of this sub-system works on the same routines.
 */
#include "core/subsystems/RoutineRunnerSubSystem.h"

#include "core/routines/KRELCoroutiner.h"

namespace core {

void RoutineRunnerSubSystem::ShutDown() { KRELCoroutiner::DestroyHost(); }

RoutineHandle RoutineRunnerSubSystem::StartRoutine(Routine routine, bool canStopWhenClearScene) {
    return KRELCoroutiner::StartCoroutine(std::move(routine), canStopWhenClearScene);
}

void RoutineRunnerSubSystem::StopRoutine(RoutineHandle handle) { KRELCoroutiner::StopCoroutine(handle); }

void RoutineRunnerSubSystem::PauseAll() { KRELCoroutiner::PauseAllCoroutine(); }

void RoutineRunnerSubSystem::ResumeAll() { KRELCoroutiner::ResumeAllCoroutine(); }

}  // namespace core
