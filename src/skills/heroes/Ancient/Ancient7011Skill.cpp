#include "skills/heroes/Ancient/Ancient7011Skill.h"

#include <memory>

#include "skills/assembly/SkillData.h"
#include "skills/kinds/ModifierInfos.h"

namespace skills::Ancient {

void Ancient7011Skill::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    if (damageInfo.silentInfos.empty()) return;
    // The hit pipeline makes each silence record for this one hit, so it is
    // this skill's to change before the hit is handed on.
    auto silence = std::const_pointer_cast<SilentModifier::Info>(damageInfo.silentInfos[0]);
    if (auto* own = dynamic_cast<DefaulSilentInfo*>(silence.get())) {
        own->SetDuration(SkillData().GetExtraStat(config::SkillExtraStatType::duration));
    }
}

}  // namespace skills::Ancient
