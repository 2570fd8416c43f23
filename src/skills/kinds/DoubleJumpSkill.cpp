/*
 * Turns a melee cast into a jump in the air when the hero's jump order is above zero. OnCast runs
 * the base cast first, then reads the extras through the JsonFields table for the animation, and
 * last retimes the jump frames still pending.
 */
#include "skills/kinds/DoubleJumpSkill.h"

#include <exception>
#include <memory>

#include "battle/control/Hero.h"
#include "core/DLog.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills {

const platform::json::FieldTable<DoubleJumpSkill::DoubleJumpInfo>& DoubleJumpSkill::DoubleJumpInfo::JsonFields() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const auto table =
        platform::json::FieldTable<DoubleJumpInfo>("DoubleJumpSkill.DoubleJumpInfo")
            .Field("jumpHeight", &DoubleJumpInfo::jumpHeight)
            .Field("jumpDurationReachMaxHeight", &DoubleJumpInfo::jumpDurationReachMaxHeight)
            .Field("jumpDurationLandGround", &DoubleJumpInfo::jumpDurationLandGround)
            .Field("jumpDistance", &DoubleJumpInfo::jumpDistance)
            .Field("animation", &DoubleJumpInfo::animation);
    return table;
}

DoubleJumpSkill::DoubleJumpSkill(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies), hero(dependencies.Hero()) {}

void DoubleJumpSkill::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    // A null hero or a jump order of 0 ends here with the plain melee cast; an order of 1 already
    // goes on.
    if (hero == nullptr || hero->JumpOrder() <= 0) return;
    // The try ends before the loop below, so unreadable extras cost only the animation and the
    // jump frames still move to the start.
    try {
        const SkillConfig& config = Required(SkillData().SkillConfig().get(), "skillConfig");
        const DoubleJumpInfo info = DecodeSkillExtras<DoubleJumpInfo>(config.extras);
        if (!info.animation.empty()) caster.PlayAnimation(info.animation);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    // Frames of other types keep their times.
    for (const std::unique_ptr<EventFrame>& frame : PendingEventFrames()) {
        if (frame->Type() == EventType::Jump) frame->SetFrame(0.0f);
    }
}

}  // namespace skills
