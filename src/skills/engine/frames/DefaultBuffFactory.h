#pragma once

#include <functional>
#include <map>
#include <memory>

#include "skills/engine/BuffFactory.h"
#include "skills/engine/events/Buff.h"

namespace skills {

class BattleRandom;

// The battle's buff factory: per buff type a success roll on the buff's
// rate, then the modifier of that type. The roll kind is fixed per type: a
// hit test (rate at least a draw in [0, 1]), a weighted hit-or-miss draw
// with weights (1 - rate) x 1000 and rate x 1000, or none (a devour is always
// built). Both draw from the battle's seeded generator. The modifiers come
// from makers each modifier family registers for its types
// (RegisterBuffModifiers).
class DefaultBuffFactory : public BuffFactory {
public:
    enum class Roll { Hit, Weighted, None };

    // The modifier for the target; it reads the buff record live.
    using Maker = std::function<std::shared_ptr<Modifier>(const EventFrame& ef, Character& caster, Character& target,
                                                          const SkillBuffPower& power)>;
    // The success rate after the casting skill's adjustments of the skill
    // assembly; the buff's own rate without one.
    using SuccessRateAdjustment = std::function<float(BuffType type, float rate, const SkillBuffPower& power)>;

    explicit DefaultBuffFactory(BattleRandom& random, SuccessRateAdjustment adjustment = {})
        : random(random), adjustment(std::move(adjustment)) {}

    // The roll of a type that makes a modifier.
    static Roll RollOf(BuffType type);
    // The types no modifier is ever made of, and values past the last type;
    // their one list is beside the factory's code.
    static bool IsRefused(BuffType type);

    // Fails with "Duplicated maker of buff type '{0}'" for a type given
    // twice and "Cannot create buff of type: " and the type for a refused
    // one.
    void Register(BuffType type, Maker maker);
    // Fails with "Cannot create buff of type: " and the type for a refused
    // type, and with "No modifier maker is registered for buff type '{0}'"
    // for a type whose folder did not register one.
    bool Create(const EventFrame& ef, Character& caster, Character& target, const SkillBuffPower& power,
                std::shared_ptr<Modifier>& modifier) override;

private:
    bool Succeeds(const Buff& buff, const SkillBuffPower& power);

    BattleRandom& random;
    SuccessRateAdjustment adjustment;
    std::map<BuffType, Maker> makers;
};

}  // namespace skills
