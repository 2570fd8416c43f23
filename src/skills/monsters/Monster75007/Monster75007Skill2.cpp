/*
 * Runs the normal melee cast and adds a timed event that queues a recovery animation on the
 * caster. OnCast records the event, and it can fire only because OnUpdate passes the elapsed time
 * on to it.
 */
#include "skills/monsters/Monster75007/Monster75007Skill2.h"

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster75007 {

const platform::json::FieldTable<Monster75007Skill2::Info>& Monster75007Skill2::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75007Skill2.Info")
                                  .Field("recoveryAnimationName", &Info::recoveryAnimationName)
                                  .Field("playRecoveryAnimationAt", &Info::playRecoveryAnimationAt);
    return table;
}

Monster75007Skill2::Monster75007Skill2(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75007Skill2::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    skills::Character* queueOn = &caster;
    // The callback keeps a plain pointer to the caster and to this skill, so both must still exist
    // when it fires. The animation name is read at that moment, not at the cast.
    timelineEvents.emplace_back(info.playRecoveryAnimationAt,
                                [queueOn, this] { queueOn->QueueAnimation(info.recoveryAnimationName); });
}

void Monster75007Skill2::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    for (core::TimelineEvent& event : timelineEvents) event.OnElapsed(dt);
}

}  // namespace skills::Monster75007
