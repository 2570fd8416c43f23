#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace config {
class AbsCharacterGenerateEquipmentLogic;
class AwakenEquipmentConfig;
class ConfigManager;
class EquipmentConfig;
class RuneConfig;
struct EquipmentSkillInfo;
}  // namespace config

namespace features {

// One skill line of a reforge comparison: the skill, its level and its
// level difference to the other piece (0 when not compared).
struct ShowDiffSkillParameter {
    config::EquipmentSkillType skillType = config::EquipmentSkillType::ActiveSkill;
    std::string skillId;
    int32_t lv = 0;
    float comparerDiff = 0;

    ShowDiffSkillParameter() = default;
    ShowDiffSkillParameter(config::EquipmentSkillType skillType, std::string skillId, int32_t lv, float comparerDiff)
        : skillType(skillType), skillId(std::move(skillId)), lv(lv), comparerDiff(comparerDiff) {}
    bool operator==(const ShowDiffSkillParameter&) const = default;
};

// The owned piece's skill lines and the candidate's.
struct ReforgeSkillComparerResult {
    std::vector<ShowDiffSkillParameter> skillLeft;
    std::vector<ShowDiffSkillParameter> skillRight;
};

// The reforge rules over the current tables and the current hero's
// generator: prices, limits, skill maxima, copies and skill comparisons.
// Nothing here changes the hero's data.
class ReforgeUtils final {
public:
    // Every source must be set.
    ReforgeUtils(std::shared_ptr<const config::RuneConfig> runeConfig,
                 std::shared_ptr<const config::EquipmentConfig> equipmentConfig,
                 std::shared_ptr<const config::AwakenEquipmentConfig> awakenConfig,
                 std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator);
    // Over the given tables and the play state's generator; none while any
    // is missing.
    static std::optional<ReforgeUtils> Of(config::ConfigManager& configs);

    config::AbsCharacterGenerateEquipmentLogic& GetGenerator() const { return *generator; }
    const config::EquipmentConfig& GetEquipmentConfig() const { return *equipmentConfig; }
    const config::AwakenEquipmentConfig& GetAwakenConfig() const { return *awakenConfig; }

    // trunc(the piece's sell price before division / the rune kind's reforge
    // price constant); 0 (free) for a constant of 0 or below, or without a
    // price row (logged).
    int32_t GetReforgePrice(const userdata::EquipmentCollectData& equipment, userdata::RuneType runeType) const;
    // The rarity's reforge limit; 0 without a row (logged).
    int32_t GetEquipmentMaxReforgeCount(config::Rarity rarity) const;
    // Whether the skill reaches the highest level of its id in the hero's
    // table; a skill without a row counts as at its maximum.
    bool IsActiveSkillMaxLevel(const config::EquipmentSkillInfo& activeSkill) const;
    // Whether every active skill is at its maximum; a piece without active
    // skills counts as such.
    bool IsMaxAllSkill(const userdata::EquipmentConfigId& configId) const;

    // Why a reforge of the piece with a rune of the kind is refused, as the
    // key of its tooltip, in this order: "RUNE_ONLY_FOR_WEAPON" (a skill
    // kind on a piece that is not a weapon), "ALREADY_MAX_SKILL" (the
    // skill-level kind with every skill at its maximum), "ALREADY_MAX_REFORGE"
    // (the rarity's limit reached); null when it may go ahead.
    const char* RefusalOf(const userdata::EquipmentCollectData& equipment, userdata::RuneType runeType) const;

    // A copy holding exactly the saved members of the piece.
    static userdata::EquipmentCollectData CloneEquipment(const userdata::EquipmentCollectData& equipmentCollectData);
    // The first passive skill (the line (PassiveSkill, "null", 0) without
    // one), then every active skill in order; nothing without a piece.
    static std::vector<ShowDiffSkillParameter> GenerateShowDiffSkillParameters(
        const userdata::EquipmentCollectData* equipmentCollectData);
    // Both pieces' lines; each right line differs from the left line of the
    // same skill id by the level, a skill new on the right by its whole
    // level. Left lines keep 0.
    static ReforgeSkillComparerResult CompareReforgedSkill(const userdata::EquipmentCollectData* a,
                                                           const userdata::EquipmentCollectData* b);

private:
    std::shared_ptr<const config::RuneConfig> runeConfig;
    std::shared_ptr<const config::EquipmentConfig> equipmentConfig;
    std::shared_ptr<const config::AwakenEquipmentConfig> awakenConfig;
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator;
};

}  // namespace features
