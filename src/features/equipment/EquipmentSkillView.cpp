/*
 * Fills one row with an equipment skill's level, name and icon. Show picks the active or passive
 * path; each looks the skill up first and ends in Shown when it is found or Hidden when it is not.
 */
#include "features/equipment/EquipmentSkillView.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/heroes/HeroConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/EquipmentPassiveSkillTexts.h"

namespace features {

void EquipmentSkillView::Show(const config::HeroConfig* heroConfig, const config::JsonEquipmentDropConfig* drops,
                              const config::EquipmentSkillInfo& info, int32_t group) {
    // Stored before the switch because PassiveSkillInfo reads the group from the field.
    groupId = group;
    switch (info.SkillType) {
        case config::EquipmentSkillType::ActiveSkill: ActiveSkillInfo(heroConfig, info); return;
        case config::EquipmentSkillType::PassiveSkill: PassiveSkillInfo(drops, info); return;
        default: return;
    }
}

void EquipmentSkillView::ActiveSkillInfo(const config::HeroConfig* heroConfig, const config::EquipmentSkillInfo& info) {
    // A missing hero config and a skill id the hero does not have both give null, and both hide
    // the row.
    const auto* stat = heroConfig ? heroConfig->GetCharacterActiveSkillStat(info.skillId) : nullptr;
    if (stat == nullptr) {
        Hidden();
        return;
    }
    Shown(info,
          fmt::format(fmt::runtime(av::LocalizationText::GetString("EQUIPMENT_ACTIVE_SKILL_LEVEL", true)), info.lv),
          av::LocalizationText::GetString(stat->localizeName, true), stat->icon);
}

void EquipmentSkillView::PassiveSkillInfo(const config::JsonEquipmentDropConfig* drops,
                                          const config::EquipmentSkillInfo& info) {
    // The drop config is tested first because the lookup dereferences it.
    if (drops == nullptr || !Utils::FindEquipmentPassiveSkillStats(info, groupId, *drops)) {
        Hidden();
        return;
    }
    Shown(info, Utils::GetEquipmentPassiveSkillLv(info), Utils::GetEquipmentPassiveSkillName(info, groupId),
          Utils::GetEquipmentPassiveSkillIcon(info));
}

void EquipmentSkillView::Shown(const config::EquipmentSkillInfo& info, const std::string& level,
                               const std::string& name, const std::string& icon) {
    Owner().SetActive(true);
    // Set when the row is shown and reset in Hidden, so an empty skillInfo goes with a row hidden
    // for lack of data.
    skillInfo = info;
    platform::ui::parts::SetText(lb_lv, level);
    platform::ui::parts::SetText(lb_name, name);
    platform::ui::parts::SetSprite(sp_icon, icon);
}

void EquipmentSkillView::Hidden() {
    skillInfo.reset();
    Hide();
}

}  // namespace features
