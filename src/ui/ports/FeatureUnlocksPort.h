#pragma once

#include <cstdint>
#include <string>

#include "helpers/FeatureName.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

// The setting that names the cross-promotion page's address.
inline constexpr const char* kCrossPromotionAddressSetting = "crossPromotion.address";

// What the game layer reads of the feature unlocks: the feature table, the
// remote overrides and the account's progress decide them.
class FeatureUnlocksPort {
public:
    virtual ~FeatureUnlocksPort() = default;

    virtual bool IsUnlockFeature(helpers::FeatureName feature) = 0;
    // The level that unlocks the feature and the name of the world-map node
    // still to clear (empty when none), as the hub's locked buttons show them.
    virtual int32_t GetLevelUnlock(helpers::FeatureName feature) = 0;
    virtual std::string GetMapUnlockName(helpers::FeatureName feature) = 0;
    // The highest-hero-level requirement of the feature's row.
    virtual int32_t HighestLevelRequire(helpers::FeatureName feature) = 0;
    // The hero's level the requirements are measured against.
    virtual int32_t HeroLevel(const userdata::MainCharacterData& hero) = 0;
    // The address of the cross-promotion page: a deployment's setting, else
    // the game's constants; empty when none names one.
    virtual std::string CrossPromotionUrl() = 0;
};

}  // namespace ui
