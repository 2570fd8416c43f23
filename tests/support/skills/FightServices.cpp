/*
 * Wires fighters of a test fight to shared services. FactoryServices bundles the pointers a skill
 * factory needs, and AddSkillCharacter then takes a factory and builds the input, character and
 * skill component on an entity. The services are handed on as pointers or references, so this
 * struct owns none of them.
 */
#include "support/skills/FightServices.h"

#include <utility>

#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/TestDoubles.h"

namespace skills::testing {

namespace {

// Buffs are not what these fights look at: every skill shares one factory
// that makes none (without a maker it holds nothing that changes).
BuffFactory& NoBuffs() {
    // Built on first use and kept until the program ends, so the pointer handed to the factories
    // cannot outlive it.
    static LambdaBuffFactory none;
    return none;
}

}  // namespace

// Pointers are copied without a check, so a service left null arrives as null. The attack is
// passed by address and must outlive whatever uses the returned services.
DefaultSkillFactory::Services FightServices::FactoryServices(const ::battle::AttackComponent& attack) const {
    DefaultSkillFactory::Services services;
    services.attackComponent = &attack;
    services.projectileFactory = projectileFactory;
    services.environment = environment;
    services.battle = battle;
    services.triggerWorld = triggerWorld;
    services.monsterSpawner = monsterSpawner;
    services.routineRunner = routineRunner;
    services.entityWorld = entityWorld;
    services.characterEvent = characterEvent;
    services.animation = animation;
    services.buffFactory = &NoBuffs();
    return services;
}

// Needs animation and board to be set, and the entity to have its movement and mediator components
// already, because all four are dereferenced unchecked. The input is added first since the
// character's constructor takes it.
DefaultSkillCharacter& FightServices::AddSkillCharacter(core::Entity& fighter,
                                                        std::shared_ptr<DefaultSkillFactory> factory,
                                                        const config::AbsHeroData* rows,
                                                        const std::string& group) const {
    ::battle::CharacterInput& input = *fighter.AddComponent(::battle::CharacterInputComponent()).characterInput;
    auto character = std::make_unique<DefaultSkillCharacter>(
        std::move(factory), *animation, *fighter.GetComponent<::battle::MovementComponent>(),
        *fighter.GetComponent<::battle::CharacterMediatorComponent>(), rows, group, fighter.Id(), input,
        std::make_unique<NullCharacterRenderer>());
    // The character moves into the component, which moves into the entity; the returned reference
    // is therefore read back from the stored component and nothing is left for the caller to own.
    return fighter
        .AddComponent(SkillComponent(fighter, std::move(character), std::make_unique<EquippedSkills>(), nullptr,
                                     std::make_unique<CooldownsCollection>(), nullptr, {}, *board))
        .Character();
}

}  // namespace skills::testing
