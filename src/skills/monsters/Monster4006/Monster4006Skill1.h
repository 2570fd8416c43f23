#pragma once

#include <memory>
#include <span>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Monster4006 {

// Monster 4006's ram: a charge whose first contact skips the skill ahead to
// the end of its hit window (clock, animation and hitboxes), and which ends
// the same way when the window passes without one.
class Monster4006Skill1 : public DefaultMeleeSkill {
public:
    explicit Monster4006Skill1(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

    // --- Overrides, in slot order ---
    // Every frame goes to the melee skill; a damage frame's time plus its
    // hitboxes' time to live becomes the end of the hit window (the last
    // damage frame's).
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The melee handling, then ForceFrame() at the first contact inside the
    // window.
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    // The melee update, then ForceFrame() once the window has passed without
    // a contact.
    void OnUpdate(float dt) override;
    // The window ends no later than the charge.
    void OnMoveTowardDirection(EventFrame& ef, SkillRunner& runner) override;
    // A caster facing away from its target turns round.
    void OnProjectileCreated(Projectile& projectile) override;

    // The clock jumps to the window's end, the animation to the frame nearest
    // to it at 30 frames a second (an exact half to the even one), and every
    // live hitbox of the skill ends.
    void ForceFrame();

    bool Hited() const { return hited; }
    // Seconds of the skill's clock.
    float CheckHitDuration() const { return checkHitDuration; }

private:
    bool hited = false;
    float checkHitDuration = 0.0f;
};

}  // namespace skills::Monster4006
