#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"

namespace platform::ui {
struct KeyBindings;
}

namespace app {

// Which of the player's keys and touches are the hero's controls: the bound
// controls of the battle pad's layout (where the joystick is bound), whose
// touches become the hero's actions, and the keys that press them or move
// the stick. Everything else the player touches (popups, the potion, the
// auto-play switch, Escape) is not the hero's input.
class HeroControls {
public:
    HeroControls() = default;
    explicit HeroControls(const platform::ui::KeyBindings& bindings);

    bool Steers(platform::engine::KeyCode key) const;
    // The path is one of those controls or inside one.
    bool Holds(std::string_view path) const;

private:
    std::vector<std::string> controls_;  // their paths
    // By key code.
    std::array<bool, static_cast<std::size_t>(platform::engine::KeyCode::Count)> steeringKeys_{};
};

}  // namespace app
