#pragma once

// Whether a routine's frame, freed when the routine ends, serves the next
// routine of its size (RoutineFrames.cpp). Under AddressSanitizer every frame
// goes to the heap, so a routine used after its end is still reported, and a
// routine started again allocates its frame anew.

#if defined(__SANITIZE_ADDRESS__)
#define GAME_ROUTINE_FRAMES_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_ROUTINE_FRAMES_POOLED 0
#endif
#endif
#ifndef GAME_ROUTINE_FRAMES_POOLED
#define GAME_ROUTINE_FRAMES_POOLED 1
#endif

namespace platform::engine {

inline constexpr bool kRoutineFramesPooled = GAME_ROUTINE_FRAMES_POOLED;

}  // namespace platform::engine
