#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/ModifierRuleConfigs.h"

namespace skills::records {

// The weapon passive that raises the owner's attack while its health is
// low. It is stored in a modifier rule's own text field, not in a wrapper.
class HpDropAttackBuffConfig : public WeaponPassiveSkillConfig {
public:
    HpDropAttackBuffConfig() = default;
    HpDropAttackBuffConfig(float scalePower, float hpThreshold, std::string bones, std::string activationSfxPath,
                           std::string deactivationSfxPath);

    // `bones` split at every ',' (no trimming, empty pieces kept); empty
    // when there are no bones.
    std::vector<std::string> Bones() const;

    // Names of the owner's bones, separated by commas, at which the effect
    // shows.
    std::string bones;
    std::string activationSfxPath;
    std::string deactivationSfxPath;

    static const platform::json::FieldTable<HpDropAttackBuffConfig>& JsonFields();
};

}  // namespace skills::records
