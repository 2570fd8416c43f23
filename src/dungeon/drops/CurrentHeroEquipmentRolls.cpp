/*
 * Rolls equipment for the current hero, from a set of weights or from a random-equipment id. Each
 * call asks the hero source for its generator again, so a change of hero takes effect at the next
 * roll. The roll itself draws from the engine's shared generator, while the look draws from a
 * generator made for that one call. An exception during the roll ends in the log and an empty
 * result, so callers need to handle only the empty case.
 */
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"

#include <fmt/format.h>

#include <exception>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/equipment/VisualId.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"

namespace dungeon {
namespace {

// The seed has whole-second steps, so two rolls within the same second get look generators in the
// same state.
platform::engine::Random ClockSeededLooks() {
    return platform::engine::Random(helpers::TimeUtils::CurrentTimeInSecond());
}

// The weights' percentages as rate rows, in order.
template <class Interface, class Default, class Key>
std::vector<std::shared_ptr<const Interface>> WeightRows(const std::vector<std::pair<Key, float>>& weights) {
    // The incoming percentages become fractions: 25 gives a rate of 0.25. The sum is not checked
    // here, and an empty list gives an empty list of rows.
    std::vector<std::shared_ptr<const Interface>> rows;
    rows.reserve(weights.size());
    for (const auto& [key, percentage] : weights) rows.push_back(std::make_shared<const Default>(key, percentage / 100.0f));
    return rows;
}

// Catches what derives from std::exception; anything else passes through to the caller.
template <class Roll>
std::optional<userdata::EquipmentConfigId> RollOrNone(Roll roll) {
    try {
        return roll();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("No equipment rolled: {0}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<userdata::EquipmentConfigId> CurrentHeroEquipmentRolls::Generate(
    const EquipmentGenerationWeights& weights) {
    // An empty std::function would throw when called, so it is tested first; a missing source and
    // a source that returns null end the same way.
    const auto generator = currentHero ? currentHero() : nullptr;
    if (!generator) {
        core::DLog::LogError("No equipment rolled: the current hero has no equipment generator");
        return std::nullopt;
    }
    // The rows are built inside the roll, so a failure while converting the weights is also logged
    // and gives none.
    return RollOrNone([&] {
        auto looks = ClockSeededLooks();
        return generator->Generate(WeightRows<config::TypeDropConfig, config::DefaultTypeDropConfig>(weights.types),
                                   WeightRows<config::RarityDropConfig, config::DefaultRarityDropConfig>(weights.rarities),
                                   WeightRows<config::GradeDropConfig, config::DefaultGradeDropConfig>(weights.grades), "",
                                   platform::engine::EngineRandom(), looks);
    });
}

std::optional<userdata::EquipmentConfigId> CurrentHeroEquipmentRolls::GenerateEquipment(
    int32_t randomEquipmentId, const std::vector<int32_t>& visualIdPrefer) {
    std::vector<config::VisualId> preferred;
    // An empty preference stays an empty list, which the other overload turns into a null pointer.
    if (!visualIdPrefer.empty()) {
        for (const auto& member : helpers::EnumMembers<config::EquipmentType>()) {
            // Each type gets its own copy of the ids: with {7, 9} every equipment type prefers 7
            // and 9, and using up one type's entry leaves the others whole.
            preferred.push_back({member.value, visualIdPrefer});
        }
    }
    // The roll may consume entries of this list, which is local, so the caller's ids stay as they
    // were.
    return GenerateEquipment(randomEquipmentId, preferred, {});
}

std::optional<userdata::EquipmentConfigId> CurrentHeroEquipmentRolls::GenerateEquipment(
    int32_t randomEquipmentId, std::vector<config::VisualId>& visualIdPrefer,
    const std::vector<int32_t>& visualIdIgnore) {
    const auto generator = currentHero ? currentHero() : nullptr;
    if (!generator) {
        core::DLog::LogError("No equipment rolled: the current hero has no equipment generator");
        return std::nullopt;
    }
    return RollOrNone([&] {
        auto looks = ClockSeededLooks();
        // The generator gets the address of the caller's own list, so entries it consumes are gone
        // for the caller's next roll too. Empty lists are passed as null.
        return generator->Generate(randomEquipmentId, visualIdPrefer.empty() ? nullptr : &visualIdPrefer,
                                   visualIdIgnore.empty() ? nullptr : &visualIdIgnore,
                                   platform::engine::EngineRandom(), looks);
    });
}

}  // namespace dungeon
