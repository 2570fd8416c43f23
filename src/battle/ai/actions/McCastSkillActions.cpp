/*
 * Resolves a configured skill to one cast button while the action is built, then plays that button
 * as a press repeated over several ticks and one release. MapValue settles skillIdText, inputSkill
 * and available, and IsEnable reads them together with the skill's cooldown. Waking rearms the
 * release state and the frame count, each tick presses and counts down, and the end of the count
 * raises the flag that IsExit reads when no exit conditions are configured. OnExit then sends the
 * release and lowers the flag for the next run.
 */
#include "battle/ai/actions/McCastSkillActions.h"

#include <memory>

#include <fmt/format.h>

#include "battle/BattleUtils.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/log/GameAILog.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/TextUtils.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/ChargeCooldown.h"
#include "skills/engine/casting/CooldownsCollection.h"

namespace battle {

const RecordTunables<ActionConfig, McCastSkill1Action>& McCastSkill1Action::Fields() {
    using R = ActionConfig;
    static const auto fields =
        RecordTunables<ActionConfig, McCastSkill1Action>()
            .Copy("changeDirectionToTarget", &R::changeDirectionToTarget, &McCastSkill1Action::changeDirectionToTarget)
            .Copy("skillId", &R::skillId, &McCastSkill1Action::skillId)
            .Copy("cooldownAllSkill", &R::cooldownAllSkill, &McCastSkill1Action::cooldownAllSkill)
            .Copy("skillIdText", &R::skillIdText, &McCastSkill1Action::skillIdText);
    return fields;
}

std::string McCastSkill1Action::HeroSkillId(int32_t number) const {
    const auto* cached = Self().GetComponent<CacheTemplateArgsComponent>();
    if (cached == nullptr || !cached->args || !cached->args->heroData) return {};
    const config::AbsHeroData& hero = *cached->args->heroData;
    return helpers::Utils::GetGroupSubSkillId(hero.GroupId(), hero.SubId(), number);
}

void McCastSkill1Action::MapValue(const ActionConfig& config) {
    AbsAction::MapValue(config);
    Fields().Apply(config, *this);
    // A configured id text wins; the number is turned into an id only when the text is empty. If
    // both yield nothing, available stays false and IsEnable refuses the action.
    if (skillIdText.empty()) skillIdText = HeroSkillId(skillId);
    if (skillIdText.empty()) return;
    const auto* skills = Self().GetComponent<skills::SkillComponent>();
    if (skills == nullptr) return;
    const skills::EquippedSkills& equipped = skills->GetEquippedSkills();
    int32_t found = -1;
    for (int32_t i = 0; i < equipped.GetActiveCount(); ++i) {
        // GetActive counts from 1 while i counts from 0, so found is a zero-based position.
        if (equipped.GetActive(i + 1).SkillId() == skillIdText) found = i;
    }
    if (found < 0 || found >= kButtons) return;
    // Press and release values alternate in ActionType, so buttons lie two apart: found = 3 gives
    // CAST_SKILL1 + 6, and OnExit adds 1 for its release.
    inputSkill = static_cast<ActionType>(static_cast<int32_t>(ActionType::CAST_SKILL1) + 2 * found);
    available = true;
}

std::string McCastSkill1Action::CooldownSkillId() const { return skillId < 1 ? skillIdText : HeroSkillId(skillId); }

bool McCastSkill1Action::IsEnable() const {
    if (!available) return false;
    const auto* skills = Self().GetComponent<skills::SkillComponent>();
    std::shared_ptr<skills::Cooldown> cooldown;
    // A skill without a registered cooldown counts as ready.
    if (skills == nullptr || !skills->GetCooldownsCollection().TryGetCooldown(CooldownSkillId(), cooldown)) return true;
    // One stored charge is enough to cast, even while the remaining time is above zero.
    if (const auto* charges = dynamic_cast<const skills::ChargeCooldown*>(cooldown.get())) {
        if (charges->CurrentCharge() >= 1) return true;
    }
    return cooldown->Remaining() <= 0.0f;
}

bool McCastSkill1Action::AwakeCondition() {
    return AbsAction::AwakeCondition() && aiComponent->IsFinishCooldownSkill();
}

void McCastSkill1Action::OnChangeToAwake(bool) {
    hasReleaseInput = false;
    frame = delayFrameRelease;
}

void McCastSkill1Action::OnExcute() {
    if (const GameAILog* log = aiComponent->Context().Log()) {
        log->LogAIChangeState(
            [&] { return fmt::format("Excute Cast skill: {0} {1}", skillIdText, aiComponent->mobType); });
    }
    aiComponent->SetCooldownAllSkill(cooldownAllSkill);
    if (changeDirectionToTarget) TurnTo(DirectionToTarget(GetCurrentTarget(false)));
}

void McCastSkill1Action::OnExcute(float) {
    SendInput(inputSkill);
    // With delayFrameRelease at 2 the first tick leaves 1 and the second reaches 0 and sets flag;
    // later ticks still press but leave the count alone.
    if (frame < 1) return;
    frame -= 1;
    if (frame == 0) flag = true;
}

void McCastSkill1Action::OnExit() {
    AbsAction::OnExit();
    if (!hasReleaseInput) {
        SendInput(static_cast<ActionType>(static_cast<int32_t>(inputSkill) + 1));
        hasReleaseInput = true;
    }
    flag = false;
}

void McCastSkill7Action::OnExcute() {
    McCastSkill1Action::OnExcute();
    if (Self().Group() == BattleUtils::ENEMY_GROUP) core::DLog::Log("cast skill");
}

}  // namespace battle
