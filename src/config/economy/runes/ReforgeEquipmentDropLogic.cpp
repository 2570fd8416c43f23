/*
 * Rerolls one aspect of an equipment piece. Reforge clones the identity, picks one step by kind
 * and returns the clone, and the steps draw through the inherited generation methods and the
 * shared drop config. Type and rarity steer most draws and are never rewritten here. The weapon
 * skill steps also need the hero's id or generation table, which the constructor takes. The order
 * of draws matters, as every step advances the caller's generator.
 */
#include "config/economy/runes/ReforgeEquipmentDropLogic.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/registry/ConfigDataError.h"
#include "core/DLog.h"
#include "helpers/utils/RandomUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/json/Mapper.h"

namespace config {

ReforgeEquipmentDropLogic::ReforgeEquipmentDropLogic(std::shared_ptr<const EquipmentDropConfig> equipmentDropConfig,
                                                     std::shared_ptr<const JsonEquipmentDropConfig> skillTable,
                                                     const CharacterId& characterId, GradeDropConfigs grades)
    : DefaultEquipmentDropLogic(std::move(equipmentDropConfig)),
      skillTable(std::move(skillTable)),
      characterId(characterId),
      grades(std::move(grades)) {
    // The member is tested through this-> because the parameter of the same name has already been
    // moved from and is null by now.
    if (!this->skillTable) throw ConfigDataError("A reforge roll needs its hero's generation table");
}

userdata::EquipmentConfigId ReforgeEquipmentDropLogic::CloneEquipmentConfigId(
    const userdata::EquipmentConfigId& baseEquipmentConfigId) {
    return platform::json::DeepClone(baseEquipmentConfigId);
}

userdata::EquipmentConfigId ReforgeEquipmentDropLogic::Reforge(ReforgeType reforgeType,
                                                               const userdata::EquipmentConfigId& baseEquipmentConfigId,
                                                               platform::engine::Random& generator) const {
    userdata::EquipmentConfigId copy = CloneEquipmentConfigId(baseEquipmentConfigId);
    // There is no default branch, so a value outside the enumerators falls through to the return
    // just as Undefined does.
    switch (reforgeType) {
        case ReforgeType::REFORGE_SOCKET: ReforgeSocket(copy, generator); break;
        case ReforgeType::REFORGE_STAT_TYPE: ReforgeOptions(copy, generator); break;
        case ReforgeType::REFORGE_STAT_VALUE: ReforgeOptionValues(copy, generator); break;
        case ReforgeType::REFORGE_TIER: ReforgeTier(copy, generator); break;
        case ReforgeType::REFORGE_SKILL_TYPE: ReforgeActiveSkill(copy, generator); break;
        case ReforgeType::REFORGE_SKILL_LEVEL: ReforgeLevelActiveSkill(copy, generator); break;
        case ReforgeType::Undefined: break;
    }
    return copy;
}

void ReforgeEquipmentDropLogic::ReforgeSocket(userdata::EquipmentConfigId& equipmentConfigId,
                                              platform::engine::Random& generator) const {
    // The present slot count is not an input, so the draw may give the same number again.
    equipmentConfigId.runeSlotCount =
        Config().GetRuneSlotCount(equipmentConfigId.EquipmentType, equipmentConfigId.Rarity, generator);
}

void ReforgeEquipmentDropLogic::ReforgeOptions(userdata::EquipmentConfigId& equipmentConfigId,
                                               platform::engine::Random& generator) const {
    // The whole list is replaced, so stat types and their number can change along with the values.
    // The piece's tier is not passed in.
    equipmentConfigId.Stats = GenerateBonusStats(equipmentConfigId.EquipmentType, equipmentConfigId.Rarity, generator);
}

void ReforgeEquipmentDropLogic::ReforgeOptionValues(userdata::EquipmentConfigId& equipmentConfigId,
                                                    platform::engine::Random& generator) const {
    // Stats are rebuilt in their old order with their old types, so only the values can differ.
    std::vector<userdata::EquipmentStat> revalued;
    revalued.reserve(equipmentConfigId.Stats.size());
    for (const userdata::EquipmentStat& stat : equipmentConfigId.Stats) {
        userdata::EquipmentStat next = stat;
        // Declared inside the loop so that a stat never sees the range found for the one before
        // it.
        StatsConfig range;
        if (Config().FindStatsConfigOfBonusStats(equipmentConfigId.EquipmentType, stat.type, equipmentConfigId.Rarity,
                                                 range)) {
            next.value = helpers::Utils::RandomRange(range.Range[0], range.Range[1], generator);
        }
        revalued.push_back(next);
    }
    equipmentConfigId.Stats = std::move(revalued);
}

void ReforgeEquipmentDropLogic::ReforgeTier(userdata::EquipmentConfigId& equipmentConfigId,
                                            platform::engine::Random& generator) const {
    // The tier is drawn first because the main stat's range depends on it. Both results are held
    // in locals until the end, so a throw from the main-stat draw leaves the piece with its old
    // tier and old main stat, which still belong together.
    const EquipmentTier tier = GenerateGrade(grades, generator);
    const userdata::EquipmentStat mainStat =
        GenerateMainStats(equipmentConfigId.EquipmentType, tier, equipmentConfigId.Rarity, generator);
    equipmentConfigId.Tier = tier;
    equipmentConfigId.MainStat = mainStat;
}

void ReforgeEquipmentDropLogic::ReforgeActiveSkill(userdata::EquipmentConfigId& equipmentConfigId,
                                                   platform::engine::Random& generator) const {
    if (equipmentConfigId.EquipmentType != EquipmentType::WEAPON) return;
    std::vector<int32_t> skillIds;
    std::vector<int32_t> skillLevels;
    // The draw fills local lists, and the old skills are cleared only after it succeeds. Clearing
    // earlier would leave a weapon without skills when the draw fails.
    if (!GenerateActiveSkill(characterId, equipmentConfigId.EquipmentType, equipmentConfigId.Tier,
                             equipmentConfigId.Rarity, skillIds, skillLevels, generator)) {
        return;
    }
    equipmentConfigId.ClearAllActiveSkills();
    // The two lists run in parallel: skillLevels[i] belongs to skillIds[i], so there must be a
    // level for each id.
    for (size_t i = 0; i < skillIds.size(); ++i) {
        // The drawn number is only the last part of the stored id, and the hero's group and sub-id
        // come before it.
        const std::string id = helpers::Utils::GetGroupSubSkillId(characterId.groupId, characterId.subId, skillIds[i]);
        equipmentConfigId.AddActiveSkill(id, skillLevels[i]);
        core::DLog::Log(fmt::format("generate skill for weapon: {0} {1}", id, skillLevels[i]));
    }
}

void ReforgeEquipmentDropLogic::ReforgeLevelActiveSkill(userdata::EquipmentConfigId& equipmentConfigId,
                                                        platform::engine::Random& generator) const {
    if (equipmentConfigId.EquipmentType != EquipmentType::WEAPON) return;
    const std::vector<EquipmentSkillInfo> skills = EquipmentSkills::GetAllActiveSkillsInfo(equipmentConfigId);
    const auto count = static_cast<int32_t>(skills.size());
    // Leaving here also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    const int32_t start = helpers::Utils::RandomRange(0, count, generator);
    for (int32_t step = 0; step < count; ++step) {
        // The remainder wraps the walk round so that each skill is tried once. With three skills
        // and start 2 the order is 2, 0, 1. If 2 and 0 are at their maximum, skill 1 gains the
        // level.
        const int32_t index = (start + step) % count;
        const EquipmentSkillInfo& skill = skills[static_cast<size_t>(index)];
        if (IsActiveSkillMaxLevel(*skillTable, skill)) continue;
        // The index is a position in the list read above, so that list must have the same order as
        // the skills stored in the piece. The return keeps the gain to one skill.
        equipmentConfigId.AdjustActiveSkillLevel(index, skill.lv + 1);
        return;
    }
}

bool ReforgeEquipmentDropLogic::IsActiveSkillMaxLevel(const JsonEquipmentDropConfig& table,
                                                      const EquipmentSkillInfo& skill) {
    const auto* highest = table.FindMaxLevelWeaponActiveSkillStats(skill);
    // With a highest row of 4, level 3 can still rise, while 4 and anything above it cannot.
    // Counting a skill without a row as finished makes the level step pass over it.
    return highest == nullptr || skill.lv >= highest->skillLevel;
}

}  // namespace config
