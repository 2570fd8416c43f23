/*
 * Holds back the first jump frame and releases it when a countdown started by OnCast runs out.
 * OnUpdate drives both that countdown and the animation speed window, and Activate writes the
 * measured distance into the frame just before handing it to the base timeline. The frame is moved
 * out, so one held frame gives one leap. The speed window acts on the caster, which outlasts the
 * window, so both finishing and interrupting set the speed back.
 */
#include "skills/monsters/Monster4100/Monster4100Skill3.h"

#include <algorithm>
#include <vector>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/MovementPayloads.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster4100 {

const platform::json::FieldTable<Monster4100Skill3::SkillInfo>& Monster4100Skill3::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4100Skill3.SkillInfo")
                                  .Field("minRange", &SkillInfo::minRange)
                                  .Field("maxRange", &SkillInfo::maxRange)
                                  .Field("jumpTime", &SkillInfo::jumpTime)
                                  .Field("jumpDistanceOffset", &SkillInfo::jumpDistanceOffset)
                                  .Members(AnimationSpeedWindowInfo::JsonFields());
    return table;
}

// info is declared before adjustAnimSpd in the class and so is built first, which matters because
// the window is constructed from it.
Monster4100Skill3::Monster4100Skill3(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      adjustAnimSpd(info) {}

void Monster4100Skill3::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (jumpFrame == nullptr && eventFrame != nullptr && eventFrame->Type() == EventType::Jump) {
        eventFrame->SetFrame(info.jumpTime);
        jumpFrame = std::move(eventFrame);
        return;
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster4100Skill3::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    caster.AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
    interval = info.jumpTime;
}

void Monster4100Skill3::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    RestoreAnimationSpeed();
}

void Monster4100Skill3::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                           std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
    // The base has handled the hit by now. Just the first entry is looked at; other targets keep
    // their shackles.
    if (hitTargets.empty() || hitTargets.front() == nullptr) return;
    skills::Character& first = *hitTargets.front();
    if (Modifier* shackle = SkillUtils::GetCharacterModifier(first, ModifierType::Shackle)) first.RemoveModifier(*shackle);
}

void Monster4100Skill3::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RestoreAnimationSpeed();
}

void Monster4100Skill3::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // This test stops the countdown once it has fired. A jumpTime of 0.5 with ticks of 0.2 leaves
    // 0.3, 0.1 and then -0.1, so the leap is released on the third tick.
    if (interval > 0.0f) {
        interval -= dt;
        if (interval <= 0.0f) Activate();
    }
    adjustAnimSpd.Update(Elapsed(), *Caster());
}

void Monster4100Skill3::Activate() {
    if (jumpFrame == nullptr) return;
    if (skills::Jump* jump = jumpFrame->Jump()) jump->SetDistance(GetDistance());
    // Calls the base directly: the move empties jumpFrame, so this class's override would take the
    // frame straight back.
    DefaultMeleeSkill::AddEventFrame(std::move(jumpFrame));
}

float Monster4100Skill3::GetDistance() {
    // Drawn whether or not it serves, so every cast makes the same draws.
    (void)Environment().BattleRandom().RandomRange(info.minRange, info.maxRange);
    skills::Character& caster = *Caster();
    const std::vector<skills::Character*> found =
        SkillUtils::FindTargetsPosition(Environment(), caster, kTargetSearchRadius, AutoFindTargetMode::Random, 1);
    const skills::Character& target = found.empty() ? caster : *found.front();
    // Facing -1, caster at 10, enemy at 4 and an offset of 1 give 7, which a range of 2 to 5 cuts
    // to 5. An enemy behind counts as a negative distance, and with no enemy found just the offset
    // is left.
    const float along = (target.Position().x - caster.Position().x) * caster.FacingDirection() + info.jumpDistanceOffset;
    return std::max(info.minRange, std::min(along, info.maxRange));
}

void Monster4100Skill3::RestoreAnimationSpeed() {
    if (skills::Character* caster = Caster()) caster->AdjustAllAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

}  // namespace skills::Monster4100
