#pragma once

#include <memory>
#include <string>

#include "skills/assembly/DefaultSkillFactory.h"

namespace config {
class AbsHeroData;
}
namespace core {
class BlackBoard;
class Entity;
}  // namespace core
namespace skills {
class DefaultSkillCharacter;
}

namespace skills::testing {

// What the skills of the fighters in a fight of shipped skills point at; all
// must outlive the fighters.
struct FightServices {
    ProjectileFactory* projectileFactory = nullptr;
    Environment* environment = nullptr;
    DefaultSkillFactory::BattleFacts* battle = nullptr;
    TriggerWorld* triggerWorld = nullptr;
    MonsterSpawner* monsterSpawner = nullptr;
    core::RoutineRunner* routineRunner = nullptr;
    core::EntityWorld* entityWorld = nullptr;
    ::battle::CharacterEvent* characterEvent = nullptr;
    ::battle::Animation* animation = nullptr;
    // The battle's blackboard the skill components are made over.
    core::BlackBoard* board = nullptr;

    // The skill factory's services for a fighter with that attack; buffs are
    // made by a factory of no special buffs.
    DefaultSkillFactory::Services FactoryServices(const ::battle::AttackComponent& attack) const;

    // Gives a fighter entity (made with movement and a mediator) its input,
    // a skill character whose skills the factory builds, and its skill
    // component.
    DefaultSkillCharacter& AddSkillCharacter(core::Entity& fighter, std::shared_ptr<DefaultSkillFactory> factory,
                                             const config::AbsHeroData* rows, const std::string& group) const;
};

}  // namespace skills::testing
