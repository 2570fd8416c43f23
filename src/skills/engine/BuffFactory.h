#pragma once

#include <memory>

namespace skills {

class Character;
class EventFrame;
class Modifier;
class ModifierStatsAdjustment;

// What the casting skill lends the modifiers of its buffs: its scale power
// (after the hero's adjustments) and the hero's stat adjustments of that
// skill's build. Shared: the modifiers read the adjusted values live and may
// outlive the skill.
struct SkillBuffPower {
    float scalePower = 1.0f;
    std::shared_ptr<const ModifierStatsAdjustment> adjustment;
};

// Turns the buff of a Buff frame into a modifier for one target. One factory
// serves every skill of a battle; each call names the casting skill's power.
class BuffFactory {
public:
    virtual ~BuffFactory() = default;

    // False: nothing for this target (its success roll failed, for example)
    // and modifier is to be ignored. True: modifier is a new modifier the
    // caller attaches to the target.
    virtual bool Create(const EventFrame& ef, Character& caster, Character& target, const SkillBuffPower& power,
                        std::shared_ptr<Modifier>& modifier) = 0;
};

}  // namespace skills
