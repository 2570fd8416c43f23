#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"

namespace platform::engine {
class Scene;
}
namespace platform::ui {
class UiEventSystem;
}

namespace app {

// A touch of one of the hero's controls as the interface's listeners heard
// it (the first battle's pointers wait for the control they point at), kept
// in a record beside the battle-input lines the touch sent the hero:
//   {"tick": 237, "heard": "press", "path": "UI_Camera1/.../JoyStick"}
// "heard" is "press", "release", "click" or "drag" (a drag's start). Played
// again, it reaches those listeners alone: the control's own handlers do not
// act, the hero's actions come from their lines.
struct HeardTouch {
    enum class Kind { Press, Release, Click, Drag };

    static constexpr const char* kHeard = "heard";
    static constexpr const char* kPath = "path";

    int64_t tick = 0;
    Kind kind = Kind::Press;
    std::string path;

    static bool IsHeardTouchLine(const platform::json::Json& line);
    // Fails (platform::Error) naming what the line lacks or has wrong.
    static HeardTouch Read(const platform::json::Json& line);
    std::string Write() const;

    // Tells the interface's listeners of it, as the touch did; false when
    // nothing is at its path.
    bool RaiseOn(platform::ui::UiEventSystem& events, const platform::engine::Scene& scene) const;

    friend bool operator==(const HeardTouch&, const HeardTouch&) = default;
};

}  // namespace app
