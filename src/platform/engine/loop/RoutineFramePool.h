#pragma once

// Whether a routine's frame, freed when the routine ends, serves the next
// routine of its size (RoutineFrames.cpp). Under AddressSanitizer every frame
// goes to the heap, so a routine used after its end is still reported, and a
// routine started again allocates its frame anew.

#include "platform/memory/AddressSanitizer.h"

#define GAME_ROUTINE_FRAMES_POOLED (!GAME_ADDRESS_SANITIZER)

namespace platform::engine {

inline constexpr bool kRoutineFramesPooled = GAME_ROUTINE_FRAMES_POOLED;

}  // namespace platform::engine
