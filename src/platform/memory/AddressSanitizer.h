#pragma once

// GAME_ADDRESS_SANITIZER is 1 in a build with AddressSanitizer, else 0. Memory
// that recycles ended objects hides from it what it exists to find (an object
// used after its end, a write past an object into the next), so such builds
// give each object memory of its own.

#if defined(__SANITIZE_ADDRESS__)
#define GAME_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef GAME_ADDRESS_SANITIZER
#define GAME_ADDRESS_SANITIZER 0
#endif
