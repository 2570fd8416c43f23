/*
 * Maps the settings of the interstitial advertising gate. It only stores the values; the rules
 * that use them are applied by the readers.
 */
#include "config/liveops/InterstitialAdsConfig.h"

#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<InterstitialAdsConfigStructure>& InterstitialAdsConfigStructure::JsonFields() {
    using S = InterstitialAdsConfigStructure;
    // Ties each JSON name to its member. A new setting needs its own entry here, or it keeps its
    // initial value whatever the text says. levelRange is bound as a list of any length, so a
    // reader must check its size before taking both ends.
    static const auto fields = FieldTable<S>("InterstitialAdsConfigStructure")
                                   .Field("countdown", &S::countdown)
                                   .Field("cooldown", &S::cooldown)
                                   .Field("countryBlackList", &S::countryBlackList)
                                   .Field("countryWhiteList", &S::countryWhiteList)
                                   .Field("rate", &S::rate)
                                   .Field("timeRequireToEnableWhenRetryDungeon", &S::timeRequireToEnableWhenRetryDungeon)
                                   .Field("levelRange", &S::levelRange);
    return fields;
}

InterstitialAdsConfig::InterstitialAdsConfig() = default;
InterstitialAdsConfig::~InterstitialAdsConfig() = default;

const TableType& InterstitialAdsConfig::Type() {
    static const TableType type = MakeTableType<InterstitialAdsConfig>("InterstitialAdsConfig");
    return type;
}

const FieldTable<InterstitialAdsConfig>& InterstitialAdsConfig::JsonFields() {
    // Binds one settings object directly, not a dictionary of rows.
    static const auto fields =
        FieldTable<InterstitialAdsConfig>("InterstitialAdsConfig").Field("config", &InterstitialAdsConfig::config);
    return fields;
}

}  // namespace config
