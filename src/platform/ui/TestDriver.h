#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace platform::ui {

class UiEventSystem;

// The screen point (pixels from the top left) of the object's middle as the
// interface camera drawing its layer sees it: its touch area's middle, else
// its widget's, else its position. None when no interface camera draws it.
std::optional<engine::Vector2> ScreenPointOf(const engine::Scene& scene, const engine::SceneObject& object);

// Drives an interface the way a player does, for tests and scripted runs:
// touches go through the real hit test, so a covered, hidden or disabled
// control cannot be tapped. Paths are as FindByPath reads them.
class TestDriver {
public:
    // `tick` runs one tick of the game; by default the scene's update, late
    // update and end of tick with the tick's length.
    TestDriver(engine::Scene& scene, UiEventSystem& events, std::function<void()> tick = {});

    engine::SceneObject* Find(std::string_view path) const;
    // Presses at the object's middle, runs a tick, and lets go there. True
    // when the press reached that object. Throws platform::Error when the
    // path names nothing or no interface camera draws it.
    bool Tap(std::string_view path);
    // Presses at the object's middle, moves by delta over `steps` ticks and
    // lets go. True when the press reached that object.
    bool Drag(std::string_view path, engine::Vector2 delta, int steps = 5);
    // Types the text into the selected input field (tap it first), then
    // runs a tick.
    void Type(std::string_view text);
    // The label's text on that object. Throws platform::Error when there is
    // no such object or it has no label.
    std::string Text(std::string_view path) const;
    // There, active in the hierarchy and not faded out.
    bool IsShown(std::string_view path) const;
    void AdvanceTicks(int ticks);

private:
    engine::SceneObject& Require(std::string_view path) const;
    engine::Vector2 PointOf(std::string_view path) const;

    engine::Scene& scene_;
    UiEventSystem& events_;
    std::function<void()> tick_;
};

}  // namespace platform::ui
