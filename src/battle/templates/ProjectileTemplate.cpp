/*
 * Checks the two loosely typed arguments, obtains a scene object for them from the effect pool and
 * ties it to the entity through a mediator. All checks come before the entity is changed, so a
 * throw from them leaves it without mediator and group.
 */
#include "battle/templates/ProjectileTemplate.h"

#include <any>
#include <memory>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/Vector3.h"
#include "skills/engine/EngineTypes.h"

namespace battle {

core::Entity& ProjectileTemplate::BuildEntity(core::Entity& entity, core::EntityWorld&, const core::TemplateArgs& args) {
    // The pointer form of any_cast returns null on a mismatch instead of throwing. It needs the
    // exact stored type: a shared_ptr to a non-const ObjectTemplate is refused.
    const auto* objectTemplate =
        args.size() == 2 ? std::any_cast<std::shared_ptr<const skills::ObjectTemplate>>(&args[0]) : nullptr;
    const auto* position = args.size() == 2 ? std::any_cast<platform::engine::Vector3>(&args[1]) : nullptr;
    if (!objectTemplate || !*objectTemplate || !position) {
        throw core::ArgumentError("A projectile entity takes its object template and its position");
    }
    auto* pool = dungeonBlackBoard_.GetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL);
    if (!pool) throw core::NullReferenceError("Effect pool is null");
    platform::engine::SceneObject* object = pool->Obtain(**objectTemplate, *position);
    if (!object) throw core::NullReferenceError("Projectile object was not obtained");
    entity.AddComponent(CharacterMediatorComponent(*position, *object, "NormalEntity"));
    entity.SetGroup(BattleUtils::PROJECTILE);
    return entity;
}

}  // namespace battle
