#pragma once

#include "skills/assembly/DefaultSkillFactory.h"

namespace battle {

class ColliderManager;

}  // namespace battle

namespace skills {
class Environment;
class FighterCharacterLookup;
class SkillClassRegistry;
class TriggerWorld;
}  // namespace skills

namespace battle {

// The battle-wide parts a fighter's skill factory is assembled from, beside
// what the blackboard holds (entity world, effect pool, skill asset pool,
// monster spawner, routine runner). Everything named here belongs to the
// battle and outlives its fighters.
struct FighterSkillServices {
    const ColliderManager* colliders = nullptr;
    const skills::FighterCharacterLookup* characters = nullptr;
    skills::Environment* environment = nullptr;
    skills::TriggerWorld* triggerWorld = nullptr;
    skills::DefaultSkillFactory::BattleFacts* battle = nullptr;
    const skills::SkillClassRegistry* skillClasses = nullptr;
    skills::DefaultSkillFactory::BuffFactoryMaker makeBuffFactory;
    skills::DefaultSkillFactory::MaterialLoader loadMaterial;
};

}  // namespace battle
