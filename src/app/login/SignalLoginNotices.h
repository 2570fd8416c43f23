#pragma once

#include <memory>

#include "userdata/cloud/LoginFlows.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The login flows' notices as the shell's popups: the error popup whose
// button asks for the title scene, and the cloud-save notice.
class SignalLoginNotices final : public userdata::cloud::LoginNotices {
public:
    static constexpr const char* kSignedInAnotherDeviceKey = "ACCOUNT_SIGNED_ANOTHER_DEVICE";
    static constexpr const char* kReloginKey = "BTN_RELOGIN";

    // Takes the signals from the binder; a missing one shows nothing.
    explicit SignalLoginNotices(const platform::inject::InjectionBinder& binder);

    void ShowSignedInAnotherDevice() override;
    void ShowAutoSaveNotice() override;

private:
    const platform::inject::InjectionBinder& binder_;
};

}  // namespace app
