/*
 * Replays the hand's clip and the animator state on each enable, while a polling routine ends the
 * effect through OnExit once the hand model is inactive.
 */
#include "battle/effects/Character1Skill2VfxRecycle.h"

#include "core/Dbug.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

// Looks at the first child only: a hand at a later index counts as none.
platform::engine::SceneObject* HandModel(const platform::engine::SceneObject& effect) {
    if (effect.ChildCount() == 0) return nullptr;
    platform::engine::SceneObject* first = effect.GetChild(0);
    return first->Name() == Character1Skill2VfxRecycle::kHandName ? first : nullptr;
}

}  // namespace

void Character1Skill2VfxRecycle::OnEnable() {
    isRecycled = false;
    const int life = NewLife();
    StartLifeRoutine(CheckHand(weak_from_this(), life));
    platform::engine::SceneObject* hand = HandModel(Owner());
    // The routine is already running by now, so without a hand it keeps polling and ends nothing
    // until one is there.
    if (!hand) return;
    auto* clip = hand->GetComponent<platform::anim::ClipAnimation>();
    if (clip) clip->Stop(kHandClip);
    if (auto* animator = Owner().GetComponent<platform::anim::StateAnimator>()) {
        animator->Restart(kAnimatorState);
    }
    if (clip) clip->Play(kHandClip);
    hand->SetActive(true);
    core::Dbug::Log(kHandClip, " is playing: ", clip && clip->IsPlaying(kHandClip) ? "true" : "false");
}

core::Routine Character1Skill2VfxRecycle::CheckHand(std::weak_ptr<av::ParticleAutoReturnToPool> effect,
                                                                         int life) {
    while (true) {
        co_await core::WaitSeconds{kCheckInterval};
        // Locked anew after each wait and dropped before the next, so the routine never keeps the
        // effect alive while it sleeps.
        const auto alive = std::static_pointer_cast<Character1Skill2VfxRecycle>(effect.lock());
        // A routine left from an earlier enable stops here instead of ending the newer use.
        if (!alive || alive->CoroutineId() != life) co_return;
        const platform::engine::SceneObject* hand = HandModel(alive->Owner());
        if (hand && !hand->ActiveInHierarchy() && !alive->isRecycled) {
            alive->OnExit();
            alive->isRecycled = true;
            co_return;
        }
    }
}

}  // namespace battle
