/*
 * Plays a randomly numbered animation at each cast and releases the held effect with the same
 * number. AddEventFrame collects effect frames in arrival order before the cast, and that order
 * gives them their numbers. OnCast then draws a number and hands the matching frame to the melee
 * skill.
 */
#include "skills/monsters/Monster75009/Monster75009Skill1.h"

#include <fmt/format.h>

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster75009 {

const platform::json::FieldTable<Monster75009Skill1::Info>& Monster75009Skill1::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75009Skill1.Info")
                                  .Field("prefix", &Info::prefix)
                                  .Field("fromIndex", &Info::fromIndex)
                                  .Field("toIndex", &Info::toIndex);
    return table;
}

Monster75009Skill1::Monster75009Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster75009Skill1::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // With toIndex 3 the sizes 0 to 3 pass, so four frames are held. The sum is made in 64 bits,
    // so the largest toIndex cannot overflow.
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx &&
        static_cast<int64_t>(vfxEventFrames.size()) < static_cast<int64_t>(info.toIndex) + 1) {
        vfxEventFrames.push_back(std::move(eventFrame));
        return;
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Monster75009Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    // The upper bound is exclusive, so the added 1 lets toIndex itself be drawn.
    drawnIndex = Environment().BattleRandom().RandomRangeInteger(info.fromIndex, info.toIndex + 1);
    caster.PlayAnimation(fmt::format("{0}{1}", info.prefix, drawnIndex));
    // Numbers count from 1 and slots from 0: a draw of 3 takes slot 2. A number without a slot
    // still plays its animation, but no effect.
    if (drawnIndex < 1 || drawnIndex > static_cast<int32_t>(vfxEventFrames.size())) return;
    std::unique_ptr<EventFrame>& held = vfxEventFrames[static_cast<std::size_t>(drawnIndex - 1)];
    // The move leaves an empty slot behind, so the other effects keep their numbers.
    if (held != nullptr) DefaultMeleeSkill::AddEventFrame(std::move(held));
}

}  // namespace skills::Monster75009
