/*
 * Turns percent rates into one rolled rune. Each list becomes positions and weights, the engine's
 * weighted pick returns a position, and that position indexes the list it was drawn from. The kind
 * is drawn before the rarity, so swapping the two draws would change what a given seed yields.
 */
#include "config/economy/runes/RuneRandomLogic.h"

#include "helpers/EnumNames.h"
#include "helpers/utils/RandomUtils.h"

#ifdef GAME_DEVELOPER_TOOLS
#include "core/DLog.h"
#include "platform/json/Mapper.h"
#endif

namespace config {

namespace {

// The position drawn over the rates, each rate / 100 in single precision.
template <class Rate>
size_t DrawPosition(const std::vector<Rate>& rates) {
    std::vector<int32_t> positions;
    std::vector<float> probabilities;
    for (size_t position = 0; position < rates.size(); ++position) {
        positions.push_back(static_cast<int32_t>(position));
        // The division runs in double and only its result is narrowed: a rate of 25 becomes a
        // weight of 0.25f.
        probabilities.push_back(static_cast<float>(rates[position].Rate() / 100.0));
    }
    return static_cast<size_t>(helpers::Utils::Random(positions, probabilities));
}

}  // namespace

userdata::Rune RuneRandomLogic::Drop() const {
    userdata::Rune rune;
    // Marks the rune as unowned; RuneUtils::GenerateRandomRune overwrites this with 0.
    rune.collectId = -1;
    rune.type = typeRates[DrawPosition(typeRates)].RuneType();
    rune.rarity = rarityRates[DrawPosition(rarityRates)].RuneRarity();
    rune.SetCount(1);
    return rune;
}

#ifdef GAME_DEVELOPER_TOOLS
void RuneRandomLogicTest::Sample() {
    for (int32_t sample = 0; sample < sampleCount; ++sample) {
        const userdata::Rune rune = randomLogic.Drop();
        ++countByRuneType.GetOrAdd(helpers::EnumToString(rune.type));
        ++countByRuneRarity.GetOrAdd(helpers::EnumToString(rune.rarity));
    }
    core::DLog::Log("Rune type: " + platform::json::Write(countByRuneType));
    core::DLog::Log("Rune rarity: " + platform::json::Write(countByRuneRarity));
}
#endif

}  // namespace config
