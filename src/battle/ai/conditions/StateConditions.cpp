/*
 * Answers each condition from the battle as it stands when asked: positions, movement, input,
 * modifiers, skills, cooldowns, camera bounds and physics. The helpers at the top fold absent
 * fighters and components into a plain result, so the conditions can chain lookups without
 * crashing on a fighter that lacks one. Conditions that define Test() take their reverse field
 * from the shared ReverseField() table, while those that define IsMeetCondition() handle any
 * reversal themselves. Little is kept between calls: mainly the tuned fields, the scaled rate and
 * the drawn hit box size.
 */
#include "battle/ai/conditions/StateConditions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/FighterFacts.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/ConditionConfig.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraComponent.h"
#include "battle/control/StateName.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/FighterSkillLookup.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/casting/ChargeCooldown.h"

namespace battle {
namespace {

using ConditionRecord = ConditionConfig;

constexpr int32_t kRangerHeroGroup = 3;

// False means either on the ground or position unknown, so a caller that needs to tell them apart
// must check the position itself.
bool IsOnAir(const core::Entity* fighter) {
    const std::optional<platform::engine::Vector3> position = FighterPosition(fighter);
    return position.has_value() && BattleUtils::IsOnAir(position->y);
}

// Returns null as soon as the fighter, its component or the input object is absent. The pointer is
// borrowed from the component, so use it at once and do not store it.
const CharacterInput* InputOf(const core::Entity* fighter) {
    const auto* component = fighter == nullptr ? nullptr : fighter->GetComponent<CharacterInputComponent>();
    return component == nullptr ? nullptr : component->characterInput.get();
}

// The target runs, may take move input, and moves toward the fighter
// (toward) or away from it.
bool TargetRunsRelativeToFighter(const core::Entity& self, const core::Entity* target, const FighterSkillLookup& skills,
                                 bool toward) {
    const CharacterInput* input = InputOf(target);
    const auto* movement = target == nullptr ? nullptr : target->GetComponent<MovementComponent>();
    // InputOf returns null for a null target, so passing this check also proves that target can be
    // dereferenced below.
    if (input == nullptr || movement == nullptr) return false;
    const int32_t towardFighter = BattleUtils::GetDirectionToTarget(*target, &self);
    const bool movesToward = towardFighter == static_cast<int32_t>(movement->Direction);
    // Running toward and running away are not opposites: a target that gives no run input, or may
    // not move, fails both. Reversing one of the two conditions therefore also covers a target
    // that stands still.
    return movesToward == toward && input->IsInputRun() && IsAvailableInputMove(*target, skills);
}

// 0 when the entry has a charge left, else the chosen time.
float CooldownValue(const skills::Cooldown& cooldown, bool fullDuration) {
    // A charge in hand means no waiting, so the result is 0 even when the full duration is asked
    // for. With a duration of 8 and 3 remaining, one charge gives 0, while no charges give 8 or 3
    // depending on fullDuration.
    if (const auto* charges = dynamic_cast<const skills::ChargeCooldown*>(&cooldown)) {
        if (charges->CurrentCharge() > 0) return 0.0f;
    }
    return fullDuration ? cooldown.Duration() : cooldown.Remaining();
}

// Each condition type gets its own instantiation and so its own static table, built on first use
// and valid for the rest of the program.
template <typename Condition>
const RecordTunables<ConditionRecord, Condition>& ReverseOnly() {
    static const auto fields = Condition::ReverseField();
    return fields;
}

}  // namespace

const RecordTunables<ConditionRecord, TargetOnAirCondition>& TargetOnAirCondition::Fields() {
    return NoTunables<TargetOnAirCondition>();
}
bool TargetOnAirCondition::IsMeetCondition() { return IsOnAir(Target()); }

const RecordTunables<ConditionRecord, TargetOnGroundCondition>& TargetOnGroundCondition::Fields() {
    return NoTunables<TargetOnGroundCondition>();
}
bool TargetOnGroundCondition::IsMeetCondition() {
    const core::Entity* target = Target();
    // The position is tested separately because IsOnAir is also false for a missing target, which
    // would otherwise count as standing on the ground.
    return FighterPosition(target).has_value() && !IsOnAir(target);
}

const RecordTunables<ConditionRecord, OnAirCondition>& OnAirCondition::Fields() { return ReverseOnly<OnAirCondition>(); }
bool OnAirCondition::Test() const { return IsOnAir(&Self()); }

const RecordTunables<ConditionRecord, InDashStateCondition>& InDashStateCondition::Fields() {
    return ReverseOnly<InDashStateCondition>();
}
bool InDashStateCondition::Test() const {
    const auto* movement = Self().GetComponent<MovementComponent>();
    return movement != nullptr && movement->isDash;
}

const RecordTunables<ConditionRecord, TargetRunningCondition>& TargetRunningCondition::Fields() {
    return ReverseOnly<TargetRunningCondition>();
}
bool TargetRunningCondition::Test() const {
    const core::Entity* target = Target();
    const auto* machine = target == nullptr ? nullptr : target->GetComponent<CharacterStateMachineComponent>();
    // Reads the state the target's state machine is in, unlike the run-away and run-toward
    // conditions, which go by its input and movement direction.
    return machine != nullptr && machine->GetCurrentStateName() == StateName::RUN;
}

const RecordTunables<ConditionRecord, TargetIsInputAttackCondition>& TargetIsInputAttackCondition::Fields() {
    return ReverseOnly<TargetIsInputAttackCondition>();
}
bool TargetIsInputAttackCondition::Test() const {
    const CharacterInput* input = InputOf(Target());
    return input != nullptr && input->IsInputAttack();
}

const RecordTunables<ConditionRecord, TargetIsRangerCondition>& TargetIsRangerCondition::Fields() {
    return ReverseOnly<TargetIsRangerCondition>();
}
// HeroGroupOf yields an optional, and an empty one never equals a number, so a target without a
// known group is not a ranger.
bool TargetIsRangerCondition::Test() const { return HeroGroupOf(Target()) == kRangerHeroGroup; }

const RecordTunables<ConditionRecord, TargetBeingKnockDownCondition>& TargetBeingKnockDownCondition::Fields() {
    return ReverseOnly<TargetBeingKnockDownCondition>();
}
bool TargetBeingKnockDownCondition::Test() const {
    return CarriesModifier(Target(), skills::ModifierType::Knockdown);
}

const RecordTunables<ConditionRecord, TargetIsImmuneCondition>& TargetIsImmuneCondition::Fields() {
    return ReverseOnly<TargetIsImmuneCondition>();
}
bool TargetIsImmuneCondition::Test() const { return CarriesModifier(Target(), skills::ModifierType::Immune); }

const RecordTunables<ConditionRecord, HasSkillCanExcuteCondition>& HasSkillCanExcuteCondition::Fields() {
    return ReverseOnly<HasSkillCanExcuteCondition>();
}
bool HasSkillCanExcuteCondition::Test() const {
    const auto* skills = Self().GetComponent<skills::SkillComponent>();
    if (skills == nullptr) return false;
    const skills::EquippedSkills& equipped = skills->GetEquippedSkills();
    // Active slots are numbered from 1 and the count itself is a valid slot: with three active
    // skills, slots 1, 2 and 3 are asked. The first ready one settles it, and no active skills
    // gives false.
    for (int32_t slot = 1; slot <= equipped.GetActiveCount(); ++slot) {
        if (IsSkillReady(&Self(), equipped.GetActive(slot).SkillId())) return true;
    }
    return false;
}

const RecordTunables<ConditionRecord, TargetRunAwayCondition>& TargetRunAwayCondition::Fields() {
    return ReverseOnly<TargetRunAwayCondition>();
}
bool TargetRunAwayCondition::Test() const {
    return TargetRunsRelativeToFighter(Self(), Target(), newMonsterAiComponent->Context().Skills(), false);
}

const RecordTunables<ConditionRecord, TargetRuneTowardCondition>& TargetRuneTowardCondition::Fields() {
    return ReverseOnly<TargetRuneTowardCondition>();
}
bool TargetRuneTowardCondition::Test() const {
    return TargetRunsRelativeToFighter(Self(), Target(), newMonsterAiComponent->Context().Skills(), true);
}

const RecordTunables<ConditionRecord, HasModifierCondition>& HasModifierCondition::Fields() {
    // Builds on the shared reverse table, so the two extra fields are added to reverse and do not
    // replace it.
    static const auto fields = ReverseField()
                                   .Copy("modifierType", &ConditionRecord::modifierType, &HasModifierCondition::modifierType)
                                   .Copy("isSelf", &ConditionRecord::isSelf, &HasModifierCondition::isSelf);
    return fields;
}
bool HasModifierCondition::Test() const { return CarriesModifier(isSelf ? &Self() : Target(), modifierType); }

template <typename Derived, bool OfTarget, SkillQuestion Question>
const RecordTunables<ConditionRecord, Derived>& SkillCondition<Derived, OfTarget, Question>::Fields() {
    static const auto fields =
        SkillCondition::ReverseField().Copy("skillId", &ConditionRecord::skillId, &SkillCondition::skillId);
    return fields;
}

template <typename Derived, bool OfTarget, SkillQuestion Question>
bool SkillCondition<Derived, OfTarget, Question>::Test() const {
    // Both choices are template constants, so each of the four conditions has its fighter and its
    // question fixed at compile time and only skillId comes from config.
    const core::Entity* fighter = OfTarget ? this->Target() : &this->Self();
    return Question == SkillQuestion::Ready ? IsSkillReady(fighter, skillId) : HasSkill(fighter, skillId);
}

// The template members are defined only in this source file, so every condition built on them must
// be instantiated here. A new one without its own line would fail to link.
template class SkillCondition<CanCastSkillCondition, false, SkillQuestion::Ready>;
template class SkillCondition<TargetCanCastSkillCondition, true, SkillQuestion::Ready>;
template class SkillCondition<EquipSkillCondition, false, SkillQuestion::Equipped>;
template class SkillCondition<TargetEquipSkillCondition, true, SkillQuestion::Equipped>;

const RecordTunables<ConditionRecord, HasTarget>& HasTarget::Fields() { return NoTunables<HasTarget>(); }

const RecordTunables<ConditionRecord, HasAnyTargetInRangeXCondition>& HasAnyTargetInRangeXCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, HasAnyTargetInRangeXCondition>().Copy(
        "rangeX", &ConditionRecord::rangeX, &HasAnyTargetInRangeXCondition::rangeX);
    return fields;
}
bool HasAnyTargetInRangeXCondition::IsMeetCondition() {
    const std::optional<platform::engine::Vector3> own = FighterPosition(&Self());
    if (!own.has_value()) return false;
    const ActionConfig& record = absAction->GetConfig();
    // The action's own record decides who is searched: with overrideTarget the list for its group
    // and tag, otherwise the component's default list.
    const auto& targets = record.overrideTarget ? newMonsterAiComponent->GetTargetList(record.group, record.tag)
                                                : newMonsterAiComponent->GetTargetList();
    for (core::Entity* fighter : targets) {
        const std::optional<platform::engine::Vector3> other = FighterPosition(fighter);
        // A fighter without a position is passed over, so it cannot hide others later in the list.
        if (!other.has_value()) continue;
        const float distance = std::fabs(own->x - other->x);
        // Only the distance along x counts, on either side and with both ends included: from x =
        // 2, a fighter at x = -3 is 5 away and passes a range of 3 to 5, whatever its height.
        if (rangeX.x <= distance && distance <= rangeX.y) return true;
    }
    return false;
}

const RecordTunables<ConditionRecord, RateCondition>& RateCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, RateCondition>().Copy("rate", &ConditionRecord::rate, &RateCondition::rate);
    return fields;
}
float RateCondition::ArenaRateFactor(ArenaTier tier) {
    constexpr float kChampion = 5.0f;
    // Each tier below kChampion takes 0.15 off the factor: tier 5 gives 1, tier 3 gives (10 - 3) /
    // 10 = 0.7 and tier 0 gives 0.25. The clamp keeps a tier above 5 from raising a rate beyond
    // its configured value.
    const float factor = (10.0f - 1.5f * (kChampion - static_cast<float>(tier))) / 10.0f;
    return std::clamp(factor, 0.0f, 1.0f);
}
void RateCondition::MapValue(const ConditionConfig& config) {
    // The base call must come first because it fills rate from the config; scaling before it would
    // be overwritten. A configured rate of 0.8 at tier 3 becomes 0.56, and without an arena tier
    // it stays 0.8.
    TunedCondition::MapValue(config);
    const std::optional<ArenaTier> tier = newMonsterAiComponent->Context().Services().arenaTier;
    if (tier.has_value()) rate *= ArenaRateFactor(*tier);
}
bool RateCondition::IsMeetCondition() { return newMonsterAiComponent->Context().RatePasses(rate); }

const RecordTunables<ConditionRecord, TargetHeadHigherThanCondition>& TargetHeadHigherThanCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, TargetHeadHigherThanCondition>()
            .Copy("reverse", &ConditionRecord::reverse, &TargetHeadHigherThanCondition::reverse)
            .Copy("offsetY", &ConditionRecord::offsetY, &TargetHeadHigherThanCondition::offsetY);
    return fields;
}
bool TargetHeadHigherThanCondition::IsMeetCondition() {
    const core::Entity* target = Target();
    // Missing data returns false before Reversed is applied, here and below, so reverse does not
    // turn an unknown height into a match.
    if (target == nullptr) return false;
    const std::optional<float> head = HeadHeight(*target);
    const std::optional<platform::engine::Vector3> own = FighterPosition(&Self());
    if (!head.has_value() || !own.has_value()) return false;
    // Compares the target's head with this fighter's position, not with its head. A head at 1.8
    // with offsetY 0.5 reaches 2.3 and passes against a fighter at y = 2; a negative offsetY
    // demands a higher head.
    return Reversed(*head + offsetY >= own->y, reverse);
}

const RecordTunables<ConditionRecord, HpThresholdCondition>& HpThresholdCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, HpThresholdCondition>().Copy(
        "threshold", &ConditionRecord::threshold, &HpThresholdCondition::threshold);
    return fields;
}
bool HpThresholdCondition::IsMeetCondition() {
    const auto* health = Self().GetComponent<HealthComponent>();
    // Also guards the division below: a maximum of zero or less counts as not met.
    if (health == nullptr || health->MaxHealth() <= 0.0f) return false;
    // The threshold is a fraction of full health and is included: 25 of 100 passes a threshold of
    // 0.25.
    return health->CurHealth() / health->MaxHealth() <= threshold;
}

const RecordTunables<ConditionRecord, OpponentInTheBackCondition>& OpponentInTheBackCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, OpponentInTheBackCondition>().Copy(
        "reverse", &ConditionRecord::reverse, &OpponentInTheBackCondition::reverse);
    return fields;
}
bool OpponentInTheBackCondition::IsMeetCondition() {
    const std::optional<platform::engine::Vector3> own = FighterPosition(&Self());
    const std::optional<platform::engine::Vector3> other = FighterPosition(Target());
    if (!own.has_value() || !other.has_value()) return false;
    const int32_t facing = FacingOf(Self());
    // Without reverse the side behind the facing, with it the side in front.
    const bool lookLeft = reverse ? facing == -1 : facing == 1;
    // Facing 1 with the fighter at x = 4 and the target at x = 2 passes without reverse and fails
    // with it. The comparisons are strict, so an equal x fails both ways, and reverse is therefore
    // not a plain negation.
    return lookLeft ? other->x < own->x : other->x > own->x;
}

const RecordTunables<ConditionRecord, CooldownSkillSmallerThanCondition>& CooldownSkillSmallerThanCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, CooldownSkillSmallerThanCondition>()
            .Copy("skillId", &ConditionRecord::skillId, &CooldownSkillSmallerThanCondition::skillId)
            .Copy("selfSkillId", &ConditionRecord::selfSkillId, &CooldownSkillSmallerThanCondition::selfSkillId);
    return fields;
}
bool CooldownSkillSmallerThanCondition::IsMeetCondition() {
    const std::shared_ptr<skills::Cooldown> own = SkillCooldown(&Self(), selfSkillId);
    // The order of the two checks matters: lacking its own entry the fighter fails even if the
    // target lacks one too, while a target without the other skill's entry has nothing to beat and
    // passes.
    if (own == nullptr) return false;
    const std::shared_ptr<skills::Cooldown> other = SkillCooldown(Target(), skillId);
    if (other == nullptr) return true;
    // Sets the full cooldown of the fighter's skill against what is left of the target's, that is,
    // whether a skill used now would return first. A duration of 5 against 7 remaining passes;
    // equal times fail, and so does a target skill with a charge left, since its value is 0.
    return CooldownValue(*own, true) < CooldownValue(*other, false);
}

const RecordTunables<ConditionRecord, TargetNearEdgeCondition>& TargetNearEdgeCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, TargetNearEdgeCondition>().Copy(
        "threshold", &ConditionRecord::threshold, &TargetNearEdgeCondition::threshold);
    return fields;
}

bool TargetNearEdgeCondition::IsMeetCondition() {
    const std::optional<platform::engine::Vector3> own = FighterPosition(&Self());
    const std::optional<platform::engine::Vector3> target = FighterPosition(Target());
    const core::Entity* camera = newMonsterAiComponent->Context().CameraEntity();
    const auto* cameraComponent = camera == nullptr ? nullptr : camera->GetComponent<CameraComponent>();
    if (!own.has_value() || !target.has_value() || cameraComponent == nullptr) return false;
    const CameraBoundariesData bounds = cameraComponent->GetBoundaries();
    for (const float bound : {bounds.left.position, bounds.right.position}) {
        const float targetGap = std::fabs(bound - target->x);
        // The target must be within threshold of a bound and no farther from that same bound than
        // the fighter. With the bound at -10, threshold 2 and the target at -9, a fighter at -5
        // passes (1 against 5), but one at -9.5 fails (1 against 0.5).
        if (targetGap < threshold && targetGap <= std::fabs(bound - own->x)) return true;
    }
    return false;
}

const RecordTunables<ConditionRecord, NearEdgeCondition>& NearEdgeCondition::Fields() {
    static const auto fields = ReverseField()
                                   .Copy("threshold", &ConditionRecord::threshold, &NearEdgeCondition::threshold)
                                   .Copy("checkLeftRight", &ConditionRecord::checkLeftRight,
                                         &NearEdgeCondition::checkLeftRight)
                                   .Copy("isRightEdge", &ConditionRecord::isRightEdge, &NearEdgeCondition::isRightEdge);
    return fields;
}

// Looks for an edge as a physical obstacle on the Gate or HardBlock layer, not as a camera bound
// like TargetNearEdgeCondition. The ray runs level from the fighter's position for the absolute
// value of threshold, so its sign has no effect; direction alone picks the side.
bool NearEdgeCondition::RayHits(float direction) const {
    const platform::physics::PhysicsWorld2D* physics = newMonsterAiComponent->Context().Physics();
    const std::optional<platform::engine::Vector3> own = FighterPosition(&Self());
    if (physics == nullptr || !own.has_value()) return false;
    const platform::physics::LayerMask edges = platform::physics::LayerMask::GetMask("Gate", "HardBlock");
    platform::physics::RaycastHit hit;
    return physics->Raycast(*own, {direction, 0.0f, 0.0f}, std::fabs(threshold), edges, hit);
}

bool NearEdgeCondition::Test() const {
    // isRightEdge matters only when checkLeftRight is set; otherwise an edge on either side is
    // enough, and the left ray is cast only if the right one finds nothing.
    if (checkLeftRight) return RayHits(isRightEdge ? 1.0f : -1.0f);
    return RayHits(1.0f) || RayHits(-1.0f);
}

template <typename Derived, bool InRange>
const RecordTunables<ConditionRecord, Derived>& HitBoxCondition<Derived, InRange>::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, Derived>()
            .Copy("checkTargetInFrontOf", &ConditionRecord::checkTargetInFrontOf, &HitBoxCondition::checkTargetInFrontOf)
            .Copy("posOffset", &ConditionRecord::posOffset, &HitBoxCondition::posOffset)
            .Copy("hitBoxSizeMin", &ConditionRecord::hitBoxSizeMin, &HitBoxCondition::hitBoxSizeMin)
            .Copy("hitBoxSizeMax", &ConditionRecord::hitBoxSizeMax, &HitBoxCondition::hitBoxSizeMax);
    return fields;
}

// Width and height are drawn independently between the two configured corners, so the proportions
// vary too. The result stays in boxSize, and every evaluation until the next draw uses the same
// box.
template <typename Derived, bool InRange>
void HitBoxCondition<Derived, InRange>::DrawBoxSize() {
    skills::BattleRandom& random = this->newMonsterAiComponent->Context().Random();
    const float width = random.RandomRange(hitBoxSizeMin.x, hitBoxSizeMax.x);
    const float height = random.RandomRange(hitBoxSizeMin.y, hitBoxSizeMax.y);
    boxSize = {width, height};
}

template <typename Derived, bool InRange>
bool HitBoxCondition<Derived, InRange>::IsMeetCondition() {
    const bool inBox =
        BattleUtils::IsTargetInRange(this->Self(), this->Target(), posOffset, boxSize, checkTargetInFrontOf);
    // One test serves both conditions: InRange true passes when the target is in the box, false
    // when it is not.
    return inBox == InRange;
}

// As with the skill conditions, the members defined above are available to other source files only
// through these instantiations.
template class HitBoxCondition<TargetInRangeCondition, true>;
template class HitBoxCondition<TargetNotInRangeCondition, false>;

}  // namespace battle
