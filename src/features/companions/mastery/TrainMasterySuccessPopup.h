#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/economy/progression/MasteryConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class EquipmentSubstatView;

// The mastery just trained: its icon and name, the level and percent it
// reached with its bar, and the stat it now gives, with a burst of light.
// Any of its three buttons and the back key close it.
class TrainMasterySuccessPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Mastery/TrainMasterySuccessPopup";

    platform::engine::ObjectHandle btnClick, mas, btn_close, lb_lv, lb_percent, ProgressBar, statTable, lb_name, sp_icon,
        light, info;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "TrainMasterySuccessPopup"; }

    void Show(std::shared_ptr<const config::MasteryInfo> masteryInfo, float progress);
    EquipmentSubstatView* StatRow() const { return statRow; }

private:
    void OnPopupAwake() override;

    EquipmentSubstatView* statRow = nullptr;
};

class ShowTrainMasterySuccessPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<const config::MasteryInfo>, float> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return TrainMasterySuccessPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const config::MasteryInfo> masteryInfo, float progress) override {
        GetInstance<TrainMasterySuccessPopup>().Show(std::move(masteryInfo), progress);
    }
};

void RegisterTrainMasterySuccessComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
