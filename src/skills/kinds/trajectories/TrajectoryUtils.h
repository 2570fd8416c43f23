#pragma once

#include <memory>
#include <string>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"

namespace skills {
class Skill;
}

namespace skills::SkillUtils {

// The settings of a jump, cannon or ball flight decoded from their JSON
// text (keys are the settings' field names; absent keys keep the defaults);
// none for any other type. Malformed text throws platform::Error.
std::shared_ptr<const ITrajectoryConfig> DeserializeTrajectoryConfig(ProjectileTrajectoryType type,
                                                                     const std::string& configString);

// The flight the parameters describe, launched facing `direction`; none for
// the default flight. A ball bounces on the ground under the caster's spawn
// position. Settings of another type reach the flight as none, which fails
// with "config is null" (or "trajectory is null" for a jump).
std::unique_ptr<Projectile::Trajectory> GetTrajectory(const Skill& skill, const ProjectileTrajectoryParams& trajectoryParams,
                                                      Direction direction);

}  // namespace skills::SkillUtils
