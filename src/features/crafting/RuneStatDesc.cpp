/*
 * Builds the localised line for what a rune adds to a type of equipment. GetRuneStatDesc finds the
 * stat and value in the rune config, scales the value for display and fills a format, calling
 * GetEquipmentCategoryTitle when the line should name the category.
 */
#include "features/crafting/RuneStatDesc.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/runes/RuneConfig.h"
#include "ui/items/EquipmentUtils.h"

namespace features {

std::string GetRuneStatDesc(userdata::RuneType runeType, userdata::RuneRarity runeRarity,
                            config::EquipmentType equipmentType, bool showEquipmentType, bool useBBColor,
                            const config::RuneConfig& runeConfig) {
    const config::RuneStatsBySlot* slot = runeConfig.FindRuneStatsBySlot(runeType, equipmentType);
    double value = 0;
    // The value is filled in by the second test, which runs only when a slot row was found; either
    // failure gives an empty line.
    if (slot == nullptr || !slot->FindStatsValueOfRuneRarity(runeRarity, value)) return "";
    const config::StatType statType = slot->StatTypeValue();
    const Utils::StatVisual visual = Utils::GetStatOnVisual(statType);
    // The colon belongs to this piece, so leaving the category out leaves no stray separator.
    const std::string category =
        showEquipmentType
            ? GetEquipmentCategoryTitle(config::EquipmentTools::GetEquipmentCategory(equipmentType)) + ": "
            : "";
    // The multiplier turns the stored value into the displayed one before formatting: with a
    // multiplier of 100 and suffix "%", 0.05 is formatted as 5 and followed by "%".
    return av::LocalizedFormat(useBBColor ? "RUNE_STAT_COLOR_FORMAT" : "RUNE_STAT_WITHOUT_COLOR_FORMAT", category,
                               Utils::GetStatTypeLocalize(statType),
                               Utils::SubstatValueFormat(statType, value * visual.multiplier) + visual.suffix);
}

std::string GetEquipmentCategoryTitle(config::EquipmentCategory category) {
    switch (category) {
        case config::EquipmentCategory::WEAPON: return av::LocalizationText::GetString("EQUIPMENT_CATEGORY_WEAPON", true);
        case config::EquipmentCategory::ARMOR: return av::LocalizationText::GetString("EQUIPMENT_CATEGORY_ARMOR", true);
        case config::EquipmentCategory::ACCESSORY:
            return av::LocalizationText::GetString("EQUIPMENT_CATEGORY_ACCESSORY", true);
        case config::EquipmentCategory::COSMETIC:
            return av::LocalizationText::GetString("EQUIPMENT_CATEGORY_COSMETIC", true);
        case config::EquipmentCategory::ANCIENT:
            return av::LocalizationText::GetString("EQUIPMENT_CATEGORY_ANCIENT", true);
        default: return "Undifined";
    }
}

}  // namespace features
