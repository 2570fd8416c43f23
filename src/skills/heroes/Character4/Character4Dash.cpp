/*
 * Starts one of two dash animations, depending on whether the hero is on the ground, and lets
 * moves and random sounds through only while the animation they name is playing. The caster's list
 * of current animation names links the two halves: PlayAnimation starts a clip, and IsPlaying
 * later looks for an event's extras text in that list.
 */
#include "skills/heroes/Character4/Character4Dash.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/DLog.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character4 {

const platform::json::FieldTable<Character4Dash::Character4DashInfo>& Character4Dash::Character4DashInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<Character4DashInfo>("Character4Dash.Character4DashInfo")
                                  .Field("inairDashAnimationName", &Character4DashInfo::inairDashAnimationName);
    return table;
}

Character4Dash::Character4Dash(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {
    dashInfo = DecodeSkillExtras<Character4DashInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
}

void Character4Dash::PlaySfxRandomly(EventFrame& ef) {
    const SfxRandomly* sound = ef.SfxRandomly();
    // The extras text must equal a playing animation's name exactly; otherwise the sound is
    // dropped before the base skill sees it.
    if (sound != nullptr && IsPlaying(sound->Extras())) DefaultMeleeSkill::PlaySfxRandomly(ef);
}

void Character4Dash::Move(float dt, float elapsedTime, EventFrame& ef) {
    const skills::Move* move = ef.Move();
    if (move != nullptr && IsPlaying(move->Extras())) DefaultMeleeSkill::Move(dt, elapsedTime, ef);
}

void Character4Dash::PlayAnimation(skills::Character& caster) {
    if (caster.IsOnGround()) {
        DefaultMeleeSkill::PlayAnimation(caster);
        return;
    }
    try {
        caster.PlayAnimation(dashInfo.inairDashAnimationName);
    } catch (const std::exception& error) {
        // A clip that fails to play is logged and the cast goes on. Events tagged with it stay out
        // as long as its name is not among the playing ones.
        core::DLog::LogException(error);
    }
}

bool Character4Dash::IsPlaying(const std::string& animationName) const {
    const skills::Character* caster = Character();
    // Without a caster nothing counts as playing, so tagged moves and sounds are skipped.
    if (caster == nullptr) return false;
    const std::vector<std::string> playing = caster->CurrentAnimationNames();
    return std::find(playing.begin(), playing.end(), animationName) != playing.end();
}

}  // namespace skills::Character4
