#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills {

// The poison area a monster's bomb leaves: a companion melee skill on the
// bomb's caster, run by the bomb skill, whose hitboxes and effects stand at
// the area's position. It never touches the caster's animation, and its
// effects go back to their pools when a hitbox ends.
class PoisonAreaMelee final : public DefaultMeleeSkill {
public:
    // The main skill outlives the companion.
    PoisonAreaMelee(const Dependencies& dependencies, DefaultSkill& mainSkill)
        : DefaultMeleeSkill(dependencies), mainSkill(mainSkill) {}
    // See DefaultSkill; run by the main skill's own, which keeps its
    // companion from cast to cast.
    void ReleaseCast() { DefaultMeleeSkill::ReleaseCast(); }
    void RestartCast(const Dependencies& d) {
        DefaultMeleeSkill::RestartCast(d);
        position = Vector2();
    }

    // --- Overrides, in slot order ---
    // The default handling, then the area's effects go back to their pools.
    void OnProjectileFinishEvent(Projectile& projectile) override;
    // The main skill's own step.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void PlayAnimation(skills::Character&) override {}
    // The hitbox stands still at the area's position.
    void OnProjectileCreated(Projectile& projectile) override;
    // The effect object goes to the area's position.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    // The area stands at pos; the hitbox's frame, then the effect's when
    // there is one, join this skill's timeline (its clock runs from its cast).
    void Spawn(Vector2 pos, std::unique_ptr<EventFrame> hitbox, std::unique_ptr<EventFrame> effect);

    Vector2 Position() const { return position; }

private:
    DefaultSkill& mainSkill;
    Vector2 position;
};

}  // namespace skills
