#pragma once

#include <string>

#include "platform/ui/DevGui.h"

namespace features {

// Developer buttons that exercise the cloud's sign-in by hand, reporting
// every answer in the log: sign in with the social-network token or
// anonymously, keep the signed-in user's id, sign out, and log the sign-in
// state and the provider. The token is the developer setting
// "dev.cloud.facebookToken" (read when the behaviour starts); no log line
// carries it.
class CloudAuthTest final : public platform::ui::DevGuiBehaviour {
public:
    static constexpr const char* kTokenSetting = "dev.cloud.facebookToken";
    static constexpr const char* kLoginStatusPrefix = "Cirrus log in status: ";

    std::string facebookToken;
    // The last signed-in user's id.
    std::string userId;

    void OnDevGui(platform::ui::DevGui& gui) override;

    void LoginWithFacebook();
    void LoginAnonymously();
    void Logout();

private:
    void Start() override;
};

}  // namespace features
