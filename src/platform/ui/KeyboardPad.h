#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"

namespace platform::engine {
class Scene;
}

namespace platform::ui {

class UiEventSystem;

// Which keys press which controls of the battle pad, and which control the
// move keys drag (data/ui/keybindings.json):
// {"buttons": {"J": "UI/Pad/Attack", ...},
//  "joystick": {"path": "UI/Pad/Stick", "reach": 60},
//  "samePadAt": {"UI/Pad/": ["UI/OtherScreen/Pad/"]}}
// A screen of its own may hold the same pad: a bound path that begins with
// a samePadAt prefix is also looked for with each of its other prefixes.
struct KeyBindings {
    struct Button {
        engine::KeyCode key;
        std::string path;
    };
    struct PadAlias {
        std::string prefix;
        std::string otherPrefix;
    };

    std::vector<Button> buttons;
    std::string joystickPath;  // none: the move keys drag nothing
    float joystickReach = 60.0f;
    std::vector<PadAlias> samePadAt;

    // The path, then its forms under the other prefixes of the pad.
    std::vector<std::string> PathsOf(std::string_view path) const;

    // Throws platform::Error naming the source and the entry at fault.
    static KeyBindings FromJson(const json::Json& bindings, std::string_view source);
    static KeyBindings Load(const std::filesystem::path& file);
};

// Plays the keyboard onto the pad through the interface's own touch path,
// so the pad's code runs as it does for fingers: a bound key going down
// presses its control's middle and going up lets go there; the move keys
// (arrows, WASD) drag the joystick from its middle by the reach in their
// direction. Moving only sideways drags up by 0.01 of the reach as well, so
// a joystick that moves only when both axes are off zero still does.
class KeyboardPad {
public:
    // Fingers the pad's touches use, clear of the window's.
    static constexpr int kJoystickFinger = 1000;
    static constexpr int kFirstButtonFinger = 1001;
    static constexpr float kSidewaysLift = 0.01f;

    KeyboardPad(const engine::Scene& scene, UiEventSystem& events, KeyBindings bindings)
        : scene_(scene), events_(events), bindings_(std::move(bindings)), held_(bindings_.buttons.size()) {}

    // Once a tick, after the input has been fed.
    void Process(const engine::Input& input);

private:
    struct Held {
        bool down = false;
        engine::Vector2 at{};
    };

    void ProcessJoystick(const engine::Input& input);

    const engine::Scene& scene_;
    UiEventSystem& events_;
    KeyBindings bindings_;
    std::vector<Held> held_;
    Held joystick_;
    engine::Vector2 joystickCentre_{};
};

}  // namespace platform::ui
