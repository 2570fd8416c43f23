#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The settings of the interstitial advertising gate.
struct InterstitialAdsConfigStructure {
    // Seconds of the loading screen's countdown before an interstitial.
    int32_t countdown = 0;
    // Seconds that must have passed (strictly more) since the previous one.
    int32_t cooldown = 0;
    // Countries without interstitials, used when the white list is empty.
    std::vector<std::string> countryBlackList;
    // When not empty, the only countries with interstitials.
    std::vector<std::string> countryWhiteList;
    // Chance that an eligible interstitial is shown.
    double rate = 0;
    // Seconds since start before one may follow a dungeon result.
    double timeRequireToEnableWhenRetryDungeon = 900.0;
    // Lowest and highest hero level (both included) with interstitials.
    std::vector<int32_t> levelRange;

    static const FieldTable<InterstitialAdsConfigStructure>& JsonFields();
};

class InterstitialAdsConfig : public IConfig {
public:
    InterstitialAdsConfigStructure config;

    InterstitialAdsConfig();
    ~InterstitialAdsConfig() override;

    static const TableType& Type();
    static const FieldTable<InterstitialAdsConfig>& JsonFields();
};

}  // namespace config
