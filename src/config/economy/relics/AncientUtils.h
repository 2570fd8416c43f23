#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/equipment/SkillExtraStat.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/enums/EquipmentEnums.h"

namespace userdata {
struct EquipmentCollectData;
struct EquipmentConfigId;
class MainCharacterData;
}

namespace config {

class AncientEnhancementConfig;
class AwakenEquipmentConfig;
class EquipmentConfig;
struct AncientExpInfo;
struct ChargedAncientSkill;
class SkillConfigId;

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
    // The skill's power in percent at its own enhanced level, rounded to 2
    // decimals, halves away from zero; GetSkillPower reads the skill's row.
    static double GetPower(const AncientEnhancementConfig& enhancement, const ChargedAncientSkill& skillData,
                           const AncientEquipmentConfig::AncientActiveSkillStat& skillStat);
    static double GetSkillPower(const AncientEquipmentConfig& config, const AncientEnhancementConfig& enhancement,
                                const ChargedAncientSkill& skillData);
    // multiply times the stat, rounded to roundDigits decimals halves away
    // from zero, without trailing zeros; then the suffix when hasExtra.
    static std::string FormatStatValue(const SkillExtraStatConfig& statConfig, double stat, bool hasExtra);
    // "<name> <tier> - LV <enhanced level>" in the player's language.
    static std::string GetSkillFullTitle(const AncientEquipmentConfig& config,
                                         const AncientEnhancementConfig& enhancement,
                                         const ChargedAncientSkill& skillData);
    // The row's "<description>_NEW" text with every {statName} replaced by
    // the stat's value, then {0} the power in percent and {1} the cooldown.
    // The same whatever fullDesc says.
    static std::string GetSkillDesc(const AncientEquipmentConfig& config, const AncientEnhancementConfig& enhancement,
                                    const ChargedAncientSkill& skillData, bool fullDesc);
    // The shop's preview of a relic that may come in tiers min to max, at
    // enhanced level 1: the tier part reads "T1" when both are equal, else
    // "<min>[-]~<max>"; each value of the description is one text when both
    // tiers give it, else "<min's>~<max's>".
    static std::string GetSkillFullTitleMinMaxTierAtLevel1(const AncientEquipmentConfig& config,
                                                           const AncientEnhancementConfig& enhancement,
                                                           const ChargedAncientSkill& skillData, EquipmentTier min,
                                                           EquipmentTier max);
    static std::string GetSkillMinMaxTierAtLevel1Desc(const AncientEquipmentConfig& config,
                                                      const AncientEnhancementConfig& enhancement,
                                                      const ChargedAncientSkill& skillData, EquipmentTier min,
                                                      EquipmentTier max);

    // Whether a skill number is a relic skill's (7000 to 7999).
    static bool IsAncientSkill(int32_t skillNumber);
    // The id text of a relic skill: group 0, sub-id 0.
    static std::string AncientSkillConfigId(int32_t skillNumber);
    // Whether a skill id names a relic skill: group and sub-id 0. The text
    // form throws core::FormatError unless it is three numbers.
    static bool IsAncientSkill(const SkillConfigId& skillConfigId);
    static bool IsAncientSkill(const std::string& skillId);
    // The equipment screens show the relic slots.
    static bool IsFeatureEnabled() { return true; }

    // The experience of the material pieces, by their rarities.
    static int64_t GetTotalMaterialExp(const AncientEnhancementConfig& enhancement,
                                       const std::vector<userdata::EquipmentCollectData>& materials);
    // materialCount times the souls of the piece's rarity's row at targetLv;
    // 0 without that row. Held at the int32 ceiling.
    static int32_t GetEnhanceSoulCost(const AncientEnhancementConfig& enhancement,
                                      const userdata::EquipmentCollectData& piece, int32_t targetLv,
                                      int32_t materialCount);
    // The progress the piece's first relic skill would reach with the
    // materials fed to it, capped by its row's maxEnhancedLevel; 0 for a piece
    // without a relic skill.
    static float GetPowerLevelProgressWithMaterials(const AncientEquipmentConfig& config,
                                                    const AncientEnhancementConfig& enhancement,
                                                    const userdata::EquipmentCollectData& piece,
                                                    const std::vector<userdata::EquipmentCollectData>& materials);

    // The battle AI's action list of a relic skill: "ANCIENT_" and the level
    // 1 row's name without spaces; empty without that row.
    static std::string GetAIName(const AncientEquipmentConfig& config, int32_t skillId);
    // "ANCIENT_ITEM_DEFAULT", then the names of skills 7000 to 7009.
    static std::vector<std::string> GetAINames(const AncientEquipmentConfig& config);

    // The relic slots, SLOT_1 first; every loop over them goes in this order.
    static std::array<SlotType, 2> AncientSlotTypes() { return {SlotType::SLOT_1, SlotType::SLOT_2}; }
    // The pieces worn in the relic slots, in slot order; empty slots and ids
    // the inventory lacks are skipped. Reads add no slot to the saved record.
    static std::vector<userdata::EquipmentCollectData*> GetEquippedAncients(userdata::MainCharacterData& hero);
    // The charged skills of the worn relics in slot order, each skill id
    // once (the first wins).
    static std::vector<ChargedAncientSkill> GetListAncientSkillEquipped(userdata::MainCharacterData& hero);
    // The relic slots holding no piece (a negative or missing id), in order.
    static std::vector<SlotType> GetEmptyAncientSlot(const userdata::MainCharacterData& hero);
    // Whether both pieces are relics with the same first skill id (-1 for a
    // relic without skills); false when either is missing or no relic.
    static bool IsSameAncientSkill(const userdata::EquipmentCollectData* a, const userdata::EquipmentCollectData* b);

    // A relic's skill follows its look: the first skill's id becomes the
    // visual id, and a relic without skills gets one at its tier's level.
    static void ValidateAncientSkill(userdata::EquipmentConfigId& configId);
    // That repair on every relic of the hero's inventory.
    static void ValidateAncientSkills(userdata::MainCharacterData& hero);
    // Two worn relics with the same skill: the one in SLOT_2 comes off.
    static void ValidateAncientSlot(userdata::MainCharacterData& hero);
    // The relics proposed for the empty relic slots, in slot order, to be
    // paired with GetEmptyAncientSlot: the strongest unworn relics whose
    // skills differ from every worn one's and from each other; never a relic
    // a pet wears. Empty when no slot is empty.
    static std::vector<const userdata::EquipmentCollectData*> GetListAncientToFillInEquipped(
        userdata::MainCharacterData& hero, const EquipmentConfig& equipmentConfig,
        const AwakenEquipmentConfig& awakenConfig);
};

}  // namespace config
