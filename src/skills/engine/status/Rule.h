#pragma once

namespace skills {

// The knock rule the damage step applies before it builds a knockback or a
// knockdown: the hit's level must be strictly above the target's weight.
class Rule {
public:
    static bool CheckKnockbackApplicable(double casterKnockbackLevel, double targetKnockbackResistLevel) {
        return targetKnockbackResistLevel < casterKnockbackLevel;
    }
    // The damage step passes the target's knockdown weight as the second
    // argument.
    static bool CheckKnockdownApplicable(double casterKnockdownLevel, double targetKnockbackResistLevel) {
        return casterKnockdownLevel > targetKnockbackResistLevel;
    }
};

}  // namespace skills
