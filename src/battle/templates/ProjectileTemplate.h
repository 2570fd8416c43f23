#pragma once

#include <string_view>

#include "core/ecs/IEntityTemplate.h"

namespace core {
class BlackBoard;
}

namespace battle {

// The entity that carries a ranged projectile's scene object. Its arguments:
// the projectile's object template (std::shared_ptr<const
// skills::ObjectTemplate>) and its spawn position (platform::engine::Vector3).
// The object comes from the battle's effect pool (blackboard VFX_POOL); the
// entity gets a mediator on it in the "NormalEntity" layer and the
// projectile group.
class ProjectileTemplate final : public core::IEntityTemplate {
public:
    static constexpr std::string_view Name = "Projectile";

    // The blackboard outlives the template.
    explicit ProjectileTemplate(const core::BlackBoard& dungeonBlackBoard) : dungeonBlackBoard_(dungeonBlackBoard) {}

    // Throws core::ArgumentError "A projectile entity takes its object
    // template and its position" for other arguments,
    // core::NullReferenceError "Effect pool is null" without a pool, and
    // "Projectile object was not obtained" when the pool hands out nothing.
    core::Entity& BuildEntity(core::Entity& entity, core::EntityWorld& entityWorld,
                              const core::TemplateArgs& args) override;

private:
    const core::BlackBoard& dungeonBlackBoard_;
};

}  // namespace battle
