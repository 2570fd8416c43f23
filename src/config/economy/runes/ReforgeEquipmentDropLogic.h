#pragma once

#include <memory>

#include "config/economy/drops/DefaultEquipmentDropLogic.h"
#include "config/enums/EquipmentEnums.h"

namespace config {

class JsonEquipmentDropConfig;
struct EquipmentSkillInfo;

// The reforge roll: a copy of a piece in which exactly one aspect, fixed by
// the reforge kind, is drawn again with the equipment roll's own steps.
// Rarity, type, look and every other aspect stay. Draws come from the
// generator given; seeding it is the caller's job.
class ReforgeEquipmentDropLogic final : public DefaultEquipmentDropLogic {
public:
    // The skill table is the hero's generation table, whose highest skill
    // levels the skill-level kind reads; the grade weights draw the tier.
    ReforgeEquipmentDropLogic(std::shared_ptr<const EquipmentDropConfig> equipmentDropConfig,
                              std::shared_ptr<const JsonEquipmentDropConfig> skillTable, const CharacterId& characterId,
                              GradeDropConfigs grades);

    // A changed copy of the identity; the given one is never touched. A kind
    // outside the six returns an unchanged copy. A main-stat range missing
    // for a drawn tier throws ConfigDataError.
    userdata::EquipmentConfigId Reforge(ReforgeType reforgeType,
                                        const userdata::EquipmentConfigId& baseEquipmentConfigId,
                                        platform::engine::Random& generator) const;
    // A copy holding exactly the saved members of the identity.
    static userdata::EquipmentConfigId CloneEquipmentConfigId(const userdata::EquipmentConfigId& baseEquipmentConfigId);

    // The six kinds, each changing the copy in place.
    void ReforgeSocket(userdata::EquipmentConfigId& equipmentConfigId, platform::engine::Random& generator) const;
    void ReforgeOptions(userdata::EquipmentConfigId& equipmentConfigId, platform::engine::Random& generator) const;
    // New values in each stat's range; a stat whose type has no range for
    // the piece any more keeps its value.
    void ReforgeOptionValues(userdata::EquipmentConfigId& equipmentConfigId, platform::engine::Random& generator) const;
    void ReforgeTier(userdata::EquipmentConfigId& equipmentConfigId, platform::engine::Random& generator) const;
    // Weapons only; a failed skill draw leaves the copy as it was.
    void ReforgeActiveSkill(userdata::EquipmentConfigId& equipmentConfigId, platform::engine::Random& generator) const;
    // Weapons only: one skill below its maximum, found from a drawn start
    // going round, gains one level; all at maximum leaves the copy as it
    // was.
    void ReforgeLevelActiveSkill(userdata::EquipmentConfigId& equipmentConfigId,
                                 platform::engine::Random& generator) const;

    // Whether the skill's level reaches the highest level row of its id in
    // the table; a skill without such a row counts as at its maximum.
    static bool IsActiveSkillMaxLevel(const JsonEquipmentDropConfig& table, const EquipmentSkillInfo& skill);

private:
    std::shared_ptr<const JsonEquipmentDropConfig> skillTable;
    CharacterId characterId;
    GradeDropConfigs grades;
};

}  // namespace config
