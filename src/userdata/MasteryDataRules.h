#pragma once

#include <cstdint>

#include "userdata/records/CompanionRecords.h"

// The operations on a hero's mastery record.
namespace userdata {

// The entry of the mastery; a missing one is added (experience 0) and the
// list sorted again by ascending id, so reading leaves an entry behind.
MasteryLevelData& GetMasteryLevelData(MasteryData& data, int32_t masteryId);
// Adds the experience, saturating at the 32-bit bounds.
void AddExp(MasteryLevelData& entry, int32_t exp);
void ResetExp(MasteryLevelData& entry);

}  // namespace userdata
