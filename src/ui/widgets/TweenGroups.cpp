/*
 * Starts or rewinds the tweens on one object that share a group number, leaving its tweens of
 * other groups untouched.
 */
#include "ui/widgets/TweenGroups.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace ui {

void PlayTweenGroup(platform::engine::SceneObject& object, int group, std::optional<float> delay,
                    std::optional<float> duration) {
    for (auto* tween : object.GetComponents<platform::tween::Tweener>()) {
        if (tween->tweenGroup != group) continue;
        // A given delay or duration is written into the tween itself, so a later call without them
        // plays with these values.
        if (delay) tween->delay = *delay;
        if (duration) tween->duration = *duration;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ResetTweenGroup(platform::engine::SceneObject& object, int group) {
    for (auto* tween : object.GetComponents<platform::tween::Tweener>()) {
        if (tween->tweenGroup != group) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
}

}  // namespace ui
