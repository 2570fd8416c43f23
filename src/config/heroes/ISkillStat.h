#pragma once

#include <cstdint>
#include <string>

#include "config/registry/TableMaps.h"

namespace config {

// What the three kinds of hero skill rows (active, signature, passive) have
// in common.
struct ISkillStat {
    virtual ~ISkillStat() = default;

    int32_t groupId = 0;
    int32_t subId = 0;
    int32_t skillId = 0;
    std::string name;
    double cooldown = 0;
    double scalePower = 0;
    double skillPower = 0;
    int32_t unlockLevel = 0;
    std::string icon;
    // A DamageType number.
    int32_t damageType = 0;
    // Position among the hero's skills of the kind.
    int32_t order = 0;
    std::string localizeName;
    std::string localizeDescription;

    // The keys of these members, for the rows' field lists.
    static const FieldTable<ISkillStat>& CommonFields();

    // The localised name, the row's own name without a key.
    std::string GetLocalizedName() const;
    // The localised description; empty without a key.
    std::string GetLocalizedDescription() const;

    // Whether the skill is open at that hero level.
    bool IsUnlock(int32_t characterLevel) const { return characterLevel >= unlockLevel; }

protected:
    ISkillStat() = default;
    ISkillStat(const ISkillStat&) = default;
    ISkillStat& operator=(const ISkillStat&) = default;
};

}  // namespace config
