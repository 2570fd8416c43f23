#pragma once

#include <any>
#include <functional>
#include <vector>

#include "skills/engine/EngineTypes.h"

namespace core {
class BlackBoard;
class Entity;
}  // namespace core

namespace skills {

class Character;
class EventFrame;
class Skill;

// Creates the battle entity that carries a ranged projectile's scene object,
// through the battle's entity templates (blackboard ENTITY_TEMPLATE). One per
// fighter, handed to its skills in their dependencies.
class ProjectileEntityFactory {
public:
    // What the caller passes through to its callback unchanged: a shot's
    // velocity and the point it starts from.
    struct Cookies {
        Vector2 velocity;
        Vector3 position;
    };
    using OnSuccessAction = std::function<void(EventFrame& eventFrame, core::Entity& entity, const Cookies& cookies)>;

    // The blackboard outlives the factory.
    explicit ProjectileEntityFactory(const core::BlackBoard& dungeonBlackBoard)
        : dungeonBlackBoard_(dungeonBlackBoard) {}
    virtual ~ProjectileEntityFactory() = default;

    // The entity of the frame's ranged projectile template at the position;
    // onSuccessAction runs with it before this returns. Throws
    // core::InvalidCastError "Event frame damage is not a ranged damage" for
    // a frame without a ranged payload and core::NullReferenceError "Entity
    // template manager is null" before the battle's templates are set up.
    virtual void CreateProjectileEntity(Character& caster, Skill& skill, EventFrame& eventFrame, Vector3 position,
                                        const Cookies& cookies, const OnSuccessAction& onSuccessAction);
    // Makes this thread's kept launch arguments now instead of at the first
    // launch: for a battle's load.
    static void PrepareForLaunches();

private:
    const core::BlackBoard& dungeonBlackBoard_;
};

}  // namespace skills
