#pragma once

#include "skills/engine/EngineTypes.h"

namespace skills {

class Character;
class EventFrame;
class Skill;

// A passive reaction hosted by one skill of its holder: the hosting skill
// forwards battle events to it and updates it every step.
class EventTrigger {
public:
    virtual ~EventTrigger() = default;

    virtual void OnCreated(Skill& s) = 0;
    // Every update of the hosting skill, after its frames, projectiles and
    // runners of movement and effects.
    virtual void OnUpdate(float dt) = 0;
    // The holder is hit; byCaster is none for a hit without a caster.
    virtual void OnBeHit(Character* byCaster) = 0;
    virtual void OnHitTarget(Character& target, DamageSource source) = 0;
    // A damage frame of bySkill fired and its projectiles were launched.
    virtual void OnProjectileLaunch(Skill& bySkill) = 0;
    // A frame was queued in the hosting skill.
    virtual void OnEventFrameAdd(EventFrame& ef) = 0;
    // The holder cast skill (sent to every running skill, the new one too).
    virtual void OnSkillCasted(Skill& skill) = 0;
    // The hosting skill is interrupted.
    virtual void OnInterrupt() = 0;
};

}  // namespace skills
