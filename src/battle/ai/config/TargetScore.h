#pragma once

#include <cstdint>

#include "battle/ai/config/AIEnums.h"
#include "platform/json/FieldTable.h"

namespace battle {

// One scoring entry: points a candidate target earns when it matches both
// the entry's group and its tag.
struct TargetScore {
    EntityGroupType group = EntityGroupType::ALLIANCE;
    EntityTagType tag = EntityTagType::PLAYER;
    // Points added to a matching candidate.
    int32_t value = 0;
    // When above 0, a candidate farther than this from the fighter is dropped.
    float applyScoreRange = 100000.0f;

    TargetScore Clone() const { return *this; }
    static const platform::json::FieldTable<TargetScore>& JsonFields();
};

}  // namespace battle
