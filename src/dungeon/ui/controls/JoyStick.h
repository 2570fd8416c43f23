#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::ui {
class UiEventSystem;
}

namespace dungeon {

// The battle pad's movement stick: a base that stays put and a thumb that
// follows the finger within ClampRadius of it. Presses and drags on its
// touch area become a start event, one drag event per frame with the
// thumb's deflection (each axis in -1..1, length at most 1, reported only
// while both axes are off zero) and a finish event; after the finger lifts
// the thumb springs back to the base. The thumb and the base share a
// parent. Without a thumb every event is ignored.
class JoyStick final : public platform::engine::Component, public platform::ui::UiEventHandler {
public:
    platform::ui::UiEvent<> onStartDelegate;
    platform::ui::UiEvent<platform::engine::Vector2> onDragDelegate;
    platform::ui::UiEvent<> onFinishDelegate;

    float joyStickPosX = 0.0f;
    float joyStickPosY = 0.0f;

    // The thumb and the base (designer values).
    platform::engine::ObjectHandle target;
    platform::engine::ObjectHandle mbackground;
    // The spring-back follows real rather than game-scaled frame time.
    bool ignoreTimeScale = false;
    float ClampRadius = 100.0f;
    float strength = 10.0f;
    // Template paths of the thumb and the base.
    ControlLinks links;
    // The touch system whose finger position the stick follows.
    platform::ui::UiEventSystem* events = nullptr;

    void SetEnableJoystick(bool enable);
    // Shows the stick and puts the thumb on that world point.
    void EnableWithPosition(platform::engine::Vector3 position);

    // Finger down on the stick (also the pad's forced release with false).
    void OnPress(bool pressed);
    void OnDrag();
    // The steps of a press and a drag for a finger at that world point.
    void PressAt(platform::engine::Vector3 world);
    void DragTo(platform::engine::Vector3 world);

    bool IsPressed() const { return mPressed; }
    bool IsSpringingBack() const { return springingBack_; }
    platform::engine::Vector3 Center() const { return center; }
    float SnapThreshold() const { return mThreshold; }

    void OnUiPress(bool pressed) override { OnPress(pressed); }
    void OnUiDrag(platform::engine::Vector2) override { OnDrag(); }

    // The frame's drag report, then a step of the spring-back; real and
    // scaled frame time differ only under slow motion or pause.
    void AfterFrame(float scaledDeltaTime, float realDeltaTime);

private:
    void Awake() override;
    void LateUpdate(float deltaTime) override { AfterFrame(deltaTime, deltaTime); }

    bool AcceptsInput() const;
    // Where the finger is, on the stick's interface plane; none without a
    // touch system or a camera drawing the stick.
    bool TouchWorldPoint(platform::engine::Vector3& world) const;
    // Puts the thumb at the world point, no farther than ClampRadius from
    // the base; the thumb's offset from the base.
    platform::engine::Vector3 PlaceThumb(platform::engine::Vector3 world);
    void SpringBackStep(float deltaTime);

    float posDivision = 0.01f;
    platform::engine::Vector3 center{};
    platform::engine::Vector3 targetPosition{};
    float mThreshold = 0.0f;
    bool mPressed = false;
    bool springingBack_ = false;
};

}  // namespace dungeon
