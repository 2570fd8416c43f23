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

// The box collider of a fighter's model, with the centre and size the
// mediator found on it when the fighter was built.
class EntityFighterEntities::ModelBodyBox final : public skills::BodyBox {
public:
    ModelBodyBox(platform::physics::BoxCollider& box, const battle::CharacterMediatorComponent& mediator)
        : box(box), mediator(mediator) {}

    Vector3 Center() const override { return box.Center(); }
    void SetCenter(Vector3 center) override { box.SetCenter(center); }
    Vector3 Size() const override { return box.Size(); }
    void SetSize(Vector3 size) override { box.SetSize(size); }
    Vector3 OriginalCenter() const override { return mediator.ColliderOriginalCenter(); }
    Vector3 OriginalSize() const override { return mediator.ColliderOriginalSize(); }

private:
    platform::physics::BoxCollider& box;
    const battle::CharacterMediatorComponent& mediator;
};

// The skill buttons of a fighter's input.
class EntityFighterEntities::CastInput final : public FighterInput {
public:
    explicit CastInput(battle::CharacterInput& input) : input(input) {}

    void CastSkill(int32_t skillOrder, const std::string& skillId) override { input.CastSkill(skillOrder, skillId); }
    void ReleaseCastSkill(int32_t skillOrder) override { input.ReleaseCastSkill(skillOrder); }

private:
    battle::CharacterInput& input;
};

EntityFighterEntities::EntityFighterEntities(core::EntityWorld& world) : world(world) {}

EntityFighterEntities::~EntityFighterEntities() = default;

FighterMovement* EntityFighterEntities::Movement(int32_t fighterId) {
    core::Entity* entity = world.GetEntity(fighterId);
    auto* movement = entity ? entity->GetComponent<battle::MovementComponent>() : nullptr;
    if (!movement) return nullptr;
    Views& fighter = views[fighterId];
    if (fighter.movementOf != movement) {
        fighter.movement = std::make_unique<battle::MovementFighterMotion>(*movement);
        fighter.movementOf = movement;
    }
    return fighter.movement.get();
}

skills::BodyBox* EntityFighterEntities::BodyBox(int32_t fighterId) {
    core::Entity* entity = world.GetEntity(fighterId);
    const auto* mediator = entity ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    const platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    auto* box = model ? model->GetComponent<platform::physics::BoxCollider>() : nullptr;
    if (!box) return nullptr;
    Views& fighter = views[fighterId];
    if (fighter.boxOf != box) {
        fighter.bodyBox = std::make_unique<ModelBodyBox>(*box, *mediator);
        fighter.boxOf = box;
    }
    return fighter.bodyBox.get();
}

FighterInput* EntityFighterEntities::Input(int32_t fighterId) {
    core::Entity* entity = world.GetEntity(fighterId);
    auto* inputComponent = entity ? entity->GetComponent<battle::CharacterInputComponent>() : nullptr;
    battle::CharacterInput* input = inputComponent ? inputComponent->characterInput.get() : nullptr;
    if (!input) return nullptr;
    Views& fighter = views[fighterId];
    if (fighter.inputOf != input) {
        fighter.input = std::make_unique<CastInput>(*input);
        fighter.inputOf = input;
    }
    return fighter.input.get();
}

std::string EntityFighterEntities::ActiveEquippedSkillId(int32_t fighterId, int32_t slot) {
    const core::Entity* entity = world.GetEntity(fighterId);
    const auto* skillComponent = entity ? entity->GetComponent<SkillComponent>() : nullptr;
    if (!skillComponent) return {};
    const EquippedSkills& slots = skillComponent->GetEquippedSkills();
    if (slot < 1 || slot > slots.GetActiveCount()) return {};
    return slots.GetActive(slot).SkillId();
}

}  // namespace skills
