#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/BlackBoard.h"
#include "core/ecs/EntityWorld.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"

namespace bench {

// Gives every shot a bare entity of the battle's entity world.
class BareProjectileEntities final : public skills::ProjectileEntityFactory {
public:
    BareProjectileEntities(const core::BlackBoard& blackBoard, core::EntityWorld& entities)
        : ProjectileEntityFactory(blackBoard), entities(entities) {}

    void CreateProjectileEntity(skills::Character&, skills::Skill&, skills::EventFrame& eventFrame, skills::Vector3,
                                const Cookies& cookies, const OnSuccessAction& onSuccessAction) override {
        onSuccessAction(eventFrame, entities.CreateEntity(), cookies);
    }

    core::EntityWorld& entities;
};

// The damage of a frame whose projectiles live for as long as a benchmark
// runs, spawned at `spawn` from the caster.
inline skills::DamageFields EndlessDamage(skills::ProjectileType type, skills::Vector2 spawn, bool lockedByFacing) {
    skills::DamageFields fields;
    fields.projectileType = type;
    fields.timeToLive = 1.0e6f;
    fields.hitboxParams = skills::HitboxParams(0, -1, 0, 5, true, false);
    fields.hitboxPositionParams =
        skills::HitboxPositionParams(skills::CoordinateOrigin::CasterPosition, spawn, lockedByFacing);
    return fields;
}

// count shots without speed, spawned one unit behind the caster, that live
// for as long as a benchmark runs.
inline std::unique_ptr<skills::EventFrame> StillShots(int32_t count, float hitboxRadius) {
    skills::RangerDamageFields ranger;
    ranger.rangerProjectileHitboxRadius = hitboxRadius;
    auto frame = skills::EventFrame::OfDamageWithRangerProjectile(
        0.0f, EndlessDamage(skills::ProjectileType::Ranger, {1.0f, 0.5f}, false), std::move(ranger));
    frame->Damage()->SetProjectileCount(count);
    return frame;
}

}  // namespace bench
