/*
 * Turns a fighter id into a view of its movement, body box or input by walking from the entity
 * world through the entity to the component, and answers null as soon as a link on that way is
 * missing. Each request walks the way afresh, then compares the object it found with the one the
 * fighter's entry was last built on, and rebuilds the view only when the two differ. The skill id
 * query keeps no view and reads the slots each time.
 */
#include "skills/assembly/EntityFighterEntities.h"

#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementFighterMotion.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/SkillComponent.h"

namespace skills {

Vector3 EntityFighterEntities::ModelBodyBox::Center() const { return box.Center(); }
void EntityFighterEntities::ModelBodyBox::SetCenter(Vector3 center) { box.SetCenter(center); }
Vector3 EntityFighterEntities::ModelBodyBox::Size() const { return box.Size(); }
void EntityFighterEntities::ModelBodyBox::SetSize(Vector3 size) { box.SetSize(size); }
// Asks the mediator rather than the box, so the answer is not the centre SetCenter has just put on
// the collider.
Vector3 EntityFighterEntities::ModelBodyBox::OriginalCenter() const { return mediator.ColliderOriginalCenter(); }
Vector3 EntityFighterEntities::ModelBodyBox::OriginalSize() const { return mediator.ColliderOriginalSize(); }

void EntityFighterEntities::CastInput::CastSkill(int32_t skillOrder, const std::string& skillId) {
    input.CastSkill(skillOrder, skillId);
}
void EntityFighterEntities::CastInput::ReleaseCastSkill(int32_t skillOrder) { input.ReleaseCastSkill(skillOrder); }

EntityFighterEntities::EntityFighterEntities(core::EntityWorld& world) : world(world) {}

EntityFighterEntities::~EntityFighterEntities() = default;

FighterMovement* EntityFighterEntities::Movement(int32_t fighterId) {
    core::Entity* entity = world.GetEntity(fighterId);
    auto* movement = entity ? entity->GetComponent<battle::MovementComponent>() : nullptr;
    if (!movement) return nullptr;
    // The map creates an entry for an id it does not know, so this comes after the null test: ids
    // without the component leave nothing behind.
    Views& fighter = views[fighterId];
    if (fighter.movementOf != movement) {
        // Emplacing builds the new view in the storage of the old one, so a pointer handed out
        // earlier keeps its address and reaches the new component.
        fighter.movement.emplace(*movement);
        fighter.movementOf = movement;
    }
    return &*fighter.movement;
}

skills::BodyBox* EntityFighterEntities::BodyBox(int32_t fighterId) {
    core::Entity* entity = world.GetEntity(fighterId);
    const auto* mediator = entity ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    auto* box = model ? model->GetComponent<platform::physics::BoxCollider>() : nullptr;
    if (!box) return nullptr;
    Views& fighter = views[fighterId];
    if (fighter.boxOf != box) {
        fighter.bodyBox.emplace(*box, *mediator);
        fighter.boxOf = box;
    }
    return &*fighter.bodyBox;
}

FighterInput* EntityFighterEntities::Input(int32_t fighterId) {
    core::Entity* entity = world.GetEntity(fighterId);
    auto* inputComponent = entity ? entity->GetComponent<battle::CharacterInputComponent>() : nullptr;
    battle::CharacterInput* input = inputComponent ? inputComponent->characterInput.get() : nullptr;
    if (!input) return nullptr;
    Views& fighter = views[fighterId];
    // Compares the input object, not the component that holds it, so an input swapped inside the
    // same component is noticed too.
    if (fighter.inputOf != input) {
        fighter.input.emplace(*input);
        fighter.inputOf = input;
    }
    return &*fighter.input;
}

std::string EntityFighterEntities::ActiveEquippedSkillId(int32_t fighterId, int32_t slot) {
    const core::Entity* entity = world.GetEntity(fighterId);
    const auto* skillComponent = entity ? entity->GetComponent<SkillComponent>() : nullptr;
    if (!skillComponent) return {};
    const EquippedSkills& slots = skillComponent->GetEquippedSkills();
    // Slots count from 1: with three actives, 1 to 3 pass, while 0 and 4 give an empty id instead
    // of the exception GetActive would throw.
    if (slot < 1 || slot > slots.GetActiveCount()) return {};
    return slots.GetActive(slot).SkillId();
}

}  // namespace skills
