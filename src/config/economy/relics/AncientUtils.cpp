/*
 * Works out a relic skill's enhanced level from its experience and scales the skill's numbers to
 * that level. GetAncientSkillLevelProgress spends the experience over the rarity's rows,
 * GetEnhancedLevel drops the fraction, and EnhancementFraction turns the whole level into a
 * position between a stat row's minimum and maximum, shared by power, cooldown and extra stats.
 * The configs are passed in, and their post-load steps must have run first.
 */
#include "config/economy/relics/AncientUtils.h"

#include <algorithm>

#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/SkillConfigId.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
namespace {

// Both bounds belong to the range, so 7000 and 7999 are relic skills and 8000 is not.
constexpr int32_t kFirstAncientSkillNumber = 7000;
constexpr int32_t kLastAncientSkillNumber = 7999;

// Where an enhanced level sits between level 1 and the row's maximum, in
// [0, 1]; both differences are taken in single precision before dividing.
// A row with a single enhanced level stays at its minimum (dividing by its
// empty span would give no number at all).
float EnhancementFraction(const AncientEquipmentConfig::AncientActiveSkillStat& stat, int32_t enhancedLevel) {
    const float span = static_cast<float>(stat.maxEnhancedLevel - 1);
    if (span <= 0.0f) return 0.0f;
    const float reached = static_cast<float>(enhancedLevel - 1);
    // With a maximum of 11, level 6 gives 5 / 10 = 0.5; level 0 is held at 0 and level 20 at 1, so
    // no stat leaves its range.
    return std::clamp(reached / span, 0.0f, 1.0f);
}

}  // namespace

const AncientEquipmentConfig::AncientActiveSkillStat* AncientUtils::GetActiveSkillStat(
    const AncientEquipmentConfig& config, int32_t id, int32_t level) {
    return config.GetAncientActiveSkillStat(AncientSkillConfigId(id), level);
}

// The id is given without its level, since the lookup appends "_" and the level. A missing row
// counts as no charges.
int32_t AncientUtils::GetMaxCharge(const AncientEquipmentConfig& config, const std::string& skillFullId,
                                   int32_t level) {
    const auto* stat = config.GetAncientActiveSkillStat(skillFullId, level);
    return stat ? stat->maxCharge : 0;
}

int32_t AncientUtils::ConvertToExp(const AncientEnhancementConfig& enhancement, Rarity rarity) {
    const auto* material = enhancement.GetMaterialInfo(rarity);
    return material ? material->exp : 0;
}

// A material worth 50 with 3 required gives 150. A rarity without a material row makes the
// requirement 0, while an unknown rarity name in the row throws.
int32_t AncientUtils::GetExpRequire(const AncientEnhancementConfig& enhancement, const AncientExpInfo& expInfo) {
    return ConvertToExp(enhancement, expInfo.Rarity()) * expInfo.materialRequire;
}

// Each row's requirement is the cost of reaching its level from the one before, not a running
// total. If the rows for levels 2 and 3 need 100 and 200, 150 experience pays for level 2 and
// leaves 50, giving 2 + 50 / 200 = 2.25. Without rows the result is 1, capped by maxLevel.
float AncientUtils::GetAncientSkillLevelProgress(const AncientEnhancementConfig& enhancement,
                                                 const ChargedAncientSkill& skillData, int32_t maxLevel) {
    int32_t exp = skillData.exp;
    float level = 1.0f;
    for (const AncientExpInfo* row : enhancement.GetExpInfos(skillData.rarity)) {
        const int32_t required = GetExpRequire(enhancement, *row);
        // With experience of 0 or more, this branch implies a requirement above 0, so the division
        // has a valid divisor. A requirement of 0 is passed at once.
        if (exp < required) {
            level += static_cast<float>(exp) / static_cast<float>(required);
            break;
        }
        exp -= required;
        level = static_cast<float>(row->level);
    }
    return std::min(level, static_cast<float>(maxLevel));
}

int32_t AncientUtils::GetEnhancedLevel(const AncientEnhancementConfig& enhancement,
                                       const ChargedAncientSkill& skillData, int32_t maxLevel) {
    // The cast cuts the fraction, so 2.25 is level 2: a level counts only when fully paid.
    return static_cast<int32_t>(GetAncientSkillLevelProgress(enhancement, skillData, maxLevel));
}

int32_t AncientUtils::GetMaxSkillPowerLevel(const AncientEquipmentConfig& config,
                                            const userdata::EquipmentCollectData& piece) {
    // Only the first skill of the piece is considered. A piece without skills, or a skill without
    // a stat row, has the single level 1.
    const auto& skills = piece.configId.ancientSkills;
    if (skills.empty()) return 1;
    const auto* row = GetActiveSkillStat(config, skills.front().id, skills.front().level);
    return row != nullptr ? row->maxEnhancedLevel : 1;
}

int32_t AncientUtils::GetSkillPowerLevel(const AncientEquipmentConfig& config, const AncientEnhancementConfig& enhancement,
                                         const userdata::EquipmentCollectData& piece) {
    const auto& skills = piece.configId.ancientSkills;
    if (skills.empty()) return 1;
    // The piece supplies the experience and the rarity, and that rarity selects the enhancement
    // rows; the skill's stat row supplies only the cap.
    const ChargedAncientSkill skill(skills.front().id, skills.front().level, 0, piece.ancientExpObscured,
                                    piece.configId.Rarity);
    return GetEnhancedLevel(enhancement, skill, GetMaxSkillPowerLevel(config, piece));
}

double AncientUtils::GetAncientSkillPower(const AncientEquipmentConfig::AncientActiveSkillStat& skillStat,
                                          int32_t enhancedLevel) {
    const float t = EnhancementFraction(skillStat, enhancedLevel);
    return skillStat.minScalePower + (skillStat.maxScalePower - skillStat.minScalePower) * t;
}

double AncientUtils::GetAncientSkillPower(const AncientEnhancementConfig& enhancement,
                                          const ChargedAncientSkill& skillData,
                                          const AncientEquipmentConfig::AncientActiveSkillStat& skillStat) {
    // Goes through the whole level, so power rises in steps and experience towards the next level
    // adds nothing yet.
    return GetAncientSkillPower(skillStat, GetEnhancedLevel(enhancement, skillData, skillStat.maxEnhancedLevel));
}

double AncientUtils::GetCooldown(const AncientEquipmentConfig::AncientActiveSkillStat& skillStat,
                                 int32_t enhancedLevel) {
    const float t = EnhancementFraction(skillStat, enhancedLevel);
    // The minimum is the value at level 1, not necessarily the smaller number: from 20 to 10,
    // halfway gives 20 + (10 - 20) * 0.5 = 15.
    return skillStat.minCooldown + (skillStat.maxCooldown - skillStat.minCooldown) * t;
}

std::vector<SkillExtraStat> AncientUtils::GetAncientSkillExtraStats(
    const AncientEquipmentConfig::AncientActiveSkillStat& skillStat, int32_t enhancedLevel) {
    const float t = EnhancementFraction(skillStat, enhancedLevel);
    const auto& minimum = skillStat.MinExtraStats();
    const auto& maximum = skillStat.MaxExtraStats();
    std::vector<SkillExtraStat> stats;
    stats.reserve(minimum.size());
    for (size_t i = 0; i < minimum.size(); ++i) {
        // The lists pair up by index and the minimum list sets the types and the count. An entry
        // without a maximum stays constant: minimums 10 and 5 with the one maximum 30 give 20 and
        // 5 halfway. Surplus maximums are ignored.
        const double top = i < maximum.size() ? maximum[i].Value() : minimum[i].Value();
        stats.emplace_back(minimum[i].Type(), minimum[i].Value() + t * (top - minimum[i].Value()));
    }
    return stats;
}

bool AncientUtils::IsAncientSkill(int32_t skillNumber) {
    return skillNumber >= kFirstAncientSkillNumber && skillNumber <= kLastAncientSkillNumber;
}

std::string AncientUtils::AncientSkillConfigId(int32_t skillNumber) {
    // The qualifier selects the namespace's type; the plain name would find this method itself.
    return config::AncientSkillConfigId(skillNumber).Id();
}

}  // namespace config
