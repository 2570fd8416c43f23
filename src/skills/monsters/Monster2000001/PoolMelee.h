#pragma once

#include <map>
#include <optional>
#include <vector>

#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Monster2000001 {

// The side of a boss skill that is told when one of its companion's
// hitboxes ends.
class MeleeFrameEndListener {
public:
    // The hitbox of the melee copy ended at position.
    virtual void DespawnMeleeVfx(const EventFrame& meleeFrame, Vector3 position) = 0;

protected:
    ~MeleeFrameEndListener() = default;
};

// The companion melee skill of a boss skill that mixes shots with hitboxes:
// cast on the boss by the main skill, ticked by it and fed its melee copies,
// each standing at the world position it was laid out at (a hitbox does not
// follow the boss). It never plays the boss's animation; its hits take the
// main skill's modifier step, and an ended hitbox is reported to the main
// skill.
class PoolMelee final : public DefaultMeleeSkill {
public:
    // The main skill outlives the companion.
    PoolMelee(const Dependencies& dependencies, DefaultSkill& mainSkill, MeleeFrameEndListener& listener)
        : DefaultMeleeSkill(dependencies), mainSkill(mainSkill), listener(listener) {}

    // --- Overrides, in slot order ---
    // The default handling, then the main skill hears of the ended hitbox
    // at its last position.
    void OnProjectileFinishEvent(Projectile& projectile) override;
    // The main skill's own step.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    void PlayAnimation(skills::Character&) override {}
    // The hitbox stands at its copy's position.
    void OnProjectileCreated(Projectile& projectile) override;

    // The melee copy joins this skill's timeline, standing at position.
    void Spawn(std::unique_ptr<EventFrame> meleeFrame, Vector3 position);

    // Ends the companion with the main skill: its hitboxes and effects go.
    // Nothing before it was cast.
    void FinishWith(skills::Character& caster);

private:
    DefaultSkill& mainSkill;
    MeleeFrameEndListener& listener;
    std::map<const EventFrame*, Vector3> positions;
};

// The effect objects shown for each melee copy, handed back to their pools
// when its hitbox ends or the skill finishes.
class MeleeEffectRecords {
public:
    void Record(const EventFrame& meleeFrame, platform::engine::SceneObject& effect);
    // Every effect of the copy goes back to its pool; the answer is where
    // the first of them stood, none when none was recorded (or none is
    // still the copy's).
    std::optional<Vector3> Release(const EventFrame& meleeFrame);
    void ReleaseAll();

    std::size_t Count() const;

private:
    std::map<const EventFrame*, std::vector<Ancient::HeldEffect>> effects;
};

}  // namespace skills::Monster2000001
