#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace platform::render {

struct ParticleArt;

// A particle effect: it keeps the timing that decides whether the effect is
// still alive, and with art its particles are drawn from its age (the
// simulation never reads them). Played, it ages with the
// scene's scaled time; it is alive while it is younger than its duration,
// start delay and start lifetime together, or while it loops. Switched on
// with playOnAwake it plays from the start; switched off, it stops and
// clears.
class ParticleSystem : public engine::Component {
public:
    // Ageing only while it plays, it is idle until played.
    ParticleSystem() { SetFrameHooksIdle(true); }

    float duration = 5.0f;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSize = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    // Shared by the copies; null for an effect that draws nothing.
    std::shared_ptr<const ParticleArt> art;

    // Plays from the start (a paused effect goes on where it stood).
    void Play(bool withChildren = true);
    // Stops emitting and clears: the effect is no longer alive.
    void Stop(bool withChildren = true);
    // Forgets the particles already made: the age starts again from 0.
    void Clear(bool withChildren = true);
    // Holds the effect where it is; Play goes on from there.
    void Pause(bool withChildren = true);

    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    // Seconds of scaled time since the effect was played.
    float Age() const { return age_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    bool AliveSelf() const;
    // An effect that does not age leaves the scene's per-frame visits.
    void RefreshIdle() { SetFrameHooksIdle(!IsPlaying()); }
    template <class Action>
    void ForEach(bool withChildren, Action action);

    bool playing_ = false;
    bool paused_ = false;
    float age_ = 0.0f;
};

}  // namespace platform::render
