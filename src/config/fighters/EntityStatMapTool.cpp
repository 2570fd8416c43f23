/*
 * Assembles a fighter's stat block by adding one source after another into a single
 * EntityAbilities. The level and basic rows go in first, then per piece its own stats and its
 * runes, then masteries, then the pet's shares. Runes, masteries and pet shares take one common
 * path: they are gathered as a list of type and value pairs, and AddEquipmentStats converts that
 * list through the equipment table. Tables that only some fighters need are requested from the
 * registry once a source calls for them, so a fighter without gear does not ask for the awaken
 * table.
 */
#include "config/fighters/EntityStatMapTool.h"

#include <fmt/format.h>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/progression/MasteryConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/fighters/MasteryUtils.h"
#include "config/fighters/PetData.h"
#include "config/fighters/PetUtilities.h"
#include "config/fighters/RequiredTable.h"
#include "config/heroes/HeroConfig.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"

namespace config {
namespace {

// Answers a reference into the object the pointer holds, so the caller has to keep that pointer
// alive while using it. The name only feeds the error text, for example "heroBasicStats is null".
template <class T>
const T& NotNull(const std::shared_ptr<const T>& row, const char* name) {
    if (!row) throw core::NullReferenceError(fmt::format("{0} is null", name));
    return *row;
}

// The level row, then the basic row, added to the block.
void AddBasicRows(EntityAbilities& block, const BasicAbilitiesParameter& parameter) {
    block.AddStats(NotNull(parameter.heroLevelStats, "heroLevelStats"));
    block.AddStats(NotNull(parameter.heroBasicStats, "heroBasicStats"));
}

// An empty list leaves the block untouched. The table argument is resolved by the caller before
// this check, so even an empty list needs the equipment table.
void AddEquipmentStats(EntityAbilities& block, const std::vector<userdata::EquipmentStat>& stats,
                       const EquipmentConfig& equipment) {
    if (stats.empty()) return;
    block.AddStats(EquipmentTools::GenerateEquipmentStatData(stats, equipment));
}

// Gives one entry per filled slot that has a row. Two slots with the same stat stay two entries
// here; nothing is merged.
std::vector<userdata::EquipmentStat> RuneStats(const userdata::EquipmentCollectData& piece, ConfigManager& configs) {
    std::vector<userdata::EquipmentStat> stats;
    std::shared_ptr<const RuneConfig> runes;
    for (const auto& slot : piece.runeSlots) {
        if (slot.isEmpty) continue;
        // Fetched at the first filled slot and reused for the rest, so a piece with empty slots
        // never requests the rune table.
        if (!runes) runes = RequiredTable<RuneConfig>(configs);
        const auto* row = runes->FindRuneStatsBySlot(slot.runeType, piece.configId.EquipmentType);
        // The row depends on the rune type and on the piece's equipment type, so one rune may give
        // different stats on different pieces. A pair without a row adds nothing.
        if (!row) continue;
        userdata::EquipmentStat stat;
        stat.type = row->StatTypeValue();
        stat.value = static_cast<float>(
            RuneUtils::GetStat(slot.runeType, slot.runeRarity, piece.configId.EquipmentType, *runes));
        stats.push_back(stat);
    }
    return stats;
}

// The health per kill of a weapon's passive skills.
double HpPercentPerKill(const userdata::EquipmentCollectData& piece, int32_t groupId, int32_t subId,
                        ConfigManager& configs) {
    if (piece.configId.EquipmentType != EquipmentType::WEAPON) return 0;
    // Sums over the passives: two DeadlyHeal entries whose rows hold 2 and 3 give 5. Other
    // passives and failed lookups count as 0.
    double total = 0;
    for (const auto& passive : piece.configId.passiveSkills) {
        if (helpers::EnumValueOf<WeaponPassiveSkillName>(passive.name) != WeaponPassiveSkillName::DeadlyHeal) continue;
        const auto table = EquipmentGenerationConfig::GetEquipmentGenerationConfig(configs, groupId, subId);
        JsonEquipmentDropConfig::WeaponPassiveSkillStats row;
        double value = 0;
        // The order of these conditions matters: a missing table ends the chain first, and the row
        // is filled by the second call before the third reads hpPercent from it.
        if (table &&
            table->FindWeaponPassiveSkillStats(groupId, subId, WeaponPassiveSkillName::DeadlyHeal, passive.level,
                                               row) &&
            row.Find(WeaponPassiveSkillValueEnum::hpPercent, value)) {
            total += value;
        }
    }
    return total;
}

// Maps a share to the hero's bonus stat, so SHARE_ATK raises BONUS_ATK. The switch has no default,
// which lets compilers warn when a new enumerator lacks a case; a number outside the enum, such as
// one cast from saved data, reaches the throw.
StatType ShareTarget(userdata::ShareStatType type) {
    using userdata::ShareStatType;
    switch (type) {
        case ShareStatType::SHARE_ATK:
            return StatType::BONUS_ATK;
        case ShareStatType::SHARE_DEF:
            return StatType::BONUS_DEF;
        case ShareStatType::SHARE_HP:
            return StatType::BONUS_HP;
        case ShareStatType::SHARE_EXP_BONUS:
            return StatType::BONUS_EXP_GAIN;
        case ShareStatType::SHARE_SOUL_BONUS:
            return StatType::BONUS_SOUL_GAIN;
        case ShareStatType::SHARE_ITEM_BONUS:
            return StatType::BONUS_ITEM_DROP;
        case ShareStatType::SHARE_BOSS_DMG:
            return StatType::BONUS_DAMAGE_AGAINST_BOSS;
        case ShareStatType::SHARE_PVP_DMG:
            return StatType::BONUS_DAMAGE_PVP;
    }
    throw core::ArgumentError("Unknown share stat type " + std::to_string(static_cast<int32_t>(type)));
}

}  // namespace

std::unique_ptr<EntityAbilities> EntityStatMapTool::GetBasicAbilities(const BasicAbilitiesParameter& parameter,
                                                                      const HeroConfig* heroConfig) {
    // Both rows are checked before a block is allocated, and the basic row is needed early because
    // its group and id choose the caps.
    NotNull(parameter.heroLevelStats, "heroLevelStats");
    const HeroBasicStats& basicRow = NotNull(parameter.heroBasicStats, "heroBasicStats");
    // Only a hero dereferences the hero table, so other fighters may pass null.
    if (parameter.isHero && !heroConfig) throw core::NullReferenceError("heroConfig is null");
    std::unique_ptr<EntityAbilities> block;
    if (parameter.isHero) {
        block = std::make_unique<CapEntityAbilities>(basicRow.groupId, basicRow.id, *heroConfig);
    } else {
        block = std::make_unique<EntityAbilities>();
    }
    AddBasicRows(*block, parameter);
    return block;
}

std::unique_ptr<CapEntityAbilities> EntityStatMapTool::GetHeroAndEquipmentAbilities(
    ConfigManager& configs, const HeroAndEquipmentAbilitiesParameter& parameter) {
    // Needed whatever isHero says, since the block built here is capped in both cases. The isHero
    // flag inside the basic parameter is not read in this method.
    auto heroes = RequiredTable<HeroConfig>(configs);
    const HeroBasicStats& basicRow = NotNull(parameter.basic.heroBasicStats, "heroBasicStats");
    const int32_t groupId = basicRow.groupId;
    const int32_t subId = basicRow.id;
    auto block = std::make_unique<CapEntityAbilities>(groupId, subId, *heroes);
    AddBasicRows(*block, parameter.basic);

    // Held for the whole call, so the pieces and the masteries share one fetch, and the references
    // handed out by the lambda stay valid.
    std::shared_ptr<const EquipmentConfig> equipment;
    const auto equipmentTable = [&]() -> const EquipmentConfig& {
        if (!equipment) equipment = RequiredTable<EquipmentConfig>(configs);
        return *equipment;
    };
    // A null list and an empty list both mean no gear.
    if (parameter.equipmentCollectDatas && !parameter.equipmentCollectDatas->empty()) {
        auto awaken = RequiredTable<AwakenEquipmentConfig>(configs);
        for (const auto& piece : *parameter.equipmentCollectDatas) {
            block->AddStats(EquipmentTools::GetStats(piece.configId, piece.enhanceLevelObscuredInt,
                                                     piece.awakenExpObscured, equipmentTable(), *awaken));
            AddEquipmentStats(*block, RuneStats(piece, configs), equipmentTable());
            // Goes straight into its own field instead of through a stat list, and only for a
            // hero.
            if (parameter.isHero) block->BonusHpPercentPerKill += HpPercentPerKill(piece, groupId, subId, configs);
        }
    }
    if (parameter.isHero && parameter.masteryData) {
        auto masteries = RequiredTable<MasteryConfig>(configs);
        std::vector<userdata::EquipmentStat> stats;
        for (const auto* info : masteries->GetMasteryInfos()) {
            const int32_t level = MasteryUtils::GetMasteryLevel(*info, *parameter.masteryData, *masteries);
            // A mastery at level 0 has no step to read yet. One above 0 whose step row is not
            // found is skipped as well, without an error.
            if (level <= 0) continue;
            if (const auto* step = MasteryUtils::GetMasteryLevelUpInfo(level, *info, *masteries)) {
                userdata::EquipmentStat stat;
                stat.type = info->GetStatType();
                stat.value = static_cast<float>(step->stat);
                stats.push_back(stat);
            }
        }
        // The masteries are collected first and converted in one call, unlike the runes, which are
        // converted piece by piece.
        AddEquipmentStats(*block, stats, equipmentTable());
    }
    // A null pet is fine here, as the callee returns at once.
    BonusStatFromPet(configs, *block, parameter.petData);
    return block;
}

void EntityStatMapTool::BonusStatFromPet(ConfigManager& configs, EntityAbilities& abilities, PetData* petData) {
    // Leaves before the pet's totals are computed, so a pet without shares costs no table lookups.
    if (!petData || petData->PetCollectData.PetConfigId.shareStats.empty()) return;
    // Computed once for all shares. The shares read the pet's block and not the hero's, so their
    // order cannot change their values.
    const auto petTotal = petData->GetTotalStats();
    std::vector<userdata::EquipmentStat> stats;
    for (const auto& share : petData->PetCollectData.PetConfigId.shareStats) {
        userdata::EquipmentStat stat;
        stat.type = ShareTarget(share.type);
        // A pet total of 200 with a share of 0.1 adds 20 to the target stat.
        stat.value = static_cast<float>(PetUtilities::GetStatValue(share.type, *petTotal) * share.value);
        stats.push_back(stat);
    }
    AddEquipmentStats(abilities, stats, *RequiredTable<EquipmentConfig>(configs));
}

}  // namespace config
