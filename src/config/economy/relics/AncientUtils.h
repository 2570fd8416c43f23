#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/equipment/SkillExtraStat.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/enums/EquipmentEnums.h"

namespace userdata {
struct EquipmentCollectData;
}

namespace config {

class AncientEnhancementConfig;
struct AncientExpInfo;
struct ChargedAncientSkill;

// The rules of relic skills that the battle reads: a relic skill's enhanced
// level from its experience, and its power, cooldown and extra stats at an
// enhanced level, each running from the row's minimum at level 1 to its
// maximum at maxEnhancedLevel. Stateless; the tables are passed in.
struct AncientUtils {
    // The row of skill number `id` at `level` (the ancient rows are keyed by
    // the id text with group 0 and sub-id 0: 7005 at level 2 is 0_0_7005_2),
    // or null.
    static const AncientEquipmentConfig::AncientActiveSkillStat* GetActiveSkillStat(
        const AncientEquipmentConfig& config, int32_t id, int32_t level);
    // maxCharge of the row of the skill whose id text is skillFullId at
    // level; 0 when there is no such row.
    static int32_t GetMaxCharge(const AncientEquipmentConfig& config, const std::string& skillFullId, int32_t level);
    // The experience one material piece of the rarity gives; 0 without a row.
    static int32_t ConvertToExp(const AncientEnhancementConfig& enhancement, Rarity rarity);
    // The experience an enhancement level asks for.
    static int32_t GetExpRequire(const AncientEnhancementConfig& enhancement, const AncientExpInfo& expInfo);
    // The fractional enhanced level the skill's experience reaches on its
    // rarity's sheet, capped at maxLevel: each row passed sets the level to
    // that row's, the row not paid in full adds the paid fraction.
    static float GetAncientSkillLevelProgress(const AncientEnhancementConfig& enhancement,
                                              const ChargedAncientSkill& skillData, int32_t maxLevel);
    // The progress truncated towards zero.
    static int32_t GetEnhancedLevel(const AncientEnhancementConfig& enhancement, const ChargedAncientSkill& skillData,
                                    int32_t maxLevel);
    // The maxEnhancedLevel of the row of a relic's first skill; 1 for a
    // piece without a relic skill or whose row is missing.
    static int32_t GetMaxSkillPowerLevel(const AncientEquipmentConfig& config,
                                         const userdata::EquipmentCollectData& piece);
    // The enhanced level the piece's relic experience gives its first skill,
    // capped at that maximum; 1 for a piece without a relic skill.
    static int32_t GetSkillPowerLevel(const AncientEquipmentConfig& config, const AncientEnhancementConfig& enhancement,
                                      const userdata::EquipmentCollectData& piece);
    static double GetAncientSkillPower(const AncientEquipmentConfig::AncientActiveSkillStat& skillStat,
                                       int32_t enhancedLevel);
    // At the skill's own enhanced level, capped by the row's maxEnhancedLevel.
    static double GetAncientSkillPower(const AncientEnhancementConfig& enhancement,
                                       const ChargedAncientSkill& skillData,
                                       const AncientEquipmentConfig::AncientActiveSkillStat& skillStat);
    // Seconds; the cooldown may fall as the level rises.
    static double GetCooldown(const AncientEquipmentConfig::AncientActiveSkillStat& skillStat, int32_t enhancedLevel);
    // One stat per entry of the row's minimum list, of that entry's type, in
    // order.
    static std::vector<SkillExtraStat> GetAncientSkillExtraStats(
        const AncientEquipmentConfig::AncientActiveSkillStat& skillStat, int32_t enhancedLevel);
    // Whether a skill number is a relic skill's (7000 to 7999).
    static bool IsAncientSkill(int32_t skillNumber);
    // The id text of a relic skill: group 0, sub-id 0.
    static std::string AncientSkillConfigId(int32_t skillNumber);
};

}  // namespace config
