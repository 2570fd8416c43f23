/*
 * Looks up the id of a reward or offer row in the table that owns its kind and appends at most one
 * finding when the lookup fails. The overload for texts parses the kind name first and then hands
 * over to the overload for ItemType, so both share one switch and one message.
 */
#include "config/shop/check/ItemReferences.h"

#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"

namespace config {

void ExpectItemExists(Findings& findings, const std::string& where, userdata::ItemType type, int32_t value,
                      ConfigManager& configs) {
    using userdata::ItemType;
    // Stays null unless a lookup fails, so it is both the flag for a finding and the kind named in
    // it.
    const char* missing = nullptr;
    switch (type) {
        case ItemType::RandomEquipment:
            // A null table skips the lookup and gives no finding; the other three kinds work the
            // same way.
            if (auto recipes = configs.GetConfig<JsonRandomEquipmentConfig>(); recipes && !recipes->FindRandomEquipment(value)) {
                missing = "random equipment";
            }
            break;
        case ItemType::RandomRune:
            // This lookup takes text, so id 12 is searched as "12".
            if (auto runes = configs.GetConfig<RandomRuneConfig>(); runes && !runes->FindRandomRune(std::to_string(value))) {
                missing = "random rune";
            }
            break;
        case ItemType::RandomPet:
            if (auto pets = configs.GetConfig<RandomPetConfig>(); pets && !pets->GetRandomPet(value)) {
                missing = "random pet";
            }
            break;
        case ItemType::CraftingMaterial:
            if (auto craft = configs.GetConfig<CraftConfig>(); craft && !craft->GetMaterialInfo(value)) {
                missing = "crafting material";
            }
            break;
        default:
            break;
    }
    if (missing != nullptr) findings.push_back(fmt::format("{0}: {1} {2} does not exist", where, missing, value));
}

void ExpectItemExists(Findings& findings, const std::string& where, std::string_view typeName, int32_t value,
                      ConfigManager& configs) {
    // The catch turns a bad kind name into a finding, so the caller's loop can go on to its next
    // row.
    try {
        const auto type = helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(typeName);
        ExpectItemExists(findings, where, type, value, configs);
    } catch (const core::FormatError& error) {
        findings.push_back(fmt::format("{0}: {1}", where, error.what()));
    }
}

}  // namespace config
