#pragma once

#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/arena/ArenaSignals.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The chooser between the two kinds of rank rewards: the promotion rewards
// (every rank the hero reached) on the left, the last season's reward on
// the right. A choice claims what its kind has to claim and opens its list;
// the close button and the back key claim nothing.
class ConfirmWithArenaRankRewardsPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Arena/ArenaRankRewardPopup";

    platform::engine::ObjectHandle lb_content, lb_button_left, lb_button_right, btn_left, btn_right, btn_close;
    dungeon::ControlLinks links;
    ShowConfirmWithArenaRankRewardsParameter parameter;

    std::string_view TypeName() const override { return "ConfirmWithArenaRankRewardsPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }
    void Show(const ShowConfirmWithArenaRankRewardsParameter& shown);
    void ChoosePromotion();
    void ChooseSeasonal();

private:
    void OnPopupAwake() override;

    WorldMapScreenServices services;
};

class ShowArenaRankRewardPopupCmd final : public ui::ShellShowPopupCmd<ShowConfirmWithArenaRankRewardsParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ConfirmWithArenaRankRewardsPopup::kTemplatePath; }
    void Execute(ShowConfirmWithArenaRankRewardsParameter shown) override {
        GetInstance<ConfirmWithArenaRankRewardsPopup>().Show(shown);
    }
};

void RegisterArenaRankRewardsComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
