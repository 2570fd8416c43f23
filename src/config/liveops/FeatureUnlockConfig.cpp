/*
 * Maps the feature unlock rows and finds the row of a given feature. Names are kept as text and
 * turned into enum members during the search, not when the table is mapped. The unlock conditions
 * are only stored here, so applying them is up to the caller.
 */
#include "config/liveops/FeatureUnlockConfig.h"

#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<FeatureUnlockInfo>& FeatureUnlockInfo::JsonFields() {
    using S = FeatureUnlockInfo;
    static const auto fields = FieldTable<S>("FeatureUnlockInfo")
                                   .Field("featureName", &S::featureName)
                                   .Field("enable", &S::enable)
                                   .Field("levelRequire", &S::levelRequire)
                                   .Field("highestLevelRequire", &S::highestLevelRequire)
                                   .Field("dungeonRequire", &S::dungeonRequire)
                                   .Field("enableNotify", &S::enableNotify)
                                   .Field("icon", &S::icon)
                                   .Field("localizeFeatureName", &S::localizeFeatureName);
    return fields;
}

helpers::FeatureName FeatureUnlockInfo::GetFeatureName() const {
    return helpers::EnumParseUtils::ParseStrict<helpers::FeatureName>(featureName);
}

FeatureUnlockConfig::FeatureUnlockConfig() = default;
FeatureUnlockConfig::~FeatureUnlockConfig() = default;

const TableType& FeatureUnlockConfig::Type() {
    static const TableType type = MakeTableType<FeatureUnlockConfig>("FeatureUnlockConfig");
    return type;
}

const FieldTable<FeatureUnlockConfig>& FeatureUnlockConfig::JsonFields() {
    static const auto fields =
        FieldTable<FeatureUnlockConfig>("FeatureUnlockConfig").Field("features", &FeatureUnlockConfig::features);
    return fields;
}

// A linear search that stops at the first match. With a good row, an unreadable name and another
// good row, asking for the first works, while asking for the last throws. The enable flag is not
// looked at, so a disabled feature's row is returned too. The pointer leads into features and
// lasts only as long as that row.
const FeatureUnlockInfo* FeatureUnlockConfig::GetFeatureUnlockInfo(helpers::FeatureName featureName) const {
    return FindFirst(features, [&](const FeatureUnlockInfo& row) { return row.GetFeatureName() == featureName; });
}

}  // namespace config
