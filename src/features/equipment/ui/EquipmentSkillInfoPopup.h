#pragma once

#include <cstdint>
#include <string>

#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/heroroster/skills/ShowSkillInfoParameter.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// A skill's tooltip asked for beside the object tapped: the skill, that
// object, how far from it the tooltip opens, and the hero group whose
// skill tables apply.
struct ShowEquipmentSkillInfoPopupSignal
    : core::Signal<config::EquipmentSkillInfo, platform::engine::ObjectHandle, platform::engine::Vector2, int32_t> {};

// The name, level and description of a skill, opened beside the tapped
// object: to its left on the right half of the screen, to its right on the
// left half. A tap anywhere closes it. An equipment skill's texts come from
// its tables; any other screen gives the texts ready to show.
class EquipmentSkillInfoPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentSkillInfoPopup";

    platform::engine::ObjectHandle container, lb_name, lb_lv, lb_desc, bg, mask;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "EquipmentSkillInfoPopup"; }

    void Show(const config::EquipmentSkillInfo& info, const platform::engine::ObjectHandle& objectClicked,
              platform::engine::Vector2 offset, int32_t groupId);
    void Show(const ShowSkillInfoParameter& parameter);
    void UpdatePosition(const platform::engine::ObjectHandle& objectClicked, platform::engine::Vector2 offset);
    void UpdateDesc(const std::string& text);

private:
    void OnPopupAwake() override;
    // Fill the texts; false (the popup hidden) for a skill its table lacks.
    bool ShowActiveSkill(config::ConfigManager* configs, const config::EquipmentSkillInfo& info);
    bool ShowPassiveSkill(config::ConfigManager* configs, const config::EquipmentSkillInfo& info, int32_t groupId);
};

class ShowEquipmentSkillInfoPopupCmd final
    : public ui::ShellShowPopupCmd<config::EquipmentSkillInfo, platform::engine::ObjectHandle,
                                   platform::engine::Vector2, int32_t> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override { return EquipmentSkillInfoPopup::kTemplatePath; }
    void Execute(config::EquipmentSkillInfo info, platform::engine::ObjectHandle objectClicked,
                 platform::engine::Vector2 offset, int32_t groupId) override {
        GetInstance<EquipmentSkillInfoPopup>().Show(info, objectClicked, offset, groupId);
    }
};

// The skill tooltip of the screens that give its texts themselves.
class ShowSkillInfoPopupCmd final : public ui::ShellShowPopupCmd<ShowSkillInfoParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override { return EquipmentSkillInfoPopup::kTemplatePath; }
    void Execute(ShowSkillInfoParameter parameter) override { GetInstance<EquipmentSkillInfoPopup>().Show(parameter); }
};

void RegisterEquipmentSkillInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
