#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class HeroConfig;
class JsonEquipmentDropConfig;
}  // namespace config

namespace features {

// One weapon skill of the item panel: its icon, level and name.
class EquipmentSkillView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentSkillView";

    platform::engine::ObjectHandle sp_icon, lb_lv, lb_name, btn_click;
    dungeon::ControlLinks links;

    // An active skill of the hero's skill table, or a passive skill of the
    // hero group's generation table; a skill its table lacks (or a missing
    // table) hides the row.
    void Show(const config::HeroConfig* heroConfig, const config::JsonEquipmentDropConfig* drops,
              const config::EquipmentSkillInfo& info, int32_t groupId);
    void Hide() { Owner().SetActive(false); }
    const std::optional<config::EquipmentSkillInfo>& SkillInfo() const { return skillInfo; }
    int32_t GroupId() const { return groupId; }

protected:
    void Awake() override { links.Resolve(Owner()); }

private:
    void ActiveSkillInfo(const config::HeroConfig* heroConfig, const config::EquipmentSkillInfo& info);
    void PassiveSkillInfo(const config::JsonEquipmentDropConfig* drops, const config::EquipmentSkillInfo& info);
    void Shown(const config::EquipmentSkillInfo& info, const std::string& level, const std::string& name,
               const std::string& icon);
    void Hidden();

    std::optional<config::EquipmentSkillInfo> skillInfo;
    int32_t groupId = 0;
};

}  // namespace features
