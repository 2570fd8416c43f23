#pragma once

#include <cstdint>
#include <vector>

#include "config/economy/runes/RandomRuneConfig.h"
#include "platform/json/OrderedMap.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {

// Rolls a rune kind and then, in a second draw, a rune rarity from rate
// lists in percent (each rate divided by 100 in single precision), with the
// engine's weighted pick. It never seeds the generator: a caller that wants
// a roll it can repeat seeds it first.
class RuneRandomLogic {
public:
    RuneRandomLogic(std::vector<RandomRuneConfig::TypeRate> typeRates,
                    std::vector<RandomRuneConfig::RarityRate> rarityRates)
        : typeRates(std::move(typeRates)), rarityRates(std::move(rarityRates)) {}

    // A stack of one rune under collect id -1, not yet anyone's. Throws the
    // pick's core::ArgumentError for an empty list or rates past 100.
    userdata::Rune Drop() const;

private:
    std::vector<RandomRuneConfig::TypeRate> typeRates;
    std::vector<RandomRuneConfig::RarityRate> rarityRates;
};

#ifdef GAME_DEVELOPER_TOOLS
// Developer harness: rolls `sampleCount` runes and logs how often each kind
// ("Rune type: ") and each rarity ("Rune rarity: ") came, as JSON.
class RuneRandomLogicTest {
public:
    RuneRandomLogicTest(RuneRandomLogic randomLogic, int32_t sampleCount)
        : randomLogic(std::move(randomLogic)), sampleCount(sampleCount) {}

    void Sample();

    // By the kind's (rarity's) member name, in the order first seen.
    platform::json::OrderedMap<int32_t> countByRuneType;
    platform::json::OrderedMap<int32_t> countByRuneRarity;

private:
    RuneRandomLogic randomLogic;
    int32_t sampleCount;
};
#endif

}  // namespace config
