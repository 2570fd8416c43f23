/*
 * Works out the display name of a random-reward card from its config table. Each lookup goes the
 * same way: reject the id -1, find the card in its table, take the lowest rarity it can give and
 * wrap the localised name in that rarity's colour. Equipment and pet cards carry their own name
 * key, while a rune card's key is put together from its lowest rarity. CardNameOf picks the lookup
 * by item type.
 */
#include "ui/rewards/RandomCardNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/enums/EquipmentEnums.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ui/win/RewardCell.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RuneAndMaterial.h"

namespace ui::random_card {

namespace {

constexpr int32_t kNoCard = -1;

// The lowest rarity an entry gives with a chance above zero.
template <class Rate, class RarityOf, class ChanceOf>
auto LowestRarity(const std::vector<Rate>& rates, RarityOf rarityOf, ChanceOf chanceOf)
    -> std::optional<decltype(rarityOf(rates.front()))> {
    // The result type follows the accessor, so the same search serves equipment and rune rarities.
    // The call inside decltype is never evaluated, so an empty list is fine here.
    std::optional<decltype(rarityOf(rates.front()))> lowest;
    // The list need not be sorted. With rarity 0 at chance 0, rarity 2 at 70 and rarity 1 at 30,
    // the first is skipped, 2 is taken and 1 then replaces it.
    for (const Rate& rate : rates)
        if (chanceOf(rate) > 0 && (!lowest || rarityOf(rate) < *lowest)) lowest = rarityOf(rate);
    // Stays empty when the list is empty or no chance is above zero; callers must handle that.
    return lowest;
}

std::optional<config::Rarity> LowestEquipmentRarity(const std::vector<config::RarityDropPercentage>& rates) {
    return LowestRarity(rates, [](const auto& rate) { return rate.Rarity(); },
                        [](const auto& rate) { return rate.Percentage(); });
}

// Rune rarities run DAMAGED 10 to LEGENDARY 50 in steps of ten, in the order
// of the equipment rarities, whose colours they wear.
config::Rarity EquipmentRarityOf(userdata::RuneRarity rarity) {
    // DAMAGED 10 becomes 0 and LEGENDARY 50 becomes 4. The sum holds only while both enums keep
    // the same order and the rune values keep their step of ten.
    return static_cast<config::Rarity>(static_cast<int32_t>(rarity) / 10 - 1);
}

std::string Coloured(const std::string& name, std::optional<config::Rarity> rarity) {
    // Without a known rarity the name is returned plain, with no colour tag around it.
    if (!rarity) return name;
    return fmt::format("[{0}]{1}[-]", dungeon::reward_cell::RarityColor(static_cast<int32_t>(*rarity)), name);
}

bool GivesReforgeRune(const config::RandomRuneConfig::RandomRune& card) {
    return std::any_of(card.TypeRates().begin(), card.TypeRates().end(), [](const auto& rate) {
        // Reforge runes are recognised by their enum name, so renaming those constants would
        // change which text key a card gets.
        return helpers::EnumToString(rate.RuneType()).find("REFORGE") != std::string::npos;
    });
}

}  // namespace

std::string RandomEquipmentCardName(config::ConfigManager& configs, int32_t randomEquipmentConfigId) {
    if (randomEquipmentConfigId == kNoCard) return "";
    const auto table = configs.GetConfig<config::JsonRandomEquipmentConfig>();
    const auto* card = table ? table->FindRandomEquipment(randomEquipmentConfigId) : nullptr;
    if (card == nullptr) return "";
    return Coloured(av::LocalizationText::GetString(card->localizeName, true),
                    LowestEquipmentRarity(card->RarityDropPercentages()));
}

std::string RandomRuneCardName(config::ConfigManager& configs, int32_t randomRuneConfigId) {
    if (randomRuneConfigId == kNoCard) return "";
    const auto table = configs.GetConfig<config::RandomRuneConfig>();
    // This table is looked up by text, so the number is converted first.
    const auto* card = table ? table->FindRandomRune(std::to_string(randomRuneConfigId)) : nullptr;
    if (card == nullptr) return "";
    const auto lowest = LowestRarity(card->RarityRates(), [](const auto& rate) { return rate.RuneRarity(); },
                                     [](const auto& rate) { return rate.Rate(); });
    // The rarity is part of the text key, so without one there is no name to look up. An equipment
    // card in the same state still gets its plain name.
    if (!lowest) return "";
    // A card whose lowest rarity is DAMAGED asks for DAMAGED_RUNE_CARD, or DAMAGED_ORE_RUNE_CARD
    // when it lists a reforge type. A new rarity therefore needs both texts.
    const std::string key =
        helpers::EnumToString(*lowest) + (GivesReforgeRune(*card) ? "_ORE_RUNE_CARD" : "_RUNE_CARD");
    return Coloured(av::LocalizationText::GetString(key, true), EquipmentRarityOf(*lowest));
}

std::string RandomPetCardName(config::ConfigManager& configs, int32_t randomPetConfigId) {
    if (randomPetConfigId == kNoCard) return "";
    const auto table = configs.GetConfig<config::RandomPetConfig>();
    const auto* card = table ? table->GetRandomPet(randomPetConfigId) : nullptr;
    if (card == nullptr) return "";
    // Fetched before the try block so that the handler can still return it.
    const std::string name = av::LocalizationText::GetString(card->localizeName, true);
    try {
        return Coloured(name, LowestEquipmentRarity(card->GetRarityDropPercentages()));
    } catch (const core::FormatError& error) {
        // The pet table keeps its rarities as text; a card that cannot be
        // read is still named.
        core::DLog::LogWarning(fmt::format("Random pet {0}: {1}", randomPetConfigId, error.what()));
        return name;
    }
}

std::string CardNameOf(config::ConfigManager& configs, const userdata::ItemInfo& item) {
    // The item's value is an id within the table of its own type, so the same number can name a
    // different card for each type.
    switch (item.type) {
        case userdata::ItemType::RandomEquipment: return RandomEquipmentCardName(configs, item.value);
        case userdata::ItemType::RandomRune: return RandomRuneCardName(configs, item.value);
        case userdata::ItemType::RandomPet: return RandomPetCardName(configs, item.value);
        default: return "";
    }
}

}  // namespace ui::random_card
