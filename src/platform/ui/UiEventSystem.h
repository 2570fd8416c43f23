#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"

namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace platform::ui {

class InputField;
class TouchArea;
class UiCamera;

// The interface's touch handling for one scene. A touch goes to the topmost
// touch area under it: interface cameras are asked from the highest depth
// down, and each camera's first hit wins, among the enabled areas on active
// objects of the layers it draws, the highest panel depth first, then widget
// depth, then the latest made. The pressed object is told of the press when
// the touch goes down and when it comes up, of a click when it comes up on
// the same object without a drag, and of a drag once the touch has moved
// more than dragThreshold pixels from where it went down.
class UiEventSystem {
public:
    explicit UiEventSystem(engine::Scene& scene) : scene_(scene) {}

    float dragThreshold = 10.0f;

    // The touch area under a screen point (pixels from the top left), or
    // null; with the camera that sees it.
    TouchArea* Raycast(engine::Vector2 screen, UiCamera** camera = nullptr) const;

    // Hands the tick's touches to the objects under them, then its typed
    // text and its Backspace and Return to the selected input field.
    void Process(const engine::Input& input);
    // The keyboard's step: what Process does with the tick's keys.
    void ProcessKeyboard(std::string_view text, bool backspace, bool submit);
    // The input field the last touch went down on, while it is shown; else null.
    InputField* Selected() const;
    // One touch's step: what Process does for each touch.
    void ProcessTouch(const engine::Touch& touch);

    // The object the last touch went down on; null when it went down on nothing.
    engine::SceneObject* LastHit() const { return lastHit_.Get(); }
    // Where the touch being handled is.
    engine::Vector2 CurrentTouchPosition() const { return currentPosition_; }

    // Every press, click and drag start, with the object it reached, raised
    // before the object's own handlers run (a tutorial that follows the
    // player's touches is done with a step before the screen it opens asks
    // for the next).
    UiEvent<engine::SceneObject&, bool> onAnyPress;
    UiEvent<engine::SceneObject&> onAnyClick;
    UiEvent<engine::SceneObject&> onAnyDragStart;

private:
    struct Pressed {
        int fingerId;
        engine::ObjectHandle target;
        engine::Vector2 start;
        bool dragging = false;
    };

    Pressed* FindPressed(int fingerId);
    void Press(const engine::Touch& touch);
    void Move(Pressed& pressed, const engine::Touch& touch);
    void Release(const engine::Touch& touch);

    engine::Scene& scene_;
    std::vector<Pressed> pressed_;
    engine::ObjectHandle lastHit_;
    engine::ObjectHandle selected_;
    engine::Vector2 currentPosition_{};
};

// The scene object at a path: the first segment names a root object, each
// further one a child of the one before ("UI/Pad/Attack"). Null when any
// segment is missing.
engine::SceneObject* FindByPath(const engine::Scene& scene, std::string_view path);
// The names from the object's root down to it, the path FindByPath reads
// (which finds the first object of those names).
std::string PathOf(const engine::SceneObject& object);
// The object at a path of child names below the object ("Panel/Label"), or
// null; an empty path names nothing.
engine::SceneObject* FindBelow(engine::SceneObject& object, std::string_view path);

}  // namespace platform::ui
