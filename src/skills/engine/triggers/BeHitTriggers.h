#pragma once

#include <cstdint>

#include "skills/engine/triggers/PassiveEventTrigger.h"

// The triggers that answer hits the holder takes.
namespace skills {

// A critical hit taken raises the holder's damage reduction for a while,
// outside its cooldown. A critical hit while it runs (a cooldown shorter
// than the duration) only restarts the duration.
class BeCritDmgReductionBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    void OnHitTaken(const ResolvedHit& hit);

    const WeaponPassiveSkillConfig* config = nullptr;
    TimedBonus bonus;
    StatChanges reduction;
};

// Each hit taken stacks a defence bonus, up to the stack limit; every hit
// refreshes the duration, and at its end every stack goes at once.
class BeHitDefBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    void OnBeHit(Character* byCaster) override;
    int32_t Stack() const { return stack; }

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    TimedBonus bonus;
    int32_t stack = 0;
    StatChanges defStacks;
};

// A hit taken may set off a blast that hits and knocks back the enemies in a
// box around the holder. The chance is drawn on every hit, the cooldown
// tested after it.
class BeHitBlastWaveEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnBeHit(Character* byCaster) override;

protected:
    void OnBind() override;

private:
    const BeHitBlastWaveConfig* config = nullptr;
};

// Damage taken may be sent back to its attacker, outside the cooldown.
class TakenDamageReflectEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;

protected:
    void OnBind() override;

private:
    void OnHitTaken(const ResolvedHit& hit);

    const WeaponPassiveSkillConfig* config = nullptr;
};

// A magical hit taken may relay the skill's first buff frame as a magic
// damage block, outside the cooldown.
class BeMagicHitMagicDamageBlockBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    void OnEventFrameAdd(EventFrame& ef) override { relay.Remember(ef); }

protected:
    void OnBind() override;

private:
    void OnHitTaken(const ResolvedHit& hit);

    const WeaponPassiveSkillConfig* config = nullptr;
    BuffRelay relay{BuffRelay::Keep::First};
};

}  // namespace skills
