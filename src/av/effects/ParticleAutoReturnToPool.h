#pragma once

#include <memory>

#include "core/routines/Routines.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class SceneObject;
}

namespace av {

// Ends a pooled effect: when its lifetime is over, or when a skill ends it
// early with OnExit, the effect leaves the object holding it and goes back
// to its pool, or is destroyed when it has none.
class ParticleAutoReturnToPool : public platform::engine::Component,
                                 public std::enable_shared_from_this<ParticleAutoReturnToPool> {
public:
    // Where an effect goes back to; the battle's effect pool gives itself
    // (OnCreate) to the effects it makes.
    class EffectPool {
    public:
        virtual ~EffectPool() = default;
        // Takes the effect's pooled item back.
        virtual void Return(platform::engine::SceneObject& effect) = 0;
    };

    // How often a life is checked, in seconds of scaled game time.
    static constexpr double kCheckInterval = 0.1;

    // Seconds of life; 0 or less: until the effect's particles die out.
    float timeToLive = -1.0f;

    void OnCreate(std::weak_ptr<EffectPool> pool) { ep_ = std::move(pool); }

    // Nothing once the object is destroyed. Otherwise the effect leaves its
    // parent, and the parent is destroyed when it lies on the "Default"
    // layer (a holder made for the effect; a character or a bone is left
    // alone). Then the effect returns to its pool; without one, it is
    // destroyed unless it is a pooled item (then it is left alone).
    void OnExit();
    // OnExit, if `id` is the current life (a routine of an earlier life
    // ends without effect).
    void OnExit(int id);

    int CoroutineId() const { return coroutineId_; }

protected:
    // Each activation is a new life: a countdown of timeToLive when it is
    // positive, otherwise a check of the particles every kCheckInterval.
    // The engine has no particle systems yet, so an effect without a
    // lifetime ends at its first check. Both run on the shared routine
    // runner and stop when the scene is cleared; without the runner the
    // life cannot run, which is logged.
    void OnEnable() override;
    void OnDestroy() override { destroyed_ = true; }

private:
    static core::Routine CountdownToDeath(std::weak_ptr<ParticleAutoReturnToPool> effect, float timeToLive, int id);
    static core::Routine CheckIfAlive(std::weak_ptr<ParticleAutoReturnToPool> effect, int id);

    std::weak_ptr<EffectPool> ep_;
    int coroutineId_ = 0;
    bool destroyed_ = false;
};

}  // namespace av
