#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/damage/StatChanges.h"
#include "skills/kinds/DefaultMeleeSkill.h"

namespace battle {
class AttackComponent;
}

namespace skills {

namespace records {
class HpDropAttackBuffConfig;
}

// A skill that never ends by itself: while its caster's health is below the
// threshold of the configuration's HpDropAttackBuff rule (trigger OnHpDrop),
// the caster's attack is raised by its base attack times the rule's
// scalePower. The bonus is a change of its own on the caster's attack, so
// taking it off gives back exactly what it added whatever else changed the
// attack meanwhile; it comes off when health climbs back to the threshold,
// and for good when the skill is interrupted, the caster dies, the skill
// finishes or goes with its battle. A fighter keeps one cast of a last stand
// going: casting it again interrupts the cast already running, so the
// bonuses of repeated casts never pile up. The skill applies its rule
// itself, so the engine's own trigger of that rule is not kept: the bonus
// comes once.
class LastStandSkill : public DefaultMeleeSkill {
public:
    explicit LastStandSkill(const Dependencies& dependencies);
    // Gives the bonus back while the caster's entity is still there.
    ~LastStandSkill() override;

    // Keeps every trigger but the engine's HpDropAttackBuff trigger, whose
    // rule this skill applies itself.
    void AddEventTrigger(std::unique_ptr<EventTrigger> et) override;
    // The melee cast; an earlier cast of the same skill the caster still
    // runs is interrupted.
    void OnCast(skills::Character& caster) override;
    // Gives the bonus back.
    void OnFinish(skills::Character& caster) override;
    // Gives the bonus back.
    void OnDeath(skills::Character* attacker) override;
    // Gives the bonus back.
    void Interrupt() override;
    // Never by itself: only once interrupted, so that its fighter lets it go.
    bool IsFinish() const override { return IsInterrupted(); }
    // In place of the melee update: the bonus goes on when the health ratio
    // is strictly below the threshold and off when it is at or above it.
    // Without the rule nothing ever happens.
    void OnUpdate(float dt) override;

    bool IsBonusActive() const { return justDropBelowLevel; }
    // The amount the bonus adds while it is on.
    float AttackBonus() const { return attackBonus; }

private:
    battle::AttackComponent* AttackOfCaster() const;
    void GiveBonusBack();
    // Gives the bonus back for good: it never comes on again.
    void EndBonus();

    // Read at the first update: the last matching rule of the
    // configuration, none without one.
    const records::HpDropAttackBuffConfig* buff = nullptr;
    bool isBuffLookedUp = false;
    bool justDropBelowLevel = false;
    bool isBonusOver = false;
    float attackBonus = 0.0f;
    // The caster's entity id, taken at the cast.
    std::optional<int32_t> casterId;
    std::optional<battle::StatChangeHandle> bonusChange;
};

}  // namespace skills
