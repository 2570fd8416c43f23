#pragma once

#include "skills/assembly/DefaultSkillFactory.h"

namespace battle {

class AITools;
class ColliderManager;

}  // namespace battle

namespace core {
class BlackBoard;
}

namespace skills {
class BuffFactory;
class Environment;
class FighterCharacterLookup;
class FighterEntities;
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
    skills::FighterEntities* fighterEntities = nullptr;
    skills::DefaultSkillFactory::BattleFacts* battle = nullptr;
    const skills::SkillClassRegistry* skillClasses = nullptr;
    // The battle's one buff factory.
    skills::BuffFactory* buffFactory = nullptr;
    skills::DefaultSkillFactory::MaterialLoader loadMaterial;
    // Where monsters' AI components take their records; needed only for
    // builds that add one.
    AITools* aiTools = nullptr;
};

// The build services of a battle whose fighter world is on its blackboard
// (FighterWorld::BLACKBOARD_KEY): the fighter world's triggers, materials
// loaded through it, the shipped skill classes, and the battle's buff
// factory, colliders, skill characters, environment and facts. Fails as
// FighterWorld::Of does without a fighter world; everything given must
// outlive the battle's fighters.
FighterBuildServices BattleFighterBuildServices(const core::BlackBoard& dungeonBlackBoard, skills::BuffFactory& buffs,
                                                const ColliderManager& colliders,
                                                const skills::FighterCharacterLookup& characters,
                                                skills::Environment& environment,
                                                skills::DefaultSkillFactory::BattleFacts& facts,
                                                AITools* aiTools = nullptr);

}  // namespace battle
