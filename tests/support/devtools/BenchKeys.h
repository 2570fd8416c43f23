#pragma once

#include <string>
#include <vector>

#include "platform/engine/Input.h"

namespace devtools::testing {

// One frame of a bench's keyboard: the keys that went down, that went up
// (both in one frame is a tap) and the frame's duration.
struct KeyFrame {
    std::vector<platform::engine::KeyCode> down;
    std::vector<platform::engine::KeyCode> up;
    float dt = 0.02f;
};

// Begins the keyboard's tick with the frame's edges; held keys stay held.
inline void Press(platform::engine::Input& keyboard, const KeyFrame& frame) {
    keyboard.BeginTick();
    for (platform::engine::KeyCode key : frame.down) keyboard.SetKey(key, true);
    for (platform::engine::KeyCode key : frame.up) keyboard.SetKey(key, false);
}

// The states a machine went through, frame by frame, as runs: "Spawnx16 Idlex4".
inline std::string Trace(const std::vector<std::string>& states) {
    std::string trace;
    for (std::size_t i = 0; i < states.size();) {
        std::size_t j = i;
        while (j < states.size() && states[j] == states[i]) ++j;
        if (!trace.empty()) trace += " ";
        trace += states[i] + "x" + std::to_string(j - i);
        i = j;
    }
    return trace;
}

}  // namespace devtools::testing
