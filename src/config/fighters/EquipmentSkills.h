#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/enums/EquipmentEnums.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {

// A relic skill of one worn piece, with the piece's used charges, ancient
// experience and rarity; never stored.
struct ChargedAncientSkill : userdata::AncientSkill {
    int32_t usedCharge = 0;
    int32_t exp = 0;
    config::Rarity rarity = config::Rarity::RARE;

    ChargedAncientSkill(int32_t id, int32_t level) : userdata::AncientSkill{id, level} {}
    ChargedAncientSkill(int32_t id, int32_t level, int32_t usedCharge, int32_t exp, config::Rarity rarity)
        : userdata::AncientSkill{id, level}, usedCharge(usedCharge), exp(exp), rarity(rarity) {}
};

// The skill queries of the saved equipment records.
struct EquipmentSkills {
    // Whether the piece's first active skill is set (its id is not empty).
    static bool IsFirstActiveSkillReadyToUse(const userdata::EquipmentConfigId& configId);
    // A weapon's primary skill when its id is set and its level above 0;
    // nothing for any other piece.
    static std::optional<EquipmentSkillInfo> GetActiveSkillInfo(const userdata::EquipmentConfigId& configId);
    // The first active skill when it is ready to use, then every further
    // active skill in order.
    static std::vector<EquipmentSkillInfo> GetAllActiveSkillsInfo(const userdata::EquipmentConfigId& configId);
    // The first passive skill, or nothing without one.
    static std::optional<EquipmentSkillInfo> GetPassiveSkillInfo(const userdata::EquipmentConfigId& configId);
    // One per relic skill, in order, keyed by the relic skill's id text.
    static std::vector<EquipmentSkillInfo> GetAllAncientSkillInfos(const userdata::EquipmentConfigId& configId);
    // One charged skill per relic skill of the piece, in order.
    static std::vector<ChargedAncientSkill> GetAncientSkillsWithCharge(const userdata::EquipmentCollectData& piece);
};

}  // namespace config
