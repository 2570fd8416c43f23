/*
 * Flies a soul to its target frame by frame and ends it there. StartEffect attaches the visual
 * effect and fixes the arc's start, delay and bulge, then Update moves the object until Arrive
 * destroys it. SetServices must come before StartEffect, which draws random numbers from them. The
 * scattering kind changes the flight through three hooks: StartFlight, MayFly and MayCollect.
 */
#include "dungeon/ui/death/SoulView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/effects/BattleEffects.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace dungeon {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

Vector3 ClampedLerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

// Never overshoots: a gap of 0.4 with a step of 0.16 covers 40 percent of the way, and a gap of
// 0.16 or less lands exactly on the goal.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 gap = to - from;
    const float length = gap.Magnitude();
    if (length <= maxStep || length == 0.0f) return to;
    return from + gap * (maxStep / length);
}

// The first particle system on the object or below it.
platform::render::ParticleSystem* FirstParticleSystem(SceneObject& object) {
    // Depth first: the object itself wins over its children, and an earlier child's whole subtree
    // over a later child.
    if (auto* particles = object.GetComponent<platform::render::ParticleSystem>()) return particles;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto* particles = FirstParticleSystem(*object.GetChild(i))) return particles;
    return nullptr;
}

}  // namespace

Vector3 SoulView::GetMidlePoint(Vector3 start, Vector3 end, float ex) {
    return (start + end) * 0.5f + Vector3{0.0f, ex, 0.0f};
}

// From (0,0,0) to (4,0,0) with ex 2 the control point is (2,2,0), and t = 0.5 gives (2,1,0): the
// arc rises by half of ex.
Vector3 SoulView::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return ClampedLerp(ClampedLerp(p0, p1, t), ClampedLerp(p1, p2, t), t);
}

void SoulView::SetTarget(SceneObject* newTarget) {
    // Kept as a handle so that Update can notice when the target is gone.
    target = newTarget ? newTarget->Handle() : platform::engine::ObjectHandle{};
}

void SoulView::StartEffect(SceneObject& effect, Vector3 offset, float delay, float) {
    fx = effect.Handle();
    effect.SetParent(&Owner(), false);
    effect.GetTransform().SetLocalPosition({});
    ParticleSystem = FirstParticleSystem(effect);
    if (ParticleSystem) {
        ParticleSystem->startSize = kParticleStartSize;
        ParticleSystem->Play(true);
    }
    // Just the height of the offset counts; (1, 2, 0) becomes (0, 2, 0).
    targetOffset = {0.0f, offset.y, 0.0f};
    start = Owner().GetTransform().Position();
    delayMove = delay;
    ex = services.looks ? services.looks->Range(1.0f, 3.0f) : 1.0f;
    // Comes last because a soul kind may replace the start set above.
    StartFlight();
}

void SoulView::Update(float deltaTime) {
    SceneObject* aimed = target.Get();
    if (aimed == nullptr || !MayFly()) return;
    platform::engine::Transform& transform = Owner().GetTransform();
    const Vector3 aim = aimed->GetTransform().Position() + targetOffset;
    const Vector3 position = transform.Position();
    distance = aim - position;
    // Depth is left out, so the arc and arrival ranges are measured in the x-y plane.
    distance.z = 0.0f;
    // The frame that uses up the delay still does not move the soul.
    if (delayMove > 0.0f) {
        delayMove -= deltaTime;
        return;
    }
    // The limit is squared, so arcing stops about 0.45 units from the aim. With the default
    // duration, 0.25 seconds of flight gives t = 0.5.
    if (distance.SqrMagnitude() > kArcRange) {
        time += deltaTime;
        const Vector3 next = GetPoint(start, GetMidlePoint(start, aim, ex), aim, time / curveDuration);
        const Vector3 motion = next - position;
        // Without motion in the plane the angle would come out as 0 and snap the soul's facing.
        if (motion.x != 0.0f || motion.y != 0.0f)
            transform.SetLocalRotationZ(std::atan2(motion.y, motion.x) * 180.0f / std::numbers::pi_v<float>);
        transform.SetPosition(next);
    } else {
        transform.SetPosition(MoveTowards(position, aim, kHomingSpeed * deltaTime));
    }
    // MayCollect stands first because it also advances a clock, which must run while the soul is
    // still far off. The distance was measured before this frame's move.
    if (MayCollect(deltaTime) && distance.SqrMagnitude() < kArrivalRange) Arrive(aim);
}

void SoulView::Arrive(Vector3 aim) {
    target = {};
    if (services.effects) {
        if (services.hitEffectPath != nullptr && !services.hitEffectPath->empty())
            services.effects->SpawnEffect(*services.hitEffectPath, aim - Vector3{0.0f, 0.0f, 1.0f},
                                          [](bool, SceneObject*) {});
        // Detached before the soul is destroyed, so the effect can be recycled instead of going
        // down with its parent.
        if (SceneObject* drop = fx.Get()) {
            drop->SetParent(nullptr, true);
            services.effects->Recycle(drop);
        }
    }
    if (services.onObtained) services.onObtained();
    SceneObject::Destroy(Owner());
}

bool SoulView2::MayCollect(float deltaTime) {
    elapsed += deltaTime;
    return elapsed >= delayCollection;
}

void SoulView2::StartFlight() {
    finishDrop = false;
    SceneObject* scatter = TweenPosition.Get() ? TweenPosition.Get() : &Owner();
    auto* tween = scatter->GetComponent<platform::tween::TweenPosition>();
    const Vector3 from = Owner().GetTransform().LocalPosition();
    platform::engine::Vector2 r{};
    if (services.looks) r = services.looks->InsideUnitCircle();
    const Vector3 to = from + Vector3{r.x * kScatterRadius, r.y * kScatterRadius, 0.0f};
    // The arc must begin where the soul landed, so the start taken at the body is replaced.
    auto landed = [this] {
        finishDrop = true;
        start = Owner().GetTransform().Position();
    };
    // Without a tween nothing would ever call landed, and MayFly would hold the soul forever.
    if (tween == nullptr) {
        Owner().GetTransform().SetLocalPosition(to);
        landed();
        return;
    }
    tween->from = from;
    tween->to = to;
    tween->ClearOnFinished();
    tween->AddOnFinished(landed);
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace dungeon
