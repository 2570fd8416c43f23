/*
 * Gathers the battle's shared parts into one FighterBuildServices value: triggers, fighter
 * entities and material loading come from the fighter world on the blackboard, the rest from the
 * caller. The pointers stay borrowed, so copying the struct shares the same parts.
 */
#include "battle/templates/FighterBuildServices.h"

#include "battle/fighter/FighterTriggerWorld.h"
#include "battle/fighter/FighterWorld.h"
#include "skills/assembly/SkillClassRegistry.h"

namespace battle {

FighterBuildServices BattleFighterBuildServices(const core::BlackBoard& dungeonBlackBoard, skills::BuffFactory& buffs,
                                                const ColliderManager& colliders,
                                                const skills::FighterCharacterLookup& characters,
                                                skills::Environment& environment,
                                                skills::DefaultSkillFactory::BattleFacts& facts, AITools* aiTools) {
    FighterWorld& fighters = FighterWorld::Of(dungeonBlackBoard);
    FighterBuildServices services;
    services.colliders = &colliders;
    services.characters = &characters;
    services.environment = &environment;
    services.triggerWorld = &fighters.Triggers();
    services.fighterEntities = &fighters.FighterEntities();
    services.battle = &facts;
    services.skillClasses = &skills::SkillClassRegistry::Shipped();
    services.buffFactory = &buffs;
    // The loader captures the fighter world by reference, so every copy of it works through that
    // one world and may be called only while it lives.
    services.loadMaterial = [&fighters](const std::string& path) { return fighters.LoadMaterial(path); };
    services.aiTools = aiTools;
    return services;
}

}  // namespace battle
