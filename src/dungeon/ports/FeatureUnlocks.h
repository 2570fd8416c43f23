#pragma once

#include "helpers/FeatureName.h"

namespace dungeon {

// Features of the account that unlock with the hero's progress.
class FeatureUnlocks {
public:
    virtual ~FeatureUnlocks() = default;
    // Enabled in the feature table and the hero's level reaches its
    // requirement.
    virtual bool IsUnlockFeature(helpers::FeatureName featureName) = 0;
    // Marks the current hero's raid (tower) unlocked once the hero
    // qualifies; nothing when it already is.
    virtual void CheckUnlockRaid() = 0;
    virtual void CheckUnlockTower() = 0;
};

}  // namespace dungeon
