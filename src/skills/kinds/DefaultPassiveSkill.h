#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {

// A melee skill without an animation, cast to run beside the fighter's
// other skills: its first damage frame may carry a notification effect that
// stays on the caster from cast to finish, and while the caster casts one of
// the skills that frame's damage lists to be ignored, the effect is hidden
// and the skill's hits are dropped. How long it runs is its configuration's
// duration.
class DefaultPassiveSkill : public DefaultMeleeSkill {
public:
    explicit DefaultPassiveSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast; when the first pending frame's melee damage has a
    // notification effect, that frame is kept and the effect shown (a
    // failure is logged).
    void OnCast(skills::Character& caster) override;
    // The melee finish, then the notification effect goes back to its pool.
    void OnFinish(skills::Character& caster) override;
    // The melee handling, then the hit's skill time is remembered.
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    // The melee interruption, then the notification effect goes back to its
    // pool.
    void Interrupt() override;
    // The melee update; the notification effect follows the caster, hidden
    // while an ignore-listed skill runs.
    void OnUpdate(float dt) override;
    // True while an ignore-listed skill runs.
    bool ShouldIgnoreThisHit(EventFrame& ef, Projectile& projectile,
                             std::span<skills::Character* const> hitCharacters) override;
    // A passive plays no animation.
    void PlayAnimation(skills::Character&) override {}

    // Whether one of the caster's ongoing skills is in the ignore list of the
    // kept frame's damage; false without a kept frame.
    bool IsCasterCastingIgnoreListedSkill() const;

    // None without a notification effect, or once it went back to its pool
    // (which may since have handed it to another owner).
    platform::engine::SceneObject* DamageVfxNotification() const;
    // The skill time of the last hit; 0 before any.
    float StartTime() const { return startTime; }
    // Set by the first hit.
    bool TurnOffVfx() const { return turnOffVfx; }
    // The kept frame's interval between hits; 0 without a kept frame.
    float TurnOffDuration() const { return turnOffDuration; }

private:
    void ReturnNotification();

    platform::engine::ObjectHandle damageVfxNotification;
    // The life of the effect's automatic return it was obtained in.
    int32_t notificationLifeId = 0;
    // Set when the pool took the effect back.
    bool notificationReturned = false;
    float startTime = 0.0f;
    bool turnOffVfx = false;
    float turnOffDuration = 0.0f;
    // The first frame of the timeline, kept only when it carries a
    // notification effect; it belongs to the skill.
    const EventFrame* ef = nullptr;
};

}  // namespace skills
