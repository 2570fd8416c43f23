/*
 * Grants a skill-damage buff and takes it away again at the hero's next active skill.
 * AddEventFrame sets the bonus and remembers the bone-following effect frames,
 * OnVfxFollowBonePlayed collects what those frames played, and OnSkillCasted removes the modifier
 * and ends the collected effects together.
 */
#include "skills/heroes/Ancient/Ancient7003Skill.h"

#include <algorithm>
#include <exception>

#include "core/DLog.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/Character.h"
#include "skills/engine/status/Modifier.h"
#include "skills/heroes/Ancient/BuffOfFrame.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Ancient {

void Ancient7003Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (auto* skillDamage = BuffOfFrame<SkillDamageBuff>(*eventFrame)) {
        skillDamage->Values().bonus = SkillData().GetExtraStat(config::SkillExtraStatType::skillDmgBonus);
    } else if (eventFrame->Type() == EventType::VfxFollowBone) {
        // The address is taken before the move below; moving the unique_ptr leaves the frame where
        // it is, so the pointer still identifies it when its effects play.
        vfxEventFrames.push_back(eventFrame.get());
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

void Ancient7003Skill::OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) {
    DefaultMeleeSkill::OnVfxFollowBonePlayed(ef, vfxs);
    if (std::find(vfxEventFrames.begin(), vfxEventFrames.end(), &ef) == vfxEventFrames.end()) return;
    for (platform::engine::SceneObject* vfx : vfxs) {
        if (vfx != nullptr) vfxObjects.emplace_back(*vfx);
    }
}

void Ancient7003Skill::OnSkillCasted(Skill& skill) {
    DefaultMeleeSkill::OnSkillCasted(skill);
    const auto* cast = dynamic_cast<const DefaultSkill*>(&skill);
    if (cast == nullptr || cast->GetDamageSource() == DamageSource::BasicAttack || Character() == nullptr) return;
    Modifier* buff = GetCharacterSkillDamageBuff(*Character());
    // Without a running buff there is nothing to spend, and the effects are left playing.
    if (buff == nullptr) return;
    Character()->RemoveModifier(*buff);
    for (HeldEffect& played : vfxObjects) played.End();
}

Modifier* Ancient7003Skill::GetCharacterSkillDamageBuff(const skills::Character& character) {
    try {
        // A lookup that throws is logged and counts as no buff, so the cast goes on and nothing is
        // spent.
        return SkillUtils::GetCharacterModifier(character, ModifierType::SkillDamage);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return nullptr;
    }
}

}  // namespace skills::Ancient
