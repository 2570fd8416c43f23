#pragma once

#include <memory>
#include <vector>

#include "core/routines/Routines.h"
#include "platform/engine/scene/Component.h"
#include "platform/memory/ObjectList.h"

namespace platform::engine {
class SceneObject;
}
namespace platform::render {
class ParticleSystem;
}

namespace av {

// Ends a pooled effect: when its lifetime is over, when its particles have
// died out, or when a skill ends it early with OnExit, the effect leaves the
// object holding it and goes back to its pool, or is destroyed when it has
// none.
class ParticleAutoReturnToPool : public platform::engine::Component,
                                 public std::enable_shared_from_this<ParticleAutoReturnToPool> {
public:
    // The lists of an effect's particle systems take size-class memory: an
    // effect's life finds them once, and effects live by the hundred.
    template <class Pointer>
    using ParticleList = platform::memory::ObjectList<Pointer>;

    // Where an effect goes back to; the battle's effect pool gives itself
    // (OnCreate) to the effects it makes.
    class EffectPool {
    public:
        virtual ~EffectPool() = default;
        // Takes the effect's pooled item back.
        virtual void Return(platform::engine::SceneObject& effect) = 0;
    };

    // One life of an effect: its countdown or its check of the particles.
    // A routine of an earlier life cannot end a later one. The routine that
    // runs a life holds it in its own frame (the routine frames are reused),
    // so a life allocates nothing of its own.
    class CoroutineWithId {
    public:
        CoroutineWithId(float timeToLive, int id, std::weak_ptr<ParticleAutoReturnToPool> partp)
            : timeToLive(timeToLive), id(id), partp(std::move(partp)) {}

        // Both run on the shared routine runner and stop when the scene is
        // cleared.
        static void StartCountDownToDeath(CoroutineWithId life);
        static void StartCheckIfAlive(CoroutineWithId life);
        // Every kCheckInterval adds it to `elapsed`; once the lifetime is
        // reached, the life ends.
        static core::Routine CountdownToDeath(CoroutineWithId life);
        // Every kCheckInterval, the first time kCheckInterval after the
        // start: the life ends when the effect has no particle effect, or
        // none of them (with their children) is alive any more.
        static core::Routine CheckIfAlive(CoroutineWithId life);

        float timeToLive;
        int id;
        std::weak_ptr<ParticleAutoReturnToPool> partp;
        float elapsed = 0.0f;
        // Found at the first check.
        ParticleList<std::weak_ptr<platform::render::ParticleSystem>> particle;
        bool particleFound = false;
        bool isAlive = true;
    };

    // How often a life is checked, in seconds of scaled game time.
    static constexpr double kCheckInterval = 0.1;

    // Seconds of life; 0 or less: until the effect's particles die out.
    float timeToLive = -1.0f;
    // The particle sizes were scaled (by scaleFactor) and are put back, from
    // initParticleScale in particle order, when the effect ends.
    bool isScaled = false;
    float scaleFactor = 1.0f;
    std::vector<float> initParticleScale;

    void OnCreate(std::weak_ptr<EffectPool> pool) { ep_ = std::move(pool); }
    // Keeps the effect with its holder for good: the life under way ends
    // without returning it, and later showings start none (for a screen that
    // shows the same effect again and again).
    void KeepWithHolder() {
        NewLife();
        SetEnabled(false);
    }

    // Nothing once the object is destroyed. Otherwise the particle sizes are
    // put back (DescaleEffect), the effect leaves its parent, and the parent
    // is destroyed when it lies on the "Default" layer (a holder made for the
    // effect; a character or a bone is left alone). Then the effect returns
    // to its pool; without one, it is destroyed unless it is a pooled item
    // (then it is left alone).
    void OnExit();
    // OnExit, if `id` is the current life (a routine of an earlier life
    // ends without effect).
    void OnExit(int id);
    // When isScaled: each particle effect gets back the start size stored at
    // its index (those without one keep theirs); isScaled is false after.
    void DescaleEffect();
    // The particle effects on the object, or when it has none those below
    // it (inactive ones too); none once the object is destroyed.
    ParticleList<std::shared_ptr<platform::render::ParticleSystem>> GetParticle() const;

    int CoroutineId() const { return coroutineId_; }

protected:
    // Each activation is a new life: a countdown of timeToLive when it is
    // positive, otherwise a check of the particles every kCheckInterval.
    // Without the routine runner the life cannot run, which is logged.
    void OnEnable() override;
    void OnDestroy() override { destroyed_ = true; }

    // Starts the inherited life (what OnEnable does), for variants that add
    // to it.
    void StartLife();
    // Numbers a new life and answers its number; a variant's routine ends
    // once a later life has begun.
    int NewLife() { return ++coroutineId_; }
    // Starts a routine of a life on the shared routine runner, stopped when
    // the scene is cleared; without the runner it is logged and not run.
    static void StartLifeRoutine(core::Routine routine);
    bool Destroyed() const { return destroyed_; }

private:
    std::weak_ptr<EffectPool> ep_;
    int coroutineId_ = 0;
    bool destroyed_ = false;
};

}  // namespace av
