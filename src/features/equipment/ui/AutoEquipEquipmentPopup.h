#pragma once

#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/EquipItemLogic.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Asks before the hero's equipment changes by itself: attack, defence and
// HP now and after, with the gain where there is one. Nothing changes
// until OK.
class AutoEquipEquipmentPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/AutoEquipEquipmentPopup";

    platform::engine::ObjectHandle lb_attack_before, lb_defense_before, lb_hp_before, lb_attack_after,
        lb_defense_after, lb_hp_after, lb_attack_diff, lb_defense_diff, lb_hp_diff, btn_close, btn_ok;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "AutoEquipEquipmentPopup"; }

    void Show(std::shared_ptr<IAutoEquipEquipmentParameter> shown);
    // Both values cut toward zero; the gain only when it is a whole 1 or
    // more (a loss is never shown).
    static void SetText(const platform::engine::ObjectHandle& labelBefore,
                        const platform::engine::ObjectHandle& labelAfter, const platform::engine::ObjectHandle& diff,
                        double before, double after);
    // Hides the popup, then asks for the change.
    void ClickAccept();

private:
    void OnPopupAwake() override;

    std::shared_ptr<IAutoEquipEquipmentParameter> parameter;
};

class ShowAutoEquipEquipmentPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<IAutoEquipEquipmentParameter>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return AutoEquipEquipmentPopup::kTemplatePath; }
    void Execute(std::shared_ptr<IAutoEquipEquipmentParameter> shown) override {
        GetInstance<AutoEquipEquipmentPopup>().Show(std::move(shown));
    }
};

void RegisterAutoEquipEquipmentComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
