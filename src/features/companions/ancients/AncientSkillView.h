#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/enums/EquipmentEnums.h"
#include "config/fighters/EquipmentSkills.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The name and description of a relic's skill.
class AncientSkillView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lbName, lbDesc;
    dungeon::ControlLinks links;

    // The skill at the enhanced level that exp gives; hides for no info or
    // one that is not a relic skill (or whose id text does not parse,
    // logged).
    void Show(const std::optional<config::EquipmentSkillInfo>& equipmentSkillInfo, int32_t exp, config::Rarity rarity);
    // A relic that may come in tiers min to max, at enhanced level 1.
    void ShowMinMaxStat(const std::optional<config::EquipmentSkillInfo>& equipmentSkillInfo, config::Rarity rarity,
                        config::EquipmentTier min, config::EquipmentTier max);
    void UpdateData(const config::ChargedAncientSkill& skill, bool fullDesc);
    void Hide() { Owner().SetActive(false); }

protected:
    void OnViewAwake() override { links.Resolve(Owner()); }

private:
    // The title and description the call makes; a call that throws (a row
    // the tables lack) hides the widget, logged.
    void ShowTexts(int32_t skillId, const std::function<std::pair<std::string, std::string>()>& texts);
    std::optional<config::ChargedAncientSkill> Skill(const std::optional<config::EquipmentSkillInfo>& info, int32_t exp,
                                                     config::Rarity rarity) const;
};

void RegisterAncientSkillViewComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
