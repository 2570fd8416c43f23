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

// Goes before a routine that is a free or a static function. clang 14 gives
// the resume and destroy parts of such a coroutine a function-type check that
// points at the start function, which lies in another section once coverage
// counters are on (the fuzz build), and the assembler refuses it. Routines
// are only called by name, so the check has nothing to catch there.
#if defined(__clang__)
#define CORE_STATIC_ROUTINE [[clang::no_sanitize("function")]]
#else
#define CORE_STATIC_ROUTINE
#endif
