#include "skills/assembly/SkillSystem.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "skills/engine/EngineErrors.h"

namespace skills {

void SkillSystem::Process(core::Entity& entity, SkillComponent& skillComponent, float deltaTime) {
    try {
        skillComponent.Update(deltaTime);
    } catch (const SkillUpdateError& error) {
        core::DLog::LogError(fmt::format("Skill '{1}' of fighter {0} failed and is interrupted: {2}", entity.Id(),
                                         error.SkillId(), error.what()));
        try {
            skillComponent.Character().InterruptSkill(error.SkillId());
        } catch (const std::exception& interruptError) {
            core::DLog::LogError(fmt::format("Skill '{1}' of fighter {0} failed to stop: {2}", entity.Id(),
                                             error.SkillId(), interruptError.what()));
        }
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Skills of fighter {0} failed: {1}", entity.Id(), error.what()));
    }
}

}  // namespace skills
