/*
 * Binds a fighter's skill parts into one movable component and steps its character. The
 * constructor takes over the parts, rejects a missing required one, then hooks a callback into the
 * character that forwards attached modifiers to the dungeon's observer manager.
 */
#include "skills/assembly/SkillComponent.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/DungeonObserverManager.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"

namespace skills {

SkillComponent::SkillComponent(core::Entity& self, std::unique_ptr<DefaultSkillCharacter> defaultSkillCharacter,
                               std::unique_ptr<EquippedSkills> equippedSkills,
                               DefaultSkillCharacter::Renderer* characterRenderer,
                               std::unique_ptr<CooldownsCollection> cooldownsCollection,
                               std::unique_ptr<AncientChargeContainer> ancientChargeContainer, std::any extra,
                               const core::BlackBoard& dungeonBlackBoard)
    : defaultSkillCharacter(std::move(defaultSkillCharacter)), equippedSkills(std::move(equippedSkills)),
      characterRenderer(characterRenderer), cooldownsCollection(std::move(cooldownsCollection)),
      ancientChargeContainer(std::move(ancientChargeContainer)), self(&self), extra(std::move(extra)) {
    // Checked through this-> because the parameters of the same names were moved from above and
    // are null by now. The checks must precede the dereference below.
    core::NotNullReference::Check(this->defaultSkillCharacter, "defaultSkillCharacter");
    core::NotNullReference::Check(this->equippedSkills, "equippedSkills");
    core::NotNullReference::Check(this->cooldownsCollection, "cooldownsCollection");
    // The entity id and the board, not the component: the component moves
    // into the world after it is made.
    this->defaultSkillCharacter->ListenOnAttachModifier(
        [&dungeonBlackBoard, entityId = self.Id()](Modifier& modifier) {
            // Looked up at each attachment, so a manager put on the board after construction is
            // still found.
            auto* observer = dungeonBlackBoard.GetEntry<battle::DungeonObserverManager*>(
                battle::DungeonBlackBoardName::DUNGEON_OBSERVER_MANAGER);
            if (observer) observer->NotifyOnAttachModifier(entityId, modifier);
        });
}

SkillComponent::~SkillComponent() = default;

void SkillComponent::Update(float dt) {
    // Time is dropped, not saved up, while updates are off: after three skipped steps of 0.02 the
    // next one still advances by 0.02.
    if (enableUpdate) defaultSkillCharacter->Update(dt);
}

}  // namespace skills
