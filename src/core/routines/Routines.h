#pragma once

#include "platform/engine/loop/Routine.h"
#include "platform/engine/loop/RoutineScheduler.h"

namespace core {

// The game's resumable routines are the engine's: write them as functions
// returning Routine that co_await these waits.
using platform::engine::Routine;
using platform::engine::RoutineHandle;
using platform::engine::RoutineState;
using platform::engine::WaitEndOfFrame;
using platform::engine::WaitFixedUpdate;
using platform::engine::WaitFrames;
using platform::engine::WaitSeconds;

}  // namespace core

