/*
 * Reads key bindings from JSON and replays the keys as touches on the event system. Load parses a
 * file and FromJson checks it; Process then turns each bound key into Began and Ended touches, and
 * ProcessJoystick adds Moved ones for the move keys. held_ and joystick_ remember what was sent,
 * so an Ended touch goes out only after its Began and at the last place sent. An entry of held_,
 * the button of the same index and the finger numbered from that index belong together, so the
 * order of the buttons must not change afterwards.
 */
#include "platform/ui/KeyboardPad.h"


#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/WholeFile.h"
#include "platform/engine/scene/Scene.h"
#include "platform/json/Json.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"

namespace platform::ui {
namespace {

// The middle of the shown control at the path on the screen; none when it
// is missing, hidden or drawn by no interface camera.
std::optional<engine::Vector2> PadControlPoint(const engine::Scene& scene, std::string_view path) {
    const engine::SceneObject* object = FindByPath(scene, path);
    if (object == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
    return ScreenPointOf(scene, *object);
}

// The first of the path's forms that shows.
std::optional<engine::Vector2> PadControlPoint(const engine::Scene& scene, const KeyBindings& bindings,
                                               std::string_view path) {
    // The path as written comes first; a control that is missing or hidden there falls through to
    // the next form.
    for (const std::string& form : bindings.PathsOf(path))
        if (const auto at = PadControlPoint(scene, form)) return at;
    return std::nullopt;
}

}  // namespace

KeyBindings KeyBindings::FromJson(const json::Json& bindings, std::string_view source) {
    if (!bindings.is_object()) throw Error(fmt::format("Key bindings '{0}' are not a JSON object", source));
    KeyBindings read;
    if (const auto buttons = bindings.find("buttons"); buttons != bindings.end()) {
        if (!buttons->is_object()) throw Error(fmt::format("Key bindings '{0}': 'buttons' is not an object", source));
        for (const auto& [name, path] : buttons->items()) {
            const auto key = engine::KeyCodeFromName(name);
            if (!key) throw Error(fmt::format("Key bindings '{0}': '{1}' names no key", source, name));
            if (!path.is_string() || path.get<std::string>().empty()) {
                throw Error(fmt::format("Key bindings '{0}': key '{1}' needs a control path", source, name));
            }
            read.buttons.push_back({*key, path.get<std::string>()});
        }
    }
    if (const auto joystick = bindings.find("joystick"); joystick != bindings.end()) {
        const auto path = joystick->is_object() ? joystick->find("path") : joystick->end();
        // The object test comes first, so the path iterator is looked at only when the joystick is
        // an object.
        if (!joystick->is_object() || path == joystick->end() || !path->is_string()) {
            throw Error(fmt::format("Key bindings '{0}': 'joystick' needs a 'path'", source));
        }
        read.joystickPath = path->get<std::string>();
        if (const auto reach = joystick->find("reach"); reach != joystick->end()) {
            if (!reach->is_number() || reach->get<float>() <= 0.0f) {
                throw Error(fmt::format("Key bindings '{0}': the joystick's 'reach' is a number above 0", source));
            }
            read.joystickReach = reach->get<float>();
        }
    }
    if (const auto aliases = bindings.find("samePadAt"); aliases != bindings.end()) {
        if (!aliases->is_object()) throw Error(fmt::format("Key bindings '{0}': 'samePadAt' is not an object", source));
        for (const auto& [prefix, others] : aliases->items()) {
            if (prefix.empty() || !others.is_array())
                throw Error(fmt::format("Key bindings '{0}': 'samePadAt' gives a prefix a list of other prefixes", source));
            for (const auto& other : others) {
                if (!other.is_string() || other.get<std::string>().empty())
                    throw Error(fmt::format("Key bindings '{0}': the other prefixes of '{1}' are paths", source, prefix));
                // Flattened to one pair for each other prefix, so a prefix with two others gives
                // two entries.
                read.samePadAt.push_back({prefix, other.get<std::string>()});
            }
        }
    }
    return read;
}

std::vector<std::string> KeyBindings::PathsOf(std::string_view path) const {
    std::vector<std::string> forms{std::string(path)};
    // With "UI/Pad/" also at "UI/OtherScreen/Pad/", "UI/Pad/Attack" adds
    // "UI/OtherScreen/Pad/Attack". Prefixes are matched against the given path alone, so aliases
    // do not chain.
    for (const PadAlias& alias : samePadAt)
        if (path.starts_with(alias.prefix)) forms.push_back(alias.otherPrefix + std::string(path.substr(alias.prefix.size())));
    return forms;
}

KeyBindings KeyBindings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw Error(fmt::format("Key bindings '{0}' cannot be read", file.string()));
    try {
        return FromJson(json::Parse(*text), file.string());
    } catch (const Error& error) {
        const std::string message = error.what();
        // Errors from FromJson already begin this way and name the file; others get the name put
        // in front. Rewording those messages would name the file twice.
        if (message.rfind("Key bindings", 0) == 0) throw;
        throw Error(fmt::format("Key bindings '{0}': {1}", file.string(), message));
    }
}

void KeyboardPad::Process(const engine::Input& input) {
    for (std::size_t i = 0; i < bindings_.buttons.size(); ++i) {
        const KeyBindings::Button& button = bindings_.buttons[i];
        Held& held = held_[i];
        // A finger of its own for each binding lets several keys be held at once as separate
        // touches.
        const int finger = kFirstButtonFinger + static_cast<int>(i);
        if (input.GetKeyDown(button.key) && !held.down) {
            if (const auto at = PadControlPoint(scene_, bindings_, button.path)) {
                // The place is kept so that the release lands where the press did, even if the
                // control has since moved or been hidden. When no control shows, nothing is held
                // and no release follows.
                held = {true, *at};
                events_.ProcessTouch({finger, *at, {}, engine::TouchPhase::Began});
            }
        }
        // Checked after the press, so a key that went down and up within one tick still sends both
        // touches.
        if (held.down && !input.GetKey(button.key)) {
            held.down = false;
            events_.ProcessTouch({finger, held.at, {}, engine::TouchPhase::Ended});
        }
    }
    ProcessJoystick(input);
}

void KeyboardPad::ProcessJoystick(const engine::Input& input) {
    if (bindings_.joystickPath.empty()) return;
    const float x = input.GetAxisRaw("Horizontal");
    float y = input.GetAxisRaw("Vertical");
    // For x = 1 and a reach of 60, the target lies 60 to the right of the centre and 0.6 above it.
    if (x != 0.0f && y == 0.0f) y = kSidewaysLift;
    const bool moving = x != 0.0f || y != 0.0f;
    if (!moving) {
        if (joystick_.down) {
            joystick_.down = false;
            // Let go at the last dragged place, not at the centre.
            events_.ProcessTouch({kJoystickFinger, joystick_.at, {}, engine::TouchPhase::Ended});
        }
        return;
    }
    if (!joystick_.down) {
        // Looked up only when a drag starts; the centre then stays fixed until the keys are let
        // go. If the stick does not show, each tick with a move key held tries again.
        const auto centre = PadControlPoint(scene_, bindings_, bindings_.joystickPath);
        if (!centre) return;
        joystickCentre_ = *centre;
        joystick_ = {true, *centre};
        // There is no return here: the same tick goes on to send the first Moved touch.
        events_.ProcessTouch({kJoystickFinger, *centre, {}, engine::TouchPhase::Began});
    }
    // Screen y grows downwards: up on the keys is up on the screen.
    const engine::Vector2 target = joystickCentre_ + engine::Vector2{x, -y} * bindings_.joystickReach;
    // The target is measured from the fixed centre, so a direction held steady gives the same
    // point and sends nothing more.
    if (target == joystick_.at) return;
    // The delta runs from the last place sent: turning from right (60, -0.6) to up (0, -60), both
    // relative to the centre, gives (-60, -59.4).
    const engine::Vector2 delta = target - joystick_.at;
    joystick_.at = target;
    events_.ProcessTouch({kJoystickFinger, target, delta, engine::TouchPhase::Moved});
}

}  // namespace platform::ui
