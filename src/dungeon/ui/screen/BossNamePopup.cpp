/*
 * Runs the boss-name banner as a countdown followed by a tween. Show opens the popup with its
 * widgets disabled and sets the time, Update counts it down, and StartSlide reveals the widgets
 * and plays the name's slide once the time drops below 0.
 */
#include "dungeon/ui/screen/BossNamePopup.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace dungeon {

using platform::engine::SceneObject;

namespace {

void SetWidgetEnabled(const platform::engine::ObjectHandle& handle, bool enabled) {
    if (SceneObject* object = handle.Get())
        if (auto* widget = object->GetComponent<platform::ui::Widget>()) widget->SetEnabled(enabled);
}

// A missing mark counts as the zero position, so the slide would start or end there.
platform::engine::Vector3 LocalPositionOf(const platform::engine::ObjectHandle& handle) {
    SceneObject* object = handle.Get();
    return object != nullptr ? object->GetTransform().LocalPosition() : platform::engine::Vector3{};
}

}  // namespace

void BossNamePopup::Show(std::string name, float delay) {
    SetShown(false);
    Open();
    bossName = std::move(name);
    if (SceneObject* label = lb_name.Get())
        if (auto* text = label->GetComponent<platform::ui::Label>()) text->text = bossName;
    time = delay;
}

void BossNamePopup::Update(float deltaTime) {
    // Below 0 means idle, which makes StartSlide run once per Show. With a delay of 0.05 and
    // frames of 0.02 the time goes 0.03, 0.01, -0.01, and the slide starts on the third frame. A
    // negative delay never starts it.
    if (time < 0.0f) return;
    time -= deltaTime;
    if (time < 0.0f) StartSlide();
}

void BossNamePopup::StartSlide() {
    SetShown(true);
    platform::tween::TweenPosition* tween = TweenPosition();
    // Without a tween the name is already visible and simply stays where it is.
    if (tween == nullptr) return;
    tween->delay = kSlideDelay;
    tween->from = LocalPositionOf(startPos);
    tween->to = LocalPositionOf(endPos);
    tween->ResetToBeginning();
    // Puts the name on the start mark at once, as the tween itself waits kSlideDelay before moving
    // it.
    if (SceneObject* label = lb_name.Get()) label->GetTransform().SetLocalPosition(tween->from);
    tween->PlayForward();
}

void BossNamePopup::SetShown(bool shown) {
    SetWidgetEnabled(bg, shown);
    SetWidgetEnabled(lb_name, shown);
}

platform::tween::TweenPosition* BossNamePopup::TweenPosition() const {
    SceneObject* label = lb_name.Get();
    return label != nullptr ? label->GetComponent<platform::tween::TweenPosition>() : nullptr;
}

}  // namespace dungeon
