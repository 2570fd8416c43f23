/*
 * Plays a fall that ends in a landing animation and thins out the knockdowns of later damage
 * frames. The skill listens for the end of the fall from construction until it finishes, is
 * interrupted or is destroyed. An interrupt in the air hands the wait for the landing to a watch
 * on the hero's entity, which does not depend on this skill.
 */
#include "skills/heroes/Character2/Character2Skill6.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "core/ecs/EntityWorld.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventType.h"
#include "skills/heroes/Character2/Character2Skill6LandingWatch.h"
#include "skills/kinds/Required.h"

namespace skills::Character2 {

namespace {

bool IsPlaying(const skills::Character& character, const std::string& animation) {
    const std::vector<std::string> playing = character.CurrentAnimationNames();
    return std::find(playing.begin(), playing.end(), animation) != playing.end();
}

}  // namespace

Character2Skill6::Character2Skill6(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies), hitFrames("Character2Skill6") {
    // Counted from the configuration up front, so that the last damage frame can be recognised
    // when it hits.
    damageFrameCount = Required(SkillData().SkillConfig().get(), "skillConfig")
                           .FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Damage))
                           .size();
    if (CharacterEvent() != nullptr) {
        CharacterEvent()->ListenToFallEnd(battle::FallEndListener(this, &Character2Skill6::OnFallEndDuringCast));
        isListening = true;
    }
}

Character2Skill6::~Character2Skill6() { StopListeningToLandings(); }

void Character2Skill6::StopListeningToLandings() {
    // Finish, interrupt and destruction can follow one another; the flag makes the repeated calls
    // do nothing.
    if (!isListening) return;
    isListening = false;
    CharacterEvent()->UnlistenToFallEnd(battle::FallEndListener(this, &Character2Skill6::OnFallEndDuringCast));
}

void Character2Skill6::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    caster.QueueAnimation("Fall_Loop");
}

void Character2Skill6::OnFallEndDuringCast(const void*, const battle::EventArgs&) {
    skills::Character* caster = Character();
    // The loop has to be playing, so a landing does not cut off some other animation.
    if (caster == nullptr || Elapsed() < kEarliestLanding || !IsPlaying(*caster, "Fall_Loop")) return;
    caster->PlayAnimation("Fall_Idle");
    caster->QueueAnimation("Idle");
}

void Character2Skill6::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    StopListeningToLandings();
}

void Character2Skill6::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    // The skill's own listener goes before the watch is armed, so one landing is not answered
    // twice.
    StopListeningToLandings();
    skills::Character* caster = Character();
    if (caster == nullptr || caster->IsOnGround()) return;
    caster->PlayAnimation("Fall_Loop");
    if (CharacterEvent() != nullptr && EntityWorld() != nullptr) {
        Character2Skill6LandingWatch::WatchForLanding(*EntityWorld(), Environment(), *CharacterEvent(), caster->Id());
    }
}

void Character2Skill6::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    hitFrames.Remember(ef);
    const std::size_t n = hitFrames.ProcessedEventFrames().size();
    if (n == 1) return;
    // Each removal shifts the list. With three damage frames and knockdowns A, B and C, the second
    // frame leaves B and C, and the third removes A, then B, leaving C.
    damageInfo.RemoveKnockdownInfoAt(0);
    if (n == damageFrameCount) damageInfo.RemoveKnockdownInfoAt(0);
}

}  // namespace skills::Character2
