/*
 * Heals the caster in equal parts over the ticks of an aura. OnCast fixes the amount per tick,
 * ActivateBuff then queues a copy of the buff frame carrying that amount, and damage to the caster
 * moves the elapsed time to the end of the duration.
 */
#include "skills/heroes/Ancient/Ancient7004Skill.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "battle/damage/HealthComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/heroes/Ancient/BuffOfFrame.h"
#include "skills/kinds/Required.h"

namespace skills::Ancient {

namespace {

// Whole aura ticks in the window, at least one.
int TicksOf(const DefaultAuraSkill::SkillInfo& info, const std::string& skillId) {
    // Partial intervals are dropped: 5 seconds at an interval of 2 give 2.5, so 2 ticks. An
    // interval of 0 gives a ratio of 0 and ends in the single-tick fallback.
    const float ratio = info.auraInterval > 0.0f ? info.duration / info.auraInterval : 0.0f;
    // Converting an infinite or NaN float to int is undefined, hence the check before the cast.
    const int ticks = std::isfinite(ratio) ? static_cast<int>(ratio) : 0;
    if (ticks >= 1) return ticks;
    core::DLog::LogWarning(fmt::format(
        "Regeneration skill '{0}': duration {1} holds no whole aura interval {2}; it heals in one tick", skillId,
        info.duration, info.auraInterval));
    return 1;
}

}  // namespace

void Ancient7004Skill::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    const core::Entity& me = Required(Required(EntityWorld(), "entityWorld").GetEntity(caster.Id()), "caster entity");
    const auto& health = Required(me.GetComponent<battle::HealthComponent>(), "HealthComponent");
    const SkillConfig& config = Required(SkillData().SkillConfig().get(), "skillConfig");
    // Maximum health is read once, here, so later changes to it do not alter the heal. With 1000
    // health, a stat of 0.2 and 4 ticks, each tick heals 50.
    hpPerHeal = health.MaxHealth() * SkillData().GetExtraStat(config::SkillExtraStatType::hpRecover) /
                static_cast<float>(TicksOf(Info(), config.skillStatsId));
}

void Ancient7004Skill::OnCasterTakingDamage(float damage) {
    DefaultAuraSkill::OnCasterTakingDamage(damage);
    if (damage > 0.0f) AdjustElapsedTo(Duration());
}

void Ancient7004Skill::ActivateBuff(const EventFrame& buffEventFrame) {
    isInitBuffDone = true;
    // The source frame stays unchanged for further ticks; only the copy gets the amount and frame
    // 0, which makes it due at once.
    std::unique_ptr<EventFrame> application = EventFrame::CloneFromOtherBuff(buffEventFrame);
    if (auto* heal = BuffOfFrame<InstantHpBuff>(*application)) heal->Values().point = hpPerHeal;
    application->SetFrame(0.0f);
    AddEventFrame(std::move(application));
}

}  // namespace skills::Ancient
