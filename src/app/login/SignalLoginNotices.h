#pragma once

#include <memory>

#include "userdata/cloud/LoginFlows.h"

namespace platform::inject {
class InjectionBinder;
}
namespace services {
struct ShowErrorPopupSignal;
}
namespace ui {
struct ShowAutoSaveNotifyPopupSignal;
}

namespace app {

struct LoadTitleSceneSignal;

// The login flows' notices as the shell's popups: the error popup whose
// button asks for the title scene, and the cloud-save notice.
class SignalLoginNotices final : public userdata::cloud::LoginNotices {
public:
    static constexpr const char* kSignedInAnotherDeviceKey = "ACCOUNT_SIGNED_ANOTHER_DEVICE";
    static constexpr const char* kReloginKey = "BTN_RELOGIN";

    // Takes the signals from the binder now; a missing one shows nothing.
    explicit SignalLoginNotices(const platform::inject::InjectionBinder& binder);

    void ShowSignedInAnotherDevice() override;
    void ShowAutoSaveNotice() override;

private:
    std::shared_ptr<services::ShowErrorPopupSignal> showErrorPopup_;
    std::shared_ptr<app::LoadTitleSceneSignal> loadTitleScene_;
    std::shared_ptr<ui::ShowAutoSaveNotifyPopupSignal> showAutoSaveNotice_;
};

}  // namespace app
