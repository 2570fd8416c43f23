/*
 * Maps the JSON keys of the cannon, ball and jump settings to their fields and registers these
 * types under type hints. The field tables serve both: they describe the keys for decoding, and
 * their names yield the hints.
 */
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/RecordTypeHints.h"

namespace skills {

using platform::json::FieldTable;
using platform::json::TypeRegistry;

const FieldTable<CannonTrajectoryConfig>& CannonTrajectoryConfig::JsonFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the program.
    static const auto table = FieldTable<CannonTrajectoryConfig>("CannonTrajectoryConfig")
                                  .Field("initialSpeed", &CannonTrajectoryConfig::initialSpeed)
                                  .Field("direction", &CannonTrajectoryConfig::direction)
                                  .Field("gravity", &CannonTrajectoryConfig::gravity);
    return table;
}

const FieldTable<BallTrajectoryConfig>& BallTrajectoryConfig::JsonFields() {
    // Members brings in the cannon's three fields, so a ball record takes initialSpeed, direction
    // and gravity beside its own two keys.
    static const auto table = FieldTable<BallTrajectoryConfig>("BallTrajectoryConfig")
                                  .Members(CannonTrajectoryConfig::JsonFields())
                                  .Field("velocityDecayConstant", &BallTrajectoryConfig::velocityDecayConstant)
                                  .Field("delayGroundCollision", &BallTrajectoryConfig::delayGroundCollision);
    return table;
}

const FieldTable<JumpTrajectoryConfig>& JumpTrajectoryConfig::JsonFields() {
    static const auto table = FieldTable<JumpTrajectoryConfig>("JumpTrajectoryConfig")
                                  .Field("jumpHeight", &JumpTrajectoryConfig::jumpHeight)
                                  .Field("jumpDurationReachMaxHeight", &JumpTrajectoryConfig::jumpDurationReachMaxHeight)
                                  .Field("jumpDurationLandGround", &JumpTrajectoryConfig::jumpDurationLandGround)
                                  .Field("floatingDuration", &JumpTrajectoryConfig::floatingDuration)
                                  .Field("jumpDistance", &JumpTrajectoryConfig::jumpDistance)
                                  .Field("targetOffsetX", &JumpTrajectoryConfig::targetOffsetX);
    return table;
}

void RegisterTrajectoryConfigTypes() {
    // The hint comes from the table's name, so renaming a table also changes the hint its records
    // carry.
    const auto hintOf = [](const auto& table) { return SkillRecordTypeHint(table.Name()); };
    TypeRegistry<CannonTrajectoryConfig>::Instance().Register<CannonTrajectoryConfig>(
        hintOf(CannonTrajectoryConfig::JsonFields()));
    // A ball is registered under the cannon type as well as its own, because each registry belongs
    // to one declared type: here a ball can stand where cannon settings are expected, below where
    // ball settings are.
    TypeRegistry<CannonTrajectoryConfig>::Instance().Register<BallTrajectoryConfig>(
        hintOf(BallTrajectoryConfig::JsonFields()));
    TypeRegistry<BallTrajectoryConfig>::Instance().Register<BallTrajectoryConfig>(
        hintOf(BallTrajectoryConfig::JsonFields()));
    TypeRegistry<JumpTrajectoryConfig>::Instance().Register<JumpTrajectoryConfig>(
        hintOf(JumpTrajectoryConfig::JsonFields()));
}

}  // namespace skills
