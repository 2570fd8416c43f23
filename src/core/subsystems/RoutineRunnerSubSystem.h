#pragma once

#include "core/routines/RoutineRunner.h"
#include "core/subsystems/SubSystem.h"

namespace core {

// The sub-system that runs routines, on the shared KRELCoroutiner host.
// Making it starts nothing; shutting it down ends every routine (the game
// loop's included) and frees the host.
class RoutineRunnerSubSystem final : public SubSystem, public RoutineRunner {
public:
    void StartUp() override {}
    void ShutDown() override;

    RoutineHandle StartRoutine(Routine routine, bool canStopWhenClearScene) override;
    void StopRoutine(RoutineHandle handle) override;
    // Nothing when the host does not exist.
    void PauseAll() override;
    void ResumeAll() override;
};

}  // namespace core
