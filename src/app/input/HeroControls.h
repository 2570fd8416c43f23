#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Input.h"

namespace platform::ui {
struct KeyBindings;
}

namespace app {

// Which of the player's keys and touches are the hero's controls: the
// battle pad's layout (where the joystick is bound), whose touches become
// the hero's actions, and the keys that press its controls or move the
// stick. Everything else the player touches (popups, the potion, Escape) is
// not the hero's input.
class HeroControls {
public:
    HeroControls() = default;
    explicit HeroControls(const platform::ui::KeyBindings& bindings);

    bool Steers(platform::engine::KeyCode key) const;
    // The path is a control in the pad's layout.
    bool Holds(std::string_view path) const;

private:
    std::string layout_;  // with its closing '/'; empty: no pad is bound
    // By key code.
    std::array<bool, static_cast<std::size_t>(platform::engine::KeyCode::Count)> steeringKeys_{};
};

}  // namespace app
