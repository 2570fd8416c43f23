#pragma once

#include <functional>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/account/AccountSignals.h"

namespace ui {

class UserDataPreview;

// The device's account (left) beside the cloud's (right) before one
// overwrites the other. Yes asks for confirmation first, and a load needs one
// of the day's loads left; No (and the back key) cancels.
class FacebookDataSelectionPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/FacebookDataSelectionPopup";

    platform::engine::ObjectHandle userDataLeft, userDataRight;
    platform::engine::ObjectHandle btn_no, btn_yes;
    platform::engine::ObjectHandle lb_title, lb_content, lb_available;
    platform::engine::ObjectHandle table;
    platform::engine::ObjectHandle lb_buttonRight, lb_buttonLeft;
    dungeon::ControlLinks links;
    ShowFacebookDataSelectionParameter parameter;
    bool saveLoadAvailable = false;

    void Show(ShowFacebookDataSelectionParameter p);
    void Yes(platform::engine::SceneObject* o);
    void No(platform::engine::SceneObject* o);
    void ShowConfirm(std::function<void()> action, bool isLoadFromCloud);

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { No(nullptr); }

protected:
    void OnPopupAwake() override;

private:
    platform::inject::InjectionBinder* Binder() const;
    UserDataPreview* Preview(const platform::engine::ObjectHandle& part) const;
};

}  // namespace ui
