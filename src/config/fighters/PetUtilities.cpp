/*
 * Turns a pet's rolled stats, enhance level and awaken experience into final stat values, and
 * those into an ability block. Main stats are enhanced first and then gain the awaken bonus, while
 * bonus stats only get the awaken factor; GeneratePetAbilities joins both lists for the equipment
 * tools. No state is kept between calls: the tables arrive as arguments or, in
 * GeneratePetAbilities, through the config manager. The stat lists are new copies, so the pet's
 * own record stays as it was rolled.
 */
#include "config/fighters/PetUtilities.h"

#include <algorithm>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/RequiredTable.h"
#include "core/Errors.h"

namespace config {
namespace {

// Keeps the order and the count of the input; GetEquipmentMainStatFinal relies on this when it
// pairs converted stats with the rolled ones by index.
std::vector<userdata::EquipmentStat> AsEquipmentStats(const std::vector<userdata::PetStat>& stats) {
    std::vector<userdata::EquipmentStat> converted;
    converted.reserve(stats.size());
    for (const auto& stat : stats) {
        userdata::EquipmentStat equipmentStat;
        equipmentStat.type = stat.type;
        equipmentStat.value = stat.value;
        converted.push_back(equipmentStat);
    }
    return converted;
}

}  // namespace

std::vector<userdata::EquipmentStat> PetUtilities::GetEquipmentSubStatsRaw(const userdata::PetConfigId& configId) {
    return AsEquipmentStats(configId.bonusStats);
}

std::vector<userdata::EquipmentStat> PetUtilities::GetEquipmentMainStatWithEnhance(
    const userdata::PetConfigId& configId, int32_t enhanceLevel, const PetConfig& petConfig) {
    const int32_t maxEnhance = petConfig.GetEquipmentEnhanceStatConstant(configId.Tier, configId.Rarity).maxLevel;
    // Only the upper end is capped here; a negative level passes through and is dealt with in the
    // loop.
    const int32_t level = std::min(maxEnhance, enhanceLevel);
    std::vector<userdata::EquipmentStat> stats = AsEquipmentStats(configId.mainStat);
    for (auto& stat : stats) {
        if (level < 0) {
            stat.value = 0;
            continue;
        }
        // Growth runs from 1 at level 0 to 2 at the highest level. With maxEnhance 20 and level 5
        // it is 1.25, so a base of 10 gives 12.5, cut to 12. The casts keep the division from
        // being a whole-number one, and the check avoids dividing by zero.
        const float growth = maxEnhance > 0 ? static_cast<float>(level) / static_cast<float>(maxEnhance) + 1.0f : 1.0f;
        stat.value = static_cast<float>(static_cast<int32_t>(stat.value * growth));
    }
    return stats;
}

int32_t PetUtilities::GetAwakenLevel(const userdata::PetCollectData& pet, const PetConfig& petConfig,
                                     const AwakenEquipmentConfig& awakenConfig) {
    const auto& id = pet.PetConfigId;
    // The cast drops the started level: 250 experience at 100 per level is a progress of 2.5,
    // hence level 2.
    return static_cast<int32_t>(GetAwakenLvProgress(pet.awakenExp, id.Rarity, id.Tier, petConfig, awakenConfig));
}

float PetUtilities::GetAwakenLvProgress(int32_t exp, Rarity rarity, EquipmentTier tier, const PetConfig& petConfig,
                                        const AwakenEquipmentConfig& awakenConfig) {
    const auto* row = petConfig.GetAwakenEquipmentExpInfo(rarity, tier);
    const auto* constant = awakenConfig.GetAwakenEquipmentConstant();
    // Without a usable row or constant the pet counts as not awakened; a requirement of 0 must not
    // reach the division below.
    if (!row || row->expRequire <= 0 || !constant) return 0.0f;
    const float progress = static_cast<float>(exp) / static_cast<float>(row->expRequire);
    const auto highest = static_cast<float>(constant->awakenMaxLevel);
    return progress >= highest ? highest : progress;
}

std::vector<userdata::EquipmentStat> PetUtilities::GetEquipmentMainStatFinal(
    const userdata::PetCollectData& pet, const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig) {
    std::vector<userdata::EquipmentStat> stats =
        GetEquipmentMainStatWithEnhance(pet.PetConfigId, pet.enhanceLevel, petConfig);
    // The bonus follows the whole awaken level, so experience inside a level changes no stat.
    const float bonus = GetAwakenMainStatBonus(GetAwakenLevel(pet, petConfig, awakenConfig), petConfig, awakenConfig);
    // The bonus is taken from the rolled base, not from the enhanced value: base 10, enhanced 12
    // and bonus 0.5 give 12 + 5 = 17, not 18. Nothing is truncated after this step.
    for (std::size_t i = 0; i < stats.size(); ++i)
        stats[i].value = stats[i].value + bonus * pet.PetConfigId.mainStat[i].value;
    return stats;
}

std::vector<userdata::EquipmentStat> PetUtilities::GetEquipmentSubStatsAwaken(
    const userdata::PetCollectData& pet, const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig) {
    const float factor = 1.0f + GetAwakenSubStatBonus(GetAwakenLevel(pet, petConfig, awakenConfig), petConfig, awakenConfig);
    std::vector<userdata::EquipmentStat> stats = GetEquipmentSubStatsRaw(pet.PetConfigId);
    for (auto& stat : stats) stat.value = stat.value * factor;
    return stats;
}

std::unique_ptr<EntityAbilities> PetUtilities::GeneratePetAbilities(const userdata::PetCollectData& pet,
                                                                    ConfigManager& configs) {
    // These pointers share ownership of the tables, which keeps the references passed below valid
    // until the function returns.
    const auto pets = RequiredTable<PetConfig>(configs);
    const auto awaken = RequiredTable<AwakenEquipmentConfig>(configs);
    std::vector<userdata::EquipmentStat> stats = GetEquipmentMainStatFinal(pet, *pets, *awaken);
    for (const auto& stat : GetEquipmentSubStatsAwaken(pet, *pets, *awaken)) stats.push_back(stat);
    auto abilities = std::make_unique<EntityAbilities>();
    abilities->AddStats(EquipmentTools::GenerateEquipmentStatData(stats, *RequiredTable<EquipmentConfig>(configs)));
    return abilities;
}

double PetUtilities::GetStatValue(userdata::ShareStatType type, const EntityAbilities& abilities) {
    using userdata::ShareStatType;
    switch (type) {
        case ShareStatType::SHARE_ATK:
            return abilities.FinalAttack();
        case ShareStatType::SHARE_DEF:
            return abilities.FinalDef();
        case ShareStatType::SHARE_HP:
            return abilities.FinalHp();
        case ShareStatType::SHARE_EXP_BONUS:
            return abilities.FinalBonusExpGain();
        case ShareStatType::SHARE_SOUL_BONUS:
            return abilities.FinalBonusSoulGain();
        case ShareStatType::SHARE_ITEM_BONUS:
            return abilities.FinalBonusItemDropRate();
        case ShareStatType::SHARE_BOSS_DMG:
            return abilities.FinalDamageAgainstBoss();
        case ShareStatType::SHARE_PVP_DMG:
            return abilities.FinalBonusPvpDamage();
    }
    // Reached only by a type outside the cases above, which counts as no bonus.
    return 0;
}

}  // namespace config
