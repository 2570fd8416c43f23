#pragma once

#include <functional>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogSignals.h"

namespace av {
class SoundManager;
}

namespace ui {

class ButtonSellView;

// The dialogs with buttons that answer a question or acknowledge a message.
// Each is made once from its template and shown again with every request.

// A two-button confirmation with an optional close button. A press closes
// the dialog first unless the request disabled that, then runs its action.
class ConfirmPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/ConfirmPopup";

    platform::engine::ObjectHandle lb_content;
    platform::engine::ObjectHandle lb_button_left;
    platform::engine::ObjectHandle lb_button_right;
    platform::engine::ObjectHandle btn_left;
    platform::engine::ObjectHandle btn_right;
    platform::engine::ObjectHandle btn_close;
    dungeon::ControlLinks links;

    void Show(ShowConfirmPopupParameter p);
    void ClickLeft();
    void ClickRight();

    // The back key closes it when it may be closed, else presses the left
    // button; it applies only when the request allows one of the two.
    bool EnableBack() const override { return parameter.enableBack || parameter.enableClose; }
    void ExecuteBack() override;

private:
    void OnPopupAwake() override;
    void Click(const std::function<void()>& action, av::UISfx sfx);

    ShowConfirmPopupParameter parameter;
    std::shared_ptr<av::SoundManager> sounds;
};

// A confirmation whose accept button is the sell button with a soul price.
class ConfirmWithSoulPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/ConfirmWithSoulPopup";
    static constexpr const char* kSellTitleColor = "[F1AD4DFF]";

    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle lb_content;
    platform::engine::ObjectHandle btn_close;
    platform::engine::ObjectHandle wg_btnSoul;
    dungeon::ControlLinks links;

    void Show(ShowConfirmWithSoulPopupParameter p);
    // Closes the dialog, then runs the kept accept callback.
    void Accept();
    ButtonSellView* SellButton() const { return buttonSellView; }

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Hide(); }

private:
    void OnPopupAwake() override;

    ButtonSellView* buttonSellView = nullptr;
    std::function<void()> accept;
};

// A two-button confirmation with a title; each button closes the dialog,
// plays its sound and runs its action with the pressed button.
class ConfirmWithTitlePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/ConfirmWithTitlePopup";

    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle lb_content;
    platform::engine::ObjectHandle lb_button_left;
    platform::engine::ObjectHandle lb_button_right;
    platform::engine::ObjectHandle btn_left;
    platform::engine::ObjectHandle btn_right;
    dungeon::ControlLinks links;

    void Show(ShowConfirmWithTitlePopupParameter p);
    void ClickLeft(platform::engine::SceneObject* clicked);
    void ClickRight(platform::engine::SceneObject* clicked);

    bool EnableBack() const override { return true; }
    // The left button, with no button pressed.
    void ExecuteBack() override { ClickLeft(nullptr); }

private:
    void OnPopupAwake() override;
    void Click(const ShowConfirmWithTitlePopupParameter::Action& action, av::UISfx sfx,
               platform::engine::SceneObject* clicked);

    ShowConfirmWithTitlePopupParameter parameter;
    std::shared_ptr<av::SoundManager> sounds;
};

// An error with one button, which closes the dialog when asked and runs its
// action.
class ErrorPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/ErrorPopup";

    platform::engine::ObjectHandle lb_content;
    platform::engine::ObjectHandle lb_button;
    platform::engine::ObjectHandle btn_click;
    dungeon::ControlLinks links;

    void Show(services::ShowErrorPopupParameter p);
    void Click();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Click(); }

private:
    void OnPopupAwake() override;

    services::ShowErrorPopupParameter parameter;
};

}  // namespace ui
