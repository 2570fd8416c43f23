#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/ModifierRuleConfigs.h"

namespace skills::records {

// A weapon passive, despite its name: while its owner's health is below
// `hpThreshold` of its maximum, the owner's attack rises by its original
// attack times `scalePower`, with a sound on each switch and an effect shown
// at the named bones. Stored in a modifier rule's own text for it, unwrapped.
class HpDropAttackBuffConfig : public WeaponPassiveSkillConfig {
public:
    HpDropAttackBuffConfig() = default;
    HpDropAttackBuffConfig(float scalePower, float hpThreshold, std::string bones, std::string activationSfxPath,
                           std::string deactivationSfxPath);

    // `bones` split at every ',', spaces and empty pieces kept. Never fails:
    // a failure (a null `bones` among them) is logged with its stack trace
    // and answers no bones.
    std::vector<std::string> Bones() const;

    // Names of the owner's bones, separated by commas.
    std::optional<std::string> bones;
    std::optional<std::string> activationSfxPath;
    std::optional<std::string> deactivationSfxPath;

    static const platform::json::FieldTable<HpDropAttackBuffConfig>& JsonFields();
};

}  // namespace skills::records
