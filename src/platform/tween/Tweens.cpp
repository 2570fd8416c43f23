/*
 * Turns the eased share from Tweener into a property of the object by blending from and to. The
 * widget, panel or sprite is looked up at every sample, and an object without one is left
 * unchanged.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace platform::tween {
namespace {

// Not limited to the two ends: 10 to 20 at 1.2 gives 22, so a curve may overshoot.
engine::Vector3 LerpTweenVector(engine::Vector3 from, engine::Vector3 to, float eased) { return from + (to - from) * eased; }
float LerpTweenValue(float from, float to, float eased) { return from + (to - from) * eased; }

}  // namespace

void TweenPosition::OnSample(float eased, bool) {
    const engine::Vector3 at = LerpTweenVector(from, to, eased);
    if (worldSpace) {
        GetTransform().SetPosition(at);
    } else {
        GetTransform().SetLocalPosition(at);
    }
}

void TweenScale::OnSample(float eased, bool) { GetTransform().SetLocalScale(LerpTweenVector(from, to, eased)); }

// The panel is faded only when the object has no widget.
void TweenAlpha::OnSample(float eased, bool) {
    const float alpha = std::clamp(LerpTweenValue(from, to, eased), 0.0f, 1.0f);
    if (auto* widget = Owner().GetComponent<ui::Widget>()) {
        widget->alpha = alpha;
    } else if (auto* panel = Owner().GetComponent<ui::Panel>()) {
        panel->alpha = alpha;
    }
}

void TweenHeight::OnSample(float eased, bool) {
    // Overshoot past the larger height is kept, but a negative height becomes 0.
    if (auto* widget = Owner().GetComponent<ui::Widget>()) widget->height = std::max(0.0f, LerpTweenValue(from, to, eased));
}

void TweenFill::OnSample(float eased, bool) {
    if (auto* sprite = Owner().GetComponent<ui::Sprite>()) {
        sprite->fillAmount = std::clamp(LerpTweenValue(from, to, eased), 0.0f, 1.0f);
    }
}

}  // namespace platform::tween
