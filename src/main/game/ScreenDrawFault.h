#pragma once

#include "platform/engine/MonotonicClock.h"

namespace platform::engine {
class Scene;
}

namespace app_main {

// The environment variable of developer builds that has the screens draw
// from the battle's generator on purpose ("1"), so the end-to-end check can
// show that it catches a screen that does.
inline constexpr const char* kScreenDrawFaultVariable = "GAME_TEST_SCREENS_DRAW_BATTLE_RANDOM";

// While a battle is loaded, and only when the variable asks for it in a
// developer build, the screens take a draw from the battle's generator in
// every frame the machine's clock shows an odd millisecond, as a screen
// animated on real time would: no two runs draw alike.
class ScreenDrawFault {
public:
    ScreenDrawFault();
    ScreenDrawFault(const ScreenDrawFault&) = delete;
    ScreenDrawFault& operator=(const ScreenDrawFault&) = delete;

    bool IsOn() const { return on_; }
    // Once a frame.
    void AfterFrame(const platform::engine::Scene& scene);

private:
    platform::engine::SystemMonotonicClock clock_;
    bool on_ = false;
};

}  // namespace app_main
