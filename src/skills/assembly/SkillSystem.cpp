#include "skills/assembly/SkillSystem.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/DLog.h"

namespace skills {

namespace {

// Logs the failure and interrupts the failed skill. Out of line, so that the
// step every fighter takes every tick stays a bare call.
[[gnu::noinline]] void ReportFailure(const core::Entity& entity, SkillComponent& skillComponent,
                                     const std::exception& error) {
    DefaultSkillCharacter& character = skillComponent.Character();
    const std::string skillId = character.FailedSkillId();
    if (skillId.empty()) {
        core::DLog::LogError(fmt::format("Skills of fighter {0} failed: {1}", entity.Id(), error.what()));
        return;
    }
    core::DLog::LogError(fmt::format("Skill '{1}' of fighter {0} failed and is interrupted: {2}", entity.Id(),
                                     skillId, error.what()));
    try {
        character.InterruptSkill(skillId);
    } catch (const std::exception& interruptError) {
        core::DLog::LogError(fmt::format("Skill '{1}' of fighter {0} failed to stop: {2}", entity.Id(), skillId,
                                         interruptError.what()));
    }
}

}  // namespace

void SkillSystem::Process(core::Entity& entity, SkillComponent& skillComponent, float deltaTime) {
    try {
        skillComponent.Update(deltaTime);
    } catch (const std::exception& error) {
        ReportFailure(entity, skillComponent, error);
    }
}

}  // namespace skills
