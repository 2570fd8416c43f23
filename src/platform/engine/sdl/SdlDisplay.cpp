/*
 * Tells whether a window could open here: the environment must name an X11 or Wayland display, and
 * SDL's video system must really start.
 */
#include <SDL.h>

#include <cstdlib>

#include "platform/engine/Display.h"

namespace platform::engine {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay() {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

}  // namespace platform::engine
