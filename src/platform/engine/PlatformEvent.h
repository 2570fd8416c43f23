#pragma once

namespace platform::engine {

// What the window or the device tells the game between two ticks.
enum class PlatformEventType {
    Quit,         // the window was closed or the system asks the game to end
    FocusLost,    // the game went to the background: pause
    FocusGained,  // the game came back: resume
    Back,         // Escape, or the device's back key, went down
};

struct PlatformEvent {
    PlatformEventType type;

    friend bool operator==(const PlatformEvent&, const PlatformEvent&) = default;
};

}  // namespace platform::engine
