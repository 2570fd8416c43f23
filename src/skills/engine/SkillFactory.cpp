/*
 * Every base factory method throws an error that names the method, so a subclass that leaves one
 * out fails at the first call to it rather than passing a null pointer on to its caller.
 */
#include "skills/engine/SkillFactory.h"

#include "skills/engine/EngineErrors.h"
#include "skills/engine/Skill.h"

namespace skills {

std::shared_ptr<Skill> SkillFactory::Create(const std::string&) {
    throw NotImplementedError("SkillFactory.Create is not implemented");
}

std::unique_ptr<EventFrame> SkillFactory::CreateDamageFrame(const EventFrameConfig&, float, int, float) {
    throw NotImplementedError("SkillFactory.CreateDamageFrame is not implemented");
}

std::unique_ptr<EventFrame> SkillFactory::CreateSpawnMonsterFrame(const EventFrameConfig&, float) {
    throw NotImplementedError("SkillFactory.CreateSpawnMonsterFrame is not implemented");
}

}  // namespace skills
