/*
 * Makes one effect per named bone in the constructor, ages them all on one clock in Update, and
 * gives them back either when that clock runs out or when Release comes first. Both exits share
 * the released flag, so the effects go back once. They are held as handles and resolved again
 * through Vfxs at each use, so an effect that is gone by then is skipped.
 */
#include "skills/engine/frames/VfxFollowBones.h"

#include "av/effects/ParticleAutoReturnToPool.h"
#include "av/effects/ParticleRotation.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/NativeBoneFollower.h"

namespace skills {

namespace {

constexpr Vector3 kUnitScale{1.0f, 1.0f, 1.0f};

// The effect's rotation settings when it is made for a bone follower.
const av::ParticleRotation* BoneFollowerRotation(const platform::engine::SceneObject& effect) {
    const auto* rotation = effect.GetComponent<av::ParticleRotation>();
    return rotation && rotation->mode == av::ParticleRotation::FLIP_MODE::NATIVE_BONE_FOLLOWER ? rotation : nullptr;
}

// An effect that already carries the component, as a reused one may, keeps it instead of getting a
// second.
template <class T>
T& GetOrAdd(platform::engine::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

// Back to the pool through the effect's own return, or the environment's
// when it has none.
void ReturnToPool(Environment& environment, platform::engine::SceneObject& effect) {
    if (auto* autoReturn = effect.GetComponent<av::ParticleAutoReturnToPool>()) {
        autoReturn->OnExit();
    } else {
        environment.RecycleVfx(effect);
    }
}

}  // namespace

VfxFollowBones::VfxFollowBone::VfxFollowBone(EventFrame& eventFrame, Environment& environment, Character& caster)
    : eventFrame(eventFrame), environment(environment), caster(caster) {
    const skills::VfxFollowBone& payload = *eventFrame.VfxFollowBone();
    if (!payload.Template()) return;
    for (const std::string& boneName : payload.BoneNames()) {
        platform::engine::SceneObject* effect = environment.InstantiateSceneObject(*payload.Template());
        if (!effect) continue;
        auto& follower = GetOrAdd<NativeBoneFollower>(*effect);
        // An effect whose bone is not found goes back at once and never enters the list, so the
        // list can be shorter than the bone names.
        if (!follower.UpdateValues(boneName, caster.SceneObject())) {
            ReturnToPool(environment, *effect);
            continue;
        }
        if (const av::ParticleRotation* rotation = BoneFollowerRotation(*effect)) {
            // The facing is read once, here. Facing left writes a zero offset and unit scale
            // explicitly, which overwrites whatever an earlier use left on the follower.
            const bool facingRight = caster.FacingDirection() == static_cast<float>(Direction::Right);
            follower.RotationOffset = facingRight ? rotation->axisRotation : Vector3{};
            follower.SetScale(facingRight ? rotation->axisFlip : kUnitScale);
        }
        vfxs.push_back(effect->Handle());
    }
}

bool VfxFollowBones::VfxFollowBone::IsFinish() const {
    return elapsed >= eventFrame.VfxFollowBone()->TimeToLiveInSeconds();
}

std::vector<platform::engine::SceneObject*> VfxFollowBones::VfxFollowBone::Vfxs() const {
    std::vector<platform::engine::SceneObject*> live;
    for (const auto& handle : vfxs) {
        if (platform::engine::SceneObject* effect = handle.Get()) live.push_back(effect);
    }
    return live;
}

void VfxFollowBones::VfxFollowBone::Update(float dt) {
    if (IsFinish() || released) return;
    // With a time to live of 0.5 and steps of 0.2, elapsed runs 0.2, 0.4, 0.6, and the effects
    // leave on the third update.
    elapsed += dt;
    if (!IsFinish()) return;
    released = true;
    for (platform::engine::SceneObject* effect : Vfxs()) {
        if (auto* follower = effect->GetComponent<NativeBoneFollower>()) {
            // Undoes the constructor's offset and flip under the same condition, so the next user
            // of the pooled object does not inherit them.
            if (BoneFollowerRotation(*effect)) {
                follower->RotationOffset = {};
                follower->SetScale(kUnitScale);
            }
            follower->Disable();
        }
        environment.RecycleVfx(*effect);
    }
}

void VfxFollowBones::VfxFollowBone::Release() {
    // An interrupt and a skill end can both arrive, or follow a normal expiry; the later call must
    // not return the effects twice.
    if (released) return;
    released = true;
    for (platform::engine::SceneObject* effect : Vfxs()) ReturnToPool(environment, *effect);
}

}  // namespace skills
