/*
 * Remembers the last skill seen from the target and, at each awake, picks a logic to answer it.
 * The cast event fills skillId between runs, GeneratEvadeSkillLogic turns it into either a dash or
 * the default logic, and the start, ticks and exit are passed on to that choice. The choice is
 * made once per awake, so a cast during a run only matters for the next one.
 */
#include "battle/ai/actions/EvadeSkillAction.h"

#include <fmt/format.h>

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/HeroSkillNumber.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/TargetSkillRangeLogic.h"
#include "battle/ai/config/ActionConfig.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"

namespace battle {

EvadeSkillAction::EvadeSkillAction(NewMonsterAIComponent& aiComponent, const ActionConfig& config)
    : AbsAction(aiComponent, config) {
    DungeonObserverManager* observer = aiComponent.Context().Services().observer;
    // Without an observer skillId stays empty, so each awake logs the error and takes the default
    // logic.
    if (observer == nullptr) return;
    subscriptions.Listen(observer->onCastSkillEvent, [this](int32_t casterId, const std::string& castSkillId) {
        // The target is looked up at the time of each cast, so casts by other fighters are
        // ignored.
        const core::Entity* target = GetCurrentTarget(false);
        if (target != nullptr && target->Id() == casterId) skillId = castSkillId;
    });
}

const RecordTunables<ActionConfig, EvadeSkillAction>& EvadeSkillAction::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, EvadeSkillAction>()
            .View("originalDuration", &R::originalDuration, &EvadeSkillAction::originalDuration)
            .Copy("disableApproachTarget", &R::disableApproachTarget, &EvadeSkillAction::disableApproachTarget);
    return fields;
}

void EvadeSkillAction::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

std::unique_ptr<AbsEvadeSkillLogic> EvadeSkillAction::GeneratEvadeSkillLogic() const {
    const AIBattleContext& context = aiComponent->Context();
    const core::Entity* target = GetCurrentTarget(false);
    if (!skillId.has_value()) {
        core::DLog::LogError(fmt::format("{0}{1}: the target has cast no skill to evade yet", GetAITag(), ToString()));
        return std::make_unique<DefaultEvadeSkill>(context, Self(), target, originalDuration);
    }
    const std::optional<int32_t> number = SkillNumberOf(*skillId);
    // The number is tested first, so the hit box is looked up only for ids that have a number of
    // at least kFirstHeroSkillNumber. Any other id gets the default logic.
    if (number.has_value() && *number >= kFirstHeroSkillNumber &&
        TargetSkillRangeLogic(Self(), target).IsInRangeSkill(TargetSkillRangeLogic::GetSkillHitBoxInfo(*skillId))) {
        // The flag is inverted because the logic asks whether to approach: disableApproachTarget
        // true passes false and dashes away.
        return std::make_unique<DashEvadeSkillLogic>(context, Self(), target, originalDuration, !disableApproachTarget,
                                                     kCameraEdgeDistance);
    }
    return std::make_unique<DefaultEvadeSkill>(context, Self(), target, originalDuration);
}

void EvadeSkillAction::OnChangeToAwake(bool) {
    logic = GeneratEvadeSkillLogic();
    logic->OnAwake();
}

void EvadeSkillAction::OnExcute() {
    if (logic) logic->OnExcute();
}

void EvadeSkillAction::OnExcute(float deltaTime) {
    if (logic) logic->OnExcute(deltaTime);
}

void EvadeSkillAction::OnExit() {
    if (logic) logic->OnExit();
}

// Having no logic counts as finished, so the action cannot hang before its first awake.
bool EvadeSkillAction::IsExit() const { return logic == nullptr || logic->IsExit(); }

}  // namespace battle
