#pragma once

#include <memory>

#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Ancient {

class Ancient7000Skill;

// The melee half of Ancient7000Skill: the hitboxes its shots leave behind.
class CustomMelee : public DefaultMeleeSkill {
public:
    CustomMelee(const Dependencies& dependencies, Ancient7000Skill& mainSkill)
        : DefaultMeleeSkill(dependencies), mainSkill(mainSkill) {}

    // The main skill's own step.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;

private:
    Ancient7000Skill& mainSkill;
};

// A relic's trailing shots: every shot, when it ends for any reason, leaves a
// melee hitbox that starts where the shot ended and reaches on by its width.
// The configuration's melee damage frame is the hitbox's template and does
// not fire by itself.
class Ancient7000Skill : public DefaultRangerSkill {
public:
    explicit Ancient7000Skill(const Dependencies& dependencies);
    ~Ancient7000Skill() override;

    // --- Overrides, in slot order ---
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    void OnCast(skills::Character& caster) override;
    // Without a melee frame in the configuration no hitbox is left (logged
    // once per cast).
    void OnProjectileFinishEvent(Projectile& projectile) override;
    void OnUpdate(float dt) override;

    // A hitbox from the template whose near edge is at pos on x, fired at the
    // companion's next update.
    void SpawnMelee(Vector2 pos);

    const CustomMelee& MeleeSkill() const { return *meleeSkill; }

private:
    std::unique_ptr<EventFrame> meleeEventFrame;
    std::unique_ptr<CustomMelee> meleeSkill;
    bool isMissingMeleeLogged = false;
};

}  // namespace skills::Ancient
