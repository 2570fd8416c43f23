#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogSignals.h"

namespace core {
class ResourcesLoader;
}

namespace ui {

// An event's banner with its picture, title and period. Tapping the banner
// or closing it (the close button or the back key) hides it and runs that
// callback; leaving it never reopens another screen.
class BannerPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/BannerPopup";

    platform::engine::ObjectHandle btn_close;
    platform::engine::ObjectHandle btn_banner;
    platform::engine::ObjectHandle banner;
    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle lb_time;
    dungeon::ControlLinks links;

    void Show(ShowBannerParameter p);
    void ClickBanner();
    void Close();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

private:
    void OnPopupAwake() override;

    ShowBannerParameter parameter;
    std::shared_ptr<core::ResourcesLoader> resources;
};

// "Saving" with a moving ellipsis for TIME_TO_HIDE seconds, then gone.
class AutoSaveNotifyPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/AutoSaveNotifyPopup";
    static constexpr float TIME_TO_HIDE = 3.0f;
    // Seconds per step of the ellipsis.
    static constexpr float kDotSeconds = 0.3f;
    static constexpr int kMaxDots = 3;

    platform::engine::ObjectHandle lb_text;
    platform::engine::ObjectHandle PlayTween;
    dungeon::ControlLinks links;
    std::string text = "Saving";

    void Show();
    bool EnableBack() const override { return false; }

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;

    float timeToHide = TIME_TO_HIDE;
    float dotTime = 0.0f;
    int dots = 0;
};

}  // namespace ui
