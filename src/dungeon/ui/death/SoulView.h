#pragma once

#include "battle/SoulFlightView.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::render {
class ParticleSystem;
}

namespace dungeon {

// A soul thrown from a fallen monster to the hero: after its delay it flies
// along a quadratic arc bulging 1 to 3 units up (drawn from the soul's
// generator for looks) to a point above the hero, following the hero as it
// moves; close by it homes in at 10 units a second and bursts on arrival
// with the hit effect and the pick-up sound. It moves by the frame time, so
// it follows the game's time scale. A soul whose target is gone stops where
// it is.
class SoulView : public platform::engine::Component, public battle::SoulFlightView {
public:
    // Squared distances: beyond this the soul arcs, within it it homes in.
    static constexpr float kArcRange = 0.2f;
    // Within this it has arrived.
    static constexpr float kArrivalRange = 0.1f;
    static constexpr float kHomingSpeed = 10.0f;
    static constexpr float kParticleStartSize = 0.32f;

    platform::engine::ObjectHandle target;
    platform::engine::Vector3 targetOffset{};
    platform::render::ParticleSystem* ParticleSystem = nullptr;
    platform::engine::Vector3 distance{};
    float delayMove = 0.0f;
    float time = 0.0f;
    float curveDuration = 0.5f;
    platform::engine::Vector3 start{};
    bool finishDrop = false;
    platform::engine::ObjectHandle fx;
    float ex = 0.0f;

    void SetTarget(platform::engine::SceneObject* newTarget) override;
    void SetServices(battle::SoulFlightServices given) override { services = std::move(given); }
    // The delayMove argument is not used: the soul waits `delay`.
    void StartEffect(platform::engine::SceneObject& effect, platform::engine::Vector3 offset, float delay,
                     float unusedDelayMove) override;

    // The arc's control point: the middle of start and end raised by ex.
    static platform::engine::Vector3 GetMidlePoint(platform::engine::Vector3 start, platform::engine::Vector3 end,
                                                   float ex);
    // The point at t of the quadratic curve p0, p1, p2 (t kept in 0..1).
    static platform::engine::Vector3 GetPoint(platform::engine::Vector3 p0, platform::engine::Vector3 p1,
                                              platform::engine::Vector3 p2, float t);

protected:
    // Whether the soul may fly this frame.
    virtual bool MayFly() const { return true; }
    // Whether an arrived soul may burst now; counts its own time first.
    virtual bool MayCollect(float) { return true; }
    // The soul kind's own start after the shared one.
    virtual void StartFlight() { finishDrop = true; }
    battle::SoulFlightServices services;

private:
    void Update(float deltaTime) override;
    void Arrive(platform::engine::Vector3 aim);
};

// A soul that first scatters to a random point within 3 units of the body
// (its position tween), then flies as a SoulView does, and bursts only once
// delayCollection seconds have passed since the scatter ended, hovering at
// the hero until then.
class SoulView2 final : public SoulView {
public:
    static constexpr float kScatterRadius = 3.0f;

    float elapsed = 0.0f;
    float delayCollection = 1.5f;
    // The object carrying the scatter's position tween; the soul itself
    // when none is named.
    platform::engine::ObjectHandle TweenPosition;

protected:
    bool MayFly() const override { return finishDrop; }
    bool MayCollect(float deltaTime) override;
    void StartFlight() override;
};

}  // namespace dungeon
