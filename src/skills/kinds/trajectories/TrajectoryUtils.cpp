/*
 * Turns a trajectory type and its settings into a flight in two separate steps: one function
 * decodes JSON text into the settings class of that type, the other builds the flight from
 * parameters that hold decoded settings. Both switch on the same type, so a new kind of flight
 * needs a case in each.
 */
#include "skills/kinds/trajectories/TrajectoryUtils.h"

#include "core/NotNullReference.h"
#include "platform/json/JsonOperations.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/Skill.h"
#include "skills/kinds/trajectories/BallTrajectory.h"
#include "skills/kinds/trajectories/CannonTrajectory.h"
#include "skills/kinds/trajectories/JumpTrajectory.h"

namespace skills::SkillUtils {

namespace {

// Decodes into the concrete class and hands it out as the base type; TrajectoryConfigAs later
// recovers the class by a dynamic cast.
template <typename Config>
std::shared_ptr<const ITrajectoryConfig> DecodedTrajectoryConfig(const std::string& configString) {
    return std::make_shared<const Config>(platform::json::JsonDeserializationOperation(configString).Act<Config>());
}

template <typename Config>
std::shared_ptr<const Config> TrajectoryConfigAs(const ProjectileTrajectoryParams& trajectoryParams) {
    // A mismatch gives an empty pointer, which the flight's constructor rejects. Ball settings do
    // pass as cannon settings, since they derive from them, but cannon settings do not pass as
    // ball settings.
    return std::dynamic_pointer_cast<const Config>(trajectoryParams.Config());
}

}  // namespace

std::shared_ptr<const ITrajectoryConfig> DeserializeTrajectoryConfig(ProjectileTrajectoryType type,
                                                                     const std::string& configString) {
    switch (type) {
        case ProjectileTrajectoryType::Jump:
            return DecodedTrajectoryConfig<JumpTrajectoryConfig>(configString);
        case ProjectileTrajectoryType::Cannon:
            return DecodedTrajectoryConfig<CannonTrajectoryConfig>(configString);
        case ProjectileTrajectoryType::Ball:
            return DecodedTrajectoryConfig<BallTrajectoryConfig>(configString);
        default:
            return nullptr;
    }
}

std::unique_ptr<Projectile::Trajectory> GetTrajectory(const Skill& skill, const ProjectileTrajectoryParams& trajectoryParams,
                                                      Direction direction) {
    switch (trajectoryParams.Type()) {
        case ProjectileTrajectoryType::Ball: {
            const Character* caster = skill.Caster();
            core::NotNullReference::Check(caster, "caster");
            // The ground height is taken once, when the flight is built, so the ball keeps this
            // floor even if the caster moves elsewhere afterwards.
            const float groundY = skill.GetEnvironment().ClampPositionToGround(caster->SpawnPosition()).y;
            return std::make_unique<BallTrajectory>(TrajectoryConfigAs<BallTrajectoryConfig>(trajectoryParams),
                                                    direction, groundY);
        }
        case ProjectileTrajectoryType::Cannon:
            return std::make_unique<CannonTrajectory>(TrajectoryConfigAs<CannonTrajectoryConfig>(trajectoryParams),
                                                      direction);
        case ProjectileTrajectoryType::Jump:
            // The facing becomes a factor of -1 or 1 that the jump multiplies into its horizontal
            // speed.
            return std::make_unique<JumpTrajectory>(TrajectoryConfigAs<JumpTrajectoryConfig>(trajectoryParams),
                                                    static_cast<float>(direction));
        default:
            return nullptr;
    }
}

}  // namespace skills::SkillUtils
