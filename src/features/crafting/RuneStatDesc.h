#pragma once

#include <string>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {
class RuneConfig;
}

namespace features {

// The line that tells what a rune of the kind and rarity adds in a piece of
// the equipment type: "RUNE_STAT_COLOR_FORMAT" (or, without colour,
// "RUNE_STAT_WITHOUT_COLOR_FORMAT") filled with the piece's category title
// and ": " when showEquipmentType (else ""), the stat's name, and its value
// as stats are shown with its suffix. "" when the table has no slot row for
// the pair or no value at the rarity.
std::string GetRuneStatDesc(userdata::RuneType runeType, userdata::RuneRarity runeRarity,
                            config::EquipmentType equipmentType, bool showEquipmentType, bool useBBColor,
                            const config::RuneConfig& runeConfig);

// The localised title of an equipment category ("EQUIPMENT_CATEGORY_WEAPON"
// and so on); "Undifined" for a category without one.
std::string GetEquipmentCategoryTitle(config::EquipmentCategory category);

}  // namespace features
