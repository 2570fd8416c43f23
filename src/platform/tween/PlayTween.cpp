#include "platform/tween/PlayTween.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweener.h"

namespace platform::tween {
namespace {

void CollectGroupTweens(engine::SceneObject& object, std::vector<Tweener*>& found) {
    for (Tweener* tween : object.GetComponents<Tweener>()) found.push_back(tween);
    for (int i = 0; i < object.ChildCount(); ++i) CollectGroupTweens(*object.GetChild(i), found);
}

}  // namespace

void PlayTween::Forget() {
    for (const Started& started : started_) {
        if (started.owner.Alive()) started.tween->RemoveOnFinished(started.token);
    }
    started_.clear();
}

std::vector<Tweener*> PlayTween::GroupTweens(engine::SceneObject& target) const {
    std::vector<Tweener*> all;
    if (includeChildren) {
        CollectGroupTweens(target, all);
    } else {
        all = target.GetComponents<Tweener>();
    }
    std::vector<Tweener*> group;
    for (Tweener* tween : all) {
        if (tween->tweenGroup == tweenGroup) group.push_back(tween);
    }
    return group;
}

int PlayTween::Play(bool forward) {
    engine::SceneObject* chosen = tweenTarget.Get();
    engine::SceneObject& target = chosen != nullptr ? *chosen : Owner();
    // A new play replaces the one under way: its callbacks are dropped.
    Forget();
    const uint64_t play = ++play_;
    if (!target.ActiveSelf()) target.SetActive(true);
    const std::vector<Tweener*> tweens = GroupTweens(target);
    running_ = static_cast<int>(tweens.size());
    for (Tweener* tween : tweens) {
        const uint64_t token = tween->AddOnFinished([this, play, forward] {
            if (play == play_) OneFinished(forward);
        });
        started_.push_back({tween, tween->Owner().Handle(), token});
        tween->Play(forward);
        if (resetOnPlay) tween->ResetToBeginning();
    }
    if (running_ == 0) OneFinished(forward);
    return static_cast<int>(tweens.size());
}

void PlayTween::OneFinished(bool forward) {
    if (running_ > 0 && --running_ > 0) return;
    Forget();
    engine::SceneObject* chosen = tweenTarget.Get();
    engine::SceneObject& target = chosen != nullptr ? *chosen : Owner();
    const bool disable = (forward && disableWhenFinished == DisableCondition::DisableAfterForward) ||
                         (!forward && disableWhenFinished == DisableCondition::DisableAfterReverse);
    onFinished_.Raise();
    if (disable) target.SetActive(false);
}

}  // namespace platform::tween
