#pragma once

#include <any>
#include <memory>

#include "core/ecs/IComponent.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/engine/casting/AncientChargeContainer.h"
#include "skills/engine/casting/CooldownsCollection.h"

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace skills {

// A fighter's skills in the entity world: its skill character, the slots its
// state machine draws attacks from, its cooldowns, the charges of its ancient
// skills and the hero's renderer switch for the HUD.
//
// Every modifier attached to the fighter is reported to the run's
// DungeonObserverManager (a battle::DungeonObserverManager* on the dungeon
// blackboard under DUNGEON_OBSERVER_MANAGER) with the fighter's entity id; a
// board without one gets no reports. The board must outlive the component.
class SkillComponent final : public core::IComponent {
public:
    // characterRenderer is the hero's renderer (the one its character
    // shows and hides), none for monsters; ancientChargeContainer is none
    // where the fighter has no ancient skills. The character, the slots and
    // the cooldowns must be set ("{0} is null" otherwise).
    SkillComponent(core::Entity& self, std::unique_ptr<DefaultSkillCharacter> defaultSkillCharacter,
                   std::unique_ptr<EquippedSkills> equippedSkills, DefaultSkillCharacter::Renderer* characterRenderer,
                   std::unique_ptr<CooldownsCollection> cooldownsCollection,
                   std::unique_ptr<AncientChargeContainer> ancientChargeContainer, std::any extra,
                   const core::BlackBoard& dungeonBlackBoard);
    SkillComponent(SkillComponent&&) noexcept = default;
    SkillComponent& operator=(SkillComponent&&) noexcept = default;
    ~SkillComponent() override;

    // Advances the skill character while enableUpdate is set.
    void Update(float dt);

    DefaultSkillCharacter& Character() const { return *defaultSkillCharacter; }
    EquippedSkills& GetEquippedSkills() const { return *equippedSkills; }
    DefaultSkillCharacter::Renderer* CharacterRenderer() const { return characterRenderer; }
    CooldownsCollection& GetCooldownsCollection() const { return *cooldownsCollection; }
    // None where the fighter has no ancient skills.
    AncientChargeContainer* GetAncientChargeContainer() const { return ancientChargeContainer.get(); }
    const std::any& Extra() const { return extra; }
    core::Entity& Self() const { return *self; }
    bool IsSpawnByOther() const { return isSpawnByOther; }
    void SetIsSpawnByOther(bool value) { isSpawnByOther = value; }

    // While false the fighter's skill character is not advanced.
    bool enableUpdate = true;

private:
    // Heap objects, so the state machine, the HUD and the engine keep them
    // where they are when the component moves into the world.
    std::unique_ptr<DefaultSkillCharacter> defaultSkillCharacter;
    std::unique_ptr<EquippedSkills> equippedSkills;
    DefaultSkillCharacter::Renderer* characterRenderer;
    std::unique_ptr<CooldownsCollection> cooldownsCollection;
    std::unique_ptr<AncientChargeContainer> ancientChargeContainer;
    core::Entity* self;
    std::any extra;
    bool isSpawnByOther = false;
};

}  // namespace skills
