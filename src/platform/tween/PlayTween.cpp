#include "platform/tween/PlayTween.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/tween/Tweener.h"

namespace platform::tween {
namespace {

// The tweens of the group on the object, then those of its children's
// subtrees in order when asked.
void AppendGroupTweens(engine::SceneObject& object, int tweenGroup, bool includeChildren, std::vector<Tweener*>& found) {
    const auto from = static_cast<std::ptrdiff_t>(found.size());
    object.AppendComponents(found);
    found.erase(std::remove_if(found.begin() + from, found.end(),
                               [tweenGroup](const Tweener* tween) { return tween->tweenGroup != tweenGroup; }),
                found.end());
    if (!includeChildren) return;
    for (int i = 0; i < object.ChildCount(); ++i) AppendGroupTweens(*object.GetChild(i), tweenGroup, true, found);
}

// More than the tweens of any popup's group.
constexpr std::size_t kTweensOfAGroup = 16;

}  // namespace

void PlayTween::KeepRoomForPlays() { memory::KeepSpareLists<Tweener*>(1, kTweensOfAGroup); }

void PlayTween::Forget() {
    for (const Started& started : started_) {
        if (started.owner.Alive()) started.tween->RemoveOnFinished(started.token);
    }
    started_.clear();
}

int PlayTween::Play(bool forward) {
    engine::SceneObject* chosen = tweenTarget.Get();
    engine::SceneObject& target = chosen != nullptr ? *chosen : Owner();
    // A new play replaces the one under way: its callbacks are dropped.
    Forget();
    const uint64_t play = ++play_;
    forward_ = forward;
    if (!target.ActiveSelf()) target.SetActive(true);
    // The group as it stands now, in a list handed back for the next play (a
    // play started from a finish callback takes one of its own).
    memory::SpareList<Tweener*> tweens;
    AppendGroupTweens(target, tweenGroup, includeChildren, *tweens);
    running_ = static_cast<int>(tweens->size());
    for (Tweener* tween : *tweens) {
        // Small enough for the callback to hold in itself.
        const uint64_t token = tween->AddOnFinished([this, play] {
            if (play == play_) OneFinished(forward_);
        });
        started_.push_back({tween, tween->Owner().Handle(), token});
        tween->Play(forward);
        if (resetOnPlay) tween->ResetToBeginning();
    }
    if (running_ == 0) OneFinished(forward);
    return static_cast<int>(tweens->size());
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
