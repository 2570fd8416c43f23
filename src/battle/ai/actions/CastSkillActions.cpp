/*
 * Presses one skill button and lets it go after a short count of ticks. AwakeCondition decides
 * whether a cast may start, OnChangeToAwake rearms the release, OnExcute presses and sets the
 * shared cooldown. The release comes from the ticks or, at the latest, from OnExit, so an early
 * end does not leave the button held.
 */
#include "battle/ai/actions/CastSkillActions.h"

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"

namespace battle {

const RecordTunables<ActionConfig, CastSkill1Action>& CastSkill1Action::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, CastSkill1Action>()
            .Copy("checkisInFrontOf", &R::checkisInFrontOf, &CastSkill1Action::checkisInFrontOf)
            .Copy("hasTargetInRangeX", &R::hasTargetInRangeX, &CastSkill1Action::hasTargetInRangeX)
            .Copy("cooldownAllSkill", &R::cooldownAllSkill, &CastSkill1Action::cooldownAllSkill);
    return fields;
}

void CastSkill1Action::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
}

bool CastSkill1Action::AwakeCondition() {
    if (!AbsAction::AwakeCondition()) return false;
    const core::Entity* target = GetCurrentTarget(false);
    if (checkisInFrontOf) {
        const auto* own = Self().GetComponent<CharacterMediatorComponent>();
        const auto* other = target != nullptr ? target->GetComponent<CharacterMediatorComponent>() : nullptr;
        if (own == nullptr || other == nullptr) return false;
        const float x = own->Position().x;
        const float targetX = other->Position().x;
        // Facing right at x 2 with the target at 5 gives 2 <= 5, so in front. At equal x the
        // target counts as in front only when facing right.
        const bool inFront = own->Direction() == Direction::Right ? x <= targetX : x > targetX;
        if (!inFront) return false;
    }
    if (IsFighterInSkillState() || !aiComponent->IsFinishCooldownSkill()) return false;
    if (hasTargetInRangeX == 0.0f) return true;
    // The range goes in squared: 3 becomes 9.
    return IsInRangeX(target, hasTargetInRangeX * hasTargetInRangeX);
}

void CastSkill1Action::OnChangeToAwake(bool) {
    hasReleaseInput = false;
    frame = delayFrameRelease;
}

void CastSkill1Action::OnExcute() {
    SendInput(InPutSkill());
    aiComponent->SetCooldownAllSkill(cooldownAllSkill);
}

void CastSkill1Action::SendRelease() {
    hasReleaseInput = true;
    // Relies on ActionType placing each release directly after its press: skill 2 presses 7 + 2 *
    // 2 = 11 and releases with 12.
    SendInput(static_cast<ActionType>(static_cast<int32_t>(InPutSkill()) + 1));
}

void CastSkill1Action::OnExcute(float) {
    if (frame < 1) return;
    frame -= 1;
    // From a frame of 2, the first tick leaves 1 and the second reaches 0 and releases; later
    // ticks stop at the test above.
    if (frame == 0) {
        SendRelease();
        flag = true;
    }
}

void CastSkill1Action::OnExit() {
    AbsAction::OnExit();
    if (!hasReleaseInput) SendRelease();
    flag = false;
}

}  // namespace battle
