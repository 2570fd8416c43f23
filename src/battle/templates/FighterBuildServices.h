#pragma once

#include "skills/assembly/DefaultSkillFactory.h"

namespace battle {

class AITools;
class ColliderManager;

}  // namespace battle

namespace skills {
class Environment;
class FighterCharacterLookup;
class SkillClassRegistry;
class TriggerWorld;
}  // namespace skills

namespace battle {

// The battle-wide parts a monster's or pet's build is assembled from,
// beside what the blackboard holds (entity world, effect pool, skill asset
// pool, monster spawner, routine runner, AI context): what its skill
// factory works through, and the AI records its AI component is made of.
// Everything named here belongs to the battle and outlives its fighters.
struct FighterBuildServices {
    const ColliderManager* colliders = nullptr;
    const skills::FighterCharacterLookup* characters = nullptr;
    skills::Environment* environment = nullptr;
    skills::TriggerWorld* triggerWorld = nullptr;
    skills::DefaultSkillFactory::BattleFacts* battle = nullptr;
    const skills::SkillClassRegistry* skillClasses = nullptr;
    skills::DefaultSkillFactory::BuffFactoryMaker makeBuffFactory;
    skills::DefaultSkillFactory::MaterialLoader loadMaterial;
    // Where monsters' AI components take their records; needed only for
    // builds that add one.
    AITools* aiTools = nullptr;
};

}  // namespace battle
