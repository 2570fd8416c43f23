#pragma once

#include <cstdint>
#include <string>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "helpers/FeatureName.h"

namespace config {

// When a feature unlocks.
struct FeatureUnlockInfo {
    // A FeatureName member name.
    std::string featureName;
    // The feature exists at all.
    bool enable = false;
    int32_t levelRequire = 0;
    // Level the account's highest hero must have reached.
    int32_t highestLevelRequire = 0;
    // The node to clear, "<map>_<order>_<DIFFICULTY>", or "NULL" for none.
    std::string dungeonRequire;
    bool enableNotify = false;
    std::string icon;
    std::string localizeFeatureName;

    static const FieldTable<FeatureUnlockInfo>& JsonFields();
    // The exact member; another name throws core::FormatError.
    helpers::FeatureName GetFeatureName() const;
};

class FeatureUnlockConfig : public IConfig {
public:
    OrderedMap<FeatureUnlockInfo> features;

    FeatureUnlockConfig();
    ~FeatureUnlockConfig() override;

    static const TableType& Type();
    static const FieldTable<FeatureUnlockConfig>& JsonFields();

    // The first row, in text order, naming the feature, or null. Each row's
    // name is read on the way; one that names no feature throws
    // core::FormatError.
    const FeatureUnlockInfo* GetFeatureUnlockInfo(helpers::FeatureName featureName) const;
};

}  // namespace config
