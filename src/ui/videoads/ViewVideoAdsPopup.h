#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/videoads/VideoAdsSignals.h"

namespace ui {

// Asks whether to watch videos for an action: the description, the
// player's video points and the points it needs, as given (whether the
// watch can happen is for the confirm callback to decide).
class ViewVideoAdsPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/ViewVideoAdsPopup";

    platform::engine::ObjectHandle lb_currentVod, lb_vodRequire, lb_desc, btn_cancel, btn_watch;
    dungeon::ControlLinks links;
    ShowViewVideoAdsPopupParameter parameter;

    void Show(ShowViewVideoAdsPopupParameter p);
    // The cancel button and the back key: hides, then runs cancel.
    using dungeon::BasePopup::Hide;
    void Hide(platform::engine::SceneObject* clicked);
    // Hides, then runs confirm.
    void Watch(platform::engine::SceneObject* clicked);

    std::string_view TypeName() const override { return "ViewVideoAdsPopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(nullptr); }

protected:
    void OnPopupAwake() override;
};

class ShowViewVideoAdsPopupCmd final : public ShellShowPopupCmd<ShowViewVideoAdsPopupParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ViewVideoAdsPopup::kTemplatePath; }
    void Execute(ShowViewVideoAdsPopupParameter parameter) override;
};

}  // namespace ui
