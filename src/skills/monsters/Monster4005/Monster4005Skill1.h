#pragma once

#include <memory>
#include <span>

#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/monsters/AnimationSpeedWindow.h"

namespace battle {
class MovementComponent;
}

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster4005 {

// Monster 4005's charge: the first contact of its hitbox stops the charge
// dead, and only from then on do its hits count; when the hit window passes
// without a contact, the hits count too. Its animation plays at another
// speed inside a window of the skill's clock.
class Monster4005Skill1 : public DefaultMeleeSkill {
public:
    struct SkillInfo : AnimationSpeedWindowInfo {
        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster4005Skill1(const Dependencies& dependencies);
    // See DefaultSkill; the restart reads the extras of the next cast's
    // record.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

    // --- Overrides, in slot order ---
    // Every frame goes to the melee skill; the first damage frame is the
    // charge's hitbox, and its time plus its hitboxes' time to live ends the
    // hit window.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee cast with every clip at the normal speed.
    void OnCast(skills::Character& caster) override;
    // The melee finish, then every clip at the normal speed and the
    // caster's gravity back on when the charge stopped it.
    void OnFinish(skills::Character& caster) override;
    // The first contact of the charge's hitbox inside the window stops the
    // caster (its dash, its pending moves, its velocity and gravity) and
    // deals nothing; every other contact is the melee skill's.
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    // The default first hits, once the charge has stopped or its window has
    // passed; nothing before.
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    // The melee interruption, then every clip at the normal speed and the
    // caster's gravity back on when the charge stopped it.
    void Interrupt() override;
    // The melee update; the hits count once the window has passed; then the
    // animation window.
    void OnUpdate(float dt) override;

    const SkillInfo& Info() const { return info; }
    bool Hited() const { return hited; }
    // Seconds of the skill's clock.
    float CheckHitDuration() const { return checkHitDuration; }

private:
    battle::MovementComponent* CasterMovement() const;
    void StopCaster();
    void RestoreCaster();

    SkillInfo info;
    // Owned by the timeline.
    const EventFrame* hitFrame = nullptr;
    bool hited = false;
    // Whether the contact stopped the caster, whose gravity is then off.
    bool stoppedCaster = false;
    float checkHitDuration = 0.0f;
    AnimationSpeedWindow adjustAnimSpd;
};

}  // namespace skills::Monster4005
