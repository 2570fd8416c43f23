#include "config/economy/runes/RuneUtils.h"

#include "core/Errors.h"
#include "helpers/EnumNames.h"

namespace config {

EquipmentType RuneUtils::ConvertToEquipmentType(userdata::RuneType runeType) {
    switch (runeType) {
        case userdata::RuneType::OFFENSE:
        case userdata::RuneType::TACTIC:
            return EquipmentType::WEAPON;
        case userdata::RuneType::DEFENSE:
        case userdata::RuneType::SURVIVAL:
            return EquipmentType::CHEST_ARMOR;
        default:
            throw core::ArgumentError("Not found rune: " + helpers::EnumToString(runeType));
    }
}

double RuneUtils::GetStat(userdata::RuneType runeType, userdata::RuneRarity runeRarity, EquipmentType equipmentType,
                          const RuneConfig& runeConfig) {
    double value = 0;
    if (const auto* slot = runeConfig.FindRuneStatsBySlot(runeType, equipmentType)) {
        slot->FindStatsValueOfRuneRarity(runeRarity, value);
    }
    return value;
}

int32_t RuneUtils::GetRuneSellPrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                    const RuneConfig& runeConfig) {
    const double base = runeConfig.GetRuneSellPriceBase(runeType, runeRarity).priceBase;
    double stat = 0;
    switch (runeType) {
        case userdata::RuneType::OFFENSE:
        case userdata::RuneType::TACTIC:
        case userdata::RuneType::DEFENSE:
        case userdata::RuneType::SURVIVAL:
            stat = GetStat(runeType, runeRarity, ConvertToEquipmentType(runeType), runeConfig);
            break;
        default:
            break;
    }
    const double worth = base + stat * runeConfig.GetRuneStatToSoulConstant(runeType).perStatToSoulConstant;
    const double sellPriceConstant = runeConfig.GetRunePriceConstant(runeType).sellPriceConstant;
    return amount * static_cast<int32_t>(worth / sellPriceConstant);
}

}  // namespace config
