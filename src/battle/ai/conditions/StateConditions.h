#pragma once

#include <string>

#include "battle/ai/conditions/AbsCondition.h"
#include "battle/templates/ArenaTier.h"
#include "platform/engine/Vector2.h"
#include "skills/engine/status/ModifierType.h"

// The conditions that look at the world when asked and keep no state.
namespace battle {

// A test answered as it is, or negated when `reverse` is set; Derived
// provides Test().
template <typename Derived>
class ReversibleCondition : public TunedCondition<Derived> {
public:
    using TunedCondition<Derived>::TunedCondition;
    bool IsMeetCondition() override { return static_cast<Derived&>(*this).Test() != reverse; }
    static RecordTunables<ConditionConfig, Derived> ReverseField() {
        return RecordTunables<ConditionConfig, Derived>().Copy("reverse", &ConditionConfig::reverse,
                                                               &ReversibleCondition::reverse);
    }

    bool reverse = false;
};

// A class with `reverse` alone as its tunable, whose test is Test.
#define GAME_AI_REVERSIBLE_CONDITION(Name)                                 \
    class Name final : public ReversibleCondition<Name> {                  \
    public:                                                                \
        using ReversibleCondition::ReversibleCondition;                    \
        static const RecordTunables<ConditionConfig, Name>& Fields();      \
        bool Test() const;                                                 \
    }

// The target is above the ground line.
class TargetOnAirCondition final : public TunedCondition<TargetOnAirCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, TargetOnAirCondition>& Fields();
    bool IsMeetCondition() override;
};

// The target is on the ground.
class TargetOnGroundCondition final : public TunedCondition<TargetOnGroundCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, TargetOnGroundCondition>& Fields();
    bool IsMeetCondition() override;
};

GAME_AI_REVERSIBLE_CONDITION(OnAirCondition);
GAME_AI_REVERSIBLE_CONDITION(InDashStateCondition);
GAME_AI_REVERSIBLE_CONDITION(TargetRunningCondition);
GAME_AI_REVERSIBLE_CONDITION(TargetIsInputAttackCondition);
GAME_AI_REVERSIBLE_CONDITION(TargetIsRangerCondition);
GAME_AI_REVERSIBLE_CONDITION(TargetBeingKnockDownCondition);
GAME_AI_REVERSIBLE_CONDITION(TargetIsImmuneCondition);
// Some active skill the fighter has equipped is ready; one without a
// cooldown entry counts as not ready.
GAME_AI_REVERSIBLE_CONDITION(HasSkillCanExcuteCondition);
// The target runs away from the fighter, or toward it, and may move.
GAME_AI_REVERSIBLE_CONDITION(TargetRunAwayCondition);
GAME_AI_REVERSIBLE_CONDITION(TargetRuneTowardCondition);

#undef GAME_AI_REVERSIBLE_CONDITION

// The fighter, or its target, carries a modifier of the kind.
class HasModifierCondition final : public ReversibleCondition<HasModifierCondition> {
public:
    using ReversibleCondition::ReversibleCondition;
    static const RecordTunables<ConditionConfig, HasModifierCondition>& Fields();
    bool Test() const;

    skills::ModifierType modifierType = static_cast<skills::ModifierType>(0);
    bool isSelf = false;
};

// What a fighter's skill `skillId` is asked.
enum class SkillQuestion { Ready, Equipped };

// A skill question about the fighter or its target.
template <typename Derived, bool OfTarget, SkillQuestion Question>
class SkillCondition : public ReversibleCondition<Derived> {
public:
    using ReversibleCondition<Derived>::ReversibleCondition;
    static const RecordTunables<ConditionConfig, Derived>& Fields();
    bool Test() const;

    std::string skillId = "1_1_1001";
};

class CanCastSkillCondition final : public SkillCondition<CanCastSkillCondition, false, SkillQuestion::Ready> {
public:
    using SkillCondition::SkillCondition;
};
class TargetCanCastSkillCondition final
    : public SkillCondition<TargetCanCastSkillCondition, true, SkillQuestion::Ready> {
public:
    using SkillCondition::SkillCondition;
};
class EquipSkillCondition final : public SkillCondition<EquipSkillCondition, false, SkillQuestion::Equipped> {
public:
    using SkillCondition::SkillCondition;
};
class TargetEquipSkillCondition final
    : public SkillCondition<TargetEquipSkillCondition, true, SkillQuestion::Equipped> {
public:
    using SkillCondition::SkillCondition;
};

// The target exists.
class HasTarget final : public TunedCondition<HasTarget> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, HasTarget>& Fields();
    bool IsMeetCondition() override { return Target() != nullptr; }
};

// Some fighter of the target list is between rangeX low and high along x,
// both included.
class HasAnyTargetInRangeXCondition final : public TunedCondition<HasAnyTargetInRangeXCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, HasAnyTargetInRangeXCondition>& Fields();
    bool IsMeetCondition() override;

    platform::engine::Vector2 rangeX;
};

// The fighter's health is at most `threshold` of its maximum.
class HpThresholdCondition final : public TunedCondition<HpThresholdCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, HpThresholdCondition>& Fields();
    bool IsMeetCondition() override;

    float threshold = 1.0f;
};

// The target is behind the fighter; with `reverse`, in front of it. The
// same x holds in neither setting.
class OpponentInTheBackCondition final : public TunedCondition<OpponentInTheBackCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, OpponentInTheBackCondition>& Fields();
    bool IsMeetCondition() override;

    bool reverse = false;
};

// The own skill comes back before the target's.
class CooldownSkillSmallerThanCondition final : public TunedCondition<CooldownSkillSmallerThanCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, CooldownSkillSmallerThanCondition>& Fields();
    bool IsMeetCondition() override;

    std::string skillId = "1_1_1001";
    std::string selfSkillId = "1_1_1001";
};

// Holds on a new rate draw each time it is asked, `rate` percent of the
// time; in an arena duel the rate is scaled down by the duel's tier once, at
// construction.
class RateCondition final : public TunedCondition<RateCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, RateCondition>& Fields();
    // The factor an arena tier scales rates by: a quarter at the lowest tier,
    // all of it at the champions', a tenth when the tier is undefined.
    static float ArenaRateFactor(ArenaTier tier);
    void MapValue(const ConditionConfig& config) override;
    bool IsMeetCondition() override;

    float rate = 100.0f;
};

// The target's head (offsetY higher) is at or above the fighter's feet; no
// target never holds, whatever `reverse`.
class TargetHeadHigherThanCondition final : public TunedCondition<TargetHeadHigherThanCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, TargetHeadHigherThanCondition>& Fields();
    bool IsMeetCondition() override;

    bool reverse = false;
    float offsetY = 0.0f;
};

// The target is cornered within `threshold` of a camera bound, not farther
// from it than the fighter.
class TargetNearEdgeCondition final : public TunedCondition<TargetNearEdgeCondition> {
public:
    using TunedCondition::TunedCondition;
    static const RecordTunables<ConditionConfig, TargetNearEdgeCondition>& Fields();
    bool IsMeetCondition() override;

    float threshold = 1.0f;
};

// A gate or hard block within |threshold| of the fighter to the right, or
// else the left; with checkLeftRight only on the side isRightEdge names. A
// threshold of 0 probes 1 unit.
class NearEdgeCondition final : public ReversibleCondition<NearEdgeCondition> {
public:
    using ReversibleCondition::ReversibleCondition;
    static const RecordTunables<ConditionConfig, NearEdgeCondition>& Fields();
    bool Test() const;

    float threshold = 1.0f;
    bool checkLeftRight = false;
    bool isRightEdge = true;

protected:
    void SetUp() override {
        if (threshold == 0.0f) threshold = 1.0f;
    }

private:
    bool RayHits(float direction) const;
};

// The target in a box before the fighter (or mirrored behind it), the
// box's size drawn at construction and at each execute start.
template <typename Derived, bool InRange>
class HitBoxCondition : public TunedCondition<Derived> {
public:
    using TunedCondition<Derived>::TunedCondition;
    static const RecordTunables<ConditionConfig, Derived>& Fields();
    void OnExcute() override { DrawBoxSize(); }
    void SetUp() override { DrawBoxSize(); }
    bool IsMeetCondition() override;
    platform::engine::Vector2 BoxSize() const { return boxSize; }

    bool checkTargetInFrontOf = false;
    platform::engine::Vector2 posOffset;
    platform::engine::Vector2 hitBoxSizeMin;
    platform::engine::Vector2 hitBoxSizeMax;

private:
    void DrawBoxSize();

    platform::engine::Vector2 boxSize{1.0f, 1.0f};
};

class TargetInRangeCondition final : public HitBoxCondition<TargetInRangeCondition, true> {
public:
    using HitBoxCondition::HitBoxCondition;
};
class TargetNotInRangeCondition final : public HitBoxCondition<TargetNotInRangeCondition, false> {
public:
    using HitBoxCondition::HitBoxCondition;
};

}  // namespace battle
