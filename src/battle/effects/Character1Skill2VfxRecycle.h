#pragma once

#include <memory>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "core/routines/Routines.h"

namespace battle {

// The hand effect of hero 1's second skill: it restarts the hand model's
// animations when it appears and ends when the hand model (its first child)
// is no longer active.
class Character1Skill2VfxRecycle : public av::ParticleAutoReturnToPool {
public:
    static constexpr const char* kHandName = "Vuzorir_rigging_tay_quy";
    static constexpr const char* kHandClip = "Skill2_hand";
    static constexpr const char* kAnimatorState = "Attack1";

    bool isRecycled = false;

protected:
    // Starts the check; when the first child is the hand model: stops its
    // clip, restarts the object's animator in "Attack1", plays the clip
    // again and activates the hand.
    void OnEnable() override;

private:
    // Every kCheckInterval: once the hand model is inactive, the effect ends
    // (once). The check also ends when a later life has begun.
    static core::Routine CheckHand(std::weak_ptr<av::ParticleAutoReturnToPool> effect, int life);
};

}  // namespace battle
