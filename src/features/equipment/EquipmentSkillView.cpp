#include "features/equipment/EquipmentSkillView.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/heroes/HeroConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

void EquipmentSkillView::Show(const config::HeroConfig& heroConfig, const config::EquipmentSkillInfo& info,
                              int32_t group) {
    groupId = group;
    const auto* stat = heroConfig.GetCharacterActiveSkillStat(info.skillId);
    if (stat == nullptr) {
        skillInfo.reset();
        Hide();
        return;
    }
    Owner().SetActive(true);
    skillInfo = info;
    platform::ui::parts::SetText(
        lb_lv, fmt::format(fmt::runtime(av::LocalizationText::GetString("EQUIPMENT_ACTIVE_SKILL_LEVEL", true)), info.lv));
    platform::ui::parts::SetText(lb_name, av::LocalizationText::GetString(stat->localizeName, true));
    platform::ui::parts::SetSprite(sp_icon, stat->icon);
}

}  // namespace features
