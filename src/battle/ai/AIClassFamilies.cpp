#include "battle/ai/AIClassFamilies.h"

#include <fmt/format.h>

#include "battle/ai/actions/AttackActions.h"
#include "battle/ai/actions/CastSkillActions.h"
#include "battle/ai/actions/MoveForward2Action.h"
#include "battle/ai/actions/MoveForwardAction.h"
#include "battle/ai/actions/TurnActions.h"
#include "battle/ai/actions/WanderActions.h"
#include "battle/ai/conditions/DurationCondition.h"

namespace battle {

namespace {

template <class Action>
void RegisterAIAction(AIActionRegistry& registry, std::string_view className) {
    registry.Register<Action>(fmt::format("{0}.{1}", AIClassFamilies::ACTION_NAMESPACE, className));
}

template <class Condition>
void RegisterAICondition(AIConditionRegistry& registry, std::string_view className) {
    registry.Register<Condition>(fmt::format("{0}.{1}", AIClassFamilies::CONDITION_NAMESPACE, className));
}

}  // namespace

const AIClassFamilies& AIClassFamilies::Shipped() {
    static const AIClassFamilies families = [] {
        AIClassFamilies shipped;
        RegisterAIActions(shipped.actions);
        RegisterAIConditions(shipped.conditions);
        return shipped;
    }();
    return families;
}

void RegisterAIActions(AIActionRegistry& registry) {
    RegisterAIAction<MoveForwardAction>(registry, "MoveForwardAction");
    RegisterAIAction<MoveBackwardAction>(registry, "MoveBackwardAction");
    RegisterAIAction<MoveForward2Action>(registry, "MoveForward2Action");
    RegisterAIAction<MoveBackward2Action>(registry, "MoveBackward2Action");
    RegisterAIAction<MoveAction>(registry, "MoveAction");
    RegisterAIAction<SeekAction>(registry, "SeekAction");
    RegisterAIAction<RunAroundAction>(registry, "RunAroundAction");
    RegisterAIAction<RotateAction>(registry, "RotateAction");
    RegisterAIAction<TurnAction>(registry, "TurnAction");
    RegisterAIAction<AttackAction>(registry, "AttackAction");
    RegisterAIAction<MeleeAttackOnAirAction>(registry, "MeleeAttackOnAirAction");
    RegisterAIAction<CustomAction>(registry, "CustomAction");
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
}

void RegisterAIConditions(AIConditionRegistry& registry) {
    RegisterAICondition<DurationCondition>(registry, "DurationCondition");
}

}  // namespace battle
