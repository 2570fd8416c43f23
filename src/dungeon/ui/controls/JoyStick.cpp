/*
 * Turns touches into a thumb position and a deflection scaled by the clamp radius. A press or drag
 * is mapped from the screen to a world point, PlaceThumb holds the thumb within reach of the base,
 * and DragTo stores the result in joyStickPosX and joyStickPosY. AfterFrame then either reports
 * that deflection while the finger is down or moves the thumb back after release. mPressed and
 * springingBack_ choose between the two, and a press clears the spring.
 */
#include "dungeon/ui/controls/JoyStick.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Spring.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventSystem.h"

namespace dungeon {

using platform::engine::SceneObject;
using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {

constexpr float kJoyStickNoise = 1e-3f;

// Looks at components on the scene's root objects alone, not on their children, and takes the
// first enabled camera in root order that draws the object's layer.
const platform::ui::UiCamera* JoyStickCameraFor(const SceneObject& object) {
    const platform::engine::Scene& scene = object.OwnerScene();
    for (int i = 0; i < scene.RootCount(); ++i) {
        const auto* camera = scene.GetRoot(i)->GetComponent<platform::ui::UiCamera>();
        if (camera != nullptr && camera->Enabled() && camera->GetCamera().DrawsLayer(object.Layer())) return camera;
    }
    return nullptr;
}

}  // namespace

void JoyStick::Awake() {
    // The handles are empty until the links are resolved, and SetEnableJoystick below needs them
    // to show the thumb and the base.
    links.Resolve(Owner());
    // With a radius of 100 this is 0.01, which turns an offset of 50 into a deflection of 0.5. It
    // is worked out once, so a later change of ClampRadius doesn't reach it. The radius must not
    // be zero.
    posDivision = 1.0f / ClampRadius;
    SetEnableJoystick(true);
}

void JoyStick::SetEnableJoystick(bool enable) {
    if (SceneObject* thumb = target.Get()) thumb->SetActive(enable);
    if (SceneObject* base = mbackground.Get()) base->SetActive(enable);
    // Hiding the stick leaves the last deflection in place; showing it again clears it.
    if (enable) {
        joyStickPosX = 0.0f;
        joyStickPosY = 0.0f;
    }
}

void JoyStick::EnableWithPosition(Vector3 position) {
    SetEnableJoystick(true);
    center = position;
    if (SceneObject* thumb = target.Get()) thumb->GetTransform().SetPosition(position);
}

bool JoyStick::AcceptsInput() const { return target.Get() != nullptr && IsActiveAndEnabled(); }

bool JoyStick::TouchWorldPoint(Vector3& world) const {
    if (events == nullptr) return false;
    const platform::ui::UiCamera* camera = JoyStickCameraFor(Owner());
    if (camera == nullptr) return false;
    world = camera->ScreenToWorld(events->CurrentTouchPosition());
    return true;
}

void JoyStick::OnPress(bool pressed) {
    if (!AcceptsInput()) return;
    if (!pressed) {
        mPressed = false;
        // Listeners run before the spring starts, with IsPressed() already false and the last
        // deflection still readable. A release without an earlier press raises the event too.
        onFinishDelegate.Raise();
        springingBack_ = true;
        return;
    }
    Vector3 world;
    if (TouchWorldPoint(world)) {
        PressAt(world);
    } else {
        // With no touch system or camera the press still counts and the start event is raised, but
        // the thumb stays where it is.
        mPressed = true;
        springingBack_ = false;
        onStartDelegate.Raise();
    }
}

void JoyStick::OnDrag() {
    Vector3 world;
    if (AcceptsInput() && TouchWorldPoint(world)) DragTo(world);
}

void JoyStick::PressAt(Vector3 world) {
    if (!AcceptsInput()) return;
    mPressed = true;
    springingBack_ = false;
    // The start event comes before the thumb is placed, so its listeners still read the deflection
    // from before this press.
    onStartDelegate.Raise();
    center = world;
    PlaceThumb(world);
    DragTo(world);
}

void JoyStick::DragTo(Vector3 world) {
    if (!AcceptsInput()) return;
    const Vector3 offset = PlaceThumb(world);
    joyStickPosX = offset.x * posDivision;
    joyStickPosY = offset.y * posDivision;
}

// Sets the world position first and reads it back as a local one, which leaves the conversion to
// the transform; the offset then makes sense because thumb and base share a parent. Callers must
// have made sure that the thumb exists. Without a base the parent's origin takes its place.
Vector3 JoyStick::PlaceThumb(Vector3 world) {
    auto& thumb = target.Get()->GetTransform();
    thumb.SetPosition(world);
    const Vector3 base = mbackground.Get() != nullptr ? mbackground.Get()->GetTransform().LocalPosition() : Vector3{};
    Vector3 offset = thumb.LocalPosition() - base;
    offset.z = 0.0f;
    // The screen-to-world mapping leaves float noise far below a pixel; a
    // finger on the base's line must read as exactly on it.
    if (std::fabs(offset.x) < kJoyStickNoise) offset.x = 0.0f;
    if (std::fabs(offset.y) < kJoyStickNoise) offset.y = 0.0f;
    // Shortens the offset but keeps its direction: with a radius of 100, an offset of (300, 400)
    // has length 500 and becomes (60, 80).
    if (offset.Magnitude() > ClampRadius) offset = offset.Normalized() * ClampRadius;
    thumb.SetLocalPosition(base + offset);
    return offset;
}

void JoyStick::AfterFrame(float scaledDeltaTime, float realDeltaTime) {
    if (target.Get() == nullptr) return;
    // Returning here keeps the spring from pulling at a thumb that is still held.
    if (mPressed) {
        if (!onDragDelegate.Empty() && joyStickPosX != 0.0f && joyStickPosY != 0.0f) {
            onDragDelegate.Raise(Vector2{joyStickPosX, joyStickPosY});
        }
        return;
    }
    if (springingBack_) SpringBackStep(ignoreTimeScale ? realDeltaTime : scaledDeltaTime);
}

void JoyStick::SpringBackStep(float deltaTime) {
    auto& thumb = target.Get()->GetTransform();
    targetPosition = mbackground.Get() != nullptr ? mbackground.Get()->GetTransform().LocalPosition() : Vector3{};
    // The snap distance is a thousandth of the way back, measured at the first step that finds it
    // zero: 0.1 for a thumb 100 away. Later springs reuse that value.
    if (mThreshold == 0.0f) mThreshold = 0.001f * Vector3::Distance(thumb.LocalPosition(), targetPosition);
    const Vector3 moved = platform::tween::SpringLerp(thumb.LocalPosition(), targetPosition, strength, deltaTime);
    thumb.SetLocalPosition(moved);
    const Vector3 offset = moved - targetPosition;
    // The deflection shrinks along with the thumb, but no drag event carries it, since AfterFrame
    // raises those just while pressed.
    joyStickPosX = offset.x * posDivision;
    joyStickPosY = offset.y * posDivision;
    if (Vector3::Distance(moved, targetPosition) > mThreshold) return;
    // The thumb is set exactly on the base once it is near enough, so the deflection ends at zero
    // and the spring stops.
    thumb.SetLocalPosition(targetPosition);
    joyStickPosX = 0.0f;
    joyStickPosY = 0.0f;
    springingBack_ = false;
}

}  // namespace dungeon
