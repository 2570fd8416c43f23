/*
 * Drives the interface from a path: the path is resolved to an object, the object to a screen
 * point, and made-up touches at that point go to the event system with game ticks in between.
 * ScreenPointOf is the piece that deals with cameras; Tap and Drag add the press, the release and
 * the check of what the press hit. The driver holds references to the scene and the event system,
 * so both have to outlive it.
 */
#include "platform/ui/TestDriver.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

std::optional<engine::Vector2> ScreenPointOf(const engine::Scene& scene, const engine::SceneObject& object) {
    const UiCamera* camera = UiCamera::Drawing(scene, object);
    if (camera == nullptr) return std::nullopt;
    engine::Vector3 middle = object.GetTransform().Position();
    if (const auto* area = object.GetComponent<TouchArea>()) {
        middle = area->WorldCenter();
    } else if (const auto* widget = object.GetComponent<Widget>()) {
        const engine::Rect rect = widget->WorldRect();
        // The rectangle gives only x and y, so the object's own z is kept.
        middle = {rect.Center().x, rect.Center().y, middle.z};
    }
    return camera->WorldToScreen(middle);
}

TestDriver::TestDriver(engine::Scene& scene, UiEventSystem& events, std::function<void()> tick)
    : scene_(scene), events_(events), tick_(std::move(tick)) {
    if (!tick_) {
        // The lambda holds the scene itself and not the driver, so it does not depend on where the
        // driver lives. FlushDestroyed comes last, after both updates have run.
        tick_ = [&scene] {
            const auto step = static_cast<float>(engine::MainLoop::kTickSeconds);
            scene.Update(step);
            scene.LateUpdate(step);
            scene.FlushDestroyed();
        };
    }
}

engine::SceneObject* TestDriver::Find(std::string_view path) const { return FindByPath(scene_, path); }

engine::SceneObject& TestDriver::Require(std::string_view path) const {
    engine::SceneObject* found = Find(path);
    if (found == nullptr) throw Error(fmt::format("No interface object at '{0}'", path));
    return *found;
}

engine::Vector2 TestDriver::PointOf(std::string_view path) const {
    const auto point = ScreenPointOf(scene_, Require(path));
    if (!point) throw Error(fmt::format("No interface camera draws '{0}'", path));
    return *point;
}

bool TestDriver::Tap(std::string_view path) {
    const engine::Vector2 point = PointOf(path);
    const engine::SceneObject& target = Require(path);
    events_.ProcessTouch({engine::Input::kMouseFinger, point, {}, engine::TouchPhase::Began});
    // Read before the tick, since a tick can destroy the target or change the last hit; only
    // addresses are compared.
    const bool reached = events_.LastHit() == &target;
    AdvanceTicks(1);
    events_.ProcessTouch({engine::Input::kMouseFinger, point, {}, engine::TouchPhase::Ended});
    return reached;
}

bool TestDriver::Drag(std::string_view path, engine::Vector2 delta, int steps) {
    engine::Vector2 point = PointOf(path);
    const engine::SceneObject& target = Require(path);
    events_.ProcessTouch({engine::Input::kMouseFinger, point, {}, engine::TouchPhase::Began});
    const bool reached = events_.LastHit() == &target;
    // Zero or negative steps count as one move, which also keeps the division below defined. A
    // delta of (100, 0) in 5 steps sends five moves of 20 pixels, with six ticks between press and
    // release.
    const int count = steps > 0 ? steps : 1;
    const engine::Vector2 step = delta * (1.0f / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        AdvanceTicks(1);
        point = point + step;
        events_.ProcessTouch({engine::Input::kMouseFinger, point, step, engine::TouchPhase::Moved});
    }
    AdvanceTicks(1);
    events_.ProcessTouch({engine::Input::kMouseFinger, point, {}, engine::TouchPhase::Ended});
    return reached;
}

std::string TestDriver::Text(std::string_view path) const {
    const auto* label = Require(path).GetComponent<Label>();
    if (label == nullptr) throw Error(fmt::format("The interface object at '{0}' has no label", path));
    return label->text;
}

bool TestDriver::IsShown(std::string_view path) const {
    const engine::SceneObject* found = Find(path);
    // A missing object is simply not shown, so unlike Text this does not throw for it.
    if (found == nullptr || !found->ActiveInHierarchy()) return false;
    return AlphaOfChain(*found) > 0.0f;
}

void TestDriver::Type(std::string_view text) {
    events_.ProcessKeyboard(text, false, false);
    tick_();
}

void TestDriver::AdvanceTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) tick_();
}

}  // namespace platform::ui
