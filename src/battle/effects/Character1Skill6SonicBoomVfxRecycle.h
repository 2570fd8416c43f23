#pragma once

#include <memory>
#include <optional>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "core/routines/Routines.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {

// The sonic boom of hero 1's sixth skill: it plays its animation once and
// ends when the animation's clip has played through.
class Character1Skill6SonicBoomVfxRecycle : public av::ParticleAutoReturnToPool {
public:
    static constexpr const char* kAnimationObjectName = "Skill6_anim";
    static constexpr const char* kAnimatorState = "1_Skill6_Anim";

    // Seconds between two checks.
    float interval = 0.1f;
    platform::engine::ObjectHandle skill6AnimTransform;
    float elapsed = 0.0f;
    platform::anim::StateAnimator* animator = nullptr;
    // The first clip of the animator; none when there is no animation object.
    std::optional<platform::anim::StateAnimator::Clip> sonicBoom;
    bool isRecycled = false;

protected:
    // Starts the check, then finds the first active object named
    // "Skill6_anim" in the hierarchy (the object itself included), keeps its
    // animator and first clip, and restarts the animator in "1_Skill6_Anim".
    // Without that object the rule never ends the effect.
    void OnEnable() override;

private:
    // Every interval adds it to `elapsed`; once `elapsed` reaches the clip's
    // length the effect ends (once). The check also ends when a later life
    // has begun.
    static core::Routine CheckClip(std::weak_ptr<av::ParticleAutoReturnToPool> effect, int life);
};

}  // namespace battle
