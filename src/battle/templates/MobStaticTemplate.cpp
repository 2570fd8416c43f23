/*
 * Builds a static monster from the monster base and its added parts, then disables the collider on
 * its model in the final step.
 */
#include "battle/templates/MobStaticTemplate.h"

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"

namespace battle {

void MobStaticTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    BaseMonsterTemplate::OnBuild(entity, args);
    AddMonsterParts(entity, args, false);
}

void MobStaticTemplate::Final(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    BaseMonsterTemplate::Final(entity, args);
    const auto* mediator = entity.GetComponent<CharacterMediatorComponent>();
    platform::engine::SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    // Looks only at the model object itself, not its children. A monster without a mediator, model
    // or collider passes through unchanged.
    if (auto* collider = model ? model->GetComponent<platform::physics::Collider>() : nullptr) collider->SetEnabled(false);
}

}  // namespace battle
