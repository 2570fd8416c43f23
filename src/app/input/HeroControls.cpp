/*
 * Builds, once in the constructor, the list of control paths and the table of keys that Steers and
 * Holds then only look up. Without a '/' in the joystick's path there is no layout to go by, and
 * both answer false for everything.
 */
#include "app/input/HeroControls.h"

#include <algorithm>
#include <utility>

#include "platform/ui/KeyboardPad.h"

namespace app {
namespace {

using platform::engine::KeyCode;

constexpr auto kKeyCount = static_cast<std::size_t>(KeyCode::Count);

// The key moves the stick: it moves one of the input's axes.
bool MovesAnAxis(KeyCode key) {
    // A fresh input with this one key down, so no opposite key can cancel the axis.
    platform::engine::Input probe;
    probe.SetKey(key, true);
    return probe.GetAxisRaw("Horizontal") != 0.0f || probe.GetAxisRaw("Vertical") != 0.0f;
}

}  // namespace

HeroControls::HeroControls(const platform::ui::KeyBindings& bindings) {
    const std::size_t slash = bindings.joystickPath.rfind('/');
    if (slash == std::string::npos) return;
    // The slash stays on: for "UI/Pad/Stick" the layout is "UI/Pad/", which leaves out a button at
    // "UI/Pad2/Fire".
    const std::string_view layout = std::string_view(bindings.joystickPath).substr(0, slash + 1);
    for (std::string& form : bindings.PathsOf(bindings.joystickPath)) controls_.push_back(std::move(form));
    for (std::size_t code = 0; code < kKeyCount; ++code) {
        if (MovesAnAxis(static_cast<KeyCode>(code))) steeringKeys_[code] = true;
    }
    for (const auto& button : bindings.buttons) {
        if (!button.path.starts_with(layout)) continue;
        for (std::string& form : bindings.PathsOf(button.path)) controls_.push_back(std::move(form));
        steeringKeys_[static_cast<std::size_t>(button.key)] = true;
    }
}

bool HeroControls::Steers(KeyCode key) const {
    const auto code = static_cast<std::size_t>(key);
    return code < steeringKeys_.size() && steeringKeys_[code];
}

bool HeroControls::Holds(std::string_view path) const {
    return std::any_of(controls_.begin(), controls_.end(), [path](const std::string& control) {
        // The match must end at a path step: "Pad/Fire" holds "Pad/Fire/Icon" but not "Pad/Fire2".
        return path.starts_with(control) && (path.size() == control.size() || path[control.size()] == '/');
    });
}

}  // namespace app
