/*
 * Forwards the engine's timing questions to the skill data and its configuration at each call,
 * storing only a reference to the data.
 */
#include "skills/assembly/SkillDataToSkillConfigAdapter.h"

#include "core/NotNullReference.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"

namespace skills {

SkillDataToSkillConfigAdapter::SkillDataToSkillConfigAdapter(const SkillData& skillData) : skillData(skillData) {
    // Checked once here, because the duration getters dereference the configuration without a test
    // of their own.
    core::NotNullReference::Check(skillData.SkillConfig(), "skillConfig");
}

float SkillDataToSkillConfigAdapter::Duration() const { return skillData.SkillConfig()->Duration(); }

float SkillDataToSkillConfigAdapter::ChannelingDuration() const {
    return skillData.SkillConfig()->ChannelingDuration();
}

bool SkillDataToSkillConfigAdapter::IsActiveSkill() const { return skillData.IsActiveSkill(); }

}  // namespace skills
