/*
 * Drives the mask quad's opacity from the hero's health. Play compares each new share with the
 * previous one and sets two flags, one for a single hurt pulse and one for the repeating
 * low-health pulse; Update then advances whichever is due, the hurt pulse first. Both share one
 * clock and one curve, and Init must run before them to find the quad and store its tint.
 */
#include "dungeon/ui/screen/WarningMaskView.h"

#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Widget.h"

namespace dungeon {

using platform::engine::SceneObject;

namespace {

// The mask template lays its quad out for a 4:3 screen; wider screens
// stretch it by their aspect over that one.
constexpr float kQuadAspect = 0.75f;

}  // namespace

platform::ui::Widget* WarningMaskView::Quad() const {
    SceneObject* object = rend.Get();
    return object != nullptr ? object->GetComponent<platform::ui::Widget>() : nullptr;
}

void WarningMaskView::Init() {
    links.Resolve(Owner());
    if (platform::ui::Widget* quad = Quad()) {
        // The tint is kept because Advance rebuilds the colour from it every frame, replacing only
        // the opacity.
        c = quad->color;
        quad->color.a = 0.0f;
    }
    prevPercent = 1.0f;
    isPlaying = false;
    isLooping = false;
    SetActive(false);
}

void WarningMaskView::Scale() {
    SceneObject* quad = rend.Get();
    if (quad == nullptr) return;
    // The search starts at the view's own object and climbs; the nearest camera with a positive
    // pixel height decides. Without one the quad keeps its scale.
    for (const SceneObject* at = &Owner(); at != nullptr; at = at->Parent()) {
        const auto* camera = at->GetComponent<platform::engine::Camera>();
        if (camera == nullptr || camera->PixelHeight() <= 0) continue;
        const float width = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
        // At 1920x1080 the aspect is about 1.78, giving a scale of about 1.33; at 1024x768 it is
        // exactly 1.
        quad->GetTransform().SetLocalScale({width * kQuadAspect, 1.0f, 1.0f});
        return;
    }
}

void WarningMaskView::Play(float percent) {
    if (percent < prevPercent) {
        if (isPlaying || isLooping) return;
        isPlaying = true;
        curTime = 0.0f;
        SetActive(true);
        // A fall from 0.5 to 0.2 sets both flags, so the repeating pulse follows the hurt pulse. A
        // fall to 0 gives the hurt pulse alone, and exactly 0.3 does not count as low.
        if (percent > 0.0f && percent < HP_THRESHOLD) ActivateLoop();
    } else if (percent >= HP_THRESHOLD && isLooping) {
        DeactivateLoop();
    }
    prevPercent = percent;
}

void WarningMaskView::SetActive(bool value) {
    if (SceneObject* quad = rend.Get()) quad->SetActive(value);
}

void WarningMaskView::ActivateLoop() {
    if (isLooping) return;
    isLooping = true;
    SetActive(true);
}

void WarningMaskView::DeactivateLoop() {
    if (!isLooping) return;
    isLooping = false;
    SetActive(false);
}

void WarningMaskView::Stop() {
    isPlaying = false;
    if (!isLooping) SetActive(false);
}

void WarningMaskView::Update(float deltaTime) {
    if (isPlaying) {
        Advance(deltaTime, duration, 1.0f);
        if (curTime >= duration) Stop();
    } else if (isLooping) {
        // The switch is read only here, so a hurt pulse still plays while the warning is off.
        // Switching it on again does not by itself resume the pulsing.
        if (!enable) {
            DeactivateLoop();
            return;
        }
        Advance(deltaTime, loopCircle, loopAlpha);
        // The overshoot is dropped: with a length of 1 second, a clock at 1.02 restarts from 0.
        if (curTime >= loopCircle) curTime = 0.0f;
    }
}

void WarningMaskView::Advance(float deltaTime, float length, float factor) {
    // The clock moves before the quad is checked, so pulses still end when there is no quad.
    curTime += deltaTime;
    platform::ui::Widget* quad = Quad();
    if (quad == nullptr) return;
    // A length of 0 reads the curve at its end instead of dividing by zero; 0.5 seconds into a
    // 2-second pulse reads it at 0.25.
    const float shareOfPulse = length > 0.0f ? curTime / length : 1.0f;
    quad->color = {c.r, c.g, c.b, curve.Evaluate(shareOfPulse) * factor};
}

bool WarningMaskView::IsShown() const {
    const SceneObject* quad = rend.Get();
    return quad != nullptr && quad->ActiveSelf();
}

platform::engine::Color WarningMaskView::MaskColor() const {
    const platform::ui::Widget* quad = Quad();
    return quad != nullptr ? quad->color : platform::engine::Color{};
}

}  // namespace dungeon
