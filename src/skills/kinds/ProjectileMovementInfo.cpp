/*
 * Ties the JSON names of a projectile's staged movement to the fields that hold them, so that the
 * JSON code can work from one table.
 */
#include "skills/kinds/ProjectileMovementInfo.h"

#include "platform/json/FieldTable.h"

namespace skills {

using platform::json::FieldTable;

// The table is built at the first call and kept until the program ends, so callers may hold the
// reference.
const FieldTable<ProjectileMovementInfo>& ProjectileMovementInfo::JsonFields() {
    // The names must match the data exactly: flyDurationInFrame is singular, while the scale and
    // standby counts end in InFrames.
    static const auto table = FieldTable<ProjectileMovementInfo>("ProjectileMovementInfo")
                                  .Field("appearFrame", &ProjectileMovementInfo::appearFrame)
                                  .Field("appearPositionOffset", &ProjectileMovementInfo::appearPositionOffset)
                                  .Field("scaleDurationInFrames", &ProjectileMovementInfo::scaleDurationInFrames)
                                  .Field("scaleFrom", &ProjectileMovementInfo::scaleFrom)
                                  .Field("standbyDurationInFrames", &ProjectileMovementInfo::standbyDurationInFrames)
                                  .Field("flyDurationInFrame", &ProjectileMovementInfo::flyDurationInFrame)
                                  .Field("flyDestinationOffset", &ProjectileMovementInfo::flyDestinationOffset)
                                  .Field("scale", &ProjectileMovementInfo::scale);
    return table;
}

}  // namespace skills
