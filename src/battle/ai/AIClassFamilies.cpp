/*
 * Builds the tables that lead from a class name in the AI configuration to the C++ class it stands
 * for, one for actions and one for conditions. The first call of Shipped creates both registries,
 * lets the two registration functions fill them and then builds the triggers' tunables; later
 * calls return the same object. The two templates do the work for one class: they enter it under
 * its full name and call its static Fields straight away. No action or condition is created here;
 * that takes a fighter's AI and a record.
 */
#include "battle/ai/AIClassFamilies.h"

#include <fmt/format.h>

#include "battle/ai/actions/AttackActions.h"
#include "battle/ai/actions/CastSkillActions.h"
#include "battle/ai/actions/DashActions.h"
#include "battle/ai/actions/EvadeSkillAction.h"
#include "battle/ai/actions/FlyingActions.h"
#include "battle/ai/actions/GlideActions.h"
#include "battle/ai/actions/McCastSkillActions.h"
#include "battle/ai/actions/ModeActions.h"
#include "battle/ai/actions/MoveForward2Action.h"
#include "battle/ai/actions/MoveForwardAction.h"
#include "battle/ai/actions/StatusActions.h"
#include "battle/ai/actions/TurnActions.h"
#include "battle/ai/actions/WanderActions.h"
#include "battle/ai/conditions/DangerousAreaConditions.h"
#include "battle/ai/conditions/DurationCondition.h"
#include "battle/ai/conditions/EventConditions.h"
#include "battle/ai/conditions/StateConditions.h"
#include "battle/ai/triggers/TriggerFactory.h"

namespace battle {

namespace {

// Each class's record tunables are built with its registration, at the
// battle's set-up, rather than when the battle's first fighter of the class
// is built.
template <class Action>
void RegisterAIAction(AIActionRegistry& registry, std::string_view className) {
    // The short name gets the family prefix here, so DashAction is entered as
    // KREL.BattleSystem.AI.DashAction. The lists below pass the short name alone.
    registry.Register<Action>(fmt::format("{0}.{1}", AIClassFamilies::ACTION_NAMESPACE, className));
    // Called for its effect only, the result is dropped. Every class registered through this
    // template therefore needs a static Fields that can be called without arguments, or the build
    // fails.
    Action::Fields();
}

// The counterpart for conditions, with its own registry type and its own prefix. The prefixes
// differ in more than the ending, Krel here against KREL for actions, so neither can be derived
// from the other. HasTarget is entered as Krel.BattleSystem.AISystem.Condition.HasTarget.
template <class Condition>
void RegisterAICondition(AIConditionRegistry& registry, std::string_view className) {
    registry.Register<Condition>(fmt::format("{0}.{1}", AIClassFamilies::CONDITION_NAMESPACE, className));
    Condition::Fields();
}

}  // namespace

const AIClassFamilies& AIClassFamilies::Shipped() {
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. If the lambda throws, the static stays uninitialised and the next call runs the
    // whole registration again.
    static const AIClassFamilies families = [] {
        AIClassFamilies shipped;
        // Both registries are filled while the object is still local to the lambda. Callers only
        // ever get it const, so a new class has to be added to the lists below and not at run time
        // through Shipped.
        RegisterAIActions(shipped.actions);
        RegisterAIConditions(shipped.conditions);
        // The triggers' classes follow from their kind, not from a name:
        // their tunables are built with the families too.
        BuildTriggerTunables();
        return shipped;
    }();
    // The object lives until the program ends, which meets the demand of AIBattleContext that the
    // families outlive it.
    return families;
}

void RegisterAIActions(AIActionRegistry& registry) {
    // The type and the string are two separate arguments, and the compiler does not check that
    // they agree. A line copied with only one of them changed would still build, but would enter a
    // class under another class's name.
    RegisterAIAction<MoveForwardAction>(registry, "MoveForwardAction");
    RegisterAIAction<MoveBackwardAction>(registry, "MoveBackwardAction");
    // The 2 belongs to the name. MoveForwardAction and MoveForward2Action are distinct classes
    // with an entry each, so a record's class name decides which one it gets.
    RegisterAIAction<MoveForward2Action>(registry, "MoveForward2Action");
    RegisterAIAction<MoveBackward2Action>(registry, "MoveBackward2Action");
    RegisterAIAction<MoveForwardDownAction>(registry, "MoveForwardDownAction");
    RegisterAIAction<MoveForwardUpAction>(registry, "MoveForwardUpAction");
    RegisterAIAction<MoveAction>(registry, "MoveAction");
    RegisterAIAction<SeekAction>(registry, "SeekAction");
    RegisterAIAction<RunAroundAction>(registry, "RunAroundAction");
    RegisterAIAction<RotateAction>(registry, "RotateAction");
    RegisterAIAction<TurnAction>(registry, "TurnAction");
    RegisterAIAction<AttackAction>(registry, "AttackAction");
    RegisterAIAction<MeleeAttackOnAirAction>(registry, "MeleeAttackOnAirAction");
    RegisterAIAction<CustomAction>(registry, "CustomAction");
    // Each numbered name is a class of its own, and nothing computes a name from a slot number. A
    // further number needs both a class and a line here.
    RegisterAIAction<CastSkill1Action>(registry, "CastSkill1Action");
    RegisterAIAction<CastSkill2Action>(registry, "CastSkill2Action");
    RegisterAIAction<CastSkill3Action>(registry, "CastSkill3Action");
    RegisterAIAction<CastSkill4Action>(registry, "CastSkill4Action");
    RegisterAIAction<CastSkill5Action>(registry, "CastSkill5Action");
    RegisterAIAction<CastSkill6Action>(registry, "CastSkill6Action");
    RegisterAIAction<CastSkill7Action>(registry, "CastSkill7Action");
    RegisterAIAction<CastSkill8Action>(registry, "CastSkill8Action");
    RegisterAIAction<CastSkill9Action>(registry, "CastSkill9Action");
    RegisterAIAction<CastSkill10Action>(registry, "CastSkill10Action");
    RegisterAIAction<CastSkill11Action>(registry, "CastSkill11Action");
    RegisterAIAction<CastSkill12Action>(registry, "CastSkill12Action");
    // The Mc names form a second numbered series beside the CastSkill one. It runs to 13 where the
    // other ends at 12, so the two do not pair up one to one.
    RegisterAIAction<McCastSkill1Action>(registry, "McCastSkill1Action");
    RegisterAIAction<McCastSkill2Action>(registry, "McCastSkill2Action");
    RegisterAIAction<McCastSkill3Action>(registry, "McCastSkill3Action");
    RegisterAIAction<McCastSkill4Action>(registry, "McCastSkill4Action");
    RegisterAIAction<McCastSkill5Action>(registry, "McCastSkill5Action");
    RegisterAIAction<McCastSkill6Action>(registry, "McCastSkill6Action");
    RegisterAIAction<McCastSkill7Action>(registry, "McCastSkill7Action");
    RegisterAIAction<McCastSkill8Action>(registry, "McCastSkill8Action");
    RegisterAIAction<McCastSkill9Action>(registry, "McCastSkill9Action");
    RegisterAIAction<McCastSkill10Action>(registry, "McCastSkill10Action");
    RegisterAIAction<McCastSkill11Action>(registry, "McCastSkill11Action");
    RegisterAIAction<McCastSkill12Action>(registry, "McCastSkill12Action");
    RegisterAIAction<McCastSkill13Action>(registry, "McCastSkill13Action");
    RegisterAIAction<NormalAction>(registry, "NormalAction");
    RegisterAIAction<RageAction>(registry, "RageAction");
    RegisterAIAction<BerserkAction>(registry, "BerserkAction");
    RegisterAIAction<FuryAction>(registry, "FuryAction");
    RegisterAIAction<FortifyAction>(registry, "FortifyAction");
    // The spelling is part of the registered key, here and in DouleJumpAction below. Changing the
    // string alone would leave configuration that uses the present name without a match.
    RegisterAIAction<InteruptAction>(registry, "InteruptAction");
    RegisterAIAction<VulnerableAction>(registry, "VulnerableAction");
    RegisterAIAction<StunAction>(registry, "StunAction");
    RegisterAIAction<ImmunityAction>(registry, "ImmunityAction");
    RegisterAIAction<DashAction>(registry, "DashAction");
    RegisterAIAction<DashLeftTargetAction>(registry, "DashLeftTargetAction");
    RegisterAIAction<DashAttackAction>(registry, "DashAttackAction");
    RegisterAIAction<DashJumpAction>(registry, "DashJumpAction");
    RegisterAIAction<DouleJumpAction>(registry, "DouleJumpAction");
    RegisterAIAction<DoubleJumpAttackAction>(registry, "DoubleJumpAttackAction");
    RegisterAIAction<EvadeSkillAction>(registry, "EvadeSkillAction");
    RegisterAIAction<BeeMoveForwardAction>(registry, "BeeMoveForwardAction");
    RegisterAIAction<BeeMoveBackwardAction>(registry, "BeeMoveBackwardAction");
    RegisterAIAction<FlyAction>(registry, "FlyAction");
    RegisterAIAction<FlyIdleAction>(registry, "FlyIdleAction");
    RegisterAIAction<FlierForwardAction>(registry, "FlierForwardAction");
    RegisterAIAction<FlierBackwardAction>(registry, "FlierBackwardAction");
}

// Works like the action list but fills the other registry, so a class name is looked up among
// conditions or among actions, never in both at once.
void RegisterAIConditions(AIConditionRegistry& registry) {
    RegisterAICondition<TargetInRangeCondition>(registry, "TargetInRangeCondition");
    // A negated test is a class of its own here, as this one beside TargetInRangeCondition. The
    // names are plain keys, and this code reads no meaning into a Not.
    RegisterAICondition<TargetNotInRangeCondition>(registry, "TargetNotInRangeCondition");
    RegisterAICondition<DurationCondition>(registry, "DurationCondition");
    RegisterAICondition<TargetOnAirCondition>(registry, "TargetOnAirCondition");
    RegisterAICondition<TargetOnGroundCondition>(registry, "TargetOnGroundCondition");
    RegisterAICondition<OpponentInTheBackCondition>(registry, "OpponentInTheBackCondition");
    // As with the actions, the key is the exact spelling. The same holds for
    // FinishAllDanagerousAreaCondition and TargetRuneTowardCondition further down.
    RegisterAICondition<HasSkillCanExcuteCondition>(registry, "HasSkillCanExcuteCondition");
    RegisterAICondition<TargetNearEdgeCondition>(registry, "TargetNearEdgeCondition");
    RegisterAICondition<TargetRunAwayCondition>(registry, "TargetRunAwayCondition");
    RegisterAICondition<NearEdgeCondition>(registry, "NearEdgeCondition");
    RegisterAICondition<DangerousAreaBeforeCondition>(registry, "DangerousAreaBeforeCondition");
    RegisterAICondition<TargetRunningCondition>(registry, "TargetRunningCondition");
    RegisterAICondition<InDangerousAreaCondition>(registry, "InDangerousAreaCondition");
    RegisterAICondition<FinishAllDanagerousAreaCondition>(registry, "FinishAllDanagerousAreaCondition");
    RegisterAICondition<TargetBeingKnockDownCondition>(registry, "TargetBeingKnockDownCondition");
    RegisterAICondition<UseSkillInAShortTimeCondition>(registry, "UseSkillInAShortTimeCondition");
    RegisterAICondition<TargetIsRangerCondition>(registry, "TargetIsRangerCondition");
    RegisterAICondition<TargetIsImmuneCondition>(registry, "TargetIsImmuneCondition");
    RegisterAICondition<OnAirCondition>(registry, "OnAirCondition");
    RegisterAICondition<TargetCanCastSkillCondition>(registry, "TargetCanCastSkillCondition");
    RegisterAICondition<CanCastSkillCondition>(registry, "CanCastSkillCondition");
    RegisterAICondition<TargetEquipSkillCondition>(registry, "TargetEquipSkillCondition");
    RegisterAICondition<CooldownSkillSmallerThanCondition>(registry, "CooldownSkillSmallerThanCondition");
    RegisterAICondition<CastSkillSuccessCondition>(registry, "CastSkillSuccessCondition");
    RegisterAICondition<TargetIsInputAttackCondition>(registry, "TargetIsInputAttackCondition");
    RegisterAICondition<InDashStateCondition>(registry, "InDashStateCondition");
    RegisterAICondition<ReactTimeCondition>(registry, "ReactTimeCondition");
    RegisterAICondition<HasModifierCondition>(registry, "HasModifierCondition");
    RegisterAICondition<TargetHitBySkillCondition>(registry, "TargetHitBySkillCondition");
    RegisterAICondition<TargetRuneTowardCondition>(registry, "TargetRuneTowardCondition");
    RegisterAICondition<EquipSkillCondition>(registry, "EquipSkillCondition");
    // The one name in this list without the Condition ending. The template adds only the prefix,
    // so configuration has to use the bare HasTarget.
    RegisterAICondition<HasTarget>(registry, "HasTarget");
    RegisterAICondition<HasAnyTargetInRangeXCondition>(registry, "HasAnyTargetInRangeXCondition");
    RegisterAICondition<PointUnChangeCondition>(registry, "PointUnChangeCondition");
    RegisterAICondition<HpThresholdCondition>(registry, "HpThresholdCondition");
    RegisterAICondition<BeHitByGroupIdCondition>(registry, "BeHitByGroupIdCondition");
    RegisterAICondition<RateCondition>(registry, "RateCondition");
    RegisterAICondition<TargetHeadHigherThanCondition>(registry, "TargetHeadHigherThanCondition");
    RegisterAICondition<OnChangeToArcaneFormCondition>(registry, "OnChangeToArcaneFormCondition");
    RegisterAICondition<OnBackToNormalFormCondition>(registry, "OnBackToNormalFormCondition");
    RegisterAICondition<TargetInArcaneFormCondition>(registry, "TargetInArcaneFormCondition");
}

}  // namespace battle
