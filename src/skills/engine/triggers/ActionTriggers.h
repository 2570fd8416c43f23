#pragma once

#include "skills/engine/triggers/PassiveEventTrigger.h"

// The triggers that answer the holder's dashes, casts, launches, its reach
// crossing the map's edge and the start of a raid fight.
namespace skills {

class EventFrame;

// A dash's end relays the skill's last buff frame as a movement speed
// bonus, outside the cooldown.
class DashSpeedBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override { Bind(); }
    void OnEventFrameAdd(EventFrame& ef) override { relay.Remember(ef); }

protected:
    void OnBind() override;

private:
    void OnDashEnd();

    const WeaponPassiveSkillConfig* config = nullptr;
    BuffRelay relay{BuffRelay::Keep::Last};
};

// Casting a skill whose hits count as a skill's relays the last buff frame
// into that skill as a skill damage bonus.
class CastSkillDamageBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    void OnEventFrameAdd(EventFrame& ef) override { relay.Remember(ef); }
    void OnSkillCasted(Skill& skill) override;

protected:
    void OnBind() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    BuffRelay relay{BuffRelay::Keep::Last};
};

// Once, in a raid boss fight: attack and defence rise for a while.
class EnterRaidBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    TimedBonus bonus;
    bool isTriggered = false;
    StatChanges deltas;
};

// Tells its skill once when the far edge of a melee damage frame's box,
// around the caster, crosses the map's left or right edge.
class HitWallEventTrigger : public PassiveEventTrigger {
public:
    // meleeDimension and meleeRelativePositionToCharacter of the frame's
    // action configuration; x of the latter is negative in front.
    HitWallEventTrigger(Skill& skill, TriggerDependencies dependencies, EventFrame& eventFrame, Vector2 meleeDimension,
                        Vector2 meleeRelativePositionToCharacter);

    void OnSkillCasted(Skill& skill) override;
    void OnUpdate(float dt) override;
    bool IsFinish() const { return isFinish; }

private:
    void Report();

    EventFrame& eventFrame;
    float projectileRadius;
    float mostLeft = 0.0f;
    float mostRight = 0.0f;
    bool isFinish = false;
};

// A launch of one of the hero's combo skills with a ranged damage frame may
// launch that frame's projectiles once more from the hosting skill.
class ShockwaveEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnEventFrameAdd(EventFrame& ef) override { lastFrame = &ef; }
    void OnProjectileLaunch(Skill& bySkill) override;

protected:
    void OnBind() override;

private:
    const ComboDamageFrameShockwaveConfig* config = nullptr;
    EventFrame* lastFrame = nullptr;
};

}  // namespace skills
