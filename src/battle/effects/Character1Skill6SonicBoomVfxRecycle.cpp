/*
 * Each appearance of the effect starts a new life with its own timed check, then looks for the
 * animated object and restarts its animator. The check works on the state OnEnable leaves in the
 * effect: it adds up its intervals and calls OnExit once the sum reaches the clip's length. The
 * life number ties a check to the appearance that started it.
 */
#include "battle/effects/Character1Skill6SonicBoomVfxRecycle.h"

#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

platform::engine::SceneObject* FirstActiveNamed(platform::engine::SceneObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (platform::engine::SceneObject* found = FirstActiveNamed(*object.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

void Character1Skill6SonicBoomVfxRecycle::OnEnable() {
    elapsed = 0.0f;
    isRecycled = false;
    animator = nullptr;
    sonicBoom.reset();
    const int life = NewLife();
    StartLifeRoutine(CheckClip(weak_from_this(), life));
    platform::engine::SceneObject* animated = FirstActiveNamed(Owner(), kAnimationObjectName);
    if (!animated) return;
    skill6AnimTransform = animated->Handle();
    animator = animated->GetComponent<platform::anim::StateAnimator>();
    if (!animator) return;
    if (const auto* first = animator->FirstClip()) sonicBoom = *first;
    animator->Restart(kAnimatorState);
}

core::Routine Character1Skill6SonicBoomVfxRecycle::CheckClip(
    std::weak_ptr<av::ParticleAutoReturnToPool> effect, int life) {
    while (true) {
        float wait = 0.0f;
        // This shared pointer is gone before the wait begins, so a waiting check does not keep the
        // effect alive.
        if (const auto alive = std::static_pointer_cast<Character1Skill6SonicBoomVfxRecycle>(effect.lock())) wait = alive->interval;
        co_await core::WaitSeconds{wait};
        const auto alive = std::static_pointer_cast<Character1Skill6SonicBoomVfxRecycle>(effect.lock());
        if (!alive || alive->CoroutineId() != life) co_return;
        alive->elapsed += alive->interval;
        // With an interval of 0.1 and a clip of 0.25 seconds, the third check (0.3) ends the
        // effect. Without a clip the loop runs on until the effect is gone or a new life begins.
        if (alive->sonicBoom && alive->elapsed >= alive->sonicBoom->length && !alive->isRecycled) {
            alive->OnExit();
            alive->isRecycled = true;
            alive->elapsed = 0.0f;
            co_return;
        }
    }
}

}  // namespace battle
